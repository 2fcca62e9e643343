<?php
// The arguments of a polyfilled function taken as the module's internal function
// takes them: the same count and named-argument errors, and each value accepted,
// converted, deprecated or refused by PHP itself (Probe, or StrictProbe when the
// caller's file declares strict_types), with the messages naming this function
// and parameter. A userland function would differ: it ignores extra arguments,
// refuses null for int, and adds "called in" to its TypeErrors.

namespace GreekPhpModules\Polyfill;

final class Arguments
{
    // The probes' own names for the parameter they check. A zone (calGap()'s
    // DateTimeZone|string|null) is probed as a string unless it is null or a
    // DateTimeZone.
    private const PROBED = [
        'int' => ['intdiv', 1, 'num1'],
        'float' => ['is_nan', 1, 'num'],
        'bool' => ['in_array', 3, 'strict'],
        'zone' => ['strlen', 1, 'string'],
    ];

    /** @var array<string, bool> whether a file declares strict_types */
    private static array $strictFiles = [];

    /**
     * @param string $function the function's name, as its messages give it
     * @param list<array{0: string, 1: string, 2?: mixed}> $params name, type
     *        (int, float, bool or zone) and the default of an
     *        optional parameter
     * @param array<int|string, mixed> $args the call's arguments, positional and named
     * @return list<mixed> the values, in the parameters' order
     */
    public static function take(string $function, array $params, array $args): array
    {
        // The common call: every argument given by position, each of its
        // parameter's own type (an int for a float widens in either mode).
        if (array_is_list($args) && count($args) <= count($params)) {
            $values = [];
            foreach ($params as $i => $param) {
                if (!array_key_exists($i, $args)) {
                    if (!array_key_exists(2, $param)) break;
                    $values[] = $param[2];
                    continue;
                }
                $value = $args[$i];
                $exact = match ($param[1]) {
                    'int' => is_int($value),
                    'float' => is_float($value) || is_int($value),
                    'bool' => is_bool($value),
                    'zone' => $value === null || $value instanceof \DateTimeZone || is_string($value),
                };
                if (!$exact) break;
                $values[] = $param[1] === 'float' ? (float)$value : $value;
            }
            if (count($values) === count($params)) return $values;
        }
        // The polyfilled function's caller: its file decides strict_types.
        $callerFile = '';
        foreach (debug_backtrace(DEBUG_BACKTRACE_IGNORE_ARGS, 4) as $frame) {
            if ($frame['function'] === $function && !isset($frame['class'])) {
                $callerFile = $frame['file'] ?? '';
                break;
            }
        }
        $required = 0;
        foreach ($params as $param) {
            if (!array_key_exists(2, $param)) $required++;
        }
        $given = [];
        $positional = 0;
        $named = false;
        foreach ($args as $key => $value) {
            if (is_int($key)) {
                $positional++;
                if ($positional > count($params)) {
                    throw new \ArgumentCountError(self::countMessage($function, $required, count($params), count($args)));
                }
                $given[$positional - 1] = $value;
                continue;
            }
            $named = true;
            $index = null;
            foreach ($params as $i => $param) {
                if ($param[0] === $key) $index = $i;
            }
            if ($index === null) throw new \Error("Unknown named parameter \$$key");
            if (array_key_exists($index, $given)) throw new \Error("Named parameter \$$key overwrites previous argument");
            $given[$index] = $value;
        }
        if (!$named && $positional < $required) {
            throw new \ArgumentCountError(self::countMessage($function, $required, count($params), $positional));
        }
        $strict = self::strictIn($callerFile);
        $values = [];
        foreach ($params as $i => $param) {
            if (!array_key_exists($i, $given)) {
                if (!array_key_exists(2, $param)) {
                    throw new \ArgumentCountError(sprintf('%s(): Argument #%d ($%s) not passed', $function, $i + 1, $param[0]));
                }
                $values[] = $param[2];
                continue;
            }
            $values[] = self::value($function, $i + 1, $param[0], $param[1], $given[$i], $strict);
        }
        return $values;
    }

    private static function countMessage(string $function, int $min, int $max, int $given): string
    {
        [$how, $n] = $min === $max ? ['exactly', $min] : ($given < $min ? ['at least', $min] : ['at most', $max]);
        return sprintf('%s() expects %s %d argument%s, %d given', $function, $how, $n, $n === 1 ? '' : 's', $given);
    }

    private static function value(string $function, int $position, string $name, string $type, mixed $value, bool $strict): mixed
    {
        if ($type === 'zone' && ($value === null || $value instanceof \DateTimeZone)) return $value;
        [$probeName, $probePosition, $probeParam] = self::PROBED[$type];
        $rename = static fn(string $message): string => str_replace(
            ["$probeName(): ", "#$probePosition (\$$probeParam)", 'must be of type string,'],
            ["$function(): ", "#$position (\$$name)", 'must be of type DateTimeZone|string|null,'],
            $message
        );
        $raised = [];
        set_error_handler(static function (int $level, string $message) use (&$raised): bool {
            $raised[] = [$level, $message];
            return true;
        });
        try {
            ($strict ? [StrictProbe::class, $type] : [Probe::class, $type])($value);
        } catch (\TypeError $e) {
            restore_error_handler();
            self::raise($raised, $rename);
            throw new \TypeError($rename($e->getMessage()));
        }
        restore_error_handler();
        self::raise($raised, $rename);
        return match ($type) {
            'int' => (int)$value,
            'float' => (float)$value,
            // PHP 8.5 warns on casting NAN to bool too: the probe has said so once.
            'bool' => is_float($value) && is_nan($value) ? true : (bool)$value,
            'zone' => (string)$value,
        };
    }

    /** @param list<array{int, string}> $raised */
    private static function raise(array $raised, \Closure $rename): void
    {
        foreach ($raised as [$level, $message]) {
            trigger_error($rename($message), $level === E_DEPRECATED ? E_USER_DEPRECATED : E_USER_WARNING);
        }
    }

    // strict_types holds per file and must be its first statement: what the
    // caller's file begins with decides. Code that is no file (eval) counts as
    // coercive.
    private static function strictIn(string $file): bool
    {
        if (!isset(self::$strictFiles[$file])) {
            $head = is_file($file) ? (string)file_get_contents($file, false, null, 0, 8192) : '';
            self::$strictFiles[$file] = preg_match(
                '~^(?:#![^\n]*\n)?\s*<\?php(?:\s+|/\*.*?\*/|//[^\n]*|#(?!\[)[^\n]*)*declare\s*\(\s*strict_types\s*=\s*1\s*\)~s',
                $head
            ) === 1;
        }
        return self::$strictFiles[$file];
    }
}

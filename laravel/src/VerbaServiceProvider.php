<?php
// calSpan's and verbaSum's functions in Laravel, found by its package
// discovery: a Blade directive for each of verbaSum's functions
// (@verbaSum($total, 'genitive', 'lower')), its text escaped as {{ }} escapes
// it whatever its encoding, and Carbon macros ($date->verbaDate('genitive'),
// $date->calGap($other), $date->calWorkdays($other), $date->calAddWorkdays(10)).
// Each calls the PHP function itself, the module's where it is loaded and the
// polyfill's where it is not, with the caller's arguments as they were given:
// the options, defaults, bytes and errors are its own.

namespace GreekPhpModules\Laravel;

use Carbon\CarbonImmutable;
use Carbon\CarbonInterface;
use Carbon\Carbon;
use Illuminate\Support\Facades\Blade;
use Illuminate\Support\ServiceProvider;

final class VerbaServiceProvider extends ServiceProvider
{
    /** The directives, each the PHP function of its name. */
    private const DIRECTIVES = ['verbaSum', 'verbaNumber', 'verbaOrdinal', 'verbaDecimal', 'verbaPercent', 'verbaDate', 'verbaDuration'];

    /**
     * calSpan's settings the package turns on, each unless the application's
     * config/greek-php-modules.php sets its key to false: the timestamps'
     * calendar day in PHP's default zone, which Laravel sets to
     * config('app.timezone'), so that every function of both modules counts
     * the same day as verbaDate() and Carbon (php-fpm's TZ is not looked at);
     * and warnings in UTF-8, as Laravel's log and error pages show them.
     */
    private const SETTINGS = ['use_php_timezone' => 'calspan.use_php_timezone', 'utf8_warnings' => 'calspan.utf8_warnings'];

    public function boot(): void
    {
        foreach (self::SETTINGS as $key => $setting) {
            if (config("greek-php-modules.$key", true) !== true) continue;
            if (!extension_loaded('calSpan')) {
                \GreekPhpModules\Polyfill\CalSpan::useSetting($setting, true);
            } elseif (function_exists('ini_set')) {
                ini_set($setting, '1');
            }
        }
        foreach (self::DIRECTIVES as $function) {
            // The function's first parameter is named once, when Blade compiles
            // the view; the compiled call is the function's own.
            Blade::directive($function, static function (string $arguments) use ($function): string {
                $parameter = (new \ReflectionFunction($function))->getParameters()[0]->getName();
                return '<?php echo \\' . self::class . "::escape(\\$function(...\\" . self::class
                    . "::given('$function', '$parameter', $arguments))); ?>";
            });
        }
        foreach ([Carbon::class, CarbonImmutable::class] as $class) {
            // The date's own calendar date, in its own zone.
            $class::macro('verbaDate', function (mixed ...$arguments): string {
                // @phpstan-ignore argument.type (the function checks its arguments: its own errors)
                return \verbaDate(VerbaServiceProvider::date($this, 'verbaDate'), ...$arguments);
            });
            // The years, months and days from this date to another, on the
            // calendar of this date's zone.
            $class::macro('calGap', function (mixed $other = null, mixed ...$arguments): array|false {
                $date = VerbaServiceProvider::date($this, 'calGap');
                if (!$other instanceof \DateTimeInterface && !is_int($other)) {
                    throw new \TypeError('The calGap() macro takes another date or a timestamp (DateTimeInterface|int), '
                        . get_debug_type($other) . ' given');
                }
                $end = $other instanceof \DateTimeInterface ? $other->getTimestamp() : $other;
                return \calGap($date->getTimestamp(), $end, $date->getTimezone(), ...$arguments);
            });
            // The working days from this date to another, both counted.
            $class::macro('calWorkdays', function (mixed ...$arguments): int {
                $date = VerbaServiceProvider::date($this, 'calWorkdays');
                if (array_key_exists(0, $arguments) && $arguments[0] === null) {
                    throw new \TypeError('The calWorkdays() macro has no value: its $last (calWorkdays()\'s second argument) is null');
                }
                // @phpstan-ignore argument.type (as above)
                return \calWorkdays($date, ...$arguments);
            });
            // The date a number of working days after this one, as a date of
            // this one's class and zone, at its time of day.
            $class::macro('calAddWorkdays', function (mixed ...$arguments): CarbonInterface {
                $date = VerbaServiceProvider::date($this, 'calAddWorkdays');
                // @phpstan-ignore argument.type (as above)
                [$year, $month, $day] = array_map('intval', explode('-', \calAddWorkdays($date, ...$arguments)));
                return $date->copy()->setDate($year, $month, $day);
            });
        }
    }

    /**
     * A directive's arguments as they were written, passed on to its function,
     * but for a missing value (null) as the first (`$parameter`, by position
     * or by name): an error naming the directive, where the function would
     * write zero or 1 January 1970.
     *
     * @internal
     * @return array<mixed>
     */
    public static function given(string $function, string $parameter, mixed ...$arguments): array
    {
        if (($arguments[0] ?? $arguments[$parameter] ?? null) === null) {
            throw new \TypeError("The @$function directive has no value: its \$$parameter ($function()'s first argument) is null");
        }
        return $arguments;
    }

    /**
     * A directive's text escaped as {{ }} escapes it, in the encoding it is
     * in: only the five characters HTML reads (all ASCII) are replaced, byte
     * by byte, so UTF-8 comes out as e() gives it and Windows-1253 bytes pass
     * as they are (e() reads every text as UTF-8 and would replace them).
     *
     * @internal
     */
    public static function escape(string $text): string
    {
        return htmlspecialchars($text, ENT_QUOTES, 'ISO-8859-1');
    }

    /**
     * The date a macro was called on; a clear error where it was called
     * statically (Carbon::verbaDate()), where Carbon leaves the closure bound
     * to this provider.
     *
     * @internal
     */
    public static function date(mixed $date, string $macro): CarbonInterface
    {
        if ($date instanceof CarbonInterface) return $date;
        throw new \BadMethodCallException("$macro() is a method of a date: call it on one, as \$date->$macro(), not statically");
    }
}

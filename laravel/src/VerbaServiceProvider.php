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

    public function boot(): void
    {
        foreach (self::DIRECTIVES as $function) {
            Blade::directive($function, static fn(string $arguments): string => '<?php echo \\' . self::class . "::escape(\\$function($arguments)); ?>");
        }
        foreach ([Carbon::class, CarbonImmutable::class] as $class) {
            // The date's own calendar date, in its own zone.
            $class::macro('verbaDate', function (mixed ...$arguments): string {
                // @phpstan-ignore argument.type (the function checks its arguments: its own errors)
                return \verbaDate(VerbaServiceProvider::date($this, 'verbaDate'), ...$arguments);
            });
            // The years, months and days from this date to another, on the
            // calendar of this date's zone.
            $class::macro('calGap', function (\DateTimeInterface|int $other, mixed ...$arguments): array|false {
                $date = VerbaServiceProvider::date($this, 'calGap');
                $end = $other instanceof \DateTimeInterface ? $other->getTimestamp() : $other;
                return \calGap($date->getTimestamp(), $end, $date->getTimezone(), ...$arguments);
            });
            // The working days from this date to another, both counted.
            $class::macro('calWorkdays', function (mixed ...$arguments): int {
                // @phpstan-ignore argument.type (as above)
                return \calWorkdays(VerbaServiceProvider::date($this, 'calWorkdays'), ...$arguments);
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

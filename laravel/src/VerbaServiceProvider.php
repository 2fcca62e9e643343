<?php
// calSpan's and verbaSum's functions in Laravel, found by its package
// discovery: a Blade directive for each of verbaSum's functions
// (@verbaSum($total, 'genitive', 'lower')), its text escaped as {{ }} escapes
// it, and Carbon macros ($date->verbaDate('genitive'), $date->calGap($other)).
// Each calls the PHP function itself, the module's where it is loaded and the
// polyfill's where it is not: the options, bytes and errors are its own.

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
            Blade::directive($function, static fn(string $arguments): string => "<?php echo e(\\$function($arguments)); ?>");
        }
        foreach ([Carbon::class, CarbonImmutable::class] as $class) {
            // The date's own calendar date, in its own zone.
            $class::macro('verbaDate', function (string $case = 'nominative', string $day = 'ordinal', string $year = 'words',
                bool $figures = false, bool $weekday = false, string $letters = 'lower', string $encoding = 'UTF-8'): string {
                /** @var CarbonInterface $this */
                return \verbaDate($this, $case, $day, $year, $figures, $weekday, $letters, $encoding);
            });
            // The years, months and days from this date to another, on the
            // calendar of this date's zone.
            $class::macro('calGap', function (\DateTimeInterface|int $other): array|false {
                /** @var CarbonInterface $this */
                $end = $other instanceof \DateTimeInterface ? $other->getTimestamp() : $other;
                return \calGap($this->getTimestamp(), $end, $this->getTimezone());
            });
        }
    }
}

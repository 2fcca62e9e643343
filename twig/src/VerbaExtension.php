<?php
// calSpan's and verbaSum's functions in Twig: a filter for each function that
// takes a value ({{ total|verba_sum('genitive', 'lower') }}), a function for
// each of calSpan's ({{ cal_gap(start, end).y }}). Each calls the PHP function
// itself, the module's where it is loaded and the polyfill's where it is not,
// so the options, the bytes and the errors are the function's own; Twig
// escapes the text as it escapes any other.

namespace GreekPhpModules\Twig;

use Twig\Extension\AbstractExtension;
use Twig\TwigFilter;
use Twig\TwigFunction;

final class VerbaExtension extends AbstractExtension
{
    /** Twig's names of the PHP functions, as filters. */
    private const FILTERS = [
        'verba_sum' => 'verbaSum',
        'verba_number' => 'verbaNumber',
        'verba_ordinal' => 'verbaOrdinal',
        'verba_decimal' => 'verbaDecimal',
        'verba_percent' => 'verbaPercent',
        'verba_date' => 'verbaDate',
        'verba_duration' => 'verbaDuration',
    ];

    /** Twig's names of calSpan's functions. */
    private const FUNCTIONS = [
        'cal_gap' => 'calGap',
        'cal_gap_y' => 'calGap_Y',
        'cal_gap_m' => 'calGap_M',
        'cal_gap_d' => 'calGap_D',
        'cal_service' => 'calService',
        'cal_easter' => 'calEaster',
        'cal_holidays' => 'calHolidays',
        'cal_workdays' => 'calWorkdays',
        'cal_add_workdays' => 'calAddWorkdays',
    ];

    /** @return list<TwigFilter> */
    public function getFilters(): array
    {
        $filters = [];
        foreach (self::FILTERS as $name => $function) $filters[] = new TwigFilter($name, $function);
        return $filters;
    }

    /** @return list<TwigFunction> */
    public function getFunctions(): array
    {
        $functions = [];
        foreach (self::FUNCTIONS as $name => $function) $functions[] = new TwigFunction($name, $function);
        return $functions;
    }
}

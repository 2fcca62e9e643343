<?php
// calSpan's and verbaSum's functions in Twig: a filter for each function that
// takes a value ({{ total|verba_sum('genitive', 'lower') }}), a function for
// each of calSpan's ({{ cal_gap(start, end).y }}). Each calls the PHP function
// itself, the module's where it is loaded and the polyfill's where it is not,
// so the options, the bytes and the errors are the function's own, but for a
// filter's missing value (null), refused with an error that names the filter;
// Twig escapes the text as it escapes any other.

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
        foreach (self::FILTERS as $name => $function) {
            // The value checked, then the function called with the filter's
            // arguments as given: Twig passes them, positional and named, as
            // one array after the value, the names in snake case
            // (perMille=true as per_mille), made the parameters' again.
            $filters[] = new TwigFilter($name, static function (mixed $value, array $options = []) use ($name, $function): string {
                if ($value === null) throw self::missing($name, $function);
                $arguments = [];
                foreach ($options as $key => $option) {
                    $arguments[is_int($key) ? $key : lcfirst(str_replace('_', '', ucwords($key, '_')))] = $option;
                }
                // @phpstan-ignore argument.type, argument.type (the function checks its arguments: its own errors)
                return $function($value, ...$arguments);
            }, ['is_variadic' => true]);
        }
        return $filters;
    }

    /**
     * The error of a filter given no value (a variable that is null, a
     * column left empty): the function would write zero, or 1 January 1970.
     *
     * @internal
     */
    public static function missing(string $filter, string $function): \TypeError
    {
        $parameter = (new \ReflectionFunction($function))->getParameters()[0]->getName();
        return new \TypeError("The $filter filter has no value: its \$$parameter ($function()'s first argument) is null");
    }

    /** @return list<TwigFunction> */
    public function getFunctions(): array
    {
        $functions = [];
        foreach (self::FUNCTIONS as $name => $function) $functions[] = new TwigFunction($name, $function);
        return $functions;
    }
}

<?php
// calSpan's and verbaSum's functions in plain PHP, each defined only where the
// extension (or another polyfill) has not defined it: an application codes
// against one API and gets the extension's speed wherever it is loaded.
//
// Each function is declared with the signature of the extension's stub, so that
// PHP itself takes the arguments (coercion, the caller's strict_types, named
// arguments). By hand only what a typed signature cannot say: an internal
// function refuses extra arguments, which a userland one ignores.
//
// Differences from the extensions, by design: userland PHP cannot raise
// E_WARNING, so the modules' own warnings come as E_USER_WARNING (same texts,
// same encodings); a TypeError ends with ", called in ... on line ...", null for
// an int, float or bool parameter is a TypeError (an internal function turns it
// into 0 or false with a deprecation), too few arguments are PHP's userland
// ArgumentCountError; the settings calspan.use_php_timezone and
// calspan.utf8_warnings are read from php.ini (get_cfg_var()), as userland
// cannot register a setting; no module is listed by extension_loaded() or
// phpinfo().

//
// Each function is one call of the method of its name (CalSpan::calGap_Y() serves
// calGap_Y()), after the check of the argument count.
//
// This file only declares the functions: their classes are loaded on first use
// by Composer's PSR-4 autoloader (or by autoload.php, without Composer), so that
// two copies of the package in one process (a tool's PHAR and the application's
// vendor folder) share the first copy's classes and functions.

use GreekPhpModules\Polyfill\Arguments;
use GreekPhpModules\Polyfill\CalSpan;
use GreekPhpModules\Polyfill\VerbaSum;

if (extension_loaded('calspan') && extension_loaded('verbasum')) return;

if (!function_exists('calSpan_version')) {
    function calSpan_version(mixed ...$ignored): string { return CalSpan::VERSION; }
}
if (!function_exists('calGap_D')) {
    function calGap_D(int $startDate, int $endDate): int|false
    {
        if (func_num_args() > 2) throw Arguments::tooMany(__FUNCTION__, 2, 2, func_num_args());
        return CalSpan::calGap_D($startDate, $endDate);
    }
}
if (!function_exists('calGap_M')) {
    function calGap_M(int $startDate, int $endDate): int|false
    {
        if (func_num_args() > 2) throw Arguments::tooMany(__FUNCTION__, 2, 2, func_num_args());
        return CalSpan::calGap_M($startDate, $endDate);
    }
}
if (!function_exists('calGap_Y')) {
    function calGap_Y(int $startDate, int $endDate): int|false
    {
        if (func_num_args() > 2) throw Arguments::tooMany(__FUNCTION__, 2, 2, func_num_args());
        return CalSpan::calGap_Y($startDate, $endDate);
    }
}
if (!function_exists('calGap')) {
    /** @return array{y: int, m: int, d: int}|false */
    function calGap(int|DateTimeInterface $startDate, int|DateTimeInterface $endDate, DateTimeZone|string|null $timezone = null): array|false
    {
        if (func_num_args() > 3) throw Arguments::tooMany(__FUNCTION__, 2, 3, func_num_args());
        return CalSpan::calGap($startDate, $endDate, $timezone);
    }
}
if (!function_exists('calService')) {
    /**
     * @param array<mixed> $periods
     * @return array{y: int, m: int, d: int, days: int}
     */
    function calService(array $periods, string $basis = '30/360', DateTimeZone|string|null $timezone = null, string $rounding = 'total'): array
    {
        if (func_num_args() > 4) throw Arguments::tooMany(__FUNCTION__, 1, 4, func_num_args());
        return CalSpan::calService($periods, $basis, $timezone, $rounding);
    }
}
if (!function_exists('calEaster')) {
    function calEaster(int $year): string
    {
        if (func_num_args() > 1) throw Arguments::tooMany(__FUNCTION__, 1, 1, func_num_args());
        return CalSpan::calEaster($year);
    }
}
if (!function_exists('calHolidays')) {
    /** @return array<string, string> */
    function calHolidays(int $year, string $calendar = 'public'): array
    {
        if (func_num_args() > 2) throw Arguments::tooMany(__FUNCTION__, 1, 2, func_num_args());
        return CalSpan::calHolidays($year, $calendar);
    }
}
if (!function_exists('calWorkdays')) {
    /**
     * @param array<mixed> $extra
     * @param array<mixed> $except
     */
    function calWorkdays(int|string|DateTimeInterface $first, int|string|DateTimeInterface $last, array $extra = [],
                         array $except = [], int $week = 5, DateTimeZone|string|null $timezone = null,
                         string $calendar = 'public'): int
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 2, 7, func_num_args());
        return CalSpan::calWorkdays($first, $last, $extra, $except, $week, $timezone, $calendar);
    }
}
if (!function_exists('calAddWorkdays')) {
    /**
     * @param array<mixed> $extra
     * @param array<mixed> $except
     */
    function calAddWorkdays(int|string|DateTimeInterface $from, int $days, array $extra = [], array $except = [],
                            int $week = 5, DateTimeZone|string|null $timezone = null, string $calendar = 'public'): string
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 2, 7, func_num_args());
        return CalSpan::calAddWorkdays($from, $days, $extra, $except, $week, $timezone, $calendar);
    }
}
if (!function_exists('verbaSum_version')) {
    function verbaSum_version(mixed ...$ignored): string { return VerbaSum::VERSION; }
}
if (!function_exists('verbaSum_UTF8_el')) {
    function verbaSum_UTF8_el(float $amount, bool $showZero = true, bool $showCurrency = true): string
    {
        if (func_num_args() > 3) throw Arguments::tooMany(__FUNCTION__, 1, 3, func_num_args());
        return VerbaSum::verbaSum_UTF8_el($amount, $showZero, $showCurrency);
    }
}
if (!function_exists('verbaSum_ANSI_el')) {
    function verbaSum_ANSI_el(float $amount, bool $showZero = true, bool $showCurrency = true): string
    {
        if (func_num_args() > 3) throw Arguments::tooMany(__FUNCTION__, 1, 3, func_num_args());
        return VerbaSum::verbaSum_ANSI_el($amount, $showZero, $showCurrency);
    }
}
if (!function_exists('verbaSum')) {
    function verbaSum(int|float|string $amount, string $case = 'nominative', string $letters = 'upper',
                      bool $showZero = true, bool $showCurrency = true, string $encoding = 'UTF-8', bool|string $figure = false,
                      string $cents = 'words'): string
    {
        if (func_num_args() > 8) throw Arguments::tooMany(__FUNCTION__, 1, 8, func_num_args());
        return VerbaSum::verbaSum($amount, $case, $letters, $showZero, $showCurrency, $encoding, $figure, $cents);
    }
}
if (!function_exists('verbaNumber')) {
    function verbaNumber(int|string $number, string $gender = 'neuter', string $case = 'nominative',
                         string $letters = 'lower', string $encoding = 'UTF-8', bool $figure = false): string
    {
        if (func_num_args() > 6) throw Arguments::tooMany(__FUNCTION__, 1, 6, func_num_args());
        return VerbaSum::verbaNumber($number, $gender, $case, $letters, $encoding, $figure);
    }
}
if (!function_exists('verbaOrdinal')) {
    function verbaOrdinal(int|string $number, string $gender = 'masculine', string $case = 'nominative',
                          string $letters = 'lower', string $encoding = 'UTF-8', bool $digits = false,
                          bool $figure = false): string
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 1, 7, func_num_args());
        return VerbaSum::verbaOrdinal($number, $gender, $case, $letters, $encoding, $digits, $figure);
    }
}
if (!function_exists('verbaDecimal')) {
    function verbaDecimal(int|float|string $number, string $gender = 'neuter', string $case = 'nominative',
                          string $letters = 'lower', string $encoding = 'UTF-8', bool $figure = false,
                          bool $half = false): string
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 1, 7, func_num_args());
        return VerbaSum::verbaDecimal($number, $gender, $case, $letters, $encoding, $figure, $half);
    }
}
if (!function_exists('verbaPercent')) {
    function verbaPercent(int|float|string $number, string $case = 'nominative', string $letters = 'lower',
                          string $encoding = 'UTF-8', bool $figure = false, bool $half = false,
                          bool $perMille = false): string
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 1, 7, func_num_args());
        return VerbaSum::verbaPercent($number, $case, $letters, $encoding, $figure, $half, $perMille);
    }
}
if (!function_exists('verbaDate')) {
    function verbaDate(int|string|DateTimeInterface $date, string $case = 'nominative', string $day = 'ordinal',
                       string $year = 'words', bool $figure = false, bool $weekday = false, string $letters = 'lower',
                       string $encoding = 'UTF-8', bool $ofTheMonth = false): string
    {
        if (func_num_args() > 9) throw Arguments::tooMany(__FUNCTION__, 1, 9, func_num_args());
        return VerbaSum::verbaDate($date, $case, $day, $year, $figure, $weekday, $letters, $encoding, $ofTheMonth);
    }
}
if (!function_exists('verbaDuration')) {
    /** @param array<mixed>|DateInterval $span */
    function verbaDuration(array|DateInterval $span, string $case = 'nominative', bool $figure = true, string $letters = 'lower',
                           string $encoding = 'UTF-8'): string
    {
        if (func_num_args() > 5) throw Arguments::tooMany(__FUNCTION__, 1, 5, func_num_args());
        return VerbaSum::verbaDuration($span, $case, $figure, $letters, $encoding);
    }
}

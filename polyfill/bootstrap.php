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
    /**
     * The version of the calSpan extension.
     *
     * @param mixed $ignored Any arguments are accepted and ignored.
     * @return string "1.0.0"
     */
    function calSpan_version(mixed ...$ignored): string { return CalSpan::VERSION; }
}
if (!function_exists('calGap_D')) {
    /**
     * The days left over after the whole months between two dates, 0 to 30.
     *
     * When the end's day of month is smaller than the start's, the days are borrowed
     * from the start's month: (days in the start's month - start day) + end day.
     *
     * @param int $startDate Unix timestamp of the start.
     * @param int $endDate Unix timestamp of the end, not before the start.
     * @return int|false false, with an E_WARNING, when the end is before the start
     *                   or a timestamp has no local date (such as PHP_INT_MAX).
     * @throws ArgumentCountError Unless given exactly two arguments.
     * @throws TypeError When an argument cannot be coerced to int.
     */
    function calGap_D(int $startDate, int $endDate): int|false
    {
        if (func_num_args() > 2) throw Arguments::tooMany(__FUNCTION__, 2, 2, func_num_args());
        return CalSpan::calGap_D($startDate, $endDate);
    }
}
if (!function_exists('calGap_M')) {
    /**
     * The months left over after the whole years between two dates, 0 to 11.
     *
     * The difference of the months, one less when the end's day of month is before
     * the start's, plus 12 when negative.
     *
     * @param int $startDate Unix timestamp of the start.
     * @param int $endDate Unix timestamp of the end, not before the start.
     * @return int|false false, with an E_WARNING, when the end is before the start
     *                   or a timestamp has no local date (such as PHP_INT_MAX).
     * @throws ArgumentCountError Unless given exactly two arguments.
     * @throws TypeError When an argument cannot be coerced to int.
     */
    function calGap_M(int $startDate, int $endDate): int|false
    {
        if (func_num_args() > 2) throw Arguments::tooMany(__FUNCTION__, 2, 2, func_num_args());
        return CalSpan::calGap_M($startDate, $endDate);
    }
}
if (!function_exists('calGap_Y')) {
    /**
     * The whole years between two dates, never negative.
     *
     * The difference of the years, one less when the end's month and day come before
     * the start's.
     *
     * @param int $startDate Unix timestamp of the start.
     * @param int $endDate Unix timestamp of the end, not before the start.
     * @return int|false false, with an E_WARNING, when the end is before the start
     *                   or a timestamp has no local date (such as PHP_INT_MAX).
     * @throws ArgumentCountError Unless given exactly two arguments.
     * @throws TypeError When an argument cannot be coerced to int.
     */
    function calGap_Y(int $startDate, int $endDate): int|false
    {
        if (func_num_args() > 2) throw Arguments::tooMany(__FUNCTION__, 2, 2, func_num_args());
        return CalSpan::calGap_Y($startDate, $endDate);
    }
}
if (!function_exists('calGap')) {
    /**
     * The whole difference between two dates at once: the numbers calGap_Y, calGap_M
     * and calGap_D give for the same pair in the same zone.
     *
     * @param int|DateTimeInterface $startDate The start: a Unix timestamp (a
     *        numeric string too, as PHP coerces it to an int), whose local date is
     *        taken in $timezone; or a DateTimeInterface, its own date in its own
     *        zone (a Carbon date as it is).
     * @param int|DateTimeInterface $endDate The end, not before the start (as
     *        instants).
     * @param DateTimeZone|string|null $timezone The zone of the timestamps: a
     *        DateTimeZone, or a name new DateTimeZone() accepts ("Europe/Athens",
     *        "UTC", "+02:00"), with PHP's own zone data as DateTime uses them;
     *        null for the zone calGap_Y uses (the process's, or PHP's default with
     *        calspan.use_php_timezone on).
     * @return array{y: int, m: int, d: int}|false false, with an E_WARNING, when the
     *         end is before the start or a date has no year a calendar holds.
     * @throws ArgumentCountError Unless given two or three arguments.
     * @throws TypeError When a timestamp cannot be coerced to int, or the zone is of
     *         another type.
     * @throws ValueError When PHP knows no such zone (argument 3), or a
     *         DateTimeInterface is uninitialized.
     */
    function calGap(int|DateTimeInterface $startDate, int|DateTimeInterface $endDate, DateTimeZone|string|null $timezone = null): array|false
    {
        if (func_num_args() > 3) throw Arguments::tooMany(__FUNCTION__, 2, 3, func_num_args());
        return CalSpan::calGap($startDate, $endDate, $timezone);
    }
}
if (!function_exists('calService')) {
    /**
     * Service time as Greek HR counts it ("προϋπηρεσία"): many periods of service
     * summed in years of 12 months and months of 30 days. The first and the last
     * day of each period both count; overlapping periods count once, part time by
     * its share of full time, never above full time for a day; days of the same
     * share that touch are one piece, whose length is counted by the basis.
     *
     * @param array $periods Lists [$first, $last] or [$first, $last, $share]: the
     *        first and the last day of service, each a day as calWorkdays() takes
     *        it: an int (a Unix timestamp, whose local date is taken in the zone as
     *        calGap() takes it), an ISO date "YYYY-MM-DD" or a DateTimeInterface
     *        (its own date, as DateTime::format('Y-m-d') gives it); $share an int
     *        or float, 0 < share <= 1 (default 1: full time).
     * @param string $basis How a length is counted: "30/360" (every month 30 days,
     *        the European 30E/360 count from the first day to the day after the
     *        last: 360 (Y2 - Y1) + 30 (M2 - M1) + min(D2, 30) - min(D1, 30)), as
     *        Greek school and HR tools count; "calendar" (calGap()'s years, months
     *        and days, as 360 Y + 30 M + D) or "actual" (calendar days).
     * @param DateTimeZone|string|null $timezone The zone of the timestamps, as for
     *        calGap().
     * @param string $rounding "total": the pieces' days times their shares summed
     *        and rounded once, half away from zero; "period": each period counted
     *        on its own (its days by the basis times its share, rounded half away
     *        from zero) and the periods' days added, as one certificate a period
     *        (periods that share a day are then an error).
     * @return array{y: int, m: int, d: int, days: int} The total days as years
     *         (days / 360), months ((days mod 360) / 30) and days (days mod 30),
     *         and the days themselves.
     * @throws ValueError For a period that is not a list of two or three items,
     *         ends before it starts, has a share outside (0, 1] or a timestamp with
     *         no local date; for two periods that share a day with "period"; for a
     *         basis or a rounding none of its values; for a zone PHP does not know.
     * @throws TypeError For a period that is not an array, a day that is neither
     *         an int nor a DateTimeInterface, a share that is neither an int nor a
     *         float (the items of a period are taken as they are, in either
     *         strict_types mode).
     * @phpstan-param array<array{int|DateTimeInterface, int|DateTimeInterface, 2?: int|float}> $periods
     */
    function calService(array $periods, string $basis = '30/360', DateTimeZone|string|null $timezone = null, string $rounding = 'total'): array
    {
        if (func_num_args() > 4) throw Arguments::tooMany(__FUNCTION__, 1, 4, func_num_args());
        return CalSpan::calService($periods, $basis, $timezone, $rounding);
    }
}
if (!function_exists('calEaster')) {
    /**
     * Orthodox Easter Sunday of a year on the Gregorian calendar: the Julian
     * computus, moved by the calendars' difference in that year.
     *
     * @param int $year 1583 to 9999.
     * @return string The date as "YYYY-MM-DD": 2025 is "2025-04-20".
     * @throws ValueError For a year outside 1583 to 9999.
     */
    function calEaster(int $year): string
    {
        if (func_num_args() > 1) throw Arguments::tooMany(__FUNCTION__, 1, 1, func_num_args());
        return CalSpan::calEaster($year);
    }
}
if (!function_exists('calHolidays')) {
    /**
     * The official holidays of Greece in a year, in date order. The public
     * sector's ('public'): Πρωτοχρονιά, Θεοφάνεια, Καθαρά Δευτέρα (Easter - 48),
     * 25 March, Μεγάλη Παρασκευή, Δευτέρα του Πάσχα, Πρωτομαγιά, Αγίου Πνεύματος
     * (Easter + 50), 15 August, 28 October, 25 and 26 December. The private
     * sector's ('private'), the nine days the law makes every employer keep: the
     * same but for Καθαρά Δευτέρα, Μεγάλη Παρασκευή and Αγίου Πνεύματος. Two on
     * one day share it, their names joined by " / ". Πρωτομαγιά on the day a
     * ministry's decision moved it to, in the years and sectors of the decisions
     * (2013 private sector only, 2016, 2021, 2022, 2024).
     *
     * @param int $year 1583 to 9999.
     * @param string $calendar 'public' or 'private'.
     * @return array<string, string> Names (UTF-8) by date ("YYYY-MM-DD").
     * @throws ValueError For a year outside 1583 to 9999, a $calendar other than
     *         'public' or 'private'.
     */
    function calHolidays(int $year, string $calendar = 'public'): array
    {
        if (func_num_args() > 2) throw Arguments::tooMany(__FUNCTION__, 1, 2, func_num_args());
        return CalSpan::calHolidays($year, $calendar);
    }
}
if (!function_exists('calWorkdays')) {
    /**
     * The working days from one date to another, both counted: every day but
     * Sundays, Saturdays in a five-day week, the holidays of $calendar
     * (calHolidays()) and the days of $extra, where a day of $except is no
     * holiday.
     *
     * @param int|string|DateTimeInterface $first A day: an ISO date "YYYY-MM-DD",
     *        a DateTimeInterface (its own date) or a Unix timestamp (its local
     *        date in $timezone, as calGap() takes it); of the years 1583 to 9999.
     * @param int|string|DateTimeInterface $last The last day, not before $first.
     * @param array $extra Days that are not working days besides the holidays
     *        (the courts' August: [['2026-08-01', '2026-08-31']]): days, and
     *        ranges [first, last] of them.
     * @param array $except Days that are not holidays (a holiday a new decision
     *        moves), as $extra; a weekend day stays one.
     * @param int $week 5 (Saturdays off) or 6 (Saturdays working).
     * @param DateTimeZone|string|null $timezone The zone of the timestamps, as for
     *        calGap().
     * @param string $calendar Whose holidays: 'public' (the state's twelve) or
     *        'private' (the nine every private employer keeps), as calHolidays().
     * @return int The working days.
     * @throws ValueError For a day that is none (a string not written YYYY-MM-DD
     *         or not a real date, a year outside 1583 to 9999), an item of $extra
     *         or $except that is no day or range, $last before $first, a $week
     *         other than 5 or 6, a zone PHP does not know, a $calendar other than
     *         'public' or 'private'.
     * @throws TypeError For a day of another type.
     * @phpstan-param array<mixed> $extra
     * @phpstan-param array<mixed> $except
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
     * The date of the $days-th working day after a date (the date itself not
     * counted); with $days 0 the date itself if it is a working day, else the next
     * working day (a deadline that ends on a holiday ends on the next working day);
     * a negative $days counts back. Working days as calWorkdays() counts them.
     *
     * @param int|string|DateTimeInterface $from The day to count from, as for calWorkdays().
     * @param int $days How many working days after (or, below zero, before) it.
     * @param string $calendar Whose holidays, as for calWorkdays().
     * @return string The date as "YYYY-MM-DD".
     * @throws ValueError As calWorkdays(), and for a count that would end outside
     *         the years 1583 to 9999.
     * @throws TypeError For a day of another type.
     * @phpstan-param array<mixed> $extra
     * @phpstan-param array<mixed> $except
     */
    function calAddWorkdays(int|string|DateTimeInterface $from, int $days, array $extra = [], array $except = [],
                            int $week = 5, DateTimeZone|string|null $timezone = null, string $calendar = 'public'): string
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 2, 7, func_num_args());
        return CalSpan::calAddWorkdays($from, $days, $extra, $except, $week, $timezone, $calendar);
    }
}
if (!function_exists('verbaSum_version')) {
    /**
     * The version of the verbaSum extension.
     *
     * @param mixed $ignored Any arguments are accepted and ignored.
     * @return string "1.1.3"
     */
    function verbaSum_version(mixed ...$ignored): string { return VerbaSum::VERSION; }
}
if (!function_exists('verbaSum_UTF8_el')) {
    /**
     * The amount in words, UTF-8 encoded.
     *
     * @param float $amount The amount in euros.
     * @param bool $showZero Write "ΜΗΔΕΝ" for a zero amount; without it, zero gives "".
     * @param bool $showCurrency Write "ΕΥΡΩ", "ΛΕΠΤΑ" and "ΛΕΠΤΟ"; without them the
     *                           spaces around them remain.
     * @return string UTF-8 text.
     * @throws ArgumentCountError Unless given one to three arguments.
     * @throws TypeError When an argument cannot be coerced to float or bool.
     */
    function verbaSum_UTF8_el(float $amount, bool $showZero = true, bool $showCurrency = true): string
    {
        if (func_num_args() > 3) throw Arguments::tooMany(__FUNCTION__, 1, 3, func_num_args());
        return VerbaSum::verbaSum_UTF8_el($amount, $showZero, $showCurrency);
    }
}
if (!function_exists('verbaSum_ANSI_el')) {
    /**
     * The amount in words, as Windows-1253 bytes (Greek "ANSI" code page).
     *
     * @param float $amount The amount in euros.
     * @param bool $showZero Write "ΜΗΔΕΝ" for a zero amount; without it, zero gives "".
     * @param bool $showCurrency Write "ΕΥΡΩ", "ΛΕΠΤΑ" and "ΛΕΠΤΟ"; without them the
     *                           spaces around them remain.
     * @return string Windows-1253 bytes.
     * @throws ArgumentCountError Unless given one to three arguments.
     * @throws TypeError When an argument cannot be coerced to float or bool.
     */
    function verbaSum_ANSI_el(float $amount, bool $showZero = true, bool $showCurrency = true): string
    {
        if (func_num_args() > 3) throw Arguments::tooMany(__FUNCTION__, 1, 3, func_num_args());
        return VerbaSum::verbaSum_ANSI_el($amount, $showZero, $showCurrency);
    }
}
if (!function_exists('verbaSum')) {
    /**
     * The amount in Greek words, in the grammatical case and letters a document
     * needs: "ΧΙΛΙΑ ΠΕΝΤΑΚΟΣΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ" (cheques),
     * "Χίλια πεντακόσια ευρώ και πενήντα λεπτά" (invoices), "χιλίων πεντακοσίων
     * ευρώ και πενήντα λεπτών" (contracts). Words are separated by single spaces.
     *
     * @param int|float|string $amount The amount in euros: an int exactly; a
     *        decimal string exactly, with any number of digits ("1234567.89",
     *        " -5.", ".5", "1e3"); a float as the shortest decimal that reads back
     *        as it (1.005 is "1.005"). Rounded half away from zero to the cent.
     * @param string $case "nominative", "genitive" or "accusative" (an amount's
     *        accusative is its nominative: "πλήρωσε χίλια ευρώ").
     * @param string $letters "upper" (capitals without accents), "lower"
     *        (accented), "sentence" (lower case, the first letter a capital) or
     *        "title" (every word's first letter a capital, but "και", "κόμμα",
     *        "τοις" and "του": "Είκοσι Δύο Ευρώ και Πενήντα Λεπτά").
     * @param bool $showZero Write "μηδέν ευρώ" for a zero amount; without it,
     *        zero gives "".
     * @param bool $showCurrency Write "ευρώ", "λεπτά" and "λεπτό".
     * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
     *        letter case.
     * @param bool|string $figure The amount in figures in brackets, Greek style:
     *        true or "after", after the words ("… ευρώ και πενήντα λεπτά (1.500,50
     *        €)"); "before", as laws and notices write a whole amount, the figure
     *        of its euros between the words and the currency ("είκοσι χιλιάδων
     *        (20.000) ευρώ"; an amount with cents, or without the currency, as
     *        "after"); false none. With no words (zero and no $showZero) the
     *        figure alone.
     * @param string $cents "words"; "figure", the cents as digits ("ΚΑΙ 50 ΛΕΠΤΑ",
     *        none when zero); or "fraction", as hundredths, always ("ΚΑΙ 05/100").
     *        With either of the last two the euros are always written, "ΜΗΔΕΝ
     *        ΕΥΡΩ" below one euro, as cheques write them.
     * @return string The words in that encoding.
     * @throws ValueError When the amount is not a decimal number, is NaN or
     *         infinite, or rounds to 10^42 or more in magnitude; when an option is
     *         none of its values (a $figure string other than "after" or "before").
     * @throws TypeError When an argument is of the wrong type.
     */
    function verbaSum(int|float|string $amount, string $case = 'nominative', string $letters = 'upper',
                      bool $showZero = true, bool $showCurrency = true, string $encoding = 'UTF-8', bool|string $figure = false,
                      string $cents = 'words'): string
    {
        if (func_num_args() > 8) throw Arguments::tooMany(__FUNCTION__, 1, 8, func_num_args());
        return VerbaSum::verbaSum($amount, $case, $letters, $showZero, $showCurrency, $encoding, $figure, $cents);
    }
}
if (!function_exists('verbaNumber')) {
    /**
     * A whole number in Greek words, in the gender and case it agrees with:
     * "τριών ετών" (verbaNumber(3, 'neuter', 'genitive')), "δύο χιλιάδες είκοσι
     * έξι" (2026). Its own group agrees with the gender and case asked, a
     * thousands group with "χιλιάδες" (feminine), a group of millions and up with
     * "εκατομμύριο" (neuter), each in the case asked. Zero is "μηδέν" (genitive
     * "μηδενός"); a negative number starts with "μείον".
     *
     * @param int|string $number An int, or a decimal string of a whole number
     *        with an optional sign and the whitespace PHP allows around a numeric
     *        string (" 12 ", "+7", "007"), read exactly; below 10^42 in magnitude.
     * @param string $gender "masculine", "feminine" or "neuter".
     * @param string $case "nominative", "genitive" or "accusative".
     * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
     * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
     *        letter case.
     * @param bool $figure Then a space and the number in figures in brackets, a dot
     *        between thousands: "είκοσι εννέα (29)", "(1.234)".
     * @return string The words in that encoding, separated by single spaces.
     * @throws ValueError When the number is not a whole number (a fraction, an
     *         exponent, no digits) or is 10^42 or more in magnitude; when an
     *         option is none of its values.
     * @throws TypeError When an argument is of the wrong type.
     */
    function verbaNumber(int|string $number, string $gender = 'neuter', string $case = 'nominative',
                         string $letters = 'lower', string $encoding = 'UTF-8', bool $figure = false): string
    {
        if (func_num_args() > 6) throw Arguments::tooMany(__FUNCTION__, 1, 6, func_num_args());
        return VerbaSum::verbaNumber($number, $gender, $case, $letters, $encoding, $figure);
    }
}
if (!function_exists('verbaOrdinal')) {
    /**
     * An ordinal from 1 to 9999 in Greek words, every part an ordinal declined as
     * an -ος/-η/-ο adjective: "εικοστή πέμπτη" (verbaOrdinal(25, 'feminine',
     * 'accusative')), "δισχιλιοστό εικοστό έκτο" (2026, neuter).
     *
     * @param int|string $number An int, or a decimal string of a whole number, as
     *        for verbaNumber(); from 1 to 9999.
     * @param string $gender "masculine", "feminine" or "neuter".
     * @param string $case "nominative", "genitive" or "accusative".
     * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
     * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
     *        letter case.
     * @param bool $digits The number in digits with the ending of its gender and
     *        case, as documents abbreviate it: "3ος", "3ου", "25η", "25ης", "1ο";
     *        the ending in capitals with "upper" ("3ΟΥ").
     * @param bool $figure Then a space and the number in digits with its ending in
     *        brackets: "εικοστή πέμπτη (25η)", "του τρίτου (3ου)"; none with $digits.
     * @return string The words in that encoding, separated by single spaces.
     * @throws ValueError When the number is not a whole number from 1 to 9999;
     *         when an option is none of its values.
     * @throws TypeError When an argument is of the wrong type.
     */
    function verbaOrdinal(int|string $number, string $gender = 'masculine', string $case = 'nominative',
                          string $letters = 'lower', string $encoding = 'UTF-8', bool $digits = false,
                          bool $figure = false): string
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 1, 7, func_num_args());
        return VerbaSum::verbaOrdinal($number, $gender, $case, $letters, $encoding, $digits, $figure);
    }
}
if (!function_exists('verbaDecimal')) {
    /**
     * A decimal number in Greek words, as laws and contracts write it: the whole
     * part a cardinal in the gender and case asked, then "κόμμα" and the digits
     * after the point as written, each leading zero "μηδέν" and the rest one
     * neuter cardinal in the same case: "ένα κόμμα τέσσερα" (1.4), "μηδέν κόμμα
     * μηδέν πέντε" (0.05), "τρία κόμμα δεκατέσσερα" (3.14), "δύο κόμμα μηδέν
     * μηδέν" ("2.00"); "μείον" first below zero.
     *
     * @param int|float|string $number An int; a decimal string without exponent,
     *        read exactly as written, zeros included (an optional sign, digits with
     *        an optional point and digits, the whitespace PHP allows around a
     *        numeric string: "1.50", ".5", "5."); a float as its shortest decimal
     *        that reads back as it, in fixed notation (24.0 is "24", 1e-7 is
     *        "0.0000001"). At most 42 digits before the point, leading zeros aside,
     *        and 42 after it.
     * @param string $gender "masculine", "feminine" or "neuter", of the whole part.
     * @param string $case "nominative", "genitive" or "accusative".
     * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
     * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
     *        letter case.
     * @param bool $figure Then a space and the number as written in brackets, Greek
     *        style: "(123,45)", "(11.175,96)", "(1,20)".
     * @param bool $half A fraction of exactly one half as "και μισό" in the
     *        number's gender and case ("δύο και μισό", "τριών και μισής"), the half
     *        alone below one ("μισό").
     * @return string The words in that encoding, separated by single spaces.
     * @throws ValueError When the number is not such a decimal number (an
     *         exponent, a comma, no digits), is NaN or infinite, or has too many
     *         digits; when an option is none of its values.
     * @throws TypeError When an argument is of the wrong type.
     */
    function verbaDecimal(int|float|string $number, string $gender = 'neuter', string $case = 'nominative',
                          string $letters = 'lower', string $encoding = 'UTF-8', bool $figure = false,
                          bool $half = false): string
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 1, 7, func_num_args());
        return VerbaSum::verbaDecimal($number, $gender, $case, $letters, $encoding, $figure, $half);
    }
}
if (!function_exists('verbaPercent')) {
    /**
     * A percentage in Greek words: the number as verbaDecimal() writes it in the
     * neuter, then "τοις εκατό": "είκοσι τέσσερα τοις εκατό" (24), "ένα κόμμα
     * τέσσερα τοις εκατό" (1.4), "είκοσι τεσσάρων τοις εκατό" (24, genitive).
     *
     * @param int|float|string $number The number of percent, as for verbaDecimal().
     * @param string $case "nominative", "genitive" or "accusative".
     * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
     * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
     *        letter case.
     * @param bool $figure Then a space and the figure in brackets: "(24%)", "(0,5%)".
     * @param bool $half As for verbaDecimal(): "δύο και μισό τοις εκατό".
     * @param bool $perMille "τοις χιλίοις" in place of "τοις εκατό", the figure
     *        with "‰": "πέντε τοις χιλίοις (5‰)".
     * @return string The words in that encoding, separated by single spaces.
     * @throws ValueError As verbaDecimal().
     * @throws TypeError When an argument is of the wrong type.
     */
    function verbaPercent(int|float|string $number, string $case = 'nominative', string $letters = 'lower',
                          string $encoding = 'UTF-8', bool $figure = false, bool $half = false,
                          bool $perMille = false): string
    {
        if (func_num_args() > 7) throw Arguments::tooMany(__FUNCTION__, 1, 7, func_num_args());
        return VerbaSum::verbaPercent($number, $case, $letters, $encoding, $figure, $half, $perMille);
    }
}
if (!function_exists('verbaDate')) {
    /**
     * A date as Greek documents write it: "εικοστή πέμπτη Δεκεμβρίου του έτους δύο
     * χιλιάδες είκοσι έξι" (verbaDate('2026-12-25')); the day, the month in the
     * genitive with its capital, the year; then ", ημέρα" and the weekday.
     *
     * @param int|string|DateTimeInterface $date A DateTimeInterface (its own date),
     *        a Unix timestamp (its date in PHP's default zone, as date() gives it)
     *        or an ISO date "YYYY-MM-DD"; of the years 1 to 9999.
     * @param string $case "nominative", "genitive" or "accusative", of the day.
     * @param string $day "ordinal" ("εικοστή πέμπτη"), "cardinal" ("είκοσι πέντε";
     *        the first of the month "πρώτη"), "digits" ("25η", genitive "25ης";
     *        "20ή", "30ής" where the ordinal is stressed on its ending) or
     *        "number", the number alone as decrees and courts write it ("29
     *        Αυγούστου 2002").
     * @param string $year "words" ("του έτους δύο χιλιάδες είκοσι έξι"), "digits"
     *        ("2026") or "none".
     * @param bool $figure After each part in words its figure in brackets: "(25η)",
     *        "(25)", "(2026)"; none after a part in digits.
     * @param bool $weekday Then ", ημέρα" and the day of the week ("Παρασκευή").
     * @param string $letters "lower" (the month and the weekday keep their
     *        capital), "upper" (no accents, the diaeresis kept: "ΜΑΪΟΥ"),
     *        "sentence" (the first letter a capital too) or "title" (every word's
     *        first letter a capital, but "του").
     * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
     *        letter case.
     * @param bool $ofTheMonth "του μηνός" before the month, as deeds write it:
     *        "είκοσι (20) του μηνός Μαΐου του έτους …".
     * @return string The date in that encoding.
     * @throws ValueError When a string is not a real date written YYYY-MM-DD, the
     *         year is not 1 to 9999, the DateTimeInterface is uninitialized, or an
     *         option is none of its values.
     * @throws TypeError When an argument is of the wrong type.
     */
    function verbaDate(int|string|DateTimeInterface $date, string $case = 'nominative', string $day = 'ordinal',
                       string $year = 'words', bool $figure = false, bool $weekday = false, string $letters = 'lower',
                       string $encoding = 'UTF-8', bool $ofTheMonth = false): string
    {
        if (func_num_args() > 9) throw Arguments::tooMany(__FUNCTION__, 1, 9, func_num_args());
        return VerbaSum::verbaDate($date, $case, $day, $year, $figure, $weekday, $letters, $encoding, $ofTheMonth);
    }
}
if (!function_exists('verbaDuration')) {
    /**
     * A span as certificates, leave and deadlines write it: "πέντε (5) έτη, τρεις
     * (3) μήνες και δώδεκα (12) ημέρες", "εντός είκοσι τεσσάρων (24) ωρών"
     * (genitive). Each part that is not zero, in the order years, months, weeks,
     * days, hours, minutes, seconds, a cardinal agreeing with its noun (έτος,
     * μήνας, εβδομάδα, ημέρα, ώρα, λεπτό, δευτερόλεπτο) in the case, joined by
     * ", " and a last " και "; all zero "μηδέν (0) ημέρες".
     *
     * @param array|DateInterval $span Ints under the keys "y", "m", "w", "d", "h",
     *        "i" and "s" (years, months, weeks, days, hours, minutes, seconds), a
     *        missing one 0, as calGap() and calService() return them ("days", the
     *        latter's total, is not looked at); or a DateInterval, its y, m, d, h,
     *        i and s (not its days).
     * @param string $case "nominative", "genitive" or "accusative".
     * @param bool $figure Each number's figure in brackets after its words.
     * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
     * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
     *        letter case.
     * @return string The words in that encoding.
     * @throws ValueError When a part is negative (or the DateInterval inverted or
     *         uninitialized), when the array has another key ("years"); when an
     *         option is none of its values.
     * @throws TypeError When a part is not an int, or an argument is of the wrong type.
     * @phpstan-param array<mixed>|DateInterval $span
     */
    function verbaDuration(array|DateInterval $span, string $case = 'nominative', bool $figure = true, string $letters = 'lower',
                           string $encoding = 'UTF-8'): string
    {
        if (func_num_args() > 5) throw Arguments::tooMany(__FUNCTION__, 1, 5, func_num_args());
        return VerbaSum::verbaDuration($span, $case, $figure, $letters, $encoding);
    }
}

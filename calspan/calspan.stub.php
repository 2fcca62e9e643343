<?php

/**
 * The calSpan extension: years, months and days between two
 * timestamps, counted on the local calendar of the PHP process.
 *
 * The time zone is the process's own: the TZ environment variable as it is at
 * the time of the call, else the system zone. PHP's date.timezone setting is not
 * used unless calspan.use_php_timezone is on; calGap() also takes a zone. Each
 * timestamp is turned into a local calendar date and only the dates count, never
 * the time of day.
 *
 * Settings (php.ini, a php-fpm pool, ini_set()):
 *  - calspan.use_php_timezone (bool, default Off): count in PHP's default zone
 *    (date_default_timezone_get()) instead of the process's;
 *  - calspan.utf8_warnings (bool, default Off): the warnings in UTF-8.
 *
 * Warnings (E_WARNING) are Windows-1253 Greek text on every platform, unless
 * calspan.utf8_warnings is on.
 *
 * This file is both the IDE stub of the extension and the source from which
 * gen_stub.php makes calspan_arginfo.h (scripts/gen-arginfo.sh).
 *
 * @generate-function-entries
 */

/**
 * The version of the calSpan extension.
 *
 * @param mixed $ignored Any arguments are accepted and ignored.
 * @return string "1.0.0"
 */
function calSpan_version(mixed ...$ignored): string {}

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
function calGap_D(int $startDate, int $endDate): int|false {}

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
function calGap_M(int $startDate, int $endDate): int|false {}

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
function calGap_Y(int $startDate, int $endDate): int|false {}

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
function calGap(int|DateTimeInterface $startDate, int|DateTimeInterface $endDate, DateTimeZone|string|null $timezone = null): array|false {}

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
function calService(array $periods, string $basis = '30/360', DateTimeZone|string|null $timezone = null, string $rounding = 'total'): array {}

/**
 * Orthodox Easter Sunday of a year on the Gregorian calendar: the Julian
 * computus, moved by the calendars' difference in that year.
 *
 * @param int $year 1583 to 9999.
 * @return string The date as "YYYY-MM-DD": 2025 is "2025-04-20".
 * @throws ValueError For a year outside 1583 to 9999.
 */
function calEaster(int $year): string {}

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
function calHolidays(int $year, string $calendar = 'public'): array {}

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
                     string $calendar = 'public'): int {}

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
                        int $week = 5, DateTimeZone|string|null $timezone = null, string $calendar = 'public'): string {}

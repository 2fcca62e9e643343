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
 * @param int $startDate Unix timestamp of the start.
 * @param int $endDate Unix timestamp of the end, not before the start.
 * @param DateTimeZone|string|null $timezone The zone to count in: a DateTimeZone,
 *        or a name new DateTimeZone() accepts ("Europe/Athens", "UTC", "+02:00"),
 *        with PHP's own zone data as DateTime uses them; null for the zone
 *        calGap_Y uses (the process's, or PHP's default with
 *        calspan.use_php_timezone on).
 * @return array{y: int, m: int, d: int}|false false, with an E_WARNING, when the
 *         end is before the start or a timestamp has no local date.
 * @throws ArgumentCountError Unless given two or three arguments.
 * @throws TypeError When a timestamp cannot be coerced to int, or the zone is of
 *         another type.
 * @throws ValueError When PHP knows no such zone (argument 3).
 */
function calGap(int $startDate, int $endDate, DateTimeZone|string|null $timezone = null): array|false {}

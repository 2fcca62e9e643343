<?php

/**
 * IDE stub of the calSpan extension: years, months and days between two
 * timestamps, counted on the local calendar of the PHP process.
 *
 * The time zone is the process's own: the TZ environment variable, else the
 * system zone. PHP's date.timezone setting is not used. Each timestamp is turned
 * into a local calendar date and only the dates count, never the time of day.
 *
 * Warnings (E_WARNING) are Windows-1253 Greek text on every platform.
 */

/**
 * The version of the calSpan extension.
 *
 * @param mixed ...$ignored Any arguments are accepted and ignored.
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

--TEST--
calService(): ValueErrors and TypeErrors naming the argument and the period, PHP's own type and count errors
--INI--
date.timezone=UTC
--FILE--
<?php
// What calService() refuses, and how: a ValueError naming the argument and the
// period (its key, as PHP writes it) for a period of the wrong shape, one that ends before it
// starts, a share outside (0, 1] or not finite, a timestamp with no local date,
// two periods that share a day when each is rounded on its own, a basis, a
// rounding or a zone PHP does not know; a TypeError for a period that is not an
// array and a day or share of another type, in either strict_types mode.
$day = new DateTimeImmutable('2020-05-05');
$calls = [
    '[[1]]', '[[1, 2, 0.5, 4]]', '[[1, 2], "k" => [1]]', '[[1 => 1, 2 => 2]]', '[["a" => 1, "b" => 2]]',
    '[[86400 * 3, 0]]', '[[new DateTime("2020-01-02"), new DateTime("2020-01-01")]]',
    '[[1, 2, 0]]', '[[1, 2, -0.5]]', '[[1, 2, 1.0000001]]', '[[1, 2, 2]]', '[[1, 2, NAN]]', '[[1, 2, INF]]',
    '[[PHP_INT_MAX, PHP_INT_MAX]]', '[[0, PHP_INT_MIN]]',
    '[[(new DateTime())->setDate(PHP_INT_MIN, 1, 1), 0]]', '[[0, (new DateTime())->setDate(PHP_INT_MAX, 1, 1)]]',
    '["x"]', '[null]', '[[1, 2], 7 => 5]', '[["2020-01-01", 2]]', '[[1, "2"]]', '[[1, 2.5]]', '[[1, 2, "0.5"]]',
    '[["2020-02-30", "2020-03-01"]]', '[["2020-01-01", "2020-1-5"]]', '[["2020-03-01", "2020-01-01"]]',
    '[-7 => [1]]', '["k\\0ey" => [1]]', '["a key of more than twenty bytes" => "x"]', '[PHP_INT_MIN => [86400, 0]]',
    '[[1, 2, null]]', '[[new stdClass, 2]]', '[[1, new DateTimeZone("UTC")]]',
    '[], "days"', '[], "Calendar"', '[], "actual", "Mars/Base"', '[], "actual", "Europe/Athens\0"', '[], "actual", 5',
    '[[1, 86400 * 5], [86400 * 5, 86400 * 9]], "30/360", null, "period"',
    '["a" => [86400 * 40, 86400 * 50], "b" => [0, 86400 * 9], 3 => [86400 * 9, 86400 * 45]], rounding: "period"',
    '[[0, 86400], [0, 86400]], rounding: "Period"', '[], rounding: "each"',
    '"periods"', '', '[], "30/360", null, "total", 4',
];
foreach ($calls as $args) {
    echo "calService($args)\n";
    try {
        $total = eval("return calService($args);");
        echo '  => ', json_encode($total), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', strtr($e->getMessage(), ["\0" => '\0']), "\n";
    }
}
// strict_types changes nothing for the items of a period.
foreach (['[[1, 2, 1]]', '[[1, "2"]]'] as $args) {
    echo "strict_types: calService($args)\n";
    try {
        $total = eval("declare(strict_types=1); return calService($args);");
        echo '  => ', json_encode($total), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
?>
--EXPECT--
calService([[1]])
  ValueError: calService(): Argument #1 ($periods) period 0 must be a list of two or three items
calService([[1, 2, 0.5, 4]])
  ValueError: calService(): Argument #1 ($periods) period 0 must be a list of two or three items
calService([[1, 2], "k" => [1]])
  ValueError: calService(): Argument #1 ($periods) period "k" must be a list of two or three items
calService([[1 => 1, 2 => 2]])
  ValueError: calService(): Argument #1 ($periods) period 0 must be a list of two or three items
calService([["a" => 1, "b" => 2]])
  ValueError: calService(): Argument #1 ($periods) period 0 must be a list of two or three items
calService([[86400 * 3, 0]])
  ValueError: calService(): Argument #1 ($periods) period 0 must not end before it starts
calService([[new DateTime("2020-01-02"), new DateTime("2020-01-01")]])
  ValueError: calService(): Argument #1 ($periods) period 0 must not end before it starts
calService([[1, 2, 0]])
  ValueError: calService(): Argument #1 ($periods) period 0 must have a share greater than 0 and at most 1
calService([[1, 2, -0.5]])
  ValueError: calService(): Argument #1 ($periods) period 0 must have a share greater than 0 and at most 1
calService([[1, 2, 1.0000001]])
  ValueError: calService(): Argument #1 ($periods) period 0 must have a share greater than 0 and at most 1
calService([[1, 2, 2]])
  ValueError: calService(): Argument #1 ($periods) period 0 must have a share greater than 0 and at most 1
calService([[1, 2, NAN]])
  ValueError: calService(): Argument #1 ($periods) period 0 must have a share greater than 0 and at most 1
calService([[1, 2, INF]])
  ValueError: calService(): Argument #1 ($periods) period 0 must have a share greater than 0 and at most 1
calService([[PHP_INT_MAX, PHP_INT_MAX]])
  ValueError: calService(): Argument #1 ($periods) period 0 has a first day with no local date
calService([[0, PHP_INT_MIN]])
  ValueError: calService(): Argument #1 ($periods) period 0 has a last day with no local date
calService([[(new DateTime())->setDate(PHP_INT_MIN, 1, 1), 0]])
  ValueError: calService(): Argument #1 ($periods) period 0 has a first day with no local date
calService([[0, (new DateTime())->setDate(PHP_INT_MAX, 1, 1)]])
  ValueError: calService(): Argument #1 ($periods) period 0 has a last day with no local date
calService(["x"])
  TypeError: calService(): Argument #1 ($periods) period 0 must be of type array, string given
calService([null])
  TypeError: calService(): Argument #1 ($periods) period 0 must be of type array, null given
calService([[1, 2], 7 => 5])
  TypeError: calService(): Argument #1 ($periods) period 7 must be of type array, int given
calService([["2020-01-01", 2]])
  ValueError: calService(): Argument #1 ($periods) period 0 must not end before it starts
calService([[1, "2"]])
  ValueError: calService(): Argument #1 ($periods) period 0 has a last day not written YYYY-MM-DD
calService([[1, 2.5]])
  TypeError: calService(): Argument #1 ($periods) period 0 must have a last day of type DateTimeInterface|string|int, float given
calService([[1, 2, "0.5"]])
  TypeError: calService(): Argument #1 ($periods) period 0 must have a share of type int|float, string given
calService([["2020-02-30", "2020-03-01"]])
  ValueError: calService(): Argument #1 ($periods) period 0 has a first day that is not a real date
calService([["2020-01-01", "2020-1-5"]])
  ValueError: calService(): Argument #1 ($periods) period 0 has a last day not written YYYY-MM-DD
calService([["2020-03-01", "2020-01-01"]])
  ValueError: calService(): Argument #1 ($periods) period 0 must not end before it starts
calService([-7 => [1]])
  ValueError: calService(): Argument #1 ($periods) period -7 must be a list of two or three items
calService(["k\0ey" => [1]])
  ValueError: calService(): Argument #1 ($periods) period "k\0ey" must be a list of two or three items
calService(["a key of more than twenty bytes" => "x"])
  TypeError: calService(): Argument #1 ($periods) period "a key of more than t" must be of type array, string given
calService([PHP_INT_MIN => [86400, 0]])
  ValueError: calService(): Argument #1 ($periods) period -9223372036854775808 must not end before it starts
calService([[1, 2, null]])
  TypeError: calService(): Argument #1 ($periods) period 0 must have a share of type int|float, null given
calService([[new stdClass, 2]])
  TypeError: calService(): Argument #1 ($periods) period 0 must have a first day of type DateTimeInterface|string|int, stdClass given
calService([[1, new DateTimeZone("UTC")]])
  TypeError: calService(): Argument #1 ($periods) period 0 must have a last day of type DateTimeInterface|string|int, DateTimeZone given
calService([], "days")
  ValueError: calService(): Argument #2 ($basis) must be "30/360", "calendar" or "actual"
calService([], "Calendar")
  ValueError: calService(): Argument #2 ($basis) must be "30/360", "calendar" or "actual"
calService([], "actual", "Mars/Base")
  ValueError: calService(): Argument #3 ($timezone) must be a valid time zone, "Mars/Base" given
calService([], "actual", "Europe/Athens\0")
  ValueError: calService(): Argument #3 ($timezone) must not contain any null bytes
calService([], "actual", 5)
  ValueError: calService(): Argument #3 ($timezone) must be a valid time zone, "5" given
calService([[1, 86400 * 5], [86400 * 5, 86400 * 9]], "30/360", null, "period")
  ValueError: calService(): Argument #1 ($periods) periods 0 and 1 overlap
calService(["a" => [86400 * 40, 86400 * 50], "b" => [0, 86400 * 9], 3 => [86400 * 9, 86400 * 45]], rounding: "period")
  ValueError: calService(): Argument #1 ($periods) periods "b" and 3 overlap
calService([[0, 86400], [0, 86400]], rounding: "Period")
  ValueError: calService(): Argument #4 ($rounding) must be "total" or "period"
calService([], rounding: "each")
  ValueError: calService(): Argument #4 ($rounding) must be "total" or "period"
calService("periods")
  TypeError: calService(): Argument #1 ($periods) must be of type array, string given
calService()
  ArgumentCountError: calService() expects at least 1 argument, 0 given
calService([], "30/360", null, "total", 4)
  ArgumentCountError: calService() expects at most 4 arguments, 5 given
strict_types: calService([[1, 2, 1]])
  => {"y":0,"m":0,"d":1,"days":1}
strict_types: calService([[1, "2"]])
  ValueError: calService(): Argument #1 ($periods) period 0 has a last day not written YYYY-MM-DD

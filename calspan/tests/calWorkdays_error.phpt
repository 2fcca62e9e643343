--TEST--
calWorkdays() and calAddWorkdays(): ValueErrors naming the argument and the item, TypeErrors, PHP's own count errors
--INI--
date.timezone=UTC
calspan.use_php_timezone=1
--FILE--
<?php
set_error_handler(function (int $level, string $message) {
    echo '  ', $level === E_DEPRECATED ? 'E_DEPRECATED' : "level $level", ': ', $message, "\n";
    return true;
});
$calls = [
    'calWorkdays("2026-04-17", "2026-04-06")', 'calWorkdays("2026-02-29", "2026-04-06")', 'calWorkdays("2026-4-6", "2026-04-06")',
    'calWorkdays("2026-01-01", "2026-13-01")', 'calWorkdays("1582-12-31", "2026-04-06")', 'calWorkdays("2026-01-01", "10000-01-01")',
    'calWorkdays(PHP_INT_MAX, "2026-04-06")', 'calWorkdays(-20000000000, "2026-04-06")',
    'calWorkdays((new ReflectionClass("DateTime"))->newInstanceWithoutConstructor(), "2026-04-06")',
    'calWorkdays((new DateTime("2000-01-01"))->setDate(1500, 1, 1), "2026-04-06")',
    'calWorkdays("2026-01-01", "2026-04-06", week: 7)', 'calWorkdays("2026-01-01", "2026-04-06", week: 0)',
    'calWorkdays("2026-01-01", "2026-04-06", timezone: "Mars/Base")', 'calWorkdays("2026-01-01", "2026-04-06", timezone: "UTC\0")',
    'calWorkdays("2026-01-01", "2026-04-06", [1.5])', 'calWorkdays("2026-01-01", "2026-04-06", [null])',
    'calWorkdays("2026-01-01", "2026-04-06", ["k" => ["2026-01-05"]])', 'calWorkdays("2026-01-01", "2026-04-06", [[1 => "2026-01-05", 2 => "2026-01-06"]])',
    'calWorkdays("2026-01-01", "2026-04-06", [-3 => ["2026-01-05", 2.5]])', 'calWorkdays("2026-01-01", "2026-04-06", [["x", "2026-01-05"]])',
    'calWorkdays("2026-01-01", "2026-04-06", [["2026-01-05", "2026-01-01"]])', 'calWorkdays("2026-01-01", "2026-04-06", [], ["1500-01-01"])',
    'calWorkdays("2026-01-01", "2026-04-06", [], ["a key of more than twenty bytes" => "2026-02-30"])',
    'calWorkdays("2026-01-01", "2026-04-06", [], ["k\0ey" => new stdClass])',
    'calWorkdays([], "2026-04-06")', 'calWorkdays("2026-01-01", 1.5)', 'calWorkdays(null, "2026-04-06")', 'calWorkdays("2026-01-01", "2026-04-06", "extra")',
    'calWorkdays("2026-01-01")', 'calWorkdays("2026-01-01", "2026-04-06", [], [], 5, null, "public", 8)',
    'calWorkdays("2026-01-01", "2026-04-06", calendar: "Private")', 'calWorkdays("2026-01-01", "2026-04-06", calendar: [])',
    'calWorkdays("2026-01-01", "2026-04-06", week: 7, calendar: "civil")', 'calWorkdays("x", "2026-04-06", calendar: "civil")',
    'calAddWorkdays("9999-12-30", 3)', 'calAddWorkdays("1583-01-03", -3)', 'calAddWorkdays("2026-01-01", PHP_INT_MAX)',
    'calAddWorkdays("2026-01-01", PHP_INT_MIN)', 'calAddWorkdays("2026-01-01", 1, week: 4)', 'calAddWorkdays("2026-01-01", "ten")',
    'calAddWorkdays("2026-01-01", 1, [["2026-01-02", "2026-01-01"]])', 'calAddWorkdays("2026-01-01")',
    'calAddWorkdays("2026-01-01", 1, calendar: "")', 'calAddWorkdays("2026-01-01", 1, [], [], 5, null, "private", 8)',
];
foreach ($calls as $call) {
    echo "$call\n";
    try {
        $result = eval("return $call;");
        echo '  => ', var_export($result, true), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', strtr($e->getMessage(), ["\0" => '\0']), "\n";
    }
}
// Under strict_types an int and a string are taken, a float is a TypeError; the
// items of $extra and $except are taken as they are in either mode.
foreach (['calWorkdays(0, "1970-01-09")', 'calWorkdays(0.0, "1970-01-09")', 'calWorkdays(0, "1970-01-09", [1.0])'] as $call) {
    echo "strict_types: $call\n";
    try {
        $result = eval("declare(strict_types=1); return $call;");
        echo '  => ', var_export($result, true), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
?>
--EXPECT--
calWorkdays("2026-04-17", "2026-04-06")
  ValueError: calWorkdays(): Argument #2 ($last) must not be before argument #1 ($first)
calWorkdays("2026-02-29", "2026-04-06")
  ValueError: calWorkdays(): Argument #1 ($first) must be a real date
calWorkdays("2026-4-6", "2026-04-06")
  ValueError: calWorkdays(): Argument #1 ($first) must be a date written YYYY-MM-DD
calWorkdays("2026-01-01", "2026-13-01")
  ValueError: calWorkdays(): Argument #2 ($last) must be a real date
calWorkdays("1582-12-31", "2026-04-06")
  ValueError: calWorkdays(): Argument #1 ($first) must be a date of the years 1583 to 9999
calWorkdays("2026-01-01", "10000-01-01")
  ValueError: calWorkdays(): Argument #2 ($last) must be a date written YYYY-MM-DD
calWorkdays(PHP_INT_MAX, "2026-04-06")
  ValueError: calWorkdays(): Argument #1 ($first) must be a date of the years 1583 to 9999
calWorkdays(-20000000000, "2026-04-06")
  ValueError: calWorkdays(): Argument #1 ($first) must be a date of the years 1583 to 9999
calWorkdays((new ReflectionClass("DateTime"))->newInstanceWithoutConstructor(), "2026-04-06")
  ValueError: calWorkdays(): Argument #1 ($first) must be an initialized DateTimeInterface
calWorkdays((new DateTime("2000-01-01"))->setDate(1500, 1, 1), "2026-04-06")
  ValueError: calWorkdays(): Argument #1 ($first) must be a date of the years 1583 to 9999
calWorkdays("2026-01-01", "2026-04-06", week: 7)
  ValueError: calWorkdays(): Argument #5 ($week) must be 5 or 6
calWorkdays("2026-01-01", "2026-04-06", week: 0)
  ValueError: calWorkdays(): Argument #5 ($week) must be 5 or 6
calWorkdays("2026-01-01", "2026-04-06", timezone: "Mars/Base")
  ValueError: calWorkdays(): Argument #6 ($timezone) must be a valid time zone, "Mars/Base" given
calWorkdays("2026-01-01", "2026-04-06", timezone: "UTC\0")
  ValueError: calWorkdays(): Argument #6 ($timezone) must not contain any null bytes
calWorkdays("2026-01-01", "2026-04-06", [1.5])
  TypeError: calWorkdays(): Argument #3 ($extra) item 0 must be of type DateTimeInterface|string|int|array, float given
calWorkdays("2026-01-01", "2026-04-06", [null])
  TypeError: calWorkdays(): Argument #3 ($extra) item 0 must be of type DateTimeInterface|string|int|array, null given
calWorkdays("2026-01-01", "2026-04-06", ["k" => ["2026-01-05"]])
  ValueError: calWorkdays(): Argument #3 ($extra) item "k" must be a list of two days
calWorkdays("2026-01-01", "2026-04-06", [[1 => "2026-01-05", 2 => "2026-01-06"]])
  ValueError: calWorkdays(): Argument #3 ($extra) item 0 must be a list of two days
calWorkdays("2026-01-01", "2026-04-06", [-3 => ["2026-01-05", 2.5]])
  TypeError: calWorkdays(): Argument #3 ($extra) item -3's last day must be of type DateTimeInterface|string|int, float given
calWorkdays("2026-01-01", "2026-04-06", [["x", "2026-01-05"]])
  ValueError: calWorkdays(): Argument #3 ($extra) item 0's first day must be a date written YYYY-MM-DD
calWorkdays("2026-01-01", "2026-04-06", [["2026-01-05", "2026-01-01"]])
  ValueError: calWorkdays(): Argument #3 ($extra) item 0 must not end before it starts
calWorkdays("2026-01-01", "2026-04-06", [], ["1500-01-01"])
  ValueError: calWorkdays(): Argument #4 ($except) item 0 must be a date of the years 1583 to 9999
calWorkdays("2026-01-01", "2026-04-06", [], ["a key of more than twenty bytes" => "2026-02-30"])
  ValueError: calWorkdays(): Argument #4 ($except) item "a key of more than t" must be a real date
calWorkdays("2026-01-01", "2026-04-06", [], ["k\0ey" => new stdClass])
  TypeError: calWorkdays(): Argument #4 ($except) item "k\0ey" must be of type DateTimeInterface|string|int|array, stdClass given
calWorkdays([], "2026-04-06")
  TypeError: calWorkdays(): Argument #1 ($first) must be of type DateTimeInterface|string|int, array given
calWorkdays("2026-01-01", 1.5)
  E_DEPRECATED: Implicit conversion from float 1.5 to int loses precision
  ValueError: calWorkdays(): Argument #2 ($last) must not be before argument #1 ($first)
calWorkdays(null, "2026-04-06")
  E_DEPRECATED: calWorkdays(): Passing null to parameter #1 ($first) of type DateTimeInterface|string|int is deprecated
  => 14130
calWorkdays("2026-01-01", "2026-04-06", "extra")
  TypeError: calWorkdays(): Argument #3 ($extra) must be of type array, string given
calWorkdays("2026-01-01")
  ArgumentCountError: calWorkdays() expects at least 2 arguments, 1 given
calWorkdays("2026-01-01", "2026-04-06", [], [], 5, null, "public", 8)
  ArgumentCountError: calWorkdays() expects at most 7 arguments, 8 given
calWorkdays("2026-01-01", "2026-04-06", calendar: "Private")
  ValueError: calWorkdays(): Argument #7 ($calendar) must be "public" or "private"
calWorkdays("2026-01-01", "2026-04-06", calendar: [])
  TypeError: calWorkdays(): Argument #7 ($calendar) must be of type string, array given
calWorkdays("2026-01-01", "2026-04-06", week: 7, calendar: "civil")
  ValueError: calWorkdays(): Argument #5 ($week) must be 5 or 6
calWorkdays("x", "2026-04-06", calendar: "civil")
  ValueError: calWorkdays(): Argument #7 ($calendar) must be "public" or "private"
calAddWorkdays("9999-12-30", 3)
  ValueError: calAddWorkdays(): Argument #2 ($days) must not count past the years 1583 to 9999
calAddWorkdays("1583-01-03", -3)
  ValueError: calAddWorkdays(): Argument #2 ($days) must not count past the years 1583 to 9999
calAddWorkdays("2026-01-01", PHP_INT_MAX)
  ValueError: calAddWorkdays(): Argument #2 ($days) must not count past the years 1583 to 9999
calAddWorkdays("2026-01-01", PHP_INT_MIN)
  ValueError: calAddWorkdays(): Argument #2 ($days) must not count past the years 1583 to 9999
calAddWorkdays("2026-01-01", 1, week: 4)
  ValueError: calAddWorkdays(): Argument #5 ($week) must be 5 or 6
calAddWorkdays("2026-01-01", "ten")
  TypeError: calAddWorkdays(): Argument #2 ($days) must be of type int, string given
calAddWorkdays("2026-01-01", 1, [["2026-01-02", "2026-01-01"]])
  ValueError: calAddWorkdays(): Argument #3 ($extra) item 0 must not end before it starts
calAddWorkdays("2026-01-01")
  ArgumentCountError: calAddWorkdays() expects at least 2 arguments, 1 given
calAddWorkdays("2026-01-01", 1, calendar: "")
  ValueError: calAddWorkdays(): Argument #7 ($calendar) must be "public" or "private"
calAddWorkdays("2026-01-01", 1, [], [], 5, null, "private", 8)
  ArgumentCountError: calAddWorkdays() expects at most 7 arguments, 8 given
strict_types: calWorkdays(0, "1970-01-09")
  => 5
strict_types: calWorkdays(0.0, "1970-01-09")
  TypeError: calWorkdays(): Argument #1 ($first) must be of type DateTimeInterface|string|int, float given
strict_types: calWorkdays(0, "1970-01-09", [1.0])
  TypeError: calWorkdays(): Argument #3 ($extra) item 0 must be of type DateTimeInterface|string|int|array, float given

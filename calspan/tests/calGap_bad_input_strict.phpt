--TEST--
calGap: doubtful arguments under strict_types
--ENV--
TZ=UTC
--INI--
date.timezone=UTC
--FILE--
<?php
declare(strict_types=1);
// The module's functions are called here, in this file's mode.
$call = fn(string $function, mixed ...$args) => $function(...$args);
include __DIR__ . '/bad_input.inc';
?>
--EXPECT--
calGap_D(null, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, null given
calGap_Y(0, null)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, null given
calGap_D(true, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, bool given
calGap_Y(0, true)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, bool given
calGap_D(false, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, bool given
calGap_Y(0, false)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, bool given
calGap_D([], 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, array given
calGap_Y(0, [])
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, array given
calGap_D(object, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, stdClass given
calGap_Y(0, object)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, stdClass given
calGap_D("", 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, string given
calGap_Y(0, "")
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, string given
calGap_D(" 5", 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, string given
calGap_Y(0, " 5")
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, string given
calGap_D("5 ", 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, string given
calGap_Y(0, "5 ")
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, string given
calGap_D("5abc", 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, string given
calGap_Y(0, "5abc")
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, string given
calGap_D("1e3", 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, string given
calGap_Y(0, "1e3")
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, string given
calGap_D("0x1A", 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, string given
calGap_Y(0, "0x1A")
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, string given
calGap_D(5.5, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, float given
calGap_Y(0, 5.5)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, float given
calGap_D(1e20, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, float given
calGap_Y(0, 1e20)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, float given
calGap_D(NAN, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, float given
calGap_Y(0, NAN)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, float given
calGap_D(INF, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, float given
calGap_Y(0, INF)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, float given
calGap_D(-INF, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, float given
calGap_Y(0, -INF)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, float given
calGap_D(PHP_INT_MAX, 400000000)
  E_WARNING: calGap_D(): c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1
  => false
calGap_Y(0, PHP_INT_MAX)
  E_WARNING: calGap_Y(): c4c5cd20c5d7cfd5cd20c4d9c8c5c920c5c3cad5d1c5d320c7ccc5d1cfccc7cdc9c5d3
  => false
calGap_D(PHP_INT_MIN, 400000000)
  E_WARNING: calGap_D(): c4c5cd20c5d7cfd5cd20c4d9c8c5c920c5c3cad5d1c5d320c7ccc5d1cfccc7cdc9c5d3
  => false
calGap_Y(0, PHP_INT_MIN)
  E_WARNING: calGap_Y(): c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1
  => false
calGap_D(-0.0, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, float given
calGap_Y(0, -0.0)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, float given
calGap_D(5e-324, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, float given
calGap_Y(0, 5e-324)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, float given
calGap_D(1e308, 400000000)
  TypeError: calGap_D(): Argument #1 ($startDate) must be of type int, float given
calGap_Y(0, 1e308)
  TypeError: calGap_Y(): Argument #2 ($endDate) must be of type int, float given
calGap(0, 400000000, null)
  => {"y":12,"m":8,"d":3}
calGap(0, 400000000, 5)
  TypeError: calGap(): Argument #3 ($timezone) must be of type DateTimeZone|string|null, int given
calGap(0, 400000000, [])
  TypeError: calGap(): Argument #3 ($timezone) must be of type DateTimeZone|string|null, array given
calGap(0, 400000000, object)
  TypeError: calGap(): Argument #3 ($timezone) must be of type DateTimeZone|string|null, stdClass given
calGap(0, 400000000, DateTime)
  TypeError: calGap(): Argument #3 ($timezone) must be of type DateTimeZone|string|null, DateTime given
calGap(0, 400000000, "")
  ValueError: calGap(): Argument #3 ($timezone) must be a valid time zone, "" given
calGap(0, 400000000, "Mars/Base")
  ValueError: calGap(): Argument #3 ($timezone) must be a valid time zone, "Mars/Base" given
calGap(0, 400000000, "UTC\0x")
  ValueError: calGap(): Argument #3 ($timezone) must not contain any null bytes
calGap(0, 400000000, "europe/athens")
  => {"y":12,"m":8,"d":3}
calGap(0, 400000000, "+02:00")
  => {"y":12,"m":8,"d":3}
calGap(0, 400000000, "EEST")
  => {"y":12,"m":8,"d":3}
calGap(0, 400000000, " UTC")
  => {"y":12,"m":8,"d":3}
calGap(0, "1")
  TypeError: calGap(): Argument #2 ($endDate) must be of type DateTimeInterface|int, string given
calGap(0, [])
  TypeError: calGap(): Argument #2 ($endDate) must be of type DateTimeInterface|int, array given

--TEST--
calGap: the three numbers at once, equal to calGap_Y/M/D in every way of naming the zone
--SKIPIF--
<?php
// The Windows C runtime reads no zone names from TZ ("Europe/Athens" is taken as
// an offset of its own): these zones are the process's zone, which on Windows
// follows the system's setting. calGap_php_zone.phpt covers PHP's zones there.
if (PHP_OS_FAMILY === 'Windows') die('skip zone names in the process zone: the Windows C runtime reads none from TZ');
?>
--INI--
date.timezone=UTC
--FILE--
<?php
include __DIR__ . '/calGap_whole.inc';
?>
--EXPECT--
2010-01-30 .. 2010-03-15: 0/1/16
2010-01-15 .. 2010-02-14: 0/0/30
2010-01-31 .. 2010-03-01: 0/1/1
2008-02-29 .. 2009-02-28: 0/11/28
2008-02-29 .. 2009-03-01: 1/0/1
2000-05-10 .. 2010-05-09: 9/11/30
2009-12-31 .. 2010-01-01: 0/0/1
2010-03-31 .. 2010-04-30: 0/0/30
1900-02-28 .. 1900-03-01: 0/0/1
2000-02-28 .. 2000-03-01: 0/0/2
2012-02-29 .. 2016-02-28: 3/11/28
1969-12-31 23:59:59 .. 1970-01-01: 0/0/1
2010-03-27 23:30 .. 2010-03-28 04:30: 0/0/1
2010-10-30 23:30 .. 2010-10-31 03:30: 0/0/1
2010-03-13 23:30 .. 2010-03-14 03:30: 0/0/1
2010-11-06 23:30 .. 2010-11-07 01:30: 0/0/1
2010-04-03 23:30 .. 2010-04-04 02:30: 0/0/1
2010-09-25 23:30 .. 2010-09-26 03:00: 0/0/1
2010-03-28 00:00 .. 2010-10-31 23:59: 0/7/3
2040-03-25 00:30 .. 2040-10-28 23:30: 0/7/3
the same instant: 0/0/0
end before start: false, c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1
no local date: false, c4c5cd20c5d7cfd5cd20c4d9c8c5c920c5c3cad5d1c5d320c7ccc5d1cfccc7cdc9c5d3
Europe/Athens: 23 of 23 pairs agree
America/New_York: 23 of 23 pairs agree
Australia/Sydney: 23 of 23 pairs agree
Asia/Kolkata: 23 of 23 pairs agree
UTC: 23 of 23 pairs agree

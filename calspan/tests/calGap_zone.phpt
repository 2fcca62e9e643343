--TEST--
calGap_Y/M/D count calendar days in the zone TZ names at the call, whatever date.timezone says
--SKIPIF--
<?php
// The Windows C runtime reads no zone names from TZ ("Europe/Athens" is taken as
// an offset of its own): these zones are the process's zone, which on Windows
// follows the system's setting. calGap_php_zone.phpt covers PHP's zones there.
if (PHP_OS_FAMILY === 'Windows') die('skip zone names in the process zone: the Windows C runtime reads none from TZ');
?>
--ENV--
TZ=UTC
--INI--
date.timezone=Pacific/Kiritimati
--FILE--
<?php
include __DIR__ . '/calGap_zone.inc';
// The table in the zone the process started with, then after TZ is changed to
// each other zone: the timestamps differ from zone to zone, the spans may not.
$first = table();
echo implode("\n", $first), "\n";
foreach (['Europe/Athens', 'America/New_York', 'Asia/Tokyo', 'UTC'] as $zone) {
    putenv("TZ=$zone");
    $lines = table();
    echo $zone, ': ', $lines === $first ? 'the same spans' : "\n" . implode("\n", array_diff($lines, $first)), "\n";
}
?>
--EXPECT--
2010-01-15 .. 2010-01-15: 0/0/0
2010-01-15 .. 2010-02-14: 0/0/30
2010-01-15 .. 2010-02-15: 0/1/0
2010-01-30 .. 2010-03-15: 0/1/16
2010-01-31 .. 2010-03-01: 0/1/1
2010-03-31 .. 2010-04-30: 0/0/30
2009-12-31 .. 2010-01-01: 0/0/1
2009-12-20 .. 2010-01-05: 0/0/16
2010-11-30 .. 2011-01-01: 0/1/1
2008-02-29 .. 2009-02-28: 0/11/28
2008-02-29 .. 2009-03-01: 1/0/1
2000-05-10 .. 2010-05-09: 9/11/30
2000-05-10 .. 2010-05-10: 10/0/0
2010-01-30 15:00 .. 2010-03-15: 0/1/16
2009-12-31 15:00 .. 2010-01-01: 0/0/1
2010-01-15 15:00 .. 2010-02-15: 0/1/0
2000-05-10 15:00 .. 2010-05-10: 10/0/0
2010-01-30 00:00:01 .. 2010-03-15 23:59:59: 0/1/16
2010-01-30 23:59:59 .. 2010-03-15: 0/1/16
1969-12-31 23:00 .. 1970-01-01 01:00: 0/0/1
1900-02-28 .. 1900-03-01: 0/0/1
2010-03-13 12:00 .. 2010-11-07 12:00: 0/7/25
Europe/Athens: the same spans
America/New_York: the same spans
Asia/Tokyo: the same spans
UTC: the same spans

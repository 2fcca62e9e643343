--TEST--
calGap_Y/M/D and calService() in the process's zone, as TZ names it at the call
--SKIPIF--
<?php
if (PHP_OS_FAMILY === 'Windows') die('skip zone names in the process zone: the Windows C runtime reads none from TZ');
?>
--INI--
date.timezone=UTC
--FILE--
<?php
$show = function (string $label, array $periods, mixed ...$rest): void {
    $total = calService($periods, ...$rest);
    printf("%-32s %d/%d/%d (%d)\n", $label, $total['y'], $total['m'], $total['d'], $total['days']);
};
// Timestamps count by their local dates: 22:30 UTC on 31/8/2015 is 1/9 in Athens.
$at = fn(string $utc) => (new DateTimeImmutable($utc, new DateTimeZone('UTC')))->getTimestamp();
$periods = [[$at('2015-08-31 22:30'), $at('2016-08-31 12:00')]];
foreach (['Europe/Athens', 'UTC'] as $tz) {
    putenv("TZ=$tz");
    $show("TZ=$tz", $periods);
    $show("TZ=$tz, calendar", $periods, 'calendar');
}
// Phoenix set its clock back over midnight at the start of 1944: a later
// second on an earlier local date is no negative span.
putenv('TZ=America/Phoenix');
var_dump(calGap_Y(-820519141, -820519140), calGap_M(-820519141, -820519140), calGap_D(-820519141, -820519140));
$show('TZ=America/Phoenix, a second', [[-820519141, -820519140]]);
?>
--EXPECT--
TZ=Europe/Athens                 1/0/0 (360)
TZ=Europe/Athens, calendar       1/0/0 (360)
TZ=UTC                           1/0/1 (361)
TZ=UTC, calendar                 1/0/1 (361)
int(0)
int(0)
int(0)
TZ=America/Phoenix, a second     0/0/1 (1)

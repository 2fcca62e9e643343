--TEST--
calGap() and calService() where a zone set its clock back over midnight: a later instant on an earlier local date is no negative span
--INI--
date.timezone=UTC
--FILE--
<?php
// Each change sets the clock back over midnight (the process's zone in
// calSpan_process_zone.phpt): the second before it falls on
// a later local date than the second after it.
foreach ([
    ['America/Phoenix', -820519140],
    ['America/St_Johns', 562127460],
    ['America/Moncton', 752036460],
    ['Antarctica/Casey', 1267714800],
    ['Pacific/Guam', -29415540],
] as [$zone, $change]) {
    $gaps = [];
    foreach ([[$change - 1, $change], [$change - 1, $change + 3599], [$change - 1, $change + 86400], [$change - 86400, $change]] as [$s, $e]) {
        $gaps[] = implode('/', calGap($s, $e, $zone));
    }
    $service = calService([[$change - 1, $change]], 'calendar', $zone);
    $days = calService([[$change - 1, $change + 86400 * 30], [$change - 1, $change]], 'actual', $zone)['days'];
    printf("%-17s %s; service %d/%d/%d (%d), over 30 days %d\n", $zone, implode(' ', $gaps),
        $service['y'], $service['m'], $service['d'], $service['days'], $days);
}
?>
--EXPECT--
America/Phoenix   0/0/0 0/0/0 0/0/0 0/0/0; service 0/0/1 (1), over 30 days 30
America/St_Johns  0/0/0 0/0/0 0/0/0 0/0/0; service 0/0/1 (1), over 30 days 30
America/Moncton   0/0/0 0/0/0 0/0/0 0/0/0; service 0/0/1 (1), over 30 days 30
Antarctica/Casey  0/0/0 0/0/0 0/0/0 0/0/0; service 0/0/1 (1), over 30 days 30
Pacific/Guam      0/0/0 0/0/0 0/0/0 0/0/0; service 0/0/1 (1), over 30 days 30

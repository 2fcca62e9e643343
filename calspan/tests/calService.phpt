--TEST--
calService(): the worked examples of Greek HR practice in each basis and rounding, periods of every form, overlaps and shares, the zone of the timestamps
--INI--
date.timezone=UTC
--FILE--
<?php
// The worked examples of Greek HR practice in each basis, periods of every
// form (DateTime, DateTimeImmutable, timestamps in a zone given by name or
// object; in the process's zone in calSpan_process_zone.phpt), overlaps and
// shares, and an empty list.
$d = fn(string $date) => new DateTimeImmutable($date);
$show = function (string $label, array $periods, mixed ...$rest): void {
    $total = calService($periods, ...$rest);
    printf("%-52s %d/%d/%d (%d) %s\n", $label, $total['y'], $total['m'], $total['d'], $total['days'], implode(',', array_keys($total)));
};
foreach ([
    ['1/9/2015-31/8/2016', [['2015-09-01', '2016-08-31']]],
    ['30/1/2010-15/3/2010', [['2010-01-30', '2010-03-15']]],
    ['1/2/2013-28/2/2013', [['2013-02-01', '2013-02-28']]],
    ['20/3/2012 alone', [['2012-03-20', '2012-03-20']]],
    ['30/1/2012 alone', [['2012-01-30', '2012-01-30']]],
    ['1/1-17/10/2010 and 1/1-10/10/2012', [['2010-01-01', '2010-10-17'], ['2012-01-01', '2012-10-10']]],
    ['1/1-30/6/2015 with 1/4-30/9/2015', [['2015-01-01', '2015-06-30'], ['2015-04-01', '2015-09-30']]],
    ['1/9/2015-31/8/2016 at 14/24', [['2015-09-01', '2016-08-31', 14 / 24]]],
    ['2015 at 0.5 with 1/7-31/12/2015 at 0.7', [['2015-01-01', '2015-12-31', 0.5], ['2015-07-01', '2015-12-31', 0.7]]],
    ['1/9/2015-30/1/2016', [['2015-09-01', '2016-01-30']]],
    ['2015 twice, at 14/24 and 10/24', [['2015-01-01', '2015-12-31', 14 / 24], ['2015-01-01', '2015-12-31', 10 / 24]]],
    ['2014 at share 1 (an int)', [['2014-01-01', '2014-12-31', 1]]],
    ['an empty list', []],
] as [$label, $periods]) {
    $periods = array_map(fn($p) => [$d($p[0]), $d($p[1]), ...array_slice($p, 2)], $periods);
    foreach (['calendar', '30/360', 'actual'] as $basis) $show("$label, $basis", $periods, $basis);
}
// Timestamps count by their local dates: 22:30 UTC on 31/8/2015 is 1/9 in Athens.
$at = fn(string $utc) => (new DateTimeImmutable($utc, new DateTimeZone('UTC')))->getTimestamp();
$periods = [[$at('2015-08-31 22:30'), $at('2016-08-31 12:00')]];
$show('timestamps, zone name Europe/Athens', $periods, 'calendar', 'Europe/Athens');
$show('timestamps, DateTimeZone -05:00', $periods, 'calendar', new DateTimeZone('-05:00'));
$show('timestamps and a DateTime', [[$periods[0][0], new DateTime('2016-08-31')]], 'calendar', 'Asia/Tokyo');
$show('ISO dates, as the working-day functions take them', [['2026-01-05', '2026-12-31'], ['2024-09-01', '2025-06-30', 0.5]]);
$show('an ISO date and a timestamp', [['2016-01-01', $periods[0][1]]], 'calendar', 'Europe/Athens');
// A DateTime's own date, whatever its zone; string keys and references are periods too.
$late = new DateTime('2016-08-31 23:59', new DateTimeZone('Pacific/Kiritimati'));
$first = new DateTime('2015-09-01 00:00', new DateTimeZone('Pacific/Pago_Pago'));
$list = ['first' => [$first, $late]];
$ref = &$list['first'];
$show('DateTime in their own zones, a string key', $list, 'actual');
// Single days at month ends, in each basis (30/360 counts to the day after).
foreach (['2012-01-30', '2012-01-31', '2023-02-28', '2024-02-29'] as $day) {
    printf("%s alone: %s\n", $day, implode(' ', array_map(fn($basis) => calService([[$d($day), $d($day)]], $basis)['days'],
        ['30/360', 'calendar', 'actual'])));
}
// The worked examples of rounding: by default once, over the total; with
// "period" each period on its own, as one certificate a period.
foreach ([
    ['1-15/10/2022 and 1-15/11/2022 at 20/40', [['2022-10-01', '2022-10-15', 20 / 40], ['2022-11-01', '2022-11-15', 20 / 40]]],
    ['11/9/2023-21/6/2024 at 20/40', [['2023-09-11', '2024-06-21', 20 / 40]]],
    ['15/10/2023-13/6/2024', [['2023-10-15', '2024-06-13']]],
    ['15/3/2020-13/3/2025', [['2020-03-15', '2025-03-13']]],
    ['1-10/1/2020 and 11-20/1/2020 at 1/4', [['2020-01-01', '2020-01-10', 1 / 4], ['2020-01-11', '2020-01-20', 1 / 4]]],
] as [$label, $periods]) {
    $periods = array_map(fn($p) => [$d($p[0]), $d($p[1]), ...array_slice($p, 2)], $periods);
    $show("$label, default", $periods);
    $show("$label, period", $periods, rounding: 'period');
    $show("$label, calendar, period", $periods, 'calendar', null, 'period');
}
// A subclass counts by its own date, whatever its format() says.
$liar = new class('2016-08-31') extends DateTimeImmutable {
    public function format(string $format): string { return '1999-01-01'; }
};
$show('a subclass whose format() lies', [[$d('2015-09-01'), $liar]]);
?>
--EXPECT--
1/9/2015-31/8/2016, calendar                         1/0/0 (360) y,m,d,days
1/9/2015-31/8/2016, 30/360                           1/0/0 (360) y,m,d,days
1/9/2015-31/8/2016, actual                           1/0/6 (366) y,m,d,days
30/1/2010-15/3/2010, calendar                        0/1/17 (47) y,m,d,days
30/1/2010-15/3/2010, 30/360                          0/1/16 (46) y,m,d,days
30/1/2010-15/3/2010, actual                          0/1/15 (45) y,m,d,days
1/2/2013-28/2/2013, calendar                         0/1/0 (30) y,m,d,days
1/2/2013-28/2/2013, 30/360                           0/1/0 (30) y,m,d,days
1/2/2013-28/2/2013, actual                           0/0/28 (28) y,m,d,days
20/3/2012 alone, calendar                            0/0/1 (1) y,m,d,days
20/3/2012 alone, 30/360                              0/0/1 (1) y,m,d,days
20/3/2012 alone, actual                              0/0/1 (1) y,m,d,days
30/1/2012 alone, calendar                            0/0/1 (1) y,m,d,days
30/1/2012 alone, 30/360                              0/0/0 (0) y,m,d,days
30/1/2012 alone, actual                              0/0/1 (1) y,m,d,days
1/1-17/10/2010 and 1/1-10/10/2012, calendar          1/6/27 (567) y,m,d,days
1/1-17/10/2010 and 1/1-10/10/2012, 30/360            1/6/27 (567) y,m,d,days
1/1-17/10/2010 and 1/1-10/10/2012, actual            1/7/4 (574) y,m,d,days
1/1-30/6/2015 with 1/4-30/9/2015, calendar           0/9/0 (270) y,m,d,days
1/1-30/6/2015 with 1/4-30/9/2015, 30/360             0/9/0 (270) y,m,d,days
1/1-30/6/2015 with 1/4-30/9/2015, actual             0/9/3 (273) y,m,d,days
1/9/2015-31/8/2016 at 14/24, calendar                0/7/0 (210) y,m,d,days
1/9/2015-31/8/2016 at 14/24, 30/360                  0/7/0 (210) y,m,d,days
1/9/2015-31/8/2016 at 14/24, actual                  0/7/4 (214) y,m,d,days
2015 at 0.5 with 1/7-31/12/2015 at 0.7, calendar     0/9/0 (270) y,m,d,days
2015 at 0.5 with 1/7-31/12/2015 at 0.7, 30/360       0/9/0 (270) y,m,d,days
2015 at 0.5 with 1/7-31/12/2015 at 0.7, actual       0/9/5 (275) y,m,d,days
1/9/2015-30/1/2016, calendar                         0/5/0 (150) y,m,d,days
1/9/2015-30/1/2016, 30/360                           0/4/29 (149) y,m,d,days
1/9/2015-30/1/2016, actual                           0/5/2 (152) y,m,d,days
2015 twice, at 14/24 and 10/24, calendar             1/0/0 (360) y,m,d,days
2015 twice, at 14/24 and 10/24, 30/360               1/0/0 (360) y,m,d,days
2015 twice, at 14/24 and 10/24, actual               1/0/5 (365) y,m,d,days
2014 at share 1 (an int), calendar                   1/0/0 (360) y,m,d,days
2014 at share 1 (an int), 30/360                     1/0/0 (360) y,m,d,days
2014 at share 1 (an int), actual                     1/0/5 (365) y,m,d,days
an empty list, calendar                              0/0/0 (0) y,m,d,days
an empty list, 30/360                                0/0/0 (0) y,m,d,days
an empty list, actual                                0/0/0 (0) y,m,d,days
timestamps, zone name Europe/Athens                  1/0/0 (360) y,m,d,days
timestamps, DateTimeZone -05:00                      1/0/1 (361) y,m,d,days
timestamps and a DateTime                            1/0/0 (360) y,m,d,days
ISO dates, as the working-day functions take them    1/4/26 (506) y,m,d,days
an ISO date and a timestamp                          0/8/0 (240) y,m,d,days
DateTime in their own zones, a string key            1/0/6 (366) y,m,d,days
2012-01-30 alone: 0 1 1
2012-01-31 alone: 1 1 1
2023-02-28 alone: 3 1 1
2024-02-29 alone: 2 1 1
1-15/10/2022 and 1-15/11/2022 at 20/40, default      0/0/15 (15) y,m,d,days
1-15/10/2022 and 1-15/11/2022 at 20/40, period       0/0/16 (16) y,m,d,days
1-15/10/2022 and 1-15/11/2022 at 20/40, calendar, period 0/0/16 (16) y,m,d,days
11/9/2023-21/6/2024 at 20/40, default                0/4/21 (141) y,m,d,days
11/9/2023-21/6/2024 at 20/40, period                 0/4/21 (141) y,m,d,days
11/9/2023-21/6/2024 at 20/40, calendar, period       0/4/21 (141) y,m,d,days
15/10/2023-13/6/2024, default                        0/7/29 (239) y,m,d,days
15/10/2023-13/6/2024, period                         0/7/29 (239) y,m,d,days
15/10/2023-13/6/2024, calendar, period               0/8/0 (240) y,m,d,days
15/3/2020-13/3/2025, default                         4/11/29 (1799) y,m,d,days
15/3/2020-13/3/2025, period                          4/11/29 (1799) y,m,d,days
15/3/2020-13/3/2025, calendar, period                5/0/0 (1800) y,m,d,days
1-10/1/2020 and 11-20/1/2020 at 1/4, default         0/0/5 (5) y,m,d,days
1-10/1/2020 and 11-20/1/2020 at 1/4, period          0/0/6 (6) y,m,d,days
1-10/1/2020 and 11-20/1/2020 at 1/4, calendar, period 0/0/6 (6) y,m,d,days
a subclass whose format() lies                       1/0/0 (360) y,m,d,days

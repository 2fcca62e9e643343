--TEST--
calWorkdays() and calAddWorkdays(): the worked examples, May Day moved, the courts' August, five- and six-day weeks, every form of a day
--INI--
date.timezone=UTC
calspan.use_php_timezone=1
--FILE--
<?php
$count = function (string $label, mixed ...$args): void {
    printf("%-58s %d\n", $label, calWorkdays(...$args));
};
$add = function (string $label, mixed ...$args): void {
    printf("%-58s %s\n", $label, calAddWorkdays(...$args));
};
$count('6/4-17/4/2026 (Good Friday, Easter Monday)', '2026-04-06', '2026-04-17');
$count('21/12-31/12/2026 (Christmas, Synaxis on a Saturday)', '2026-12-21', '2026-12-31');
$count('2026', '2026-01-01', '2026-12-31');
$count('2026, six-day week', '2026-01-01', '2026-12-31', week: 6);
$count('a Sunday', '2026-01-04', '2026-01-04');
$count('a Saturday in a six-day week', '2026-01-03', '2026-01-03', week: 6);
$count('2026 without the courts\' August', '2026-01-01', '2026-12-31', [['2026-08-01', '2026-08-31']]);
// May Day moved by decision: 2024 (Easter on 5 May) to 7 May in both sectors,
// 2013 (Easter on 5 May) to 7 May in the private sector only.
$count('2024', '2024-01-01', '2024-12-31');
$count('May 2024', '2024-05-01', '2024-05-31');
$count('May 2024, private sector', '2024-05-01', '2024-05-31', calendar: 'private');
$count('May 2013', '2013-05-01', '2013-05-31');
$count('May 2013, private sector', '2013-05-01', '2013-05-31', calendar: 'private');
// A decision not yet in the list (2027: 1 May on Holy Saturday), passed on.
$count('May 2027, were May Day moved to 4 May', '2027-05-01', '2027-05-31', ['2027-05-04']);
$count('a holiday taken back on a Saturday stays a weekend', '2026-12-26', '2026-12-26', [], ['2026-12-26']);
$count('ranges that overlap and touch count once', '2026-03-01', '2026-03-31',
    [['2026-03-02', '2026-03-06'], ['2026-03-05', '2026-03-10'], '2026-03-11', ['2026-03-25', '2026-03-25']]);
$count('except within extra', '2026-03-01', '2026-03-31', [['2026-03-01', '2026-03-31']], [['2026-03-09', '2026-03-13']]);
$count('1583 to 9999', '1583-01-01', '9999-12-31');
$add('1 after 9/4/2026', '2026-04-09', 1);
$add('0 from 15/8/2026 (a holiday on a Saturday)', '2026-08-15', 0);
$add('0 from a working day', '2026-08-17', 0);
$add('1 before 14/4/2026', '2026-04-14', -1);
$add('10 after 23/7/2026, courts in recess in August', '2026-07-23', 10, [['2026-08-01', '2026-08-31']]);
$add('20 working days of leave from 1/6/2026, six-day week', '2026-06-01', 20, week: 6);
// Leave that starts on 1/6/2026 (Whit Monday): counted from the day before.
$add('leave of 20 days from 1/6/2026, six-day week', '2026-05-31', 20, week: 6);
$add('the same, private sector (Whit Monday worked)', '2026-05-31', 20, week: 6, calendar: 'private');
$add('the same, Whit Monday kept by agreement', '2026-05-31', 20, ['2026-06-01'], week: 6, calendar: 'private');
$add('250 after 1/1/2026', '2026-01-01', 250);
$add('-250 before 1/1/2027', '2027-01-01', -250);
// A day as a DateTimeInterface (its own date), a timestamp (its local date in
// the zone given, else as calGap() takes it: here PHP's, UTC), a string.
$late = new DateTimeImmutable('2026-04-10 23:30', new DateTimeZone('Pacific/Kiritimati'));
$count('from a DateTimeImmutable of 10/4 in its own zone', $late, '2026-04-17');
$friday = (new DateTimeImmutable('2026-04-09 22:30', new DateTimeZone('UTC')))->getTimestamp();
$count('9/4 22:30 UTC as a timestamp, in UTC', $friday, '2026-04-17');
$count('the same in Athens, where it is 10/4', $friday, '2026-04-17', timezone: 'Europe/Athens');
$count('the same, a DateTimeZone', $friday, '2026-04-17', timezone: new DateTimeZone('Europe/Athens'));
$add('from the timestamp in Athens', $friday, 1, timezone: 'Europe/Athens');
$count('extra as timestamps and objects', '2026-03-01', '2026-03-31', [$friday - 86400 * 30, [new DateTime('2026-03-16'), '2026-03-17']]);
?>
--EXPECT--
6/4-17/4/2026 (Good Friday, Easter Monday)                 8
21/12-31/12/2026 (Christmas, Synaxis on a Saturday)        8
2026                                                       251
2026, six-day week                                         301
a Sunday                                                   0
a Saturday in a six-day week                               1
2026 without the courts' August                            230
2024                                                       251
May 2024                                                   20
May 2024, private sector                                   21
May 2013                                                   20
May 2013, private sector                                   21
May 2027, were May Day moved to 4 May                      19
a holiday taken back on a Saturday stays a weekend         0
ranges that overlap and touch count once                   13
except within extra                                        5
1583 to 9999                                               2114581
1 after 9/4/2026                                           2026-04-14
0 from 15/8/2026 (a holiday on a Saturday)                 2026-08-17
0 from a working day                                       2026-08-17
1 before 14/4/2026                                         2026-04-09
10 after 23/7/2026, courts in recess in August             2026-09-04
20 working days of leave from 1/6/2026, six-day week       2026-06-24
leave of 20 days from 1/6/2026, six-day week               2026-06-24
the same, private sector (Whit Monday worked)              2026-06-23
the same, Whit Monday kept by agreement                    2026-06-24
250 after 1/1/2026                                         2026-12-30
-250 before 1/1/2027                                       2026-01-05
from a DateTimeImmutable of 10/4 in its own zone           4
9/4 22:30 UTC as a timestamp, in UTC                       5
the same in Athens, where it is 10/4                       4
the same, a DateTimeZone                                   4
from the timestamp in Athens                               2026-04-14
extra as timestamps and objects                            18

--TEST--
calEaster() and calHolidays(): Orthodox Easter and the official holidays of Greece, two on one day as one
--FILE--
<?php
foreach ([1583, 1900, 2000, 2023, 2024, 2025, 2026, 2100, 9999] as $year) echo "$year: ", calEaster($year), "\n";
foreach ([[2026, 'public'], [2024, 'public'], [2026, 'private'], [2013, 'private']] as [$year, $calendar]) {
    echo "$year, $calendar:\n";
    foreach (calHolidays($year, $calendar) as $day => $name) echo "  $day $name\n";
}
// May Day in each year of a decision and around them, by sector.
foreach ([2012, 2013, 2014, 2016, 2021, 2022, 2023, 2024, 2027] as $year) {
    $mayDay = fn(string $calendar): string => (string)array_search('Πρωτομαγιά', calHolidays($year, $calendar), true);
    echo "$year: May Day ", $mayDay('public'), ' (public), ', $mayDay('private'), " (private)\n";
}
foreach (['Private', 'PUBLIC', ' public', ''] as $calendar) {
    try {
        calHolidays(2026, $calendar);
    } catch (ValueError $e) {
        echo $e->getMessage(), "\n";
    }
}
// Good Friday on May Day (2043), Easter Monday on May Day (2062): one day, both names.
foreach ([2043, 2062] as $year) {
    $holidays = calHolidays($year);
    echo "$year: ", count($holidays), " days, 05-01 ", $holidays["$year-05-01"], "\n";
}
foreach ([1582, 10000, -1, PHP_INT_MAX] as $year) {
    foreach (['calEaster', 'calHolidays'] as $function) {
        try {
            $function($year);
        } catch (ValueError $e) {
            echo $e->getMessage(), "\n";
        }
    }
}
?>
--EXPECT--
1583: 1583-04-10
1900: 1900-04-22
2000: 2000-04-30
2023: 2023-04-16
2024: 2024-05-05
2025: 2025-04-20
2026: 2026-04-12
2100: 2100-05-02
9999: 9999-06-27
2026, public:
  2026-01-01 Πρωτοχρονιά
  2026-01-06 Θεοφάνεια
  2026-02-23 Καθαρά Δευτέρα
  2026-03-25 Εθνική Επέτειος και Ευαγγελισμός της Θεοτόκου
  2026-04-10 Μεγάλη Παρασκευή
  2026-04-13 Δευτέρα του Πάσχα
  2026-05-01 Πρωτομαγιά
  2026-06-01 Αγίου Πνεύματος
  2026-08-15 Κοίμηση της Θεοτόκου
  2026-10-28 Επέτειος του «Όχι»
  2026-12-25 Χριστούγεννα
  2026-12-26 Σύναξη της Θεοτόκου
2024, public:
  2024-01-01 Πρωτοχρονιά
  2024-01-06 Θεοφάνεια
  2024-03-18 Καθαρά Δευτέρα
  2024-03-25 Εθνική Επέτειος και Ευαγγελισμός της Θεοτόκου
  2024-05-03 Μεγάλη Παρασκευή
  2024-05-06 Δευτέρα του Πάσχα
  2024-05-07 Πρωτομαγιά
  2024-06-24 Αγίου Πνεύματος
  2024-08-15 Κοίμηση της Θεοτόκου
  2024-10-28 Επέτειος του «Όχι»
  2024-12-25 Χριστούγεννα
  2024-12-26 Σύναξη της Θεοτόκου
2026, private:
  2026-01-01 Πρωτοχρονιά
  2026-01-06 Θεοφάνεια
  2026-03-25 Εθνική Επέτειος και Ευαγγελισμός της Θεοτόκου
  2026-04-13 Δευτέρα του Πάσχα
  2026-05-01 Πρωτομαγιά
  2026-08-15 Κοίμηση της Θεοτόκου
  2026-10-28 Επέτειος του «Όχι»
  2026-12-25 Χριστούγεννα
  2026-12-26 Σύναξη της Θεοτόκου
2013, private:
  2013-01-01 Πρωτοχρονιά
  2013-01-06 Θεοφάνεια
  2013-03-25 Εθνική Επέτειος και Ευαγγελισμός της Θεοτόκου
  2013-05-06 Δευτέρα του Πάσχα
  2013-05-07 Πρωτομαγιά
  2013-08-15 Κοίμηση της Θεοτόκου
  2013-10-28 Επέτειος του «Όχι»
  2013-12-25 Χριστούγεννα
  2013-12-26 Σύναξη της Θεοτόκου
2012: May Day 2012-05-01 (public), 2012-05-01 (private)
2013: May Day 2013-05-01 (public), 2013-05-07 (private)
2014: May Day 2014-05-01 (public), 2014-05-01 (private)
2016: May Day 2016-05-03 (public), 2016-05-03 (private)
2021: May Day 2021-05-04 (public), 2021-05-04 (private)
2022: May Day 2022-05-02 (public), 2022-05-02 (private)
2023: May Day 2023-05-01 (public), 2023-05-01 (private)
2024: May Day 2024-05-07 (public), 2024-05-07 (private)
2027: May Day 2027-05-01 (public), 2027-05-01 (private)
calHolidays(): Argument #2 ($calendar) must be "public" or "private"
calHolidays(): Argument #2 ($calendar) must be "public" or "private"
calHolidays(): Argument #2 ($calendar) must be "public" or "private"
calHolidays(): Argument #2 ($calendar) must be "public" or "private"
2043: 11 days, 05-01 Μεγάλη Παρασκευή / Πρωτομαγιά
2062: 11 days, 05-01 Δευτέρα του Πάσχα / Πρωτομαγιά
calEaster(): Argument #1 ($year) must be between 1583 and 9999
calHolidays(): Argument #1 ($year) must be between 1583 and 9999
calEaster(): Argument #1 ($year) must be between 1583 and 9999
calHolidays(): Argument #1 ($year) must be between 1583 and 9999
calEaster(): Argument #1 ($year) must be between 1583 and 9999
calHolidays(): Argument #1 ($year) must be between 1583 and 9999
calEaster(): Argument #1 ($year) must be between 1583 and 9999
calHolidays(): Argument #1 ($year) must be between 1583 and 9999

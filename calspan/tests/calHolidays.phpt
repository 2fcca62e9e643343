--TEST--
calEaster() and calHolidays(): Orthodox Easter and the official holidays of Greece, two on one day as one
--FILE--
<?php
foreach ([1583, 1900, 2000, 2023, 2024, 2025, 2026, 2100, 9999] as $year) echo "$year: ", calEaster($year), "\n";
foreach ([2026, 2024] as $year) {
    echo "$year:\n";
    foreach (calHolidays($year) as $day => $name) echo "  $day $name\n";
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
2026:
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
2024:
  2024-01-01 Πρωτοχρονιά
  2024-01-06 Θεοφάνεια
  2024-03-18 Καθαρά Δευτέρα
  2024-03-25 Εθνική Επέτειος και Ευαγγελισμός της Θεοτόκου
  2024-05-01 Πρωτομαγιά
  2024-05-03 Μεγάλη Παρασκευή
  2024-05-06 Δευτέρα του Πάσχα
  2024-06-24 Αγίου Πνεύματος
  2024-08-15 Κοίμηση της Θεοτόκου
  2024-10-28 Επέτειος του «Όχι»
  2024-12-25 Χριστούγεννα
  2024-12-26 Σύναξη της Θεοτόκου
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

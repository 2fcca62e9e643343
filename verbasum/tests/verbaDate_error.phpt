--TEST--
verbaDate(): ValueErrors naming the parameter, TypeErrors for another type, PHP's own count errors
--INI--
date.timezone=UTC
--FILE--
<?php
// What verbaDate() refuses, and how: a ValueError naming the parameter for a
// date string not written YYYY-MM-DD or not a real date, a year outside 1 to
// 9999 (from a string, a timestamp or an object), an uninitialized
// DateTimeInterface and an option none of its values; a TypeError for another
// type; nothing written.
set_error_handler(function (int $level, string $message) {
    echo '  ', $level === E_DEPRECATED ? 'E_DEPRECATED' : "level $level", ': ', $message, "\n";
    return true;
});
$calls = [
    '"2026-12-5"', '"2026/12/25"', '"25-12-2026"', '" 2026-12-25"', '"2026-12-25 "', '"2026-12-25T00:00"', '""',
    '"+026-12-25"', '"2026-1a-25"', '"２０２６-12-25"',
    '"2026-02-29"', '"2026-13-01"', '"2026-00-10"', '"2026-04-31"', '"2026-12-00"', '"0000-01-01"', '"0000-02-30"',
    'PHP_INT_MAX', 'PHP_INT_MIN', '-62135596801', '253402300800', '(new DateTime("2000-01-01"))->setDate(10000, 1, 1)', '(new DateTime("2000-01-01"))->setDate(-1, 6, 1)',
    '(new ReflectionClass("DateTime"))->newInstanceWithoutConstructor()',
    '"2026-12-25", "dative"', '"2026-12-25", day: "Ordinal"', '"2026-12-25", year: "roman"',
    '"2026-12-25", letters: "Title"', '"2026-12-25", encoding: "latin1"', '"2026-01-01", "x", "y"',
    '[]', '1.5', 'null', 'true', 'new DateTimeZone("UTC")', 'new class { function __toString(): string { return "2026-12-25"; } }',
    '"2026-12-25", []', '', '"2026-12-25", "nominative", "ordinal", "words", false, false, "lower", "UTF-8", false, 10',
    '"2026-12-25", day: "Number"', '"2026-12-25", ofTheMonth: []', '"2026-12-25", figures: true',
];
foreach ($calls as $args) {
    echo "verbaDate($args)\n";
    try {
        $text = eval("return verbaDate($args);");
        echo '  => ', var_export($text, true), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
// Under strict_types an int and a string are taken, a float is a TypeError.
foreach (['86400', '"2026-12-25"', '86400.0'] as $arg) {
    echo "strict_types: verbaDate($arg)\n";
    try {
        $text = eval("declare(strict_types=1); return verbaDate($arg, year: 'digits');");
        echo '  => ', var_export($text, true), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
?>
--EXPECT--
verbaDate("2026-12-5")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("2026/12/25")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("25-12-2026")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate(" 2026-12-25")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("2026-12-25 ")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("2026-12-25T00:00")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("+026-12-25")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("2026-1a-25")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("２０２６-12-25")
  ValueError: verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD
verbaDate("2026-02-29")
  ValueError: verbaDate(): Argument #1 ($date) must be a real date
verbaDate("2026-13-01")
  ValueError: verbaDate(): Argument #1 ($date) must be a real date
verbaDate("2026-00-10")
  ValueError: verbaDate(): Argument #1 ($date) must be a real date
verbaDate("2026-04-31")
  ValueError: verbaDate(): Argument #1 ($date) must be a real date
verbaDate("2026-12-00")
  ValueError: verbaDate(): Argument #1 ($date) must be a real date
verbaDate("0000-01-01")
  ValueError: verbaDate(): Argument #1 ($date) must be a date of the years 1 to 9999
verbaDate("0000-02-30")
  ValueError: verbaDate(): Argument #1 ($date) must be a real date
verbaDate(PHP_INT_MAX)
  ValueError: verbaDate(): Argument #1 ($date) must be a date of the years 1 to 9999
verbaDate(PHP_INT_MIN)
  ValueError: verbaDate(): Argument #1 ($date) must be a date of the years 1 to 9999
verbaDate(-62135596801)
  ValueError: verbaDate(): Argument #1 ($date) must be a date of the years 1 to 9999
verbaDate(253402300800)
  ValueError: verbaDate(): Argument #1 ($date) must be a date of the years 1 to 9999
verbaDate((new DateTime("2000-01-01"))->setDate(10000, 1, 1))
  ValueError: verbaDate(): Argument #1 ($date) must be a date of the years 1 to 9999
verbaDate((new DateTime("2000-01-01"))->setDate(-1, 6, 1))
  ValueError: verbaDate(): Argument #1 ($date) must be a date of the years 1 to 9999
verbaDate((new ReflectionClass("DateTime"))->newInstanceWithoutConstructor())
  ValueError: verbaDate(): Argument #1 ($date) must be an initialized DateTimeInterface
verbaDate("2026-12-25", "dative")
  ValueError: verbaDate(): Argument #2 ($case) must be "nominative", "genitive" or "accusative"
verbaDate("2026-12-25", day: "Ordinal")
  ValueError: verbaDate(): Argument #3 ($day) must be "ordinal", "cardinal", "digits" or "number"
verbaDate("2026-12-25", year: "roman")
  ValueError: verbaDate(): Argument #4 ($year) must be "words", "digits" or "none"
verbaDate("2026-12-25", letters: "Title")
  ValueError: verbaDate(): Argument #7 ($letters) must be "upper", "lower", "sentence" or "title"
verbaDate("2026-12-25", encoding: "latin1")
  ValueError: verbaDate(): Argument #8 ($encoding) must be "UTF-8" or "Windows-1253"
verbaDate("2026-01-01", "x", "y")
  ValueError: verbaDate(): Argument #2 ($case) must be "nominative", "genitive" or "accusative"
verbaDate([])
  TypeError: verbaDate(): Argument #1 ($date) must be of type DateTimeInterface|string|int, array given
verbaDate(1.5)
  E_DEPRECATED: Implicit conversion from float 1.5 to int loses precision
  => 'πρώτη Ιανουαρίου του έτους χίλια εννιακόσια εβδομήντα'
verbaDate(null)
  E_DEPRECATED: verbaDate(): Passing null to parameter #1 ($date) of type DateTimeInterface|string|int is deprecated
  => 'πρώτη Ιανουαρίου του έτους χίλια εννιακόσια εβδομήντα'
verbaDate(true)
  => 'πρώτη Ιανουαρίου του έτους χίλια εννιακόσια εβδομήντα'
verbaDate(new DateTimeZone("UTC"))
  TypeError: verbaDate(): Argument #1 ($date) must be of type DateTimeInterface|string|int, DateTimeZone given
verbaDate(new class { function __toString(): string { return "2026-12-25"; } })
  => 'εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι'
verbaDate("2026-12-25", [])
  TypeError: verbaDate(): Argument #2 ($case) must be of type string, array given
verbaDate()
  ArgumentCountError: verbaDate() expects at least 1 argument, 0 given
verbaDate("2026-12-25", "nominative", "ordinal", "words", false, false, "lower", "UTF-8", false, 10)
  ArgumentCountError: verbaDate() expects at most 9 arguments, 10 given
verbaDate("2026-12-25", day: "Number")
  ValueError: verbaDate(): Argument #3 ($day) must be "ordinal", "cardinal", "digits" or "number"
verbaDate("2026-12-25", ofTheMonth: [])
  TypeError: verbaDate(): Argument #9 ($ofTheMonth) must be of type bool, array given
verbaDate("2026-12-25", figures: true)
  Error: Unknown named parameter $figures
strict_types: verbaDate(86400)
  => 'δεύτερη Ιανουαρίου 1970'
strict_types: verbaDate("2026-12-25")
  => 'εικοστή πέμπτη Δεκεμβρίου 2026'
strict_types: verbaDate(86400.0)
  TypeError: verbaDate(): Argument #1 ($date) must be of type DateTimeInterface|string|int, float given

--TEST--
verbaSum(): ValueErrors naming the parameter, PHP's own type and count errors
--FILE--
<?php
// What verbaSum() refuses, and how: a ValueError naming the parameter for an
// amount that is no decimal number, not finite or too large once rounded, and
// for an option none of its values; PHP's own errors for the types and the count.
set_error_handler(function (int $level, string $message) {
    echo '  ', $level === E_DEPRECATED ? 'E_DEPRECATED' : "level $level", ': ', $message, "\n";
    return true;
});
$calls = [
    ['""'], ['" "'], ['"1,5"'], ['"0x1A"'], ['"12 34"'], ['"abc"'], ['"1e"'], ['"."'], ['"-"'], ['"INF"'], ['"1\0"'], ['"\x851"'], ['"1\x85"'],
    ['NAN'], ['INF'], ['-INF'], ['1e42'], ['-1e42'], ['"999999999999999999999999999999999999999999.995"'], ['"1e400"'],
    ['1, "Genitive"'], ['1, "accusative"'], ['1, letters: "Title"'], ['1, letters: "UPPER"'],
    ['1, encoding: "latin1"'], ['1, encoding: "utf8"'], ['1, encoding: "WINDOWS-1253"'], ['1, encoding: "Cp1253"'],
    ['"x", "y"'],
    ['null'], ['true'], ['[]'], ['new stdClass'], ['new class { function __toString(): string { return "2.5"; } }'],
    ['1, null'], ['1, []'], ['1, showZero: []'],
    ['1, figure: "Before"'], ['1, figure: ""'], ['1, figure: 1'], ['1, figure: 0'], ['1, figure: 1.5'], ['1, figure: null'],
    ['1, figure: []'], ['1, figure: new stdClass'], ['1, figure: new class { function __toString(): string { return "before"; } }'],
    ['1, "dative", figure: "x"'], ['1, figure: "x", cents: "y"'],
    [''], ['1, "nominative", "upper", true, true, "UTF-8", false, "words", 9'], ['amount: 1, colour: "red"'],
];
foreach ($calls as [$args]) {
    echo "verbaSum($args)\n";
    try {
        $text = eval("return verbaSum($args);");
        // Windows-1253 bytes are no UTF-8: printed in hex.
        echo '  => ', var_export(json_encode($text) === false ? bin2hex($text) : $text, true), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
// Under strict_types $figure takes a bool or a string, nothing else.
foreach (['"before"', 'true', '1'] as $figure) {
    echo "strict_types: verbaSum(1000, figure: $figure)\n";
    try {
        $text = eval("declare(strict_types=1); return verbaSum(1000, figure: $figure);");
        echo '  => ', var_export($text, true), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
?>
--EXPECT--
verbaSum("")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum(" ")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("1,5")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("0x1A")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("12 34")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("abc")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("1e")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum(".")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("-")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("INF")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("1\0")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("\x851")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum("1\x85")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum(NAN)
  ValueError: verbaSum(): Argument #1 ($amount) must be a finite number
verbaSum(INF)
  ValueError: verbaSum(): Argument #1 ($amount) must be a finite number
verbaSum(-INF)
  ValueError: verbaSum(): Argument #1 ($amount) must be a finite number
verbaSum(1e42)
  ValueError: verbaSum(): Argument #1 ($amount) must be less than 10^42 in magnitude
verbaSum(-1e42)
  ValueError: verbaSum(): Argument #1 ($amount) must be less than 10^42 in magnitude
verbaSum("999999999999999999999999999999999999999999.995")
  ValueError: verbaSum(): Argument #1 ($amount) must be less than 10^42 in magnitude
verbaSum("1e400")
  ValueError: verbaSum(): Argument #1 ($amount) must be less than 10^42 in magnitude
verbaSum(1, "Genitive")
  ValueError: verbaSum(): Argument #2 ($case) must be "nominative", "genitive" or "accusative"
verbaSum(1, "accusative")
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum(1, letters: "Title")
  ValueError: verbaSum(): Argument #3 ($letters) must be "upper", "lower", "sentence" or "title"
verbaSum(1, letters: "UPPER")
  ValueError: verbaSum(): Argument #3 ($letters) must be "upper", "lower", "sentence" or "title"
verbaSum(1, encoding: "latin1")
  ValueError: verbaSum(): Argument #6 ($encoding) must be "UTF-8" or "Windows-1253"
verbaSum(1, encoding: "utf8")
  ValueError: verbaSum(): Argument #6 ($encoding) must be "UTF-8" or "Windows-1253"
verbaSum(1, encoding: "WINDOWS-1253")
  => 'c5cdc120c5d5d1d9'
verbaSum(1, encoding: "Cp1253")
  => 'c5cdc120c5d5d1d9'
verbaSum("x", "y")
  ValueError: verbaSum(): Argument #1 ($amount) must be a decimal number
verbaSum(null)
  E_DEPRECATED: verbaSum(): Passing null to parameter #1 ($amount) of type string|int|float is deprecated
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum(true)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum([])
  TypeError: verbaSum(): Argument #1 ($amount) must be of type string|int|float, array given
verbaSum(new stdClass)
  TypeError: verbaSum(): Argument #1 ($amount) must be of type string|int|float, stdClass given
verbaSum(new class { function __toString(): string { return "2.5"; } })
  => 'ΔΥΟ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ'
verbaSum(1, null)
  E_DEPRECATED: verbaSum(): Passing null to parameter #2 ($case) of type string is deprecated
  ValueError: verbaSum(): Argument #2 ($case) must be "nominative", "genitive" or "accusative"
verbaSum(1, [])
  TypeError: verbaSum(): Argument #2 ($case) must be of type string, array given
verbaSum(1, showZero: [])
  TypeError: verbaSum(): Argument #4 ($showZero) must be of type bool, array given
verbaSum(1, figure: "Before")
  ValueError: verbaSum(): Argument #7 ($figure) must be true, false, "after" or "before"
verbaSum(1, figure: "")
  ValueError: verbaSum(): Argument #7 ($figure) must be true, false, "after" or "before"
verbaSum(1, figure: 1)
  ValueError: verbaSum(): Argument #7 ($figure) must be true, false, "after" or "before"
verbaSum(1, figure: 0)
  ValueError: verbaSum(): Argument #7 ($figure) must be true, false, "after" or "before"
verbaSum(1, figure: 1.5)
  ValueError: verbaSum(): Argument #7 ($figure) must be true, false, "after" or "before"
verbaSum(1, figure: null)
  E_DEPRECATED: verbaSum(): Passing null to parameter #7 ($figure) of type string|bool is deprecated
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum(1, figure: [])
  TypeError: verbaSum(): Argument #7 ($figure) must be of type string|bool, array given
verbaSum(1, figure: new stdClass)
  TypeError: verbaSum(): Argument #7 ($figure) must be of type string|bool, stdClass given
verbaSum(1, figure: new class { function __toString(): string { return "before"; } })
  => 'ΕΝΑ (1) ΕΥΡΩ'
verbaSum(1, "dative", figure: "x")
  ValueError: verbaSum(): Argument #2 ($case) must be "nominative", "genitive" or "accusative"
verbaSum(1, figure: "x", cents: "y")
  ValueError: verbaSum(): Argument #8 ($cents) must be "words", "figure" or "fraction"
verbaSum()
  ArgumentCountError: verbaSum() expects at least 1 argument, 0 given
verbaSum(1, "nominative", "upper", true, true, "UTF-8", false, "words", 9)
  ArgumentCountError: verbaSum() expects at most 8 arguments, 9 given
verbaSum(amount: 1, colour: "red")
  Error: Unknown named parameter $colour
strict_types: verbaSum(1000, figure: "before")
  => 'ΧΙΛΙΑ (1.000) ΕΥΡΩ'
strict_types: verbaSum(1000, figure: true)
  => 'ΧΙΛΙΑ ΕΥΡΩ (1.000,00 €)'
strict_types: verbaSum(1000, figure: 1)
  TypeError: verbaSum(): Argument #7 ($figure) must be of type string|bool, int given

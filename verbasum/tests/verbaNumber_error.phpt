--TEST--
verbaNumber() and verbaOrdinal(): ValueErrors naming the parameter, PHP's own type and count errors
--FILE--
<?php
// What verbaNumber() and verbaOrdinal() refuse, and how: a ValueError naming the
// parameter for a number that is no whole number (an exponent however large,
// a byte other than the whitespace PHP allows around it) or out of range, and for an
// option none of its values; PHP's own errors for the types and the count.
set_error_handler(function (int $level, string $message) {
    echo '  ', $level === E_DEPRECATED ? 'E_DEPRECATED' : "level $level", ': ', $message, "\n";
    return true;
});
$calls = [
    ['"1.5"'], ['"1.0"'], ['"1e3"'], ['"1e42"'], ['"1e400"'], ['"\x851"'], ['"1\x85"'], ['""'], ['"abc"'], ['" "'], ['"0x1A"'], ['"1_000"'], ['1.5'],
    ['"1' . str_repeat('0', 42) . '"'], ['"-1' . str_repeat('0', 42) . '"'],
    ['1, "male"'], ['1, "neuter", "dative"'], ['1, letters: "Title"'], ['1, encoding: "latin1"'],
    ['null'], ['true'], ['[]'], ['new stdClass'], ['1, []'],
    [''], ['1, "neuter", "nominative", "lower", "UTF-8", false, false, 8'], ['number: 1, colour: "red"'],
];
foreach (['verbaNumber', 'verbaOrdinal'] as $function) {
    foreach (array_merge($calls, $function === 'verbaOrdinal' ? [['0'], ['10000'], ['-1'], ['"9999"'], ['"1' . str_repeat('0', 50) . '"']] : []) as [$args]) {
        echo "$function($args)\n";
        try {
            $text = eval("return $function($args);");
            echo "  => ", var_export($text, true), "\n";
        } catch (Throwable $e) {
            echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
        }
    }
}
// Under strict_types a float is a TypeError; an int and a string are taken.
foreach (['2.0', '"5"', '5'] as $arg) {
    echo "strict_types: verbaNumber($arg)\n";
    try {
        $text = eval("declare(strict_types=1); return verbaNumber($arg);");
        echo '  => ', var_export($text, true), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
// A number of a million digits is out of range, not malformed.
foreach (['verbaNumber', 'verbaOrdinal', 'verbaSum', 'verbaDecimal'] as $function) {
    try {
        $function(str_repeat('7', 1000000));
    } catch (ValueError $e) {
        echo $e->getMessage(), "\n";
    }
}
?>
--EXPECT--
verbaNumber("1.5")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("1.0")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("1e3")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("1e42")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("1e400")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("\x851")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("1\x85")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("abc")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber(" ")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("0x1A")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber("1_000")
  ValueError: verbaNumber(): Argument #1 ($number) must be a whole number
verbaNumber(1.5)
  E_DEPRECATED: Implicit conversion from float 1.5 to int loses precision
  => 'ένα'
verbaNumber("1000000000000000000000000000000000000000000")
  ValueError: verbaNumber(): Argument #1 ($number) must be less than 10^42 in magnitude
verbaNumber("-1000000000000000000000000000000000000000000")
  ValueError: verbaNumber(): Argument #1 ($number) must be less than 10^42 in magnitude
verbaNumber(1, "male")
  ValueError: verbaNumber(): Argument #2 ($gender) must be "masculine", "feminine" or "neuter"
verbaNumber(1, "neuter", "dative")
  ValueError: verbaNumber(): Argument #3 ($case) must be "nominative", "genitive" or "accusative"
verbaNumber(1, letters: "Title")
  ValueError: verbaNumber(): Argument #4 ($letters) must be "upper", "lower", "sentence" or "title"
verbaNumber(1, encoding: "latin1")
  ValueError: verbaNumber(): Argument #5 ($encoding) must be "UTF-8" or "Windows-1253"
verbaNumber(null)
  E_DEPRECATED: verbaNumber(): Passing null to parameter #1 ($number) of type string|int is deprecated
  => 'μηδέν'
verbaNumber(true)
  => 'ένα'
verbaNumber([])
  TypeError: verbaNumber(): Argument #1 ($number) must be of type string|int, array given
verbaNumber(new stdClass)
  TypeError: verbaNumber(): Argument #1 ($number) must be of type string|int, stdClass given
verbaNumber(1, [])
  TypeError: verbaNumber(): Argument #2 ($gender) must be of type string, array given
verbaNumber()
  ArgumentCountError: verbaNumber() expects at least 1 argument, 0 given
verbaNumber(1, "neuter", "nominative", "lower", "UTF-8", false, false, 8)
  ArgumentCountError: verbaNumber() expects at most 6 arguments, 8 given
verbaNumber(number: 1, colour: "red")
  Error: Unknown named parameter $colour
verbaOrdinal("1.5")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("1.0")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("1e3")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("1e42")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("1e400")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("\x851")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("1\x85")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("abc")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal(" ")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("0x1A")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal("1_000")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be a whole number
verbaOrdinal(1.5)
  E_DEPRECATED: Implicit conversion from float 1.5 to int loses precision
  => 'πρώτος'
verbaOrdinal("1000000000000000000000000000000000000000000")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999
verbaOrdinal("-1000000000000000000000000000000000000000000")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999
verbaOrdinal(1, "male")
  ValueError: verbaOrdinal(): Argument #2 ($gender) must be "masculine", "feminine" or "neuter"
verbaOrdinal(1, "neuter", "dative")
  ValueError: verbaOrdinal(): Argument #3 ($case) must be "nominative", "genitive" or "accusative"
verbaOrdinal(1, letters: "Title")
  ValueError: verbaOrdinal(): Argument #4 ($letters) must be "upper", "lower", "sentence" or "title"
verbaOrdinal(1, encoding: "latin1")
  ValueError: verbaOrdinal(): Argument #5 ($encoding) must be "UTF-8" or "Windows-1253"
verbaOrdinal(null)
  E_DEPRECATED: verbaOrdinal(): Passing null to parameter #1 ($number) of type string|int is deprecated
  ValueError: verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999
verbaOrdinal(true)
  => 'πρώτος'
verbaOrdinal([])
  TypeError: verbaOrdinal(): Argument #1 ($number) must be of type string|int, array given
verbaOrdinal(new stdClass)
  TypeError: verbaOrdinal(): Argument #1 ($number) must be of type string|int, stdClass given
verbaOrdinal(1, [])
  TypeError: verbaOrdinal(): Argument #2 ($gender) must be of type string, array given
verbaOrdinal()
  ArgumentCountError: verbaOrdinal() expects at least 1 argument, 0 given
verbaOrdinal(1, "neuter", "nominative", "lower", "UTF-8", false, false, 8)
  ArgumentCountError: verbaOrdinal() expects at most 7 arguments, 8 given
verbaOrdinal(number: 1, colour: "red")
  Error: Unknown named parameter $colour
verbaOrdinal(0)
  ValueError: verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999
verbaOrdinal(10000)
  ValueError: verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999
verbaOrdinal(-1)
  ValueError: verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999
verbaOrdinal("9999")
  => 'εννεακισχιλιοστός εννιακοσιοστός ενενηκοστός ένατος'
verbaOrdinal("100000000000000000000000000000000000000000000000000")
  ValueError: verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999
strict_types: verbaNumber(2.0)
  TypeError: verbaNumber(): Argument #1 ($number) must be of type string|int, float given
strict_types: verbaNumber("5")
  => 'πέντε'
strict_types: verbaNumber(5)
  => 'πέντε'
verbaNumber(): Argument #1 ($number) must be less than 10^42 in magnitude
verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999
verbaSum(): Argument #1 ($amount) must be less than 10^42 in magnitude
verbaDecimal(): Argument #1 ($number) must have at most 42 digits before the point and 42 after it

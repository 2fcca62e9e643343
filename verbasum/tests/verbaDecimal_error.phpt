--TEST--
verbaDecimal() and verbaPercent(): ValueErrors naming the parameter, PHP's own type and count errors
--FILE--
<?php
// What verbaDecimal() and verbaPercent() refuse, and how: a ValueError naming
// the parameter for a number that is no decimal without exponent, not finite or
// of too many digits, and for an option none of its values; PHP's own errors for
// the types and the count.
set_error_handler(function (int $level, string $message) {
    echo '  ', $level === E_DEPRECATED ? 'E_DEPRECATED' : "level $level", ': ', $message, "\n";
    return true;
});
$calls = [
    ['""'], ['" "'], ['"abc"'], ['"1,5"'], ['"1e3"'], ['"0x1A"'], ['"1.2.3"'], ['"."'], ['"-"'], ['"1_000"'], ['"1 2"'], ['"\x851"'], ['"1\x85"'],
    ['NAN'], ['INF'], ['-INF'], ['1e42'], ['1e-43'],
    ['"1' . str_repeat('0', 42) . '"'], ['"' . str_repeat('0', 50) . '1.5"'], ['"0.' . str_repeat('0', 42) . '"'],
    ['null'], ['true'], ['[]'], ['new stdClass'], [''],
];
$options = [
    'verbaDecimal' => ['1, "male"', '1, "neuter", "dative"', '1, letters: "Title"', '1, encoding: "latin1"', '1, []',
                       '1, "neuter", "nominative", "lower", "UTF-8", false, false, 8', '1, perMille: true', 'number: 1, colour: "red"'],
    'verbaPercent' => ['1, "dative"', '1, "genitive", "Title"', '1, encoding: "latin1"', '1, gender: "neuter"',
                       '1, "nominative", "lower", "UTF-8", false, false, false, 8', '1, half: "x"', '1, perMille: []'],
];
foreach (['verbaDecimal', 'verbaPercent'] as $function) {
    foreach (array_merge($calls, array_map(fn($a) => [$a], $options[$function])) as [$args]) {
        echo "$function($args)\n";
        try {
            $text = eval("return $function($args);");
            echo "  => ", var_export($text, true), "\n";
        } catch (Throwable $e) {
            echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
        }
    }
}
// Under strict_types the three types are taken as they are, and nothing else.
foreach (['2.5', '"5"', '5', 'null'] as $arg) {
    echo "strict_types: verbaPercent($arg)\n";
    try {
        $text = eval("declare(strict_types=1); return verbaPercent($arg);");
        echo '  => ', var_export($text, true), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
// A percentage, which has no gender, leaves nothing an empty gender finds.
verbaPercent('1.5');
echo "verbaDecimal(\"1.5\", \"\") after verbaPercent(\"1.5\")\n";
try {
    $text = verbaDecimal('1.5', '');
    echo '  => ', var_export($text, true), "\n";
} catch (ValueError $e) {
    echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
}
?>
--EXPECT--
verbaDecimal("")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal(" ")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("abc")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("1,5")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("1e3")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("0x1A")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("1.2.3")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal(".")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("-")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("1_000")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("1 2")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("\x851")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal("1\x85")
  ValueError: verbaDecimal(): Argument #1 ($number) must be a decimal number without exponent
verbaDecimal(NAN)
  ValueError: verbaDecimal(): Argument #1 ($number) must be a finite number
verbaDecimal(INF)
  ValueError: verbaDecimal(): Argument #1 ($number) must be a finite number
verbaDecimal(-INF)
  ValueError: verbaDecimal(): Argument #1 ($number) must be a finite number
verbaDecimal(1e42)
  ValueError: verbaDecimal(): Argument #1 ($number) must have at most 42 digits before the point and 42 after it
verbaDecimal(1e-43)
  ValueError: verbaDecimal(): Argument #1 ($number) must have at most 42 digits before the point and 42 after it
verbaDecimal("1000000000000000000000000000000000000000000")
  ValueError: verbaDecimal(): Argument #1 ($number) must have at most 42 digits before the point and 42 after it
verbaDecimal("000000000000000000000000000000000000000000000000001.5")
  => 'ένα κόμμα πέντε'
verbaDecimal("0.000000000000000000000000000000000000000000")
  => 'μηδέν κόμμα μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν'
verbaDecimal(null)
  E_DEPRECATED: verbaDecimal(): Passing null to parameter #1 ($number) of type string|int|float is deprecated
  => 'μηδέν'
verbaDecimal(true)
  => 'ένα'
verbaDecimal([])
  TypeError: verbaDecimal(): Argument #1 ($number) must be of type string|int|float, array given
verbaDecimal(new stdClass)
  TypeError: verbaDecimal(): Argument #1 ($number) must be of type string|int|float, stdClass given
verbaDecimal()
  ArgumentCountError: verbaDecimal() expects at least 1 argument, 0 given
verbaDecimal(1, "male")
  ValueError: verbaDecimal(): Argument #2 ($gender) must be "masculine", "feminine" or "neuter"
verbaDecimal(1, "neuter", "dative")
  ValueError: verbaDecimal(): Argument #3 ($case) must be "nominative", "genitive" or "accusative"
verbaDecimal(1, letters: "Title")
  ValueError: verbaDecimal(): Argument #4 ($letters) must be "upper", "lower", "sentence" or "title"
verbaDecimal(1, encoding: "latin1")
  ValueError: verbaDecimal(): Argument #5 ($encoding) must be "UTF-8" or "Windows-1253"
verbaDecimal(1, [])
  TypeError: verbaDecimal(): Argument #2 ($gender) must be of type string, array given
verbaDecimal(1, "neuter", "nominative", "lower", "UTF-8", false, false, 8)
  ArgumentCountError: verbaDecimal() expects at most 7 arguments, 8 given
verbaDecimal(1, perMille: true)
  Error: Unknown named parameter $perMille
verbaDecimal(number: 1, colour: "red")
  Error: Unknown named parameter $colour
verbaPercent("")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent(" ")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("abc")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("1,5")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("1e3")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("0x1A")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("1.2.3")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent(".")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("-")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("1_000")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("1 2")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("\x851")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent("1\x85")
  ValueError: verbaPercent(): Argument #1 ($number) must be a decimal number without exponent
verbaPercent(NAN)
  ValueError: verbaPercent(): Argument #1 ($number) must be a finite number
verbaPercent(INF)
  ValueError: verbaPercent(): Argument #1 ($number) must be a finite number
verbaPercent(-INF)
  ValueError: verbaPercent(): Argument #1 ($number) must be a finite number
verbaPercent(1e42)
  ValueError: verbaPercent(): Argument #1 ($number) must have at most 42 digits before the point and 42 after it
verbaPercent(1e-43)
  ValueError: verbaPercent(): Argument #1 ($number) must have at most 42 digits before the point and 42 after it
verbaPercent("1000000000000000000000000000000000000000000")
  ValueError: verbaPercent(): Argument #1 ($number) must have at most 42 digits before the point and 42 after it
verbaPercent("000000000000000000000000000000000000000000000000001.5")
  => 'ένα κόμμα πέντε τοις εκατό'
verbaPercent("0.000000000000000000000000000000000000000000")
  => 'μηδέν κόμμα μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν τοις εκατό'
verbaPercent(null)
  E_DEPRECATED: verbaPercent(): Passing null to parameter #1 ($number) of type string|int|float is deprecated
  => 'μηδέν τοις εκατό'
verbaPercent(true)
  => 'ένα τοις εκατό'
verbaPercent([])
  TypeError: verbaPercent(): Argument #1 ($number) must be of type string|int|float, array given
verbaPercent(new stdClass)
  TypeError: verbaPercent(): Argument #1 ($number) must be of type string|int|float, stdClass given
verbaPercent()
  ArgumentCountError: verbaPercent() expects at least 1 argument, 0 given
verbaPercent(1, "dative")
  ValueError: verbaPercent(): Argument #2 ($case) must be "nominative", "genitive" or "accusative"
verbaPercent(1, "genitive", "Title")
  ValueError: verbaPercent(): Argument #3 ($letters) must be "upper", "lower", "sentence" or "title"
verbaPercent(1, encoding: "latin1")
  ValueError: verbaPercent(): Argument #4 ($encoding) must be "UTF-8" or "Windows-1253"
verbaPercent(1, gender: "neuter")
  Error: Unknown named parameter $gender
verbaPercent(1, "nominative", "lower", "UTF-8", false, false, false, 8)
  ArgumentCountError: verbaPercent() expects at most 7 arguments, 8 given
verbaPercent(1, half: "x")
  => 'ένα τοις εκατό'
verbaPercent(1, perMille: [])
  TypeError: verbaPercent(): Argument #7 ($perMille) must be of type bool, array given
strict_types: verbaPercent(2.5)
  => 'δύο κόμμα πέντε τοις εκατό'
strict_types: verbaPercent("5")
  => 'πέντε τοις εκατό'
strict_types: verbaPercent(5)
  => 'πέντε τοις εκατό'
strict_types: verbaPercent(null)
  TypeError: verbaPercent(): Argument #1 ($number) must be of type string|int|float, null given
verbaDecimal("1.5", "") after verbaPercent("1.5")
  ValueError: verbaDecimal(): Argument #2 ($gender) must be "masculine", "feminine" or "neuter"

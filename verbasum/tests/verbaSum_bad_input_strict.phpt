--TEST--
verbaSum: doubtful arguments under strict_types
--ENV--
TZ=UTC
--INI--
date.timezone=UTC
--FILE--
<?php
declare(strict_types=1);
// The module's functions are called here, in this file's mode: by name, and
// written out (at most three arguments, as PHP compiles them to frameless calls).
$call = fn(string $function, mixed ...$args) => $function(...$args);
$direct = fn(string $function, mixed ...$args) => match ([$function, count($args)]) {
    ['verbaSum_UTF8_el', 1] => verbaSum_UTF8_el($args[0]),
    ['verbaSum_UTF8_el', 2] => verbaSum_UTF8_el($args[0], $args[1]),
    ['verbaSum_UTF8_el', 3] => verbaSum_UTF8_el($args[0], $args[1], $args[2]),
    ['verbaSum_ANSI_el', 1] => verbaSum_ANSI_el($args[0]),
};
include __DIR__ . '/bad_input.inc';
?>
--EXPECT--
verbaSum_UTF8_el(null)
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, null given
verbaSum_ANSI_el(null)
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, null given
verbaSum_UTF8_el(0, null)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, null given
verbaSum_UTF8_el(1, true, null)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, null given
verbaSum_UTF8_el(true)
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, bool given
verbaSum_ANSI_el(true)
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, bool given
verbaSum_UTF8_el(0, true)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, true)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(false)
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, bool given
verbaSum_ANSI_el(false)
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, bool given
verbaSum_UTF8_el(0, false)
  => ''
verbaSum_UTF8_el(1, true, false)
  => 'ΕΝΑ '
verbaSum_UTF8_el([])
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, array given
verbaSum_ANSI_el([])
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, array given
verbaSum_UTF8_el(0, [])
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, array given
verbaSum_UTF8_el(1, true, [])
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, array given
verbaSum_UTF8_el(object)
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, stdClass given
verbaSum_ANSI_el(object)
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, stdClass given
verbaSum_UTF8_el(0, object)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, stdClass given
verbaSum_UTF8_el(1, true, object)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, stdClass given
verbaSum_UTF8_el("")
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el("")
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_UTF8_el(0, "")
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, string given
verbaSum_UTF8_el(1, true, "")
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, string given
verbaSum_UTF8_el(" 5")
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el(" 5")
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_UTF8_el(0, " 5")
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, string given
verbaSum_UTF8_el(1, true, " 5")
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, string given
verbaSum_UTF8_el("5 ")
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el("5 ")
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_UTF8_el(0, "5 ")
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, string given
verbaSum_UTF8_el(1, true, "5 ")
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, string given
verbaSum_UTF8_el("5abc")
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el("5abc")
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_UTF8_el(0, "5abc")
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, string given
verbaSum_UTF8_el(1, true, "5abc")
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, string given
verbaSum_UTF8_el("1e3")
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el("1e3")
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_UTF8_el(0, "1e3")
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, string given
verbaSum_UTF8_el(1, true, "1e3")
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, string given
verbaSum_UTF8_el("0x1A")
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el("0x1A")
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_UTF8_el(0, "0x1A")
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, string given
verbaSum_UTF8_el(1, true, "0x1A")
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, string given
verbaSum_UTF8_el(5)
  => 'ΠΕΝΤΕ ΕΥΡΩ'
verbaSum_ANSI_el(5)
  => 'd0c5cdd4c520c5d5d1d9'
verbaSum_UTF8_el(0, 5)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, int given
verbaSum_UTF8_el(1, true, 5)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, int given
verbaSum_UTF8_el(5.5)
  => 'ΠΕΝΤΕ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ'
verbaSum_ANSI_el(5.5)
  => 'd0c5cdd4c520c5d5d1d920cac1c920d0c5cdc7cdd4c120cbc5d0d4c1'
verbaSum_UTF8_el(0, 5.5)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, 5.5)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
verbaSum_UTF8_el(1e20)
  => 'ΕΚΑΤΟ ΠΕΝΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΥΡΩ'
verbaSum_ANSI_el(1e20)
  => 'c5cac1d4cf20d0c5cdd4c1cac9d320c5cac1d4cfccccd5d1c9c120c5d5d1d9'
verbaSum_UTF8_el(0, 1e20)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, 1e20)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
verbaSum_UTF8_el(NAN)
  => 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ'
verbaSum_ANSI_el(NAN)
  => 'ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3'
verbaSum_UTF8_el(0, NAN)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, NAN)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
verbaSum_UTF8_el(INF)
  => 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ'
verbaSum_ANSI_el(INF)
  => 'ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3'
verbaSum_UTF8_el(0, INF)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, INF)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
verbaSum_UTF8_el(-INF)
  => 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ'
verbaSum_ANSI_el(-INF)
  => 'ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3'
verbaSum_UTF8_el(0, -INF)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, -INF)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
verbaSum_UTF8_el(PHP_INT_MAX)
  => 'ΕΝΝΕΑ ΠΕΝΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΔΙΑΚΟΣΙΑ ΕΙΚΟΣΙ ΤΡΙΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΚΟΣΙΑ ΕΒΔΟΜΗΝΤΑ ΔΥΟ ΤΡΙΣΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΝΤΑ ΕΞΙ ΔΙΣΕΚΑΤΟΜΜΥΡΙΑ ΟΚΤΑΚΟΣΙΑ ΠΕΝΗΝΤΑ ΤΕΣΣΕΡΑ ΕΚΑΤΟΜΜΥΡΙΑ ΕΠΤΑΚΟΣΙΕΣ ΕΒΔΟΜΗΝΤΑ ΕΞΙ ΧΙΛΙΑΔΕΣ ΕΥΡΩ'
verbaSum_ANSI_el(PHP_INT_MAX)
  => 'c5cdcdc5c120d0c5cdd4c1cac9d320c5cac1d4cfccccd5d1c9c120c4c9c1cacfd3c9c120c5c9cacfd3c920d4d1c9c120d4c5d4d1c1cac9d320c5cac1d4cfccccd5d1c9c120d4d1c9c1cacfd3c9c120c5c2c4cfccc7cdd4c120c4d5cf20d4d1c9d3c5cac1d4cfccccd5d1c9c120d4d1c9c1cdd4c120c5cec920c4c9d3c5cac1d4cfccccd5d1c9c120cfcad4c1cacfd3c9c120d0c5cdc7cdd4c120d4c5d3d3c5d1c120c5cac1d4cfccccd5d1c9c120c5d0d4c1cacfd3c9c5d320c5c2c4cfccc7cdd4c120c5cec920d7c9cbc9c1c4c5d320c5d5d1d9'
verbaSum_UTF8_el(0, PHP_INT_MAX)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, int given
verbaSum_UTF8_el(1, true, PHP_INT_MAX)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, int given
verbaSum_UTF8_el(PHP_INT_MIN)
  => 'MEION ΕΝΝΕΑ ΠΕΝΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΔΙΑΚΟΣΙΑ ΕΙΚΟΣΙ ΤΡΙΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΚΟΣΙΑ ΕΒΔΟΜΗΝΤΑ ΔΥΟ ΤΡΙΣΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΝΤΑ ΕΞΙ ΔΙΣΕΚΑΤΟΜΜΥΡΙΑ ΟΚΤΑΚΟΣΙΑ ΠΕΝΗΝΤΑ ΤΕΣΣΕΡΑ ΕΚΑΤΟΜΜΥΡΙΑ ΕΠΤΑΚΟΣΙΕΣ ΕΒΔΟΜΗΝΤΑ ΕΞΙ ΧΙΛΙΑΔΕΣ ΕΥΡΩ'
verbaSum_ANSI_el(PHP_INT_MIN)
  => '4d45494f4e20c5cdcdc5c120d0c5cdd4c1cac9d320c5cac1d4cfccccd5d1c9c120c4c9c1cacfd3c9c120c5c9cacfd3c920d4d1c9c120d4c5d4d1c1cac9d320c5cac1d4cfccccd5d1c9c120d4d1c9c1cacfd3c9c120c5c2c4cfccc7cdd4c120c4d5cf20d4d1c9d3c5cac1d4cfccccd5d1c9c120d4d1c9c1cdd4c120c5cec920c4c9d3c5cac1d4cfccccd5d1c9c120cfcad4c1cacfd3c9c120d0c5cdc7cdd4c120d4c5d3d3c5d1c120c5cac1d4cfccccd5d1c9c120c5d0d4c1cacfd3c9c5d320c5c2c4cfccc7cdd4c120c5cec920d7c9cbc9c1c4c5d320c5d5d1d9'
verbaSum_UTF8_el(0, PHP_INT_MIN)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, int given
verbaSum_UTF8_el(1, true, PHP_INT_MIN)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, int given
verbaSum_UTF8_el(-0.0)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_ANSI_el(-0.0)
  => 'ccc7c4c5cd20c5d5d1d9'
verbaSum_UTF8_el(0, -0.0)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, -0.0)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
verbaSum_UTF8_el(5e-324)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_ANSI_el(5e-324)
  => 'ccc7c4c5cd20c5d5d1d9'
verbaSum_UTF8_el(0, 5e-324)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, 5e-324)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
verbaSum_UTF8_el(-5e-324)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_ANSI_el(-5e-324)
  => 'ccc7c4c5cd20c5d5d1d9'
verbaSum_UTF8_el(0, -5e-324)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, -5e-324)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
verbaSum_UTF8_el(1e308)
  => 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ'
verbaSum_ANSI_el(1e308)
  => 'ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3'
verbaSum_UTF8_el(0, 1e308)
  TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, float given
verbaSum_UTF8_el(1, true, 1e308)
  TypeError: verbaSum_UTF8_el(): Argument #3 ($showCurrency) must be of type bool, float given
written-out calls: the same

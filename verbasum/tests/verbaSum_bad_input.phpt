--TEST--
verbaSum: doubtful arguments in coercive mode
--ENV--
TZ=UTC
--INI--
date.timezone=UTC
--FILE--
<?php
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
  E_DEPRECATED: verbaSum_UTF8_el(): Passing null to parameter #1 ($amount) of type float is deprecated
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_ANSI_el(null)
  E_DEPRECATED: verbaSum_ANSI_el(): Passing null to parameter #1 ($amount) of type float is deprecated
  => 'ccc7c4c5cd20c5d5d1d9'
verbaSum_UTF8_el(0, null)
  E_DEPRECATED: verbaSum_UTF8_el(): Passing null to parameter #2 ($showZero) of type bool is deprecated
  => ''
verbaSum_UTF8_el(1, true, null)
  E_DEPRECATED: verbaSum_UTF8_el(): Passing null to parameter #3 ($showCurrency) of type bool is deprecated
  => 'ΕΝΑ '
verbaSum_UTF8_el(true)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_ANSI_el(true)
  => 'c5cdc120c5d5d1d9'
verbaSum_UTF8_el(0, true)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, true)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(false)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_ANSI_el(false)
  => 'ccc7c4c5cd20c5d5d1d9'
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
  => ''
verbaSum_UTF8_el(1, true, "")
  => 'ΕΝΑ '
verbaSum_UTF8_el(" 5")
  => 'ΠΕΝΤΕ ΕΥΡΩ'
verbaSum_ANSI_el(" 5")
  => 'd0c5cdd4c520c5d5d1d9'
verbaSum_UTF8_el(0, " 5")
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, " 5")
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el("5 ")
  => 'ΠΕΝΤΕ ΕΥΡΩ'
verbaSum_ANSI_el("5 ")
  => 'd0c5cdd4c520c5d5d1d9'
verbaSum_UTF8_el(0, "5 ")
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, "5 ")
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el("5abc")
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el("5abc")
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_UTF8_el(0, "5abc")
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, "5abc")
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el("1e3")
  => 'ΧΙΛΙΑ ΕΥΡΩ'
verbaSum_ANSI_el("1e3")
  => 'd7c9cbc9c120c5d5d1d9'
verbaSum_UTF8_el(0, "1e3")
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, "1e3")
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el("0x1A")
  TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el("0x1A")
  TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_UTF8_el(0, "0x1A")
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, "0x1A")
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(5)
  => 'ΠΕΝΤΕ ΕΥΡΩ'
verbaSum_ANSI_el(5)
  => 'd0c5cdd4c520c5d5d1d9'
verbaSum_UTF8_el(0, 5)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, 5)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(5.5)
  => 'ΠΕΝΤΕ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ'
verbaSum_ANSI_el(5.5)
  => 'd0c5cdd4c520c5d5d1d920cac1c920d0c5cdc7cdd4c120cbc5d0d4c1'
verbaSum_UTF8_el(0, 5.5)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, 5.5)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(1e20)
  => 'ΕΚΑΤΟ ΠΕΝΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΥΡΩ'
verbaSum_ANSI_el(1e20)
  => 'c5cac1d4cf20d0c5cdd4c1cac9d320c5cac1d4cfccccd5d1c9c120c5d5d1d9'
verbaSum_UTF8_el(0, 1e20)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, 1e20)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(NAN)
  => 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ'
verbaSum_ANSI_el(NAN)
  => 'ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3'
verbaSum_UTF8_el(0, NAN)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, NAN)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(INF)
  => 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ'
verbaSum_ANSI_el(INF)
  => 'ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3'
verbaSum_UTF8_el(0, INF)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, INF)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(-INF)
  => 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ'
verbaSum_ANSI_el(-INF)
  => 'ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3'
verbaSum_UTF8_el(0, -INF)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, -INF)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(PHP_INT_MAX)
  => 'ΕΝΝΕΑ ΠΕΝΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΔΙΑΚΟΣΙΑ ΕΙΚΟΣΙ ΤΡΙΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΚΟΣΙΑ ΕΒΔΟΜΗΝΤΑ ΔΥΟ ΤΡΙΣΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΝΤΑ ΕΞΙ ΔΙΣΕΚΑΤΟΜΜΥΡΙΑ ΟΚΤΑΚΟΣΙΑ ΠΕΝΗΝΤΑ ΤΕΣΣΕΡΑ ΕΚΑΤΟΜΜΥΡΙΑ ΕΠΤΑΚΟΣΙΕΣ ΕΒΔΟΜΗΝΤΑ ΕΞΙ ΧΙΛΙΑΔΕΣ ΕΥΡΩ'
verbaSum_ANSI_el(PHP_INT_MAX)
  => 'c5cdcdc5c120d0c5cdd4c1cac9d320c5cac1d4cfccccd5d1c9c120c4c9c1cacfd3c9c120c5c9cacfd3c920d4d1c9c120d4c5d4d1c1cac9d320c5cac1d4cfccccd5d1c9c120d4d1c9c1cacfd3c9c120c5c2c4cfccc7cdd4c120c4d5cf20d4d1c9d3c5cac1d4cfccccd5d1c9c120d4d1c9c1cdd4c120c5cec920c4c9d3c5cac1d4cfccccd5d1c9c120cfcad4c1cacfd3c9c120d0c5cdc7cdd4c120d4c5d3d3c5d1c120c5cac1d4cfccccd5d1c9c120c5d0d4c1cacfd3c9c5d320c5c2c4cfccc7cdd4c120c5cec920d7c9cbc9c1c4c5d320c5d5d1d9'
verbaSum_UTF8_el(0, PHP_INT_MAX)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, PHP_INT_MAX)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(PHP_INT_MIN)
  => 'MEION ΕΝΝΕΑ ΠΕΝΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΔΙΑΚΟΣΙΑ ΕΙΚΟΣΙ ΤΡΙΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΚΟΣΙΑ ΕΒΔΟΜΗΝΤΑ ΔΥΟ ΤΡΙΣΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΝΤΑ ΕΞΙ ΔΙΣΕΚΑΤΟΜΜΥΡΙΑ ΟΚΤΑΚΟΣΙΑ ΠΕΝΗΝΤΑ ΤΕΣΣΕΡΑ ΕΚΑΤΟΜΜΥΡΙΑ ΕΠΤΑΚΟΣΙΕΣ ΕΒΔΟΜΗΝΤΑ ΕΞΙ ΧΙΛΙΑΔΕΣ ΕΥΡΩ'
verbaSum_ANSI_el(PHP_INT_MIN)
  => '4d45494f4e20c5cdcdc5c120d0c5cdd4c1cac9d320c5cac1d4cfccccd5d1c9c120c4c9c1cacfd3c9c120c5c9cacfd3c920d4d1c9c120d4c5d4d1c1cac9d320c5cac1d4cfccccd5d1c9c120d4d1c9c1cacfd3c9c120c5c2c4cfccc7cdd4c120c4d5cf20d4d1c9d3c5cac1d4cfccccd5d1c9c120d4d1c9c1cdd4c120c5cec920c4c9d3c5cac1d4cfccccd5d1c9c120cfcad4c1cacfd3c9c120d0c5cdc7cdd4c120d4c5d3d3c5d1c120c5cac1d4cfccccd5d1c9c120c5d0d4c1cacfd3c9c5d320c5c2c4cfccc7cdd4c120c5cec920d7c9cbc9c1c4c5d320c5d5d1d9'
verbaSum_UTF8_el(0, PHP_INT_MIN)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, PHP_INT_MIN)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(-0.0)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_ANSI_el(-0.0)
  => 'ccc7c4c5cd20c5d5d1d9'
verbaSum_UTF8_el(0, -0.0)
  => ''
verbaSum_UTF8_el(1, true, -0.0)
  => 'ΕΝΑ '
verbaSum_UTF8_el(5e-324)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_ANSI_el(5e-324)
  => 'ccc7c4c5cd20c5d5d1d9'
verbaSum_UTF8_el(0, 5e-324)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, 5e-324)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(-5e-324)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_ANSI_el(-5e-324)
  => 'ccc7c4c5cd20c5d5d1d9'
verbaSum_UTF8_el(0, -5e-324)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, -5e-324)
  => 'ΕΝΑ ΕΥΡΩ'
verbaSum_UTF8_el(1e308)
  => 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ'
verbaSum_ANSI_el(1e308)
  => 'ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3'
verbaSum_UTF8_el(0, 1e308)
  => 'ΜΗΔΕΝ ΕΥΡΩ'
verbaSum_UTF8_el(1, true, 1e308)
  => 'ΕΝΑ ΕΥΡΩ'
written-out calls: the same

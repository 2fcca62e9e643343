--TEST--
verbaSum: NAN for a flag is true, with PHP's own warning from PHP 8.5 on
--SKIPIF--
<?php if (PHP_VERSION_ID < 80500) die('skip PHP 8.5 and later warn on NAN coerced to bool'); ?>
--FILE--
<?php
var_dump(verbaSum_UTF8_el(0, NAN));
var_dump(bin2hex(verbaSum_ANSI_el(1, true, NAN)));
?>
--EXPECTF--
Warning: unexpected NAN value was coerced to bool in %s on line %d
string(19) "ΜΗΔΕΝ ΕΥΡΩ"

Warning: unexpected NAN value was coerced to bool in %s on line %d
string(16) "c5cdc120c5d5d1d9"

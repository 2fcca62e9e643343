--TEST--
verbaSum: module name, version, functions in order, phpinfo section, parameters
--FILE--
<?php
var_dump(extension_loaded('verbaSum'), phpversion('verbaSum'));
var_dump(get_extension_funcs('verbaSum'));
var_dump(verbaSum_version(), verbaSum_version(1, 2));
(new ReflectionExtension('verbaSum'))->info();
foreach (['verbaSum_UTF8_el', 'verbaSum_ANSI_el'] as $name) {
    $f = new ReflectionFunction($name);
    echo $name, '(';
    foreach ($f->getParameters() as $p) {
        echo $p->getPosition() ? ', ' : '', $p->getType(), ' $', $p->getName();
        if ($p->isDefaultValueAvailable()) echo ' = ', var_export($p->getDefaultValue(), true);
    }
    echo '): ', $f->getReturnType(), "\n";
}
?>
--EXPECT--
bool(true)
string(5) "1.1.3"
array(10) {
  [0]=>
  string(16) "verbaSum_version"
  [1]=>
  string(16) "verbaSum_UTF8_el"
  [2]=>
  string(16) "verbaSum_ANSI_el"
  [3]=>
  string(8) "verbaSum"
  [4]=>
  string(11) "verbaNumber"
  [5]=>
  string(12) "verbaOrdinal"
  [6]=>
  string(12) "verbaDecimal"
  [7]=>
  string(12) "verbaPercent"
  [8]=>
  string(9) "verbaDate"
  [9]=>
  string(13) "verbaDuration"
}
string(5) "1.1.3"
string(5) "1.1.3"

verbaSum

verbaSum support => enabled
Version => 1.1.3
verbaSum Extension => Show Currency values in Greek Verbal
verbaSum_UTF8_el => Show values in UTF8
verbaSum_ANSI_el => Show values in ANSI
verbaDecimal => Show decimal numbers in Greek words
verbaPercent => Show percentages in Greek words
verbaDate => Show dates in Greek words
verbaDuration => Show durations in Greek words
verbaSum_UTF8_el(float $amount, bool $showZero = true, bool $showCurrency = true): string
verbaSum_ANSI_el(float $amount, bool $showZero = true, bool $showCurrency = true): string

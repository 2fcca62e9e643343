--TEST--
verbaSum: code run by eval() follows its own strict_types, as any file does
--FILE--
<?php
// This file is coercive; the evaluated code declares strict types.
echo verbaSum('5', letters: 'lower'), "\n";
echo verbaSum_UTF8_el('5'), "\n";
try {
    eval('declare(strict_types=1); echo verbaSum_UTF8_el("5"), "\n";');
} catch (TypeError $e) {
    echo strstr($e->getMessage() . ',', ',', true), "\n";
}
try {
    eval('declare(strict_types=1); echo verbaSum(1, showZero: 1), "\n";');
} catch (TypeError $e) {
    echo strstr($e->getMessage() . ',', ',', true), "\n";
}
eval('echo verbaSum_ANSI_el("5") === verbaSum("5", encoding: "cp1253") ? "same bytes" : "differ", "\n";');
?>
--EXPECT--
πέντε ευρώ
ΠΕΝΤΕ ΕΥΡΩ
verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float
verbaSum(): Argument #4 ($showZero) must be of type bool
same bytes

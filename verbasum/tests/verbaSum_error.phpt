--TEST--
verbaSum_ANSI_el/UTF8_el: argument errors, and the error text for amounts that cannot be spelled
--FILE--
<?php
function attempt(string $call): void {
    echo $call, ': ';
    try {
        $result = eval("return $call;");
        echo str_contains($call, 'ANSI') ? bin2hex($result) : $result, "\n";
    } catch (Throwable $e) {
        echo get_class($e), ': ', $e->getMessage(), "\n";
    }
}
foreach ([
    'verbaSum_ANSI_el()',
    'verbaSum_UTF8_el(1, true, true, true)',
    'verbaSum_UTF8_el("abc")',
    'verbaSum_ANSI_el([])',
    'verbaSum_UTF8_el(1, [])',
    'verbaSum_UTF8_el(1, showCents: true)',
    'verbaSum_ANSI_el(NAN)',
    'verbaSum_UTF8_el(NAN)',
    'verbaSum_UTF8_el(INF)',
    'verbaSum_ANSI_el(-INF)',
    'verbaSum_UTF8_el(1e42)',
    'verbaSum_ANSI_el(-1e42)',
    'verbaSum_UTF8_el(9.999999999999999e41, false, false)',
    'verbaSum_UTF8_el(PHP_FLOAT_MAX)',
] as $call) {
    attempt($call);
}
?>
--EXPECT--
verbaSum_ANSI_el(): ArgumentCountError: verbaSum_ANSI_el() expects at least 1 argument, 0 given
verbaSum_UTF8_el(1, true, true, true): ArgumentCountError: verbaSum_UTF8_el() expects at most 3 arguments, 4 given
verbaSum_UTF8_el("abc"): TypeError: verbaSum_UTF8_el(): Argument #1 ($amount) must be of type float, string given
verbaSum_ANSI_el([]): TypeError: verbaSum_ANSI_el(): Argument #1 ($amount) must be of type float, array given
verbaSum_UTF8_el(1, []): TypeError: verbaSum_UTF8_el(): Argument #2 ($showZero) must be of type bool, array given
verbaSum_UTF8_el(1, showCents: true): Error: Unknown named parameter $showCents
verbaSum_ANSI_el(NAN): ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3
verbaSum_UTF8_el(NAN): ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ
verbaSum_UTF8_el(INF): ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ
verbaSum_ANSI_el(-INF): ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3
verbaSum_UTF8_el(1e42): ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ
verbaSum_ANSI_el(-1e42): ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3
verbaSum_UTF8_el(9.999999999999999e41, false, false): ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ
verbaSum_UTF8_el(PHP_FLOAT_MAX): ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ

--TEST--
verbaSum_ANSI_el: code page 1253 bytes, flags and their defaults
--FILE--
<?php
// Code page 1253 output is compared as hex, so that this file stays plain ASCII.
foreach ([
    '1000',
    '-1',
    '-5.25',
    '0, false',
    '0, true, false',
    '0.5, false, false',
    '1.01, true, false',
    '1234567.89',
    '2.675',
    '999.995',
    '21000',
    '1e17, true, false',
    '\'12.5\'',
    '7',
    '-0.0',
] as $args) {
    $result = eval("return verbaSum_ANSI_el($args);");
    printf("%s: %d %s\n", $args, strlen($result), bin2hex($result));
}
var_dump(verbaSum_ANSI_el(5.25) === verbaSum_ANSI_el(5.25, true, true));
var_dump(bin2hex(verbaSum_ANSI_el(1.01, showCurrency: false)));
?>
--EXPECT--
1000: 10 d7c9cbc9c120c5d5d1d9
-1: 14 4d45494f4e20c5cdc120c5d5d1d9
-5.25: 39 4d45494f4e20d0c5cdd4c520c5d5d1d920cac1c920c5c9cacfd3c920d0c5cdd4c520cbc5d0d4c1
0, false: 0 
0, true, false: 6 ccc7c4c5cd20
0.5, false, false: 8 d0c5cdc7cdd4c120
1.01, true, false: 13 c5cdc12020cac1c920c5cdc120
1234567.89: 103 c5cdc120c5cac1d4cfccccd5d1c9cf20c4c9c1cacfd3c9c5d320d4d1c9c1cdd4c120d4c5d3d3c5d1c9d320d7c9cbc9c1c4c5d320d0c5cdd4c1cacfd3c9c120c5cec7cdd4c120c5d0d4c120c5d5d1d920cac1c920cfc3c4cfcdd4c120c5cdcdc5c120cbc5d0d4c1
2.675: 30 c4d5cf20c5d5d1d920cac1c920c5cec7cdd4c120cfcad4d920cbc5d0d4c1
999.995: 10 d7c9cbc9c120c5d5d1d9
21000: 24 c5c9cacfd3c920ccc9c120d7c9cbc9c1c4c5d320c5d5d1d9
1e17, true, false: 27 c5cac1d4cf20d4c5d4d1c1cac9d320c5cac1d4cfccccd5d1c9c120
'12.5': 29 c4d9c4c5cac120c5d5d1d920cac1c920d0c5cdc7cdd4c120cbc5d0d4c1
7: 9 c5d0d4c120c5d5d1d9
-0.0: 10 ccc7c4c5cd20c5d5d1d9
bool(true)
string(26) "c5cdc12020cac1c920c5cdc120"

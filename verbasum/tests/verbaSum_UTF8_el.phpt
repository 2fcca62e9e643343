--TEST--
verbaSum_UTF8_el: the same words in UTF-8, flags, defaults and named arguments
--FILE--
<?php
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
    $utf8 = eval("return verbaSum_UTF8_el($args);");
    printf("%s: %d [%s]%s\n", $args, strlen($utf8), $utf8, preg_match("//u", $utf8) ? "" : " not UTF-8");
}
echo '[', verbaSum_UTF8_el(5.25, showCurrency: false), "]\n";
echo '[', verbaSum_UTF8_el(showZero: false, amount: 0), "]\n";
echo '[', verbaSum_UTF8_el(1000.5), "]\n";
?>
--EXPECT--
1000: 19 [ΧΙΛΙΑ ΕΥΡΩ]
-1: 21 [MEION ΕΝΑ ΕΥΡΩ]
-5.25: 67 [MEION ΠΕΝΤΕ ΕΥΡΩ ΚΑΙ ΕΙΚΟΣΙ ΠΕΝΤΕ ΛΕΠΤΑ]
0, false: 0 []
0, true, false: 11 [ΜΗΔΕΝ ]
0.5, false, false: 15 [ΠΕΝΗΝΤΑ ]
1.01, true, false: 22 [ΕΝΑ  ΚΑΙ ΕΝΑ ]
1234567.89: 193 [ΕΝΑ ΕΚΑΤΟΜΜΥΡΙΟ ΔΙΑΚΟΣΙΕΣ ΤΡΙΑΝΤΑ ΤΕΣΣΕΡΙΣ ΧΙΛΙΑΔΕΣ ΠΕΝΤΑΚΟΣΙΑ ΕΞΗΝΤΑ ΕΠΤΑ ΕΥΡΩ ΚΑΙ ΟΓΔΟΝΤΑ ΕΝΝΕΑ ΛΕΠΤΑ]
2.675: 55 [ΔΥΟ ΕΥΡΩ ΚΑΙ ΕΞΗΝΤΑ ΟΚΤΩ ΛΕΠΤΑ]
999.995: 19 [ΧΙΛΙΑ ΕΥΡΩ]
21000: 45 [ΕΙΚΟΣΙ ΜΙΑ ΧΙΛΙΑΔΕΣ ΕΥΡΩ]
1e17, true, false: 51 [ΕΚΑΤΟ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ]
'12.5': 54 [ΔΩΔΕΚΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ]
7: 17 [ΕΠΤΑ ΕΥΡΩ]
-0.0: 19 [ΜΗΔΕΝ ΕΥΡΩ]
[ΠΕΝΤΕ  ΚΑΙ ΕΙΚΟΣΙ ΠΕΝΤΕ ]
[]
[ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ]

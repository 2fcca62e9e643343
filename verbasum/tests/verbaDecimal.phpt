--TEST--
verbaDecimal() and verbaPercent(): the digits after the point as written, every gender and case, signs, ints and floats, the letters and encodings
--FILE--
<?php
// The digits after the point read as written, each leading zero "μηδέν" and the
// rest one neuter cardinal in the case of the whole part; the whole part in the
// gender and case asked; the sign; an int's and a float's digits; the letters
// and encodings; verbaPercent() in the neuter with "τοις εκατό".
$show = function (string $function, array $args): void {
    $text = $function(...$args);
    echo $function, '(', implode(', ', array_map(fn($k, $a) => (is_string($k) ? "$k: " : '') . var_export($a, true), array_keys($args), $args)),
        ') => ', json_encode($text) === false ? bin2hex($text) : $text, "\n";
};
foreach ([['1.4'], ['0.05'], ['3.14'], ['1.50'], ['2.0'], ['2.00'], ['5.'], ['.5'], ['3.14', 'feminine'],
          ['3.5', 'feminine', 'genitive'], ['0.3', 'neuter', 'genitive'], ['21.3', 'masculine', 'accusative'],
          ['-1.5'], ['-0.0'], ['-0.001', 'feminine', 'genitive'], [" +0012.0301 "], ['1000.001', 'feminine', 'accusative'],
          ['2000001.21', 'masculine', 'genitive'], ['0.000000000000000000000000000000000000000001'],
          ['999999999999999999999999999999999999999999.999999999999999999999999999999999999999999', 'masculine'],
          [7], [-21, 'masculine', 'accusative'], [0], [PHP_INT_MIN], [24.0], [1e-7], [0.1 + 0.2], [-0.0], [1.005], [1e21], [-1234.5, 'feminine'],
          ['0.05', 'neuter', 'genitive', 'upper'], ['-0.5', 'letters' => 'sentence'], ['3.5', 'feminine', 'genitive', 'lower', 'Windows-1253'],
          ['1.25', 'masculine', 'nominative', 'sentence', 'cp1253']] as $args) {
    $show('verbaDecimal', $args);
}
foreach ([[24], [24, 'genitive'], [24, 'accusative'], ['1.4', 'nominative', 'upper'], ['1.4', 'nominative', 'sentence'], [0.5],
          ['-2.75', 'genitive', 'sentence'], [21, 'nominative', 'lower', 'Windows-1253'], ['100', 'encoding' => 'utf-8']] as $args) {
    $show('verbaPercent', $args);
}
// A clause as a contract writes it.
echo 'με συντελεστή ', verbaPercent(24, 'accusative'), " (24%)\n";
// An object with __toString() is its string.
echo verbaDecimal(new class { public function __toString(): string { return '12.50'; } }), "\n";
?>
--EXPECT--
verbaDecimal('1.4') => ένα κόμμα τέσσερα
verbaDecimal('0.05') => μηδέν κόμμα μηδέν πέντε
verbaDecimal('3.14') => τρία κόμμα δεκατέσσερα
verbaDecimal('1.50') => ένα κόμμα πενήντα
verbaDecimal('2.0') => δύο κόμμα μηδέν
verbaDecimal('2.00') => δύο κόμμα μηδέν μηδέν
verbaDecimal('5.') => πέντε
verbaDecimal('.5') => μηδέν κόμμα πέντε
verbaDecimal('3.14', 'feminine') => τρεις κόμμα δεκατέσσερα
verbaDecimal('3.5', 'feminine', 'genitive') => τριών κόμμα πέντε
verbaDecimal('0.3', 'neuter', 'genitive') => μηδέν κόμμα τριών
verbaDecimal('21.3', 'masculine', 'accusative') => είκοσι έναν κόμμα τρία
verbaDecimal('-1.5') => μείον ένα κόμμα πέντε
verbaDecimal('-0.0') => μηδέν κόμμα μηδέν
verbaDecimal('-0.001', 'feminine', 'genitive') => μείον μηδέν κόμμα μηδέν μηδέν ενός
verbaDecimal(' +0012.0301 ') => δώδεκα κόμμα μηδέν τριακόσια ένα
verbaDecimal('1000.001', 'feminine', 'accusative') => χίλιες κόμμα μηδέν μηδέν ένα
verbaDecimal('2000001.21', 'masculine', 'genitive') => δύο εκατομμυρίων ενός κόμμα είκοσι ενός
verbaDecimal('0.000000000000000000000000000000000000000001') => μηδέν κόμμα μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν ένα
verbaDecimal('999999999999999999999999999999999999999999.999999999999999999999999999999999999999999', 'masculine') => εννιακόσια ενενήντα εννέα δωδεκάκις εκατομμύρια εννιακόσια ενενήντα εννέα ενδεκάκις εκατομμύρια εννιακόσια ενενήντα εννέα δεκάκις εκατομμύρια εννιακόσια ενενήντα εννέα εννεάκις εκατομμύρια εννιακόσια ενενήντα εννέα οκτάκις εκατομμύρια εννιακόσια ενενήντα εννέα επτάκις εκατομμύρια εννιακόσια ενενήντα εννέα εξάκις εκατομμύρια εννιακόσια ενενήντα εννέα πεντάκις εκατομμύρια εννιακόσια ενενήντα εννέα τετράκις εκατομμύρια εννιακόσια ενενήντα εννέα τρισεκατομμύρια εννιακόσια ενενήντα εννέα δισεκατομμύρια εννιακόσια ενενήντα εννέα εκατομμύρια εννιακόσιες ενενήντα εννέα χιλιάδες εννιακόσιοι ενενήντα εννέα κόμμα εννιακόσια ενενήντα εννέα δωδεκάκις εκατομμύρια εννιακόσια ενενήντα εννέα ενδεκάκις εκατομμύρια εννιακόσια ενενήντα εννέα δεκάκις εκατομμύρια εννιακόσια ενενήντα εννέα εννεάκις εκατομμύρια εννιακόσια ενενήντα εννέα οκτάκις εκατομμύρια εννιακόσια ενενήντα εννέα επτάκις εκατομμύρια εννιακόσια ενενήντα εννέα εξάκις εκατομμύρια εννιακόσια ενενήντα εννέα πεντάκις εκατομμύρια εννιακόσια ενενήντα εννέα τετράκις εκατομμύρια εννιακόσια ενενήντα εννέα τρισεκατομμύρια εννιακόσια ενενήντα εννέα δισεκατομμύρια εννιακόσια ενενήντα εννέα εκατομμύρια εννιακόσιες ενενήντα εννέα χιλιάδες εννιακόσια ενενήντα εννέα
verbaDecimal(7) => επτά
verbaDecimal(-21, 'masculine', 'accusative') => μείον είκοσι έναν
verbaDecimal(0) => μηδέν
verbaDecimal(-9223372036854775807-1) => μείον εννέα πεντάκις εκατομμύρια διακόσια είκοσι τρία τετράκις εκατομμύρια τριακόσια εβδομήντα δύο τρισεκατομμύρια τριάντα έξι δισεκατομμύρια οκτακόσια πενήντα τέσσερα εκατομμύρια επτακόσιες εβδομήντα πέντε χιλιάδες οκτακόσια οκτώ
verbaDecimal(24.0) => είκοσι τέσσερα
verbaDecimal(1.0E-7) => μηδέν κόμμα μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν ένα
verbaDecimal(0.30000000000000004) => μηδέν κόμμα τριάντα τετράκις εκατομμύρια τέσσερα
verbaDecimal(-0.0) => μηδέν
verbaDecimal(1.005) => ένα κόμμα μηδέν μηδέν πέντε
verbaDecimal(1.0E+21) => ένα εξάκις εκατομμύριο
verbaDecimal(-1234.5, 'feminine') => μείον χίλιες διακόσιες τριάντα τέσσερις κόμμα πέντε
verbaDecimal('0.05', 'neuter', 'genitive', 'upper') => ΜΗΔΕΝ ΚΟΜΜΑ ΜΗΔΕΝ ΠΕΝΤΕ
verbaDecimal('-0.5', letters: 'sentence') => Μείον μηδέν κόμμα πέντε
verbaDecimal('3.5', 'feminine', 'genitive', 'lower', 'Windows-1253') => f4f1e9feed20eafcecece120f0ddedf4e5
verbaDecimal('1.25', 'masculine', 'nominative', 'sentence', 'cp1253') => b8ede1f220eafcecece120e5dfeaeff3e920f0ddedf4e5
verbaPercent(24) => είκοσι τέσσερα τοις εκατό
verbaPercent(24, 'genitive') => είκοσι τεσσάρων τοις εκατό
verbaPercent(24, 'accusative') => είκοσι τέσσερα τοις εκατό
verbaPercent('1.4', 'nominative', 'upper') => ΕΝΑ ΚΟΜΜΑ ΤΕΣΣΕΡΑ ΤΟΙΣ ΕΚΑΤΟ
verbaPercent('1.4', 'nominative', 'sentence') => Ένα κόμμα τέσσερα τοις εκατό
verbaPercent(0.5) => μηδέν κόμμα πέντε τοις εκατό
verbaPercent('-2.75', 'genitive', 'sentence') => Μείον δύο κόμμα εβδομήντα πέντε τοις εκατό
verbaPercent(21, 'nominative', 'lower', 'Windows-1253') => e5dfeaeff3e920ddede120f4efe9f220e5eae1f4fc
verbaPercent('100', encoding: 'utf-8') => εκατό τοις εκατό
με συντελεστή είκοσι τέσσερα τοις εκατό (24%)
δώδεκα κόμμα πενήντα

--TEST--
The phrases around the numbers: the figure in brackets, halves, per mille, title case, cheque cents, the genitive of zero
--FILE--
<?php
// Each call as documents write it, then its text (Windows-1253 bytes in hex).
$show = function (string $call): void {
    $text = eval("return $call;");
    echo $call, "\n  ", json_encode($text) === false ? bin2hex($text) : $text, "\n";
};
foreach ([
    // The figure in brackets, Greek style.
    "verbaSum('1500.5', 'genitive', 'lower', figure: true)", "verbaSum(2000000, figure: true)", "verbaSum('-5.25', figure: true)",
    "verbaSum(0, figure: true)", "verbaSum('0.004', figure: true)", "verbaSum(1, figure: true, encoding: 'Windows-1253')",
    "verbaSum(0, showZero: false, figure: true)", "verbaSum('-0.004', showZero: false, figure: true)",
    // The law's figure: a whole amount's euros before the currency; an amount
    // with cents, or without the currency, as after.
    "verbaSum('20000', 'genitive', 'lower', figure: 'before')", "verbaSum(1000, figure: 'before')",
    "verbaSum(150, 'genitive', 'lower', figure: 'before')", "verbaSum('11.25', 'genitive', 'lower', figure: 'before')",
    "verbaSum('1500.50', figure: 'after')", "verbaSum('-20000', 'genitive', 'lower', figure: 'before')",
    "verbaSum(20000, showCurrency: false, figure: 'before')", "verbaSum(0, figure: 'before')", "verbaSum(0, showZero: false, figure: 'before')",
    "verbaSum('0.50', figure: 'before')", "verbaSum(1000, letters: 'title', figure: 'before')",
    "verbaSum(1000, letters: 'sentence', figure: 'before', encoding: 'Windows-1253')", "verbaSum(1000, figure: 'before', cents: 'figure')",
    "verbaSum(1000, figure: 'before', cents: 'fraction')", "verbaSum(1234567, 'genitive', 'lower', figure: 'before')",
    // The accusative of an amount is its nominative ("πλήρωσε είκοσι μία χιλιάδες ευρώ").
    "verbaSum(21000.5, 'accusative', 'lower')",
    "verbaSum('999999999999999999999999999999999999999999.99', figure: true)",
    "verbaNumber(29, figure: true)", "verbaNumber(1234, 'feminine', 'genitive', figure: true)", "verbaNumber(10000000, figure: true)",
    "verbaNumber(-5, figure: true)", "verbaNumber('-0', figure: true)", "verbaNumber(PHP_INT_MIN, figure: true)",
    "verbaOrdinal(25, 'feminine', 'accusative', figure: true)", "verbaOrdinal(3, 'masculine', 'genitive', figure: true)",
    "verbaOrdinal(3, 'masculine', 'genitive', 'upper', figure: true)", "verbaOrdinal(3, digits: true, figure: true)",
    "verbaOrdinal(20, 'feminine', figure: true)", "verbaOrdinal(30, 'feminine', 'genitive', digits: true)",
    "verbaOrdinal(1000, digits: true)", "verbaOrdinal(2020, 'feminine', digits: true)", "verbaOrdinal(20, 'neuter', letters: 'upper', figure: true)",
    "verbaOrdinal(110, 'feminine', digits: true)", "verbaOrdinal(11, digits: true)",
    "verbaDecimal('123.45', figure: true)", "verbaDecimal('11175.96', figure: true)", "verbaDecimal('1.20', figure: true)",
    "verbaDecimal('-0.05', figure: true)", "verbaDecimal('.5', figure: true)", "verbaDecimal('5.', figure: true)",
    "verbaDecimal(24.0, figure: true)", "verbaDecimal(1e-7, figure: true)",
    "verbaPercent(24, figure: true)", "verbaPercent('0.5', figure: true)", "verbaPercent(5, perMille: true, figure: true)",
    "verbaPercent(5, perMille: true, figure: true, encoding: 'Windows-1253')",
    // Halves, as the laws write them for ,5.
    "verbaPercent(2.5, half: true)", "verbaDecimal('3.5', 'feminine', 'genitive', half: true)",
    "verbaDecimal('2.50', half: true, figure: true, letters: 'sentence')", "verbaPercent('0.5', half: true, figure: true)",
    "verbaPercent('12.5', half: true)", "verbaPercent('5.5', perMille: true, half: true)", "verbaDecimal('-0.5', 'masculine', half: true)",
    "verbaDecimal('1.5000', 'masculine', 'accusative', half: true)", "verbaDecimal('2.55', half: true)", "verbaDecimal('2.05', half: true)",
    "verbaDecimal('2', half: true)", "verbaDecimal('2.5', 'neuter', 'nominative', 'upper', half: true)",
    // Title case, on cheques and invoices.
    "verbaSum('22.50', letters: 'title')", "verbaPercent(24, letters: 'title')", "verbaDecimal('1.4', letters: 'title')",
    "verbaNumber(2026, letters: 'title')", "verbaOrdinal(21, 'feminine', letters: 'title')",
    "verbaDate('2026-12-25', weekday: true, letters: 'title')", "verbaSum('22.50', letters: 'title', encoding: 'Windows-1253')",
    // Cheque cents, and the euros never blank.
    "verbaSum('1000.50', cents: 'figure')", "verbaSum('1000.05', cents: 'figure')", "verbaSum('1000.01', cents: 'figure')",
    "verbaSum(1000, cents: 'figure')", "verbaSum(0, cents: 'figure')", "verbaSum('0.5', cents: 'figure')",
    "verbaSum('1000.50', cents: 'fraction')", "verbaSum(1000, cents: 'fraction')", "verbaSum('1000.05', cents: 'fraction')",
    "verbaSum('0.5', cents: 'fraction')", "verbaSum(0, showZero: false, cents: 'fraction')", "verbaSum('0.5', 'genitive', cents: 'figure')",
    "verbaSum('22.50', letters: 'title', cents: 'figure')", "verbaSum('-0.5', cents: 'figure')",
    "verbaSum('1000.50', showCurrency: false, cents: 'figure')", "verbaSum('1000.50', figure: true, cents: 'fraction')",
    // The genitive of zero is "μηδέν" for a number, "μηδενός" for an amount.
    "verbaNumber(0, 'neuter', 'genitive')", "verbaDecimal('0.40', 'neuter', 'genitive', figure: true)",
    "verbaPercent('0.1', 'genitive')", "verbaSum(0, 'genitive')",
] as $call) {
    $show($call);
}
// In a document's sentence: after a genitive, documents mostly keep a
// percentage in the nominative.
echo 'με επιτόκιο ', verbaPercent('2.5', half: true, figure: true), "\n";
echo 'του ', verbaPercent('0.1', figure: true), ' (και κλιτό: του ', verbaPercent('0.1', 'genitive'), ")\n";
?>
--EXPECT--
verbaSum('1500.5', 'genitive', 'lower', figure: true)
  χιλίων πεντακοσίων ευρώ και πενήντα λεπτών (1.500,50 €)
verbaSum(2000000, figure: true)
  ΔΥΟ ΕΚΑΤΟΜΜΥΡΙΑ ΕΥΡΩ (2.000.000,00 €)
verbaSum('-5.25', figure: true)
  ΜΕΙΟΝ ΠΕΝΤΕ ΕΥΡΩ ΚΑΙ ΕΙΚΟΣΙ ΠΕΝΤΕ ΛΕΠΤΑ (-5,25 €)
verbaSum(0, figure: true)
  ΜΗΔΕΝ ΕΥΡΩ (0,00 €)
verbaSum('0.004', figure: true)
  ΜΗΔΕΝ ΕΥΡΩ (0,00 €)
verbaSum(1, figure: true, encoding: 'Windows-1253')
  c5cdc120c5d5d1d92028312c3030208029
verbaSum(0, showZero: false, figure: true)
  (0,00 €)
verbaSum('-0.004', showZero: false, figure: true)
  (0,00 €)
verbaSum('20000', 'genitive', 'lower', figure: 'before')
  είκοσι χιλιάδων (20.000) ευρώ
verbaSum(1000, figure: 'before')
  ΧΙΛΙΑ (1.000) ΕΥΡΩ
verbaSum(150, 'genitive', 'lower', figure: 'before')
  εκατόν πενήντα (150) ευρώ
verbaSum('11.25', 'genitive', 'lower', figure: 'before')
  έντεκα ευρώ και είκοσι πέντε λεπτών (11,25 €)
verbaSum('1500.50', figure: 'after')
  ΧΙΛΙΑ ΠΕΝΤΑΚΟΣΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ (1.500,50 €)
verbaSum('-20000', 'genitive', 'lower', figure: 'before')
  μείον είκοσι χιλιάδων (-20.000) ευρώ
verbaSum(20000, showCurrency: false, figure: 'before')
  ΕΙΚΟΣΙ ΧΙΛΙΑΔΕΣ (20.000,00 €)
verbaSum(0, figure: 'before')
  ΜΗΔΕΝ (0) ΕΥΡΩ
verbaSum(0, showZero: false, figure: 'before')
  (0,00 €)
verbaSum('0.50', figure: 'before')
  ΠΕΝΗΝΤΑ ΛΕΠΤΑ (0,50 €)
verbaSum(1000, letters: 'title', figure: 'before')
  Χίλια (1.000) Ευρώ
verbaSum(1000, letters: 'sentence', figure: 'before', encoding: 'Windows-1253')
  d7dfebe9e12028312e3030302920e5f5f1fe
verbaSum(1000, figure: 'before', cents: 'figure')
  ΧΙΛΙΑ (1.000) ΕΥΡΩ
verbaSum(1000, figure: 'before', cents: 'fraction')
  ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ 00/100 (1.000,00 €)
verbaSum(1234567, 'genitive', 'lower', figure: 'before')
  ενός εκατομμυρίου διακοσίων τριάντα τεσσάρων χιλιάδων πεντακοσίων εξήντα επτά (1.234.567) ευρώ
verbaSum(21000.5, 'accusative', 'lower')
  είκοσι μία χιλιάδες ευρώ και πενήντα λεπτά
verbaSum('999999999999999999999999999999999999999999.99', figure: true)
  ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΔΩΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΕΝΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΕΝΝΕΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΟΚΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΕΠΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΕΞΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΠΕΝΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΤΡΙΣΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΔΙΣΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΕΣ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΧΙΛΙΑΔΕΣ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΕΥΡΩ ΚΑΙ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΛΕΠΤΑ (999.999.999.999.999.999.999.999.999.999.999.999.999.999,99 €)
verbaNumber(29, figure: true)
  είκοσι εννέα (29)
verbaNumber(1234, 'feminine', 'genitive', figure: true)
  χιλίων διακοσίων τριάντα τεσσάρων (1.234)
verbaNumber(10000000, figure: true)
  δέκα εκατομμύρια (10.000.000)
verbaNumber(-5, figure: true)
  μείον πέντε (-5)
verbaNumber('-0', figure: true)
  μηδέν (0)
verbaNumber(PHP_INT_MIN, figure: true)
  μείον εννέα πεντάκις εκατομμύρια διακόσια είκοσι τρία τετράκις εκατομμύρια τριακόσια εβδομήντα δύο τρισεκατομμύρια τριάντα έξι δισεκατομμύρια οκτακόσια πενήντα τέσσερα εκατομμύρια επτακόσιες εβδομήντα πέντε χιλιάδες οκτακόσια οκτώ (-9.223.372.036.854.775.808)
verbaOrdinal(25, 'feminine', 'accusative', figure: true)
  εικοστή πέμπτη (25η)
verbaOrdinal(3, 'masculine', 'genitive', figure: true)
  τρίτου (3ου)
verbaOrdinal(3, 'masculine', 'genitive', 'upper', figure: true)
  ΤΡΙΤΟΥ (3ΟΥ)
verbaOrdinal(3, digits: true, figure: true)
  3ος
verbaOrdinal(20, 'feminine', figure: true)
  εικοστή (20ή)
verbaOrdinal(30, 'feminine', 'genitive', digits: true)
  30ής
verbaOrdinal(1000, digits: true)
  1000ός
verbaOrdinal(2020, 'feminine', digits: true)
  2020ή
verbaOrdinal(20, 'neuter', letters: 'upper', figure: true)
  ΕΙΚΟΣΤΟ (20Ο)
verbaOrdinal(110, 'feminine', digits: true)
  110η
verbaOrdinal(11, digits: true)
  11ος
verbaDecimal('123.45', figure: true)
  εκατόν είκοσι τρία κόμμα σαράντα πέντε (123,45)
verbaDecimal('11175.96', figure: true)
  έντεκα χιλιάδες εκατόν εβδομήντα πέντε κόμμα ενενήντα έξι (11.175,96)
verbaDecimal('1.20', figure: true)
  ένα κόμμα είκοσι (1,20)
verbaDecimal('-0.05', figure: true)
  μείον μηδέν κόμμα μηδέν πέντε (-0,05)
verbaDecimal('.5', figure: true)
  μηδέν κόμμα πέντε (0,5)
verbaDecimal('5.', figure: true)
  πέντε (5)
verbaDecimal(24.0, figure: true)
  είκοσι τέσσερα (24)
verbaDecimal(1e-7, figure: true)
  μηδέν κόμμα μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν ένα (0,0000001)
verbaPercent(24, figure: true)
  είκοσι τέσσερα τοις εκατό (24%)
verbaPercent('0.5', figure: true)
  μηδέν κόμμα πέντε τοις εκατό (0,5%)
verbaPercent(5, perMille: true, figure: true)
  πέντε τοις χιλίοις (5‰)
verbaPercent(5, perMille: true, figure: true, encoding: 'Windows-1253')
  f0ddedf4e520f4efe9f220f7e9ebdfefe9f22028358929
verbaPercent(2.5, half: true)
  δύο και μισό τοις εκατό
verbaDecimal('3.5', 'feminine', 'genitive', half: true)
  τριών και μισής
verbaDecimal('2.50', half: true, figure: true, letters: 'sentence')
  Δύο και μισό (2,50)
verbaPercent('0.5', half: true, figure: true)
  μισό τοις εκατό (0,5%)
verbaPercent('12.5', half: true)
  δώδεκα και μισό τοις εκατό
verbaPercent('5.5', perMille: true, half: true)
  πέντε και μισό τοις χιλίοις
verbaDecimal('-0.5', 'masculine', half: true)
  μείον μισός
verbaDecimal('1.5000', 'masculine', 'accusative', half: true)
  έναν και μισό
verbaDecimal('2.55', half: true)
  δύο κόμμα πενήντα πέντε
verbaDecimal('2.05', half: true)
  δύο κόμμα μηδέν πέντε
verbaDecimal('2', half: true)
  δύο
verbaDecimal('2.5', 'neuter', 'nominative', 'upper', half: true)
  ΔΥΟ ΚΑΙ ΜΙΣΟ
verbaSum('22.50', letters: 'title')
  Είκοσι Δύο Ευρώ και Πενήντα Λεπτά
verbaPercent(24, letters: 'title')
  Είκοσι Τέσσερα τοις Εκατό
verbaDecimal('1.4', letters: 'title')
  Ένα κόμμα Τέσσερα
verbaNumber(2026, letters: 'title')
  Δύο Χιλιάδες Είκοσι Έξι
verbaOrdinal(21, 'feminine', letters: 'title')
  Εικοστή Πρώτη
verbaDate('2026-12-25', weekday: true, letters: 'title')
  Εικοστή Πέμπτη Δεκεμβρίου του Έτους Δύο Χιλιάδες Είκοσι Έξι, Ημέρα Παρασκευή
verbaSum('22.50', letters: 'title', encoding: 'Windows-1253')
  c5dfeaeff3e920c4fdef20c5f5f1fe20eae1e920d0e5eddeedf4e120cbe5f0f4dc
verbaSum('1000.50', cents: 'figure')
  ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ 50 ΛΕΠΤΑ
verbaSum('1000.05', cents: 'figure')
  ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ 5 ΛΕΠΤΑ
verbaSum('1000.01', cents: 'figure')
  ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ 1 ΛΕΠΤΟ
verbaSum(1000, cents: 'figure')
  ΧΙΛΙΑ ΕΥΡΩ
verbaSum(0, cents: 'figure')
  ΜΗΔΕΝ ΕΥΡΩ
verbaSum('0.5', cents: 'figure')
  ΜΗΔΕΝ ΕΥΡΩ ΚΑΙ 50 ΛΕΠΤΑ
verbaSum('1000.50', cents: 'fraction')
  ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ 50/100
verbaSum(1000, cents: 'fraction')
  ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ 00/100
verbaSum('1000.05', cents: 'fraction')
  ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ 05/100
verbaSum('0.5', cents: 'fraction')
  ΜΗΔΕΝ ΕΥΡΩ ΚΑΙ 50/100
verbaSum(0, showZero: false, cents: 'fraction')
  ΜΗΔΕΝ ΕΥΡΩ ΚΑΙ 00/100
verbaSum('0.5', 'genitive', cents: 'figure')
  ΜΗΔΕΝΟΣ ΕΥΡΩ ΚΑΙ 50 ΛΕΠΤΩΝ
verbaSum('22.50', letters: 'title', cents: 'figure')
  Είκοσι Δύο Ευρώ και 50 Λεπτά
verbaSum('-0.5', cents: 'figure')
  ΜΕΙΟΝ ΜΗΔΕΝ ΕΥΡΩ ΚΑΙ 50 ΛΕΠΤΑ
verbaSum('1000.50', showCurrency: false, cents: 'figure')
  ΧΙΛΙΑ ΚΑΙ 50
verbaSum('1000.50', figure: true, cents: 'fraction')
  ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ 50/100 (1.000,50 €)
verbaNumber(0, 'neuter', 'genitive')
  μηδέν
verbaDecimal('0.40', 'neuter', 'genitive', figure: true)
  μηδέν κόμμα σαράντα (0,40)
verbaPercent('0.1', 'genitive')
  μηδέν κόμμα ενός τοις εκατό
verbaSum(0, 'genitive')
  ΜΗΔΕΝΟΣ ΕΥΡΩ
με επιτόκιο δύο και μισό τοις εκατό (2,5%)
του μηδέν κόμμα ένα τοις εκατό (0,1%) (και κλιτό: του μηδέν κόμμα ενός τοις εκατό)

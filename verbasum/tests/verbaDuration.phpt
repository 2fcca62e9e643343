--TEST--
verbaDuration(): spans of years, months and days as certificates, leave and deadlines write them, in each case, letters and encoding; its errors
--FILE--
<?php
$show = function (string $call): void {
    try {
        $text = eval("return $call;");
        echo $call, "\n  ", json_encode($text) === false ? bin2hex($text) : $text, "\n";
    } catch (Throwable $e) {
        echo $call, "\n  ", get_class($e), ': ', $e->getMessage(), "\n";
    }
};
foreach ([
    "verbaDuration(['y' => 5, 'm' => 3, 'd' => 12])", "verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], 'genitive')",
    "verbaDuration(['y' => 1, 'm' => 1, 'd' => 1], 'genitive')", "verbaDuration(['y' => 1, 'm' => 1, 'd' => 1], 'accusative')",
    "verbaDuration(['d' => 10], 'genitive')", "verbaDuration(['d' => 1], 'genitive')", "verbaDuration([])", "verbaDuration([], 'genitive')",
    "verbaDuration(['y' => 2, 'd' => 21, 'days' => 900], figure: false)", "verbaDuration(['m' => 4, 'y' => 3])",
    "verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], letters: 'title')", "verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], letters: 'sentence')",
    "verbaDuration(['m' => 1000, 'd' => 21], letters: 'upper')", "verbaDuration(['y' => PHP_INT_MAX], figure: false)",
    "verbaDuration(['y' => 3, 'd' => 4], 'genitive', encoding: 'Windows-1253')",
    "verbaDuration(['y' => '5'])", "verbaDuration(['m' => -1])", "verbaDuration(['d' => 1.0])", "verbaDuration(['y' => null])",
    "verbaDuration(['y' => 1], 'dative')", "verbaDuration(['y' => 1], letters: 'Title')", "verbaDuration(['y' => 1], encoding: 'latin1')",
    "verbaDuration('5 years')", "verbaDuration()", "verbaDuration([], 'nominative', true, 'lower', 'UTF-8', 6)",
    // Every unit documents count: hours, weeks and minutes of deadlines and leave.
    "verbaDuration(['h' => 24], 'genitive')", "verbaDuration(['w' => 16], 'genitive')", "verbaDuration(['h' => 48], 'genitive')",
    "verbaDuration(['d' => 1, 'h' => 12])", "verbaDuration(['i' => 30, 'h' => 1, 's' => 1], 'accusative')",
    "verbaDuration(['y' => 1, 'm' => 1, 'w' => 1, 'd' => 1, 'h' => 1, 'i' => 1, 's' => 1], 'genitive', false)",
    "verbaDuration(['w' => 2, 's' => 2], letters: 'upper')",
    // Keys it has no unit for, never a silent zero.
    "verbaDuration(['years' => 2])", "verbaDuration([5])", "verbaDuration(['d' => 1, 'D' => 2])", "verbaDuration(['h' => '1'])",
    "verbaDuration(['w' => -1])",
    // A DateInterval: its parts, not its days.
    "verbaDuration(new DateInterval('P1Y2M10DT2H30M'))", "verbaDuration(new DateInterval('P2W'), 'genitive')",
    "verbaDuration((new DateTimeImmutable('2020-01-01'))->diff(new DateTimeImmutable('2021-03-04 05:06:07')))",
    "verbaDuration((new DateTimeImmutable('2021-03-04'))->diff(new DateTimeImmutable('2020-01-01')))",
    "verbaDuration(DateInterval::createFromDateString('3 days'))",
    "verbaDuration((new ReflectionClass('DateInterval'))->newInstanceWithoutConstructor())",
    "verbaDuration(new DateTime())", "verbaDuration((function () { \$i = new DateInterval('P1D'); \$i->h = -2; return \$i; })())",
] as $call) {
    $show($call);
}
// A service certificate (calService()'s sum) and a deadline.
$service = ['y' => 5, 'm' => 3, 'd' => 12, 'days' => 1902];
echo 'Συνολική προϋπηρεσία: ', verbaDuration($service), "\n";
echo 'εντός ', verbaDuration(['d' => 10], 'genitive'), ' από την επίδοση', "\n";
echo 'εντός ', verbaDuration(['h' => 24], 'genitive'), ' από την κοινοποίηση', "\n";

?>
--EXPECT--
verbaDuration(['y' => 5, 'm' => 3, 'd' => 12])
  πέντε (5) έτη, τρεις (3) μήνες και δώδεκα (12) ημέρες
verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], 'genitive')
  πέντε (5) ετών, τριών (3) μηνών και δώδεκα (12) ημερών
verbaDuration(['y' => 1, 'm' => 1, 'd' => 1], 'genitive')
  ενός (1) έτους, ενός (1) μηνός και μίας (1) ημέρας
verbaDuration(['y' => 1, 'm' => 1, 'd' => 1], 'accusative')
  ένα (1) έτος, έναν (1) μήνα και μία (1) ημέρα
verbaDuration(['d' => 10], 'genitive')
  δέκα (10) ημερών
verbaDuration(['d' => 1], 'genitive')
  μίας (1) ημέρας
verbaDuration([])
  μηδέν (0) ημέρες
verbaDuration([], 'genitive')
  μηδέν (0) ημερών
verbaDuration(['y' => 2, 'd' => 21, 'days' => 900], figure: false)
  δύο έτη και είκοσι μία ημέρες
verbaDuration(['m' => 4, 'y' => 3])
  τρία (3) έτη και τέσσερις (4) μήνες
verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], letters: 'title')
  Πέντε (5) Έτη, Τρεις (3) Μήνες και Δώδεκα (12) Ημέρες
verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], letters: 'sentence')
  Πέντε (5) έτη, τρεις (3) μήνες και δώδεκα (12) ημέρες
verbaDuration(['m' => 1000, 'd' => 21], letters: 'upper')
  ΧΙΛΙΟΙ (1.000) ΜΗΝΕΣ ΚΑΙ ΕΙΚΟΣΙ ΜΙΑ (21) ΗΜΕΡΕΣ
verbaDuration(['y' => PHP_INT_MAX], figure: false)
  εννέα πεντάκις εκατομμύρια διακόσια είκοσι τρία τετράκις εκατομμύρια τριακόσια εβδομήντα δύο τρισεκατομμύρια τριάντα έξι δισεκατομμύρια οκτακόσια πενήντα τέσσερα εκατομμύρια επτακόσιες εβδομήντα πέντε χιλιάδες οκτακόσια επτά έτη
verbaDuration(['y' => 3, 'd' => 4], 'genitive', encoding: 'Windows-1253')
  f4f1e9feed2028332920e5f4feed20eae1e920f4e5f3f3dcf1f9ed2028342920e7ece5f1feed
verbaDuration(['y' => '5'])
  TypeError: verbaDuration(): Argument #1 ($span) key "y" must be of type int, string given
verbaDuration(['m' => -1])
  ValueError: verbaDuration(): Argument #1 ($span) key "m" must not be negative
verbaDuration(['d' => 1.0])
  TypeError: verbaDuration(): Argument #1 ($span) key "d" must be of type int, float given
verbaDuration(['y' => null])
  TypeError: verbaDuration(): Argument #1 ($span) key "y" must be of type int, null given
verbaDuration(['y' => 1], 'dative')
  ValueError: verbaDuration(): Argument #2 ($case) must be "nominative", "genitive" or "accusative"
verbaDuration(['y' => 1], letters: 'Title')
  ValueError: verbaDuration(): Argument #4 ($letters) must be "upper", "lower", "sentence" or "title"
verbaDuration(['y' => 1], encoding: 'latin1')
  ValueError: verbaDuration(): Argument #5 ($encoding) must be "UTF-8" or "Windows-1253"
verbaDuration('5 years')
  TypeError: verbaDuration(): Argument #1 ($span) must be of type DateInterval|array, string given
verbaDuration()
  ArgumentCountError: verbaDuration() expects at least 1 argument, 0 given
verbaDuration([], 'nominative', true, 'lower', 'UTF-8', 6)
  ArgumentCountError: verbaDuration() expects at most 5 arguments, 6 given
verbaDuration(['h' => 24], 'genitive')
  είκοσι τεσσάρων (24) ωρών
verbaDuration(['w' => 16], 'genitive')
  δεκαέξι (16) εβδομάδων
verbaDuration(['h' => 48], 'genitive')
  σαράντα οκτώ (48) ωρών
verbaDuration(['d' => 1, 'h' => 12])
  μία (1) ημέρα και δώδεκα (12) ώρες
verbaDuration(['i' => 30, 'h' => 1, 's' => 1], 'accusative')
  μία (1) ώρα, τριάντα (30) λεπτά και ένα (1) δευτερόλεπτο
verbaDuration(['y' => 1, 'm' => 1, 'w' => 1, 'd' => 1, 'h' => 1, 'i' => 1, 's' => 1], 'genitive', false)
  ενός έτους, ενός μηνός, μίας εβδομάδας, μίας ημέρας, μίας ώρας, ενός λεπτού και ενός δευτερολέπτου
verbaDuration(['w' => 2, 's' => 2], letters: 'upper')
  ΔΥΟ (2) ΕΒΔΟΜΑΔΕΣ ΚΑΙ ΔΥΟ (2) ΔΕΥΤΕΡΟΛΕΠΤΑ
verbaDuration(['years' => 2])
  ValueError: verbaDuration(): Argument #1 ($span) key "years" must be y, m, w, d, h, i or s
verbaDuration([5])
  ValueError: verbaDuration(): Argument #1 ($span) key 0 must be y, m, w, d, h, i or s
verbaDuration(['d' => 1, 'D' => 2])
  ValueError: verbaDuration(): Argument #1 ($span) key "D" must be y, m, w, d, h, i or s
verbaDuration(['h' => '1'])
  TypeError: verbaDuration(): Argument #1 ($span) key "h" must be of type int, string given
verbaDuration(['w' => -1])
  ValueError: verbaDuration(): Argument #1 ($span) key "w" must not be negative
verbaDuration(new DateInterval('P1Y2M10DT2H30M'))
  ένα (1) έτος, δύο (2) μήνες, δέκα (10) ημέρες, δύο (2) ώρες και τριάντα (30) λεπτά
verbaDuration(new DateInterval('P2W'), 'genitive')
  δεκατεσσάρων (14) ημερών
verbaDuration((new DateTimeImmutable('2020-01-01'))->diff(new DateTimeImmutable('2021-03-04 05:06:07')))
  ένα (1) έτος, δύο (2) μήνες, τρεις (3) ημέρες, πέντε (5) ώρες, έξι (6) λεπτά και επτά (7) δευτερόλεπτα
verbaDuration((new DateTimeImmutable('2021-03-04'))->diff(new DateTimeImmutable('2020-01-01')))
  ValueError: verbaDuration(): Argument #1 ($span) must not be an inverted (negative) DateInterval
verbaDuration(DateInterval::createFromDateString('3 days'))
  ValueError: verbaDuration(): Argument #1 ($span) must not be a DateInterval made from a date string
verbaDuration((new ReflectionClass('DateInterval'))->newInstanceWithoutConstructor())
  ValueError: verbaDuration(): Argument #1 ($span) must be an initialized DateInterval
verbaDuration(new DateTime())
  TypeError: verbaDuration(): Argument #1 ($span) must be of type DateInterval|array, DateTime given
verbaDuration((function () { $i = new DateInterval('P1D'); $i->h = -2; return $i; })())
  ValueError: verbaDuration(): Argument #1 ($span) must not have a negative h
Συνολική προϋπηρεσία: πέντε (5) έτη, τρεις (3) μήνες και δώδεκα (12) ημέρες
εντός δέκα (10) ημερών από την επίδοση
εντός είκοσι τεσσάρων (24) ωρών από την κοινοποίηση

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
    "verbaDuration(['y' => 2, 'd' => 21, 'days' => 900], figures: false)", "verbaDuration(['m' => 4, 'y' => 3])",
    "verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], letters: 'title')", "verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], letters: 'sentence')",
    "verbaDuration(['m' => 1000, 'd' => 21], letters: 'upper')", "verbaDuration(['y' => PHP_INT_MAX], figures: false)",
    "verbaDuration(['y' => 3, 'd' => 4], 'genitive', encoding: 'Windows-1253')",
    "verbaDuration(['y' => '5'])", "verbaDuration(['m' => -1])", "verbaDuration(['d' => 1.0])", "verbaDuration(['y' => null])",
    "verbaDuration(['y' => 1], 'dative')", "verbaDuration(['y' => 1], letters: 'Title')", "verbaDuration(['y' => 1], encoding: 'latin1')",
    "verbaDuration('5 years')", "verbaDuration()", "verbaDuration([], 'nominative', true, 'lower', 'UTF-8', 6)",
] as $call) {
    $show($call);
}
// A service certificate (calService()'s sum) and a deadline.
$service = ['y' => 5, 'm' => 3, 'd' => 12, 'days' => 1902];
echo 'Συνολική προϋπηρεσία: ', verbaDuration($service), "\n";
echo 'εντός ', verbaDuration(['d' => 10], 'genitive'), ' από την επίδοση', "\n";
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
verbaDuration(['y' => 2, 'd' => 21, 'days' => 900], figures: false)
  δύο έτη και είκοσι μία ημέρες
verbaDuration(['m' => 4, 'y' => 3])
  τρία (3) έτη και τέσσερις (4) μήνες
verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], letters: 'title')
  Πέντε (5) Έτη, Τρεις (3) Μήνες και Δώδεκα (12) Ημέρες
verbaDuration(['y' => 5, 'm' => 3, 'd' => 12], letters: 'sentence')
  Πέντε (5) έτη, τρεις (3) μήνες και δώδεκα (12) ημέρες
verbaDuration(['m' => 1000, 'd' => 21], letters: 'upper')
  ΧΙΛΙΟΙ (1.000) ΜΗΝΕΣ ΚΑΙ ΕΙΚΟΣΙ ΜΙΑ (21) ΗΜΕΡΕΣ
verbaDuration(['y' => PHP_INT_MAX], figures: false)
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
  TypeError: verbaDuration(): Argument #1 ($span) must be of type array, string given
verbaDuration()
  ArgumentCountError: verbaDuration() expects at least 1 argument, 0 given
verbaDuration([], 'nominative', true, 'lower', 'UTF-8', 6)
  ArgumentCountError: verbaDuration() expects at most 5 arguments, 6 given
Συνολική προϋπηρεσία: πέντε (5) έτη, τρεις (3) μήνες και δώδεκα (12) ημέρες
εντός δέκα (10) ημερών από την επίδοση

--TEST--
verbaOrdinal(): every part an ordinal declined in its gender and case, a date in words, ordinals in digits
--FILE--
<?php
// Every part an ordinal, declined as an -ος/-η/-ο adjective: the accent where
// the nominative has it, on the ending for the stems in -οστ-.
foreach ([1, 2, 3, 4, 7, 8, 10, 11, 12, 13, 19, 20, 25, 100, 110, 1000, 2026, 4040, 9999] as $n) {
    echo $n, "\n";
    foreach (['masculine', 'feminine', 'neuter'] as $gender) {
        $forms = [];
        foreach (['nominative', 'accusative', 'genitive'] as $case) $forms[] = verbaOrdinal($n, $gender, $case);
        echo '  ', $gender, ': ', implode(' / ', $forms), "\n";
    }
}
foreach ([[25, 'feminine', 'accusative'], [8, 'neuter'], [13, 'feminine', 'genitive'], ['2026', 'neuter'],
          [25, 'feminine', 'letters' => 'sentence'], [3, 'masculine', 'genitive', 'upper'], [' 0042 '],
          [25, 'feminine', 'accusative', 'lower', 'Windows-1253']] as $args) {
    $text = verbaOrdinal(...$args);
    echo 'verbaOrdinal(', implode(', ', array_map(fn($k, $a) => (is_string($k) ? "$k: " : '') . var_export($a, true), array_keys($args), $args)), ') => ',
        json_encode($text) === false ? bin2hex($text) : $text, "\n";
}
// A date in words, as a deed writes it.
echo 'την ', verbaOrdinal(25, 'feminine', 'accusative'), ' Δεκεμβρίου του έτους ', verbaNumber(2026), "\n";
// In digits with the ending of each gender and case, as documents abbreviate
// them; the ending in capitals with "upper", bytes of the code page with
// Windows-1253.
foreach (['masculine', 'feminine', 'neuter'] as $gender) {
    $forms = [];
    foreach (['nominative', 'genitive', 'accusative'] as $case) {
        foreach ([[3, 'lower'], [25, 'upper'], [9999, 'sentence']] as [$n, $letters]) $forms[] = verbaOrdinal($n, $gender, $case, $letters, digits: true);
    }
    echo "$gender in digits: ", implode(' ', $forms), "\n";
}
echo bin2hex(verbaOrdinal(25, 'feminine', 'genitive', 'lower', 'Windows-1253', true)), "\n";
?>
--EXPECT--
1
  masculine: πρώτος / πρώτο / πρώτου
  feminine: πρώτη / πρώτη / πρώτης
  neuter: πρώτο / πρώτο / πρώτου
2
  masculine: δεύτερος / δεύτερο / δεύτερου
  feminine: δεύτερη / δεύτερη / δεύτερης
  neuter: δεύτερο / δεύτερο / δεύτερου
3
  masculine: τρίτος / τρίτο / τρίτου
  feminine: τρίτη / τρίτη / τρίτης
  neuter: τρίτο / τρίτο / τρίτου
4
  masculine: τέταρτος / τέταρτο / τέταρτου
  feminine: τέταρτη / τέταρτη / τέταρτης
  neuter: τέταρτο / τέταρτο / τέταρτου
7
  masculine: έβδομος / έβδομο / έβδομου
  feminine: έβδομη / έβδομη / έβδομης
  neuter: έβδομο / έβδομο / έβδομου
8
  masculine: όγδοος / όγδοο / όγδοου
  feminine: όγδοη / όγδοη / όγδοης
  neuter: όγδοο / όγδοο / όγδοου
10
  masculine: δέκατος / δέκατο / δέκατου
  feminine: δέκατη / δέκατη / δέκατης
  neuter: δέκατο / δέκατο / δέκατου
11
  masculine: ενδέκατος / ενδέκατο / ενδέκατου
  feminine: ενδέκατη / ενδέκατη / ενδέκατης
  neuter: ενδέκατο / ενδέκατο / ενδέκατου
12
  masculine: δωδέκατος / δωδέκατο / δωδέκατου
  feminine: δωδέκατη / δωδέκατη / δωδέκατης
  neuter: δωδέκατο / δωδέκατο / δωδέκατου
13
  masculine: δέκατος τρίτος / δέκατο τρίτο / δέκατου τρίτου
  feminine: δέκατη τρίτη / δέκατη τρίτη / δέκατης τρίτης
  neuter: δέκατο τρίτο / δέκατο τρίτο / δέκατου τρίτου
19
  masculine: δέκατος ένατος / δέκατο ένατο / δέκατου ένατου
  feminine: δέκατη ένατη / δέκατη ένατη / δέκατης ένατης
  neuter: δέκατο ένατο / δέκατο ένατο / δέκατου ένατου
20
  masculine: εικοστός / εικοστό / εικοστού
  feminine: εικοστή / εικοστή / εικοστής
  neuter: εικοστό / εικοστό / εικοστού
25
  masculine: εικοστός πέμπτος / εικοστό πέμπτο / εικοστού πέμπτου
  feminine: εικοστή πέμπτη / εικοστή πέμπτη / εικοστής πέμπτης
  neuter: εικοστό πέμπτο / εικοστό πέμπτο / εικοστού πέμπτου
100
  masculine: εκατοστός / εκατοστό / εκατοστού
  feminine: εκατοστή / εκατοστή / εκατοστής
  neuter: εκατοστό / εκατοστό / εκατοστού
110
  masculine: εκατοστός δέκατος / εκατοστό δέκατο / εκατοστού δέκατου
  feminine: εκατοστή δέκατη / εκατοστή δέκατη / εκατοστής δέκατης
  neuter: εκατοστό δέκατο / εκατοστό δέκατο / εκατοστού δέκατου
1000
  masculine: χιλιοστός / χιλιοστό / χιλιοστού
  feminine: χιλιοστή / χιλιοστή / χιλιοστής
  neuter: χιλιοστό / χιλιοστό / χιλιοστού
2026
  masculine: δισχιλιοστός εικοστός έκτος / δισχιλιοστό εικοστό έκτο / δισχιλιοστού εικοστού έκτου
  feminine: δισχιλιοστή εικοστή έκτη / δισχιλιοστή εικοστή έκτη / δισχιλιοστής εικοστής έκτης
  neuter: δισχιλιοστό εικοστό έκτο / δισχιλιοστό εικοστό έκτο / δισχιλιοστού εικοστού έκτου
4040
  masculine: τετρακισχιλιοστός τεσσαρακοστός / τετρακισχιλιοστό τεσσαρακοστό / τετρακισχιλιοστού τεσσαρακοστού
  feminine: τετρακισχιλιοστή τεσσαρακοστή / τετρακισχιλιοστή τεσσαρακοστή / τετρακισχιλιοστής τεσσαρακοστής
  neuter: τετρακισχιλιοστό τεσσαρακοστό / τετρακισχιλιοστό τεσσαρακοστό / τετρακισχιλιοστού τεσσαρακοστού
9999
  masculine: εννεακισχιλιοστός εννιακοσιοστός ενενηκοστός ένατος / εννεακισχιλιοστό εννιακοσιοστό ενενηκοστό ένατο / εννεακισχιλιοστού εννιακοσιοστού ενενηκοστού ένατου
  feminine: εννεακισχιλιοστή εννιακοσιοστή ενενηκοστή ένατη / εννεακισχιλιοστή εννιακοσιοστή ενενηκοστή ένατη / εννεακισχιλιοστής εννιακοσιοστής ενενηκοστής ένατης
  neuter: εννεακισχιλιοστό εννιακοσιοστό ενενηκοστό ένατο / εννεακισχιλιοστό εννιακοσιοστό ενενηκοστό ένατο / εννεακισχιλιοστού εννιακοσιοστού ενενηκοστού ένατου
verbaOrdinal(25, 'feminine', 'accusative') => εικοστή πέμπτη
verbaOrdinal(8, 'neuter') => όγδοο
verbaOrdinal(13, 'feminine', 'genitive') => δέκατης τρίτης
verbaOrdinal('2026', 'neuter') => δισχιλιοστό εικοστό έκτο
verbaOrdinal(25, 'feminine', letters: 'sentence') => Εικοστή πέμπτη
verbaOrdinal(3, 'masculine', 'genitive', 'upper') => ΤΡΙΤΟΥ
verbaOrdinal(' 0042 ') => τεσσαρακοστός δεύτερος
verbaOrdinal(25, 'feminine', 'accusative', 'lower', 'Windows-1253') => e5e9eaeff3f4de20f0ddecf0f4e7
την εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι
masculine in digits: 3ος 25ΟΣ 9999ος 3ου 25ΟΥ 9999ου 3ο 25Ο 9999ο
feminine in digits: 3η 25Η 9999η 3ης 25ΗΣ 9999ης 3η 25Η 9999η
neuter in digits: 3ο 25Ο 9999ο 3ου 25ΟΥ 9999ου 3ο 25Ο 9999ο
3235e7f2

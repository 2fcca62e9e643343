--TEST--
verbaDate(): a date as Greek documents write it, in every form of the day and the year, with figures and the weekday, in each case, letters and encoding
--INI--
date.timezone=Europe/Athens
--FILE--
<?php
// The forms documents write, each in a table: the call, then its text.
$show = function (string $call, string $text): void {
    echo $call, "\n  ", json_encode($text) === false ? bin2hex($text) : $text, "\n";
};
foreach ([
    "'2026-12-25'", "'2026-12-25', 'genitive'", "'2026-12-25', 'accusative', weekday: true",
    "'2022-03-25', day: 'cardinal', figure: true, weekday: true",
    "'2026-05-01', day: 'digits', year: 'digits'", "'2026-05-01', 'genitive', day: 'digits', year: 'digits'",
    "'2026-05-01', letters: 'upper'", "'2021-01-01', day: 'cardinal', year: 'none'",
    "'2021-01-01', 'genitive', day: 'cardinal', figure: true", "'2021-01-31', 'genitive', day: 'cardinal', figure: true",
    "'2026-12-25', figure: true, weekday: true, letters: 'sentence'",
    "'2026-12-25', 'genitive', figure: true, weekday: true, letters: 'upper'",
    "'2026-12-25', day: 'digits', figure: true, letters: 'sentence'",
    "'1999-12-31', day: 'cardinal'", "'0001-01-01', weekday: true", "'9999-12-31', weekday: true",
    "'2024-02-29', day: 'digits', year: 'none', weekday: true",
    "'2026-05-01', letters: 'upper', encoding: 'Windows-1253'", "'2026-12-27', weekday: true, encoding: 'cp1253'",
    // The day's number alone (decrees, court decisions), in any case, with or without figures.
    "'2002-08-29', 'genitive', 'number', 'digits'", "'2015-01-01', day: 'number', year: 'none'",
    "'2012-04-26', day: 'number', figure: true", "'2012-04-26', 'genitive', 'number', 'digits', letters: 'upper'",
    // The Gazette's accent on a day in digits whose ordinal ends stressed.
    "'2025-06-30', 'genitive', 'digits', 'digits'", "'2025-06-30', day: 'digits', year: 'digits'",
    "'2006-11-20', 'genitive', 'digits', 'digits'", "'2006-11-20', 'genitive', 'digits', 'digits', letters: 'upper'",
    "'2006-11-20', 'genitive', figure: true", "'2006-11-21', 'genitive', 'digits', 'digits'",
    // A deed's "του μηνός".
    "'2023-05-20', 'accusative', 'cardinal', figure: true, weekday: true, ofTheMonth: true",
    "'2023-03-15', 'accusative', 'cardinal', figure: true, ofTheMonth: true, letters: 'upper'",
    "'2023-03-15', 'accusative', 'cardinal', figure: true, ofTheMonth: true, letters: 'title'",
    "'2023-03-01', ofTheMonth: true, letters: 'sentence', encoding: 'Windows-1253'",
    "'2023-03-15', day: 'number', ofTheMonth: true, year: 'digits'",
] as $args) {
    $show("verbaDate($args)", eval("return verbaDate($args);"));
}
// A DateTimeInterface gives its own date in its own zone; an int is a Unix
// timestamp, its date as date() gives it in PHP's default zone.
$late = new DateTimeImmutable('2021-09-21 23:30', new DateTimeZone('Pacific/Kiritimati'));
$show('a DateTimeImmutable of 21/9/2021 in its zone', verbaDate($late, weekday: true));
$show('a DateTime', verbaDate(new DateTime('2026-12-25 00:00', new DateTimeZone('UTC'))));
$show('1798149600 (2026-12-25 00:00 in Athens)', verbaDate(1798149600));
$show('1798149599 (2026-12-24 23:59:59 in Athens)', verbaDate(1798149599));
$show('0 (1970-01-01 02:00 in Athens)', verbaDate(0, year: 'digits'));
// A subclass counts by the date it holds, whatever its format() says.
$liar = new class('2026-12-25') extends DateTimeImmutable {
    public function format(string $format): string { return '1999-01-01'; }
};
$show('a subclass whose format() lies', verbaDate($liar, day: 'digits', year: 'digits'));
// In a sentence of a deed.
echo 'Σήμερα, την ', verbaDate('2026-12-25', 'accusative', weekday: true), ', στην Αθήνα', "\n";
echo 'στις ', verbaDate('2022-03-25', 'accusative', 'cardinal', figure: true), "\n";
?>
--EXPECT--
verbaDate('2026-12-25')
  εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι
verbaDate('2026-12-25', 'genitive')
  εικοστής πέμπτης Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι
verbaDate('2026-12-25', 'accusative', weekday: true)
  εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι, ημέρα Παρασκευή
verbaDate('2022-03-25', day: 'cardinal', figure: true, weekday: true)
  είκοσι πέντε (25) Μαρτίου του έτους δύο χιλιάδες είκοσι δύο (2022), ημέρα Παρασκευή
verbaDate('2026-05-01', day: 'digits', year: 'digits')
  1η Μαΐου 2026
verbaDate('2026-05-01', 'genitive', day: 'digits', year: 'digits')
  1ης Μαΐου 2026
verbaDate('2026-05-01', letters: 'upper')
  ΠΡΩΤΗ ΜΑΪΟΥ ΤΟΥ ΕΤΟΥΣ ΔΥΟ ΧΙΛΙΑΔΕΣ ΕΙΚΟΣΙ ΕΞΙ
verbaDate('2021-01-01', day: 'cardinal', year: 'none')
  πρώτη Ιανουαρίου
verbaDate('2021-01-01', 'genitive', day: 'cardinal', figure: true)
  πρώτης (1ης) Ιανουαρίου του έτους δύο χιλιάδες είκοσι ένα (2021)
verbaDate('2021-01-31', 'genitive', day: 'cardinal', figure: true)
  τριάντα μίας (31) Ιανουαρίου του έτους δύο χιλιάδες είκοσι ένα (2021)
verbaDate('2026-12-25', figure: true, weekday: true, letters: 'sentence')
  Εικοστή πέμπτη (25η) Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι (2026), ημέρα Παρασκευή
verbaDate('2026-12-25', 'genitive', figure: true, weekday: true, letters: 'upper')
  ΕΙΚΟΣΤΗΣ ΠΕΜΠΤΗΣ (25ΗΣ) ΔΕΚΕΜΒΡΙΟΥ ΤΟΥ ΕΤΟΥΣ ΔΥΟ ΧΙΛΙΑΔΕΣ ΕΙΚΟΣΙ ΕΞΙ (2026), ΗΜΕΡΑ ΠΑΡΑΣΚΕΥΗ
verbaDate('2026-12-25', day: 'digits', figure: true, letters: 'sentence')
  25η Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι (2026)
verbaDate('1999-12-31', day: 'cardinal')
  τριάντα μία Δεκεμβρίου του έτους χίλια εννιακόσια ενενήντα εννέα
verbaDate('0001-01-01', weekday: true)
  πρώτη Ιανουαρίου του έτους ένα, ημέρα Δευτέρα
verbaDate('9999-12-31', weekday: true)
  τριακοστή πρώτη Δεκεμβρίου του έτους εννέα χιλιάδες εννιακόσια ενενήντα εννέα, ημέρα Παρασκευή
verbaDate('2024-02-29', day: 'digits', year: 'none', weekday: true)
  29η Φεβρουαρίου, ημέρα Πέμπτη
verbaDate('2026-05-01', letters: 'upper', encoding: 'Windows-1253')
  d0d1d9d4c720ccc1dacfd520d4cfd520c5d4cfd5d320c4d5cf20d7c9cbc9c1c4c5d320c5c9cacfd3c920c5cec9
verbaDate('2026-12-27', weekday: true, encoding: 'cp1253')
  e5e9eaeff3f4de20dde2e4efece720c4e5eae5ece2f1dfeff520f4eff520ddf4eff5f220e4fdef20f7e9ebe9dce4e5f220e5dfeaeff3e920ddeee92c20e7ecddf1e120caf5f1e9e1eade
verbaDate('2002-08-29', 'genitive', 'number', 'digits')
  29 Αυγούστου 2002
verbaDate('2015-01-01', day: 'number', year: 'none')
  1 Ιανουαρίου
verbaDate('2012-04-26', day: 'number', figure: true)
  26 Απριλίου του έτους δύο χιλιάδες δώδεκα (2012)
verbaDate('2012-04-26', 'genitive', 'number', 'digits', letters: 'upper')
  26 ΑΠΡΙΛΙΟΥ 2012
verbaDate('2025-06-30', 'genitive', 'digits', 'digits')
  30ής Ιουνίου 2025
verbaDate('2025-06-30', day: 'digits', year: 'digits')
  30ή Ιουνίου 2025
verbaDate('2006-11-20', 'genitive', 'digits', 'digits')
  20ής Νοεμβρίου 2006
verbaDate('2006-11-20', 'genitive', 'digits', 'digits', letters: 'upper')
  20ΗΣ ΝΟΕΜΒΡΙΟΥ 2006
verbaDate('2006-11-20', 'genitive', figure: true)
  εικοστής (20ής) Νοεμβρίου του έτους δύο χιλιάδες έξι (2006)
verbaDate('2006-11-21', 'genitive', 'digits', 'digits')
  21ης Νοεμβρίου 2006
verbaDate('2023-05-20', 'accusative', 'cardinal', figure: true, weekday: true, ofTheMonth: true)
  είκοσι (20) του μηνός Μαΐου του έτους δύο χιλιάδες είκοσι τρία (2023), ημέρα Σάββατο
verbaDate('2023-03-15', 'accusative', 'cardinal', figure: true, ofTheMonth: true, letters: 'upper')
  ΔΕΚΑΠΕΝΤΕ (15) ΤΟΥ ΜΗΝΟΣ ΜΑΡΤΙΟΥ ΤΟΥ ΕΤΟΥΣ ΔΥΟ ΧΙΛΙΑΔΕΣ ΕΙΚΟΣΙ ΤΡΙΑ (2023)
verbaDate('2023-03-15', 'accusative', 'cardinal', figure: true, ofTheMonth: true, letters: 'title')
  Δεκαπέντε (15) του Μηνός Μαρτίου του Έτους Δύο Χιλιάδες Είκοσι Τρία (2023)
verbaDate('2023-03-01', ofTheMonth: true, letters: 'sentence', encoding: 'Windows-1253')
  d0f1fef4e720f4eff520ece7edfcf220cce1f1f4dfeff520f4eff520ddf4eff5f220e4fdef20f7e9ebe9dce4e5f220e5dfeaeff3e920f4f1dfe1
verbaDate('2023-03-15', day: 'number', ofTheMonth: true, year: 'digits')
  15 του μηνός Μαρτίου 2023
a DateTimeImmutable of 21/9/2021 in its zone
  εικοστή πρώτη Σεπτεμβρίου του έτους δύο χιλιάδες είκοσι ένα, ημέρα Τρίτη
a DateTime
  εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι
1798149600 (2026-12-25 00:00 in Athens)
  εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι
1798149599 (2026-12-24 23:59:59 in Athens)
  εικοστή τέταρτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι
0 (1970-01-01 02:00 in Athens)
  πρώτη Ιανουαρίου 1970
a subclass whose format() lies
  25η Δεκεμβρίου 2026
Σήμερα, την εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι, ημέρα Παρασκευή, στην Αθήνα
στις είκοσι πέντε (25) Μαρτίου του έτους δύο χιλιάδες είκοσι δύο (2022)

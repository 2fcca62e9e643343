<?php
// verbaSum in plain PHP: the module's composer step by step, so that every text
// is byte for byte the module's. The words are written once, in lower case, per
// grammatical case; each form (case, letters, spacing, encoding) is made from
// them once per process into a vocabulary of its own, Windows-1253 included, so
// that composing is the same few table lookups in every form. verbaSum() takes
// the amount exactly, as decimal digits; the legacy functions follow the
// module's float arithmetic (PHP's floats are the module's IEEE doubles).

namespace GreekPhpModules\Polyfill;

/**
 * @phpstan-type GenderWords array{units: list<string>, hundreds: list<string>, thousand: string}
 * @phpstan-type CaseWords array{genders: array{GenderWords, GenderWords, GenderWords}, tens: list<string>,
 *     hundred: string, hundredPrefix: string, thousands: string, million: array{string, string}, euro: string,
 *     oneCent: string, cents: string, zero: string, conjunction: string, minus: string}
 * @phpstan-type Words array{rests: array<int, array<int, string>>, hundreds: array<int, array<int, array<int, string>>>,
 *     thousand: array<int, string>, thousands: string, zero: string, minus: string, euro: string, oneCent: string,
 *     cents: string, conjunction: string, millions: array<int, array{string, string}>, point: string, percent: string,
 *     perMille: string}
 * @phpstan-type Groups list<array{int, int}>
 */
final class VerbaSum
{
    public const VERSION = '1.1.3';
    public const BAD_NUMBER = 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ';
    private const MAX_GROUP = 14;

    // Twin: the verbaSum extension's vocabulary in its greek_words.h (kNominative,
    // kGenitive, kAccusative, kMillionMultipliers): the same words in the same
    // places, the genders in the same order (masculine, feminine, neuter), the
    // words the genders or cases share written once.
    private const MASCULINE = 0;
    private const FEMININE = 1;
    private const NEUTER = 2;
    // 5 to 12 and 15 to 19, alike in every gender and case.
    private const SHARED_UNITS = ['πέντε', 'έξι', 'επτά', 'οκτώ', 'εννέα', 'δέκα', 'έντεκα', 'δώδεκα'];
    private const SHARED_TEENS = ['δεκαπέντε', 'δεκαέξι', 'δεκαεπτά', 'δεκαοκτώ', 'δεκαεννέα'];
    private const TENS = ['', '', 'είκοσι', 'τριάντα', 'σαράντα', 'πενήντα', 'εξήντα', 'εβδομήντα', 'ογδόντα', 'ενενήντα'];
    private const NOMINATIVE = [
        'genders' => [
            ['units' => ['', 'ένας', 'δύο', 'τρεις', 'τέσσερις', ...self::SHARED_UNITS, 'δεκατρείς', 'δεκατέσσερις', ...self::SHARED_TEENS],
                'hundreds' => ['', '', 'διακόσιοι', 'τριακόσιοι', 'τετρακόσιοι', 'πεντακόσιοι', 'εξακόσιοι', 'επτακόσιοι',
                    'οκτακόσιοι', 'εννιακόσιοι'],
                'thousand' => 'χίλιοι'],
            ['units' => ['', 'μία', 'δύο', 'τρεις', 'τέσσερις', ...self::SHARED_UNITS, 'δεκατρείς', 'δεκατέσσερις', ...self::SHARED_TEENS],
                'hundreds' => ['', '', 'διακόσιες', 'τριακόσιες', 'τετρακόσιες', 'πεντακόσιες', 'εξακόσιες', 'επτακόσιες',
                    'οκτακόσιες', 'εννιακόσιες'],
                'thousand' => 'χίλιες'],
            ['units' => ['', 'ένα', 'δύο', 'τρία', 'τέσσερα', ...self::SHARED_UNITS, 'δεκατρία', 'δεκατέσσερα', ...self::SHARED_TEENS],
                'hundreds' => ['', '', 'διακόσια', 'τριακόσια', 'τετρακόσια', 'πεντακόσια', 'εξακόσια', 'επτακόσια',
                    'οκτακόσια', 'εννιακόσια'],
                'thousand' => 'χίλια'],
        ],
        'tens' => self::TENS,
        'hundred' => 'εκατό', 'hundredPrefix' => 'εκατόν', 'thousands' => 'χιλιάδες', 'million' => ['εκατομμύριο', 'εκατομμύρια'],
        'euro' => 'ευρώ', 'oneCent' => 'λεπτό', 'cents' => 'λεπτά', 'zero' => 'μηδέν', 'conjunction' => 'και', 'minus' => 'μείον',
    ];
    // In the genitive the neuter is the masculine, and the hundreds are alike in
    // every gender.
    private const GENITIVE_HUNDREDS = ['', '', 'διακοσίων', 'τριακοσίων', 'τετρακοσίων', 'πεντακοσίων', 'εξακοσίων',
        'επτακοσίων', 'οκτακοσίων', 'εννιακοσίων'];
    private const GENITIVE_MASCULINE = [
        'units' => ['', 'ενός', 'δύο', 'τριών', 'τεσσάρων', ...self::SHARED_UNITS, 'δεκατριών', 'δεκατεσσάρων', ...self::SHARED_TEENS],
        'hundreds' => self::GENITIVE_HUNDREDS,
        'thousand' => 'χιλίων',
    ];
    private const GENITIVE = [
        'genders' => [
            self::GENITIVE_MASCULINE,
            ['units' => ['', 'μίας', 'δύο', 'τριών', 'τεσσάρων', ...self::SHARED_UNITS, 'δεκατριών', 'δεκατεσσάρων', ...self::SHARED_TEENS],
                'hundreds' => self::GENITIVE_HUNDREDS,
                'thousand' => 'χιλίων'],
            self::GENITIVE_MASCULINE,
        ],
        'tens' => self::TENS,
        'hundred' => 'εκατό', 'hundredPrefix' => 'εκατόν', 'thousands' => 'χιλιάδων', 'million' => ['εκατομμυρίου', 'εκατομμυρίων'],
        'euro' => 'ευρώ', 'oneCent' => 'λεπτού', 'cents' => 'λεπτών', 'zero' => 'μηδενός', 'conjunction' => 'και', 'minus' => 'μείον',
    ];
    // The accusative differs from the nominative in the masculine only.
    private const ACCUSATIVE = [
        'genders' => [
            ['units' => ['', 'έναν', 'δύο', 'τρεις', 'τέσσερις', ...self::SHARED_UNITS, 'δεκατρείς', 'δεκατέσσερις', ...self::SHARED_TEENS],
                'hundreds' => ['', '', 'διακόσιους', 'τριακόσιους', 'τετρακόσιους', 'πεντακόσιους', 'εξακόσιους', 'επτακόσιους',
                    'οκτακόσιους', 'εννιακόσιους'],
                'thousand' => 'χίλιους'],
            self::NOMINATIVE['genders'][self::FEMININE],
            self::NOMINATIVE['genders'][self::NEUTER],
        ],
        'tens' => self::TENS,
        'hundred' => 'εκατό', 'hundredPrefix' => 'εκατόν', 'thousands' => 'χιλιάδες', 'million' => ['εκατομμύριο', 'εκατομμύρια'],
        'euro' => 'ευρώ', 'oneCent' => 'λεπτό', 'cents' => 'λεπτά', 'zero' => 'μηδέν', 'conjunction' => 'και', 'minus' => 'μείον',
    ];
    // The ordinals, each word in its masculine nominative, by digit; declined as
    // -ος/-η/-ο adjectives, the accent on the ending for the stems in -οστ-.
    // Twin: kOrdinals and kOrdinalEndings in the verbaSum extension's
    // greek_words.h.
    private const ORDINALS = [
        'units' => ['', 'πρώτος', 'δεύτερος', 'τρίτος', 'τέταρτος', 'πέμπτος', 'έκτος', 'έβδομος', 'όγδοος', 'ένατος',
            'δέκατος', 'ενδέκατος', 'δωδέκατος'],
        'tens' => ['', 'δέκατος', 'εικοστός', 'τριακοστός', 'τεσσαρακοστός', 'πεντηκοστός', 'εξηκοστός', 'εβδομηκοστός',
            'ογδοηκοστός', 'ενενηκοστός'],
        'hundreds' => ['', 'εκατοστός', 'διακοσιοστός', 'τριακοσιοστός', 'τετρακοσιοστός', 'πεντακοσιοστός',
            'εξακοσιοστός', 'επτακοσιοστός', 'οκτακοσιοστός', 'εννιακοσιοστός'],
        'thousands' => ['', 'χιλιοστός', 'δισχιλιοστός', 'τρισχιλιοστός', 'τετρακισχιλιοστός', 'πεντακισχιλιοστός',
            'εξακισχιλιοστός', 'επτακισχιλιοστός', 'οκτακισχιλιοστός', 'εννεακισχιλιοστός'],
    ];
    // By accent (on the stem, on the ending), gender (as the tables above) and case.
    private const ORDINAL_ENDINGS = [
        [['nominative' => 'ος', 'genitive' => 'ου', 'accusative' => 'ο'], ['nominative' => 'η', 'genitive' => 'ης', 'accusative' => 'η'],
            ['nominative' => 'ο', 'genitive' => 'ου', 'accusative' => 'ο']],
        [['nominative' => 'ός', 'genitive' => 'ού', 'accusative' => 'ό'], ['nominative' => 'ή', 'genitive' => 'ής', 'accusative' => 'ή'],
            ['nominative' => 'ό', 'genitive' => 'ού', 'accusative' => 'ό']],
    ];
    // Twin: greek_words.h's DecimalWords: verbaDecimal()'s point and verbaPercent()'s words.
    private const DECIMAL = ['point' => 'κόμμα', 'percent' => 'τοις εκατό', 'perMille' => 'τοις χιλίοις'];
    // Twin: greek_words.h's kHalves, by gender (as the tables) and case.
    private const HALVES = [['nominative' => 'μισός', 'genitive' => 'μισού', 'accusative' => 'μισό'],
        ['nominative' => 'μισή', 'genitive' => 'μισής', 'accusative' => 'μισή'],
        ['nominative' => 'μισό', 'genitive' => 'μισού', 'accusative' => 'μισό']];
    // Twin: greek_words.h's kTitleLowerWords.
    private const TITLE_LOWER = ['και', 'κόμμα', 'τοις', 'του'];
    // Twin: greek_words.h's kDurationNouns and kDurationGenders: years, months,
    // weeks, days, hours, minutes and seconds by [singular, plural][case], and
    // their genders; and the keys of an array that name them.
    private const DURATION = [
        [[['nominative' => 'έτος', 'genitive' => 'έτους', 'accusative' => 'έτος'], ['nominative' => 'έτη', 'genitive' => 'ετών', 'accusative' => 'έτη']], 'neuter'],
        [[['nominative' => 'μήνας', 'genitive' => 'μηνός', 'accusative' => 'μήνα'], ['nominative' => 'μήνες', 'genitive' => 'μηνών', 'accusative' => 'μήνες']], 'masculine'],
        [[['nominative' => 'εβδομάδα', 'genitive' => 'εβδομάδας', 'accusative' => 'εβδομάδα'], ['nominative' => 'εβδομάδες', 'genitive' => 'εβδομάδων', 'accusative' => 'εβδομάδες']], 'feminine'],
        [[['nominative' => 'ημέρα', 'genitive' => 'ημέρας', 'accusative' => 'ημέρα'], ['nominative' => 'ημέρες', 'genitive' => 'ημερών', 'accusative' => 'ημέρες']], 'feminine'],
        [[['nominative' => 'ώρα', 'genitive' => 'ώρας', 'accusative' => 'ώρα'], ['nominative' => 'ώρες', 'genitive' => 'ωρών', 'accusative' => 'ώρες']], 'feminine'],
        [[['nominative' => 'λεπτό', 'genitive' => 'λεπτού', 'accusative' => 'λεπτό'], ['nominative' => 'λεπτά', 'genitive' => 'λεπτών', 'accusative' => 'λεπτά']], 'neuter'],
        [[['nominative' => 'δευτερόλεπτο', 'genitive' => 'δευτερολέπτου', 'accusative' => 'δευτερόλεπτο'], ['nominative' => 'δευτερόλεπτα', 'genitive' => 'δευτερολέπτων', 'accusative' => 'δευτερόλεπτα']], 'neuter'],
    ];
    private const DURATION_KEYS = ['y', 'm', 'w', 'd', 'h', 'i', 's'];
    // Twin: amount_words.cpp's kFewPlacesBound: 2^53, 2^49, 2^46, 2^43, 2^39.
    private const FEW_PLACES_BOUND = [9007199254740992.0, 562949953421312.0, 70368744177664.0, 8796093022208.0, 549755813888.0];
    private const GENDERS = ['masculine' => self::MASCULINE, 'feminine' => self::FEMININE, 'neuter' => self::NEUTER];
    // The million word's multiplier by group index: joined to it for 10^9 and
    // 10^12, a word of its own from 10^15 on.
    private const MULTIPLIERS = [3 => '', 'δισ', 'τρισ', 'τετράκις ', 'πεντάκις ', 'εξάκις ', 'επτάκις ', 'οκτάκις ',
        'εννεάκις ', 'δεκάκις ', 'ενδεκάκις ', 'δωδεκάκις '];
    // Greek capitals: without accents in upper-case text; with their accent for
    // the first letter of sentence case. Twin: UpperOf() and CapitalOf() in
    // the verbaSum extension's greek_words.h.
    private const UPPER = ['ά' => 'Α', 'έ' => 'Ε', 'ή' => 'Η', 'ί' => 'Ι', 'ό' => 'Ο', 'ύ' => 'Υ', 'ώ' => 'Ω', 'ς' => 'Σ', 'ΐ' => 'Ϊ',
        'α' => 'Α', 'β' => 'Β', 'γ' => 'Γ', 'δ' => 'Δ', 'ε' => 'Ε', 'ζ' => 'Ζ', 'η' => 'Η', 'θ' => 'Θ', 'ι' => 'Ι',
        'κ' => 'Κ', 'λ' => 'Λ', 'μ' => 'Μ', 'ν' => 'Ν', 'ξ' => 'Ξ', 'ο' => 'Ο', 'π' => 'Π', 'ρ' => 'Ρ', 'σ' => 'Σ',
        'τ' => 'Τ', 'υ' => 'Υ', 'φ' => 'Φ', 'χ' => 'Χ', 'ψ' => 'Ψ', 'ω' => 'Ω'];
    // Twin: greek_words.h's kMonths, kWeekdays and DateWords: verbaDate()'s words.
    private const MONTHS = ['Ιανουαρίου', 'Φεβρουαρίου', 'Μαρτίου', 'Απριλίου', 'Μαΐου', 'Ιουνίου', 'Ιουλίου', 'Αυγούστου',
        'Σεπτεμβρίου', 'Οκτωβρίου', 'Νοεμβρίου', 'Δεκεμβρίου'];
    private const WEEKDAYS = ['Δευτέρα', 'Τρίτη', 'Τετάρτη', 'Πέμπτη', 'Παρασκευή', 'Σάββατο', 'Κυριακή'];
    private const DATE = ['ofTheYear' => ' του έτους ', 'ofTheMonth' => ' του μηνός', 'day' => ', ημέρα '];
    private const CAPITAL_ACCENTED = ['ά' => 'Ά', 'έ' => 'Έ', 'ή' => 'Ή', 'ί' => 'Ί', 'ό' => 'Ό', 'ύ' => 'Ύ', 'ώ' => 'Ώ'];

    /** @var array<string, Words> the vocabularies made so far */
    private static array $vocabularies = [];
    /** @var array<int, array<string, string>> the capitals of sentence case, by encoding (1: Windows-1253) */
    private static array $capitals = [];
    /**
     * verbaNumber()'s and verbaOrdinal()'s options checked so far, with their
     * words, by gender, case, letters and encoding: nested, because one key made
     * of the four costs its concatenation at every call, about twice a nested
     * look-up (docs/benchmarks.md in the modules' repository).
     *
     * @var array<string, array<string, array<string, array<string, array{Words, 0|1|2, bool, string}>>>>
     */
    private static array $numberForms = [];
    /** @var array<string, array<string, array<string, array<string, array{array<string, list<string>>, 0|1|2, bool}>>>> */
    private static array $ordinalForms = [];
    /** @var array<string, array<string, array<string, array<string, array<string, array{Words, string, 0|1|2, bool, string}>>>>> */
    private static array $decimalForms = [];

    public static function verbaSum_UTF8_el(float $amount, bool $showZero, bool $showCurrency): string
    {
        return self::legacy($amount, $showZero, $showCurrency, false);
    }

    public static function verbaSum_ANSI_el(float $amount, bool $showZero, bool $showCurrency): string
    {
        return self::legacy($amount, $showZero, $showCurrency, true);
    }

    /** verbaSum_UTF8_el or, with `$cp1253`, verbaSum_ANSI_el: the legacy form from the module's float arithmetic. */
    private static function legacy(float $amount, bool $showZero, bool $showCurrency, bool $cp1253): string
    {
        $words = self::$vocabularies[$cp1253 ? 'legacy1253' : 'legacy'] ??= self::vocabulary(self::NOMINATIVE, true, true, $cp1253);
        if (!is_finite($amount)) return $cp1253 ? Cp1253::fromUtf8(self::BAD_NUMBER) : self::BAD_NUMBER;
        $negative = !($amount >= 0);  // -0.0 is not negative
        if ($negative) $amount = -$amount;

        // Each product is rounded to a double before the whole euros are taken
        // away: 1.005 has no cent left, 2.675 has 68.
        $cents = 0;
        if (floor($amount) != $amount) {
            $fraction = $amount * 100.0 - floor($amount) * 100.0;
            $cents = (int)($fraction >= 0 ? floor($fraction + 0.5) : ceil($fraction - 0.5));
            if ($cents >= 100) {  // 0.995 rounds up into a whole euro
                $amount = $amount + 1;
                $cents -= 100;
            }
            $amount = floor($amount);
        }
        // The groups of the whole part, lowest first, as [value, group index];
        // the euro group always, other zero groups left out. From 10^17 on they
        // are peeled off at the precision of a double.
        $groups = [];
        $index = 0;
        while ($amount >= 1e17) {
            $shifted = $amount * 0.001;
            $whole = floor($shifted);
            $value = (int)(($shifted - $whole) * 1000.0);
            $amount = $whole;
            if (++$index === 1 || $value !== 0) $groups[] = [$value, $index];
        }
        for ($whole = (int)$amount; $whole > 0; $whole = intdiv($whole, 1000)) {
            $value = $whole % 1000;
            if (++$index === 1 || $value !== 0) $groups[] = [$value, $index];
        }
        if ($index > self::MAX_GROUP) return $cp1253 ? Cp1253::fromUtf8(self::BAD_NUMBER) : self::BAD_NUMBER;
        return self::compose($words, $negative, $groups, $cents, $showZero, $showCurrency);
    }

    /** verbaSum(): the amount exactly, in the form asked for. */
    public static function verbaSum(int|float|string $amount, string $case, string $letters, bool $showZero,
        bool $showCurrency, string $encoding, bool|string $figure = false, string $cents = 'words'): string
    {
        if (is_int($amount)) {
            $negative = $amount < 0;
            $digits = $negative ? substr((string)$amount, 1) : (string)$amount;
            $centsValue = 0;
            $groups = $amount === 0 ? [] : self::groupsOf($digits);
        } else {
            if (is_float($amount)) {
                if (!is_finite($amount)) throw new \ValueError('verbaSum(): Argument #1 ($amount) must be a finite number');
                // The common amount, whole cents below 2^46 whose decimal reads
                // back as the float: that decimal is its shortest one, no text
                // needed. Twin: the module's kWholeCentsBound (amount_words.h),
                // the same bound for the reason given there.
                $magnitude = abs($amount);
                $whole = floor($magnitude * 100.0 + 0.5);
                if ($magnitude < 70368744177664.0 && $whole / 100.0 === $magnitude) {
                    $whole = (int)$whole;
                    $negative = $amount < 0;
                    $centsValue = $whole % 100;
                    $groups = $whole < 100 ? [] : self::groupsOf((string)intdiv($whole, 100));
                } else {
                    [$negative, $groups, $centsValue] = self::exact(self::shortestDecimal($amount));
                }
            } else {
                [$negative, $groups, $centsValue] = self::exact($amount);
            }
        }
        // The accusative of an amount is its nominative. Twin: kAmountCases in verbasum.cpp.
        $genitive = match ($case) {
            'nominative', 'accusative' => false,
            'genitive' => true,
            default => throw new \ValueError('verbaSum(): Argument #2 ($case) must be "nominative", "genitive" or "accusative"'),
        };
        $upper = self::upper('verbaSum', 3, $letters);
        $cp1253 = self::cp1253('verbaSum', 6, $encoding);
        $form = match ($cents) {
            'words', 'figure', 'fraction' => $cents,
            default => throw new \ValueError('verbaSum(): Argument #8 ($cents) must be "words", "figure" or "fraction"'),
        };
        if ($figure !== false && $figure !== true && $figure !== 'after' && $figure !== 'before') {
            throw new \ValueError('verbaSum(): Argument #7 ($figure) must be true, false, "after" or "before"');
        }
        $words = self::words($genitive ? 'genitive' : 'nominative', $upper, $cp1253);
        $raw = $form === 'words' ? self::compose($words, $negative, $groups, $centsValue, $showZero, $showCurrency)
            : self::cheque($words, $negative, $groups, $centsValue, $showCurrency, $form);
        $text = self::finished($raw, $letters, $cp1253);
        if ($figure === false) return $text;
        if ($figure === 'before' && $centsValue === 0 && strlen($raw) > strlen($words['euro']) && str_ends_with($raw, $words['euro'])) {
            // A whole amount's euros between its words and its currency, no
            // cents, no sign. Twin: CurrencyWordAt() in the verbaSum
            // extension's amount_words.cpp (letters change no lengths).
            $at = strlen($text) - strlen($words['euro']);
            return substr($text, 0, $at) . ' (' . ($negative && $groups !== [] ? '-' : '') . self::groupedDigits($groups) . ')'
                . substr($text, $at);
        }
        $sign = $negative && ($groups !== [] || $centsValue > 0) ? '-' : '';
        // No words (a zero amount without its zero): the figure alone.
        return ($text === '' ? '' : "$text ") . "($sign" . self::groupedDigits($groups) . ',' . sprintf('%02d', $centsValue) . ' ' . ($cp1253 ? "\x80" : '€') . ')';
    }

    /**
     * An amount with its cents in figures, as cheques write it: as digits
     * ("ΚΑΙ 50 ΛΕΠΤΑ", none when none) or as hundredths ("ΚΑΙ 05/100", always),
     * the euros always, zero below one. Twin: PutChequeAmount() in the verbaSum
     * extension's amount_words.cpp.
     *
     * @param Words $w
     * @param Groups $groups
     */
    private static function cheque(array $w, bool $negative, array $groups, int $cents, bool $showCurrency, string $form): string
    {
        $text = $negative && ($groups !== [] || $cents > 0) ? $w['minus'] : '';
        if ($groups === []) {
            $text .= $w['zero'] . ($showCurrency ? $w['euro'] : '');
        } else {
            for ($i = count($groups) - 1; $i >= 0; $i--) $text .= self::group($w, $groups[$i][0], $groups[$i][1], $showCurrency);
        }
        if ($form === 'fraction' || $cents > 0) {
            $text .= $w['conjunction'] . ' ' . ($form === 'fraction' ? sprintf('%02d/100', $cents) : $cents);
            if ($form === 'figure' && $showCurrency) $text .= $cents === 1 ? $w['oneCent'] : $w['cents'];
        }
        return $text;
    }

    /**
     * The digits of a whole number given as groups (as groupsOf() gives them),
     * a dot between thousands; "0" for none.
     *
     * @param Groups $groups
     */
    private static function groupedDigits(array $groups): string
    {
        if ($groups === []) return '0';
        $byIndex = [];
        foreach ($groups as [$value, $index]) $byIndex[$index] = $value;
        $top = max(array_keys($byIndex));
        $text = (string)$byIndex[$top];
        for ($index = $top - 1; $index >= 1; $index--) $text .= '.' . str_pad((string)($byIndex[$index] ?? 0), 3, '0', STR_PAD_LEFT);
        return $text;
    }

    /** Digits with a dot between thousands. */
    private static function dotted(string $digits): string
    {
        if (strlen($digits) <= 3) return $digits === '' ? '0' : $digits;
        return ltrim(strrev(chunk_split(strrev($digits), 3, '.')), '.');
    }

    /** verbaNumber(): a whole number in the gender and case it agrees with. */
    public static function verbaNumber(int|string $number, string $gender, string $case, string $letters, string $encoding,
        bool $figure = false): string
    {
        if (!$figure && is_int($number) && $number > 0 && $number < 1000) {
            // The common number, one group: no groups to gather.
            [$w, $own, $cp1253] = self::$numberForms[$gender][$case][$letters][$encoding]
                ??= self::numberForm($gender, $case, $letters, $encoding);
            $text = self::group($w, $number, 1, false, $own);
            return $letters === 'sentence' || $letters === 'title' ? self::finished($text, $letters, $cp1253) : substr($text, 1);
        }
        if (is_int($number) && $number !== PHP_INT_MIN) {
            $negative = $number < 0;
            $rest = $negative ? -$number : $number;
            $groups = [];
            for ($index = 1; $rest > 0; $index++) {
                $value = $rest % 1000;
                if ($index === 1 || $value !== 0) $groups[] = [$value, $index];
                $rest = intdiv($rest, 1000);
            }
        } else {
            [$negative, $groups] = self::whole('verbaNumber', $number);
        }
        if ($groups !== [] && $groups[count($groups) - 1][1] > self::MAX_GROUP) {
            throw new \ValueError('verbaNumber(): Argument #1 ($number) must be less than 10^42 in magnitude');
        }
        // The options' words, checked once per set of options.
        [$w, $own, $cp1253, $zero] = self::$numberForms[$gender][$case][$letters][$encoding]
            ??= self::numberForm($gender, $case, $letters, $encoding);
        // Zero is the nominative's "μηδέν" in every case ("του μηδέν"), never with the minus word.
        $text = self::finished($groups === [] ? $zero : ($negative ? $w['minus'] : '') . self::groupWords($w, $groups, $own),
            $letters, $cp1253);
        if (!$figure) return $text;
        return "$text (" . ($negative && $groups !== [] ? '-' : '') . self::groupedDigits($groups) . ')';
    }

    /**
     * verbaDecimal() and, with `$percent`, verbaPercent() (in the neuter, then
     * "τοις εκατό"): the whole part a cardinal, then "κόμμα" and the digits
     * after the point as written (a float's shortest decimal in fixed
     * notation), the number checked before the options, as the module does.
     */
    public static function verbaDecimal(int|float|string $number, string $gender, string $case, string $letters,
        string $encoding, bool $figure = false, bool $half = false): string
    {
        return self::decimal('verbaDecimal', $number, $gender, $case, $letters, $encoding, '', $figure, $half);
    }

    public static function verbaPercent(int|float|string $number, string $case, string $letters, string $encoding,
        bool $figure = false, bool $half = false, bool $perMille = false): string
    {
        // A percentage has no gender: the words are the neuter's, the options
        // one place earlier (decimalForm() on a null gender).
        return self::decimal('verbaPercent', $number, null, $case, $letters, $encoding, $perMille ? 'perMille' : 'percent',
            $figure, $half);
    }

    /** @param ''|'percent'|'perMille' $unit */
    private static function decimal(string $function, int|float|string $number, ?string $gender, string $case,
        string $letters, string $encoding, string $unit, bool $figure = false, bool $half = false): string
    {
        if (is_int($number)) {
            [$negative, $whole, $fraction] = [$number < 0, ltrim((string)$number, '-0'), ''];
        } elseif (is_float($number)) {
            if (!is_finite($number)) throw new \ValueError("$function(): Argument #1 (\$number) must be a finite number");
            [$negative, $whole, $fraction] = self::fixedDecimal($number);
        } elseif (($digits = strspn($number, '0123456789')) === strlen($number) && $digits > 0) {
            // Digits alone, or digits, a point and digits, as documents mostly
            // give them: read without a pattern (a fifth of the call).
            [$negative, $whole, $fraction] = [false, ltrim($number, '0'), ''];
        } elseif ($digits > 0 && $number[$digits] === '.' && strspn($number, '0123456789', $digits + 1) === strlen($number) - $digits - 1) {
            [$negative, $whole, $fraction] = [false, ltrim(substr($number, 0, $digits), '0'), substr($number, $digits + 1)];
        } else {
            $parts = self::numeral($number, false);
            if ($parts === null) throw new \ValueError("$function(): Argument #1 (\$number) must be a decimal number without exponent");
            [$negative, $whole, $fraction] = [$parts[0] === '-', ltrim($parts[1], '0'), $parts[2] ?? ''];
        }
        if (strlen($whole) > 42 || strlen($fraction) > 42) {
            throw new \ValueError("$function(): Argument #1 (\$number) must have at most 42 digits before the point and 42 after it");
        }
        // The options' words, checked once per set of options and function
        // (verbaPercent()'s are verbaDecimal()'s neuter, but its options are
        // checked otherwise: an empty gender must not find them).
        [$w, $zeroDigit, $own, $cp1253, $halfWord] = self::$decimalForms[$function][$gender ?? ''][$case][$letters][$encoding]
            ??= self::decimalForm($function, $gender, $case, $letters, $encoding);
        $rest = ltrim($fraction, '0');
        if ($half && $fraction !== '' && $fraction[0] === '5' && trim(substr($fraction, 1), '0') === '') {
            // One half: "δύο και μισό", the half alone below one.
            $text = ($whole === '' ? '' : self::cardinal($w, $whole, $own) . $w['conjunction']) . $halfWord;
        } else {
            // Zero is the nominative's, as a whole part and as each zero digit
            // the fraction starts with ("του μηδέν κόμμα ένα").
            $text = $whole === '' ? $zeroDigit : self::cardinal($w, $whole, $own);
            if ($fraction !== '') {
                $text .= $w['point'] . str_repeat($zeroDigit, strlen($fraction) - strlen($rest));
                if ($rest !== '') $text .= self::cardinal($w, $rest, self::NEUTER);
            }
        }
        if ($negative && ($whole !== '' || $rest !== '')) $text = $w['minus'] . $text;
        if ($unit !== '') $text .= $w[$unit];
        $text = $letters === 'sentence' || $letters === 'title' ? self::finished($text, $letters, $cp1253) : substr($text, 1);
        if (!$figure) return $text;
        // Twin: DecimalFigure() in the verbaSum extension's amount_words.cpp.
        return "$text (" . ($negative && ($whole !== '' || $rest !== '') ? '-' : '') . self::dotted($whole)
            . ($fraction !== '' ? ",$fraction" : '') . match ($unit) { '' => '', 'percent' => '%', 'perMille' => $cp1253 ? "\x89" : '‰' } . ')';
    }

    /**
     * verbaDecimal()'s or verbaPercent()'s words, the zero of a fraction's
     * digit, the gender, the encoding and the half word of a set of options;
     * without a gender (verbaPercent()'s) the neuter, the options one place
     * earlier.
     *
     * @return array{Words, string, 0|1|2, bool, string}
     */
    private static function decimalForm(string $function, ?string $gender, string $case, string $letters, string $encoding): array
    {
        if ($gender === null) {
            $own = self::NEUTER;
            $case = self::grammaticalCase($function, 2, $case);
            $upper = self::upper($function, 3, $letters);
            $cp1253 = self::cp1253($function, 4, $encoding);
        } else {
            [$own, $case, $upper, $cp1253] = self::options($function, $gender, $case, $letters, $encoding);
        }
        $half = ' ' . self::HALVES[$own][$case];
        if ($upper) $half = strtr($half, self::UPPER);
        return [self::words($case, $upper, $cp1253), self::words('nominative', $upper, $cp1253)['zero'], $own, $cp1253,
            $cp1253 ? Cp1253::fromUtf8($half) : $half];
    }

    /**
     * A float's shortest decimal in fixed notation, as [negative, digits before
     * the point without leading zeros, digits after it]; a whole float has none
     * after it. Twin: the module's DecimalOfDouble(), with the same shortcut for
     * a float of few places below the same bounds (kFewPlacesBound, for the
     * reason given there).
     *
     * @return array{bool, string, string}
     */
    private static function fixedDecimal(float $number): array
    {
        $magnitude = abs($number);
        for ($places = 0, $power = 1.0; $places <= 4 && $magnitude < self::FEW_PLACES_BOUND[$places]; $places++, $power *= 10.0) {
            $scaled = floor($magnitude * $power + 0.5);
            if ($scaled / $power !== $magnitude) continue;
            $digits = (string)(int)$scaled;
            if ($places === 0) return [$number < 0, ltrim($digits, '0'), ''];
            $digits = str_pad($digits, $places + 1, '0', STR_PAD_LEFT);
            return [$number < 0, ltrim(substr($digits, 0, -$places), '0'), substr($digits, -$places)];
        }
        [$mantissa, $exponent] = explode('e', self::shortestDecimal($number));
        $digits = rtrim(str_replace(['-', '.'], '', $mantissa), '0');
        if ($digits === '') return [$number < 0, '', ''];
        // The value is d1.d2d3... times 10^exponent.
        $before = (int)$exponent + 1;
        if ($before <= 0) return [$number < 0, '', str_repeat('0', -$before) . $digits];
        return [$number < 0, str_pad(substr($digits, 0, $before), $before, '0'), substr($digits, $before)];
    }

    /**
     * A case of the cardinals, ordinals and decimals; a ValueError naming the
     * parameter for none of its values.
     *
     * @return 'nominative'|'genitive'|'accusative'
     */
    private static function grammaticalCase(string $function, int $argument, string $case): string
    {
        return match ($case) {
            'nominative', 'genitive', 'accusative' => $case,
            default => throw new \ValueError("$function(): Argument #$argument (\$case) must be \"nominative\", \"genitive\" or \"accusative\""),
        };
    }

    /**
     * A whole number's groups (as groupsOf() gives them, at least one) from the
     * highest, its own group in its gender.
     *
     * @param Words $w
     * @param Groups $groups
     * @param 0|1|2 $own
     */
    private static function groupWords(array $w, array $groups, int $own): string
    {
        $text = '';
        for ($i = count($groups) - 1; $i >= 0; $i--) $text .= self::group($w, $groups[$i][0], $groups[$i][1], false, $own);
        return $text;
    }

    /**
     * The cardinal of digits without leading zeros, at least one, in its gender.
     *
     * @param Words $w
     * @param 0|1|2 $own
     */
    private static function cardinal(array $w, string $digits, int $own): string
    {
        if (strlen($digits) > 6) return self::groupWords($w, self::groupsOf($digits), $own);
        // Below a million, the units group's words at once and the thousands'
        // through group(): no groups gathered, a call or two fewer (together
        // a third of verbaDecimal()'s time for the bench's decimals).
        $value = (int)$digits;
        $units = $value % 1000;
        $last = $units % 100;
        $text = ($units >= 100 ? $w['hundreds'][$own][intdiv($units, 100)][$last === 0 ? 0 : 1] : '') . $w['rests'][$own][$last];
        return $value < 1000 ? $text : self::group($w, intdiv($value, 1000), 2, false, $own) . $text;
    }

    /** verbaOrdinal(): every part an ordinal, declined in the gender and case asked; or in digits with its ending. */
    public static function verbaOrdinal(int|string $number, string $gender, string $case, string $letters, string $encoding,
        bool $digits = false, bool $figure = false): string
    {
        if (is_int($number)) {
            $value = $number;
        } else {
            [$negative, $groups] = self::whole('verbaOrdinal', $number);
            $value = 0;
            foreach ($groups as [$group, $index]) $value = $index > 2 ? 10000 : $value + ($index === 2 ? $group * 1000 : $group);
            if ($negative) $value = 0;
        }
        if ($value < 1 || $value > 9999) {
            throw new \ValueError('verbaOrdinal(): Argument #1 ($number) must be between 1 and 9999');
        }
        $inDigits = function () use ($value, $gender, $case, $letters, $encoding): string {
            // Twin: SpellOrdinalDigits() in the verbaSum extension's amount_words.cpp:
            // accented where the last word is a tens, hundreds or thousands
            // ordinal, stressed on its ending ("20ή", "30ής").
            [$own, $case, $upper, $cp1253] = self::options('verbaOrdinal', $gender, $case, $letters, $encoding);
            $ending = self::ORDINAL_ENDINGS[$value % 10 === 0 && $value % 100 !== 10 ? 1 : 0][$own][$case];
            if ($upper) $ending = strtr($ending, self::UPPER);
            return $value . ($cp1253 ? Cp1253::fromUtf8($ending) : $ending);
        };
        if ($digits) {
            $text = $inDigits();
        } else {
            [$w, , $cp1253] = self::$ordinalForms[$gender][$case][$letters][$encoding]
                ??= self::ordinalForm($gender, $case, $letters, $encoding);
            $rest = $value % 100;
            $text = $w['thousands'][intdiv($value, 1000)] . $w['hundreds'][intdiv($value % 1000, 100)]
                . ($rest < 13 ? $w['units'][$rest] : $w['tens'][intdiv($rest, 10)] . $w['units'][$rest < 20 ? $rest - 10 : $rest % 10]);
            $text = $letters === 'sentence' || $letters === 'title' ? self::finished($text, $letters, $cp1253) : substr($text, 1);
        }
        return $figure && !$digits ? "$text (" . $inDigits() . ')' : $text;  // a number already in digits gets no figure
    }

    /**
     * verbaDuration(): each part of a span that is not zero, a cardinal of its
     * noun's gender and the case, its figure after it, joined by ", " and a
     * last " και ". Twin: SpellDuration() in the verbaSum extension's
     * date_words.cpp, the parts read as its TakeDurationArray() and
     * TakeDurationInterval() read them.
     *
     * @param array<mixed>|\DateInterval $span
     */
    public static function verbaDuration(array|\DateInterval $span, string $case, bool $figure, string $letters, string $encoding): string
    {
        $parts = array_fill(0, 7, 0);
        if (is_array($span)) {
            foreach ($span as $key => $value) {
                if ($key === 'days') continue;
                $part = is_string($key) ? array_search($key, self::DURATION_KEYS, true) : false;
                if ($part === false) {
                    // Shown as the module's message shows it: up to a NUL byte.
                    $shown = is_int($key) ? (string)$key : '"' . explode("\0", $key, 2)[0] . '"';
                    throw new \ValueError("verbaDuration(): Argument #1 (\$span) key $shown must be y, m, w, d, h, i or s");
                }
                if (!is_int($value)) {
                    throw new \TypeError("verbaDuration(): Argument #1 (\$span) key \"$key\" must be of type int, " . CalSpan::valueName($value) . ' given');
                }
                if ($value < 0) throw new \ValueError("verbaDuration(): Argument #1 (\$span) key \"$key\" must not be negative");
                $parts[$part] = $value;
            }
        } else {
            $fields = get_object_vars($span);
            if (($fields['from_string'] ?? false) === true) {
                throw new \ValueError('verbaDuration(): Argument #1 ($span) must not be a DateInterval made from a date string');
            }
            if (!isset($fields['y'])) throw new \ValueError('verbaDuration(): Argument #1 ($span) must be an initialized DateInterval');
            if ($span->invert) throw new \ValueError('verbaDuration(): Argument #1 ($span) must not be an inverted (negative) DateInterval');
            foreach (['y' => [0, $span->y], 'm' => [1, $span->m], 'd' => [3, $span->d], 'h' => [4, $span->h], 'i' => [5, $span->i],
                      's' => [6, $span->s]] as $key => [$part, $value]) {
                if ($value < 0) throw new \ValueError("verbaDuration(): Argument #1 (\$span) must not have a negative $key");
                $parts[$part] = $value;
            }
        }
        $case = self::grammaticalCase('verbaDuration', 2, $case);
        $upper = self::upper('verbaDuration', 4, $letters);
        $cp1253 = self::cp1253('verbaDuration', 5, $encoding);
        $shown = array_keys(array_filter($parts)) ?: [3];  // none at all: "μηδέν ημέρες"
        $text = '';
        foreach ($shown as $i => $p) {
            if ($i > 0) $text .= $i === count($shown) - 1 ? ($upper ? ' ΚΑΙ ' : ' και ') : ', ';
            [$nouns, $gender] = self::DURATION[$p];
            $noun = $nouns[$parts[$p] === 1 ? 0 : 1][$case];
            $text .= self::verbaNumber($parts[$p], $gender, $case, $upper ? 'upper' : 'lower', 'UTF-8', $figure) . ' '
                . ($upper ? strtr($noun, self::UPPER) : $noun);
        }
        $text = self::lettersOf($text, $letters, false);
        return $cp1253 ? Cp1253::fromUtf8($text) : $text;
    }

    /**
     * A whole number given as a string or PHP_INT_MIN as [negative, groups] (as
     * groupsOf() gives them; none for zero); a ValueError for anything but
     * digits with an optional sign and the whitespace PHP allows around a
     * numeric string.
     *
     * @return array{bool, Groups}
     */
    private static function whole(string $function, int|string $number): array
    {
        if (is_int($number)) return [$number < 0, self::groupsOf(ltrim((string)$number, '-'))];
        $parts = self::numeral($number, false);
        if ($parts === null || $parts[1] === '' || $parts[2] !== null) {
            throw new \ValueError("$function(): Argument #1 (\$number) must be a whole number");
        }
        $digits = ltrim($parts[1], '0');
        return [$parts[0] === '-', $digits === '' ? [] : self::groupsOf($digits)];
    }

    /**
     * verbaNumber()'s words, the gender (as the tables take it), the
     * encoding and the word of zero of a set of options.
     *
     * @return array{Words, 0|1|2, bool, string}
     */
    private static function numberForm(string $gender, string $case, string $letters, string $encoding): array
    {
        [$own, $case, $upper, $cp1253] = self::options('verbaNumber', $gender, $case, $letters, $encoding);
        return [self::words($case, $upper, $cp1253), $own, $cp1253, self::words('nominative', $upper, $cp1253)['zero']];
    }

    /**
     * verbaOrdinal()'s words, the gender and the encoding of a set of options.
     *
     * @return array{array<string, list<string>>, 0|1|2, bool}
     */
    private static function ordinalForm(string $gender, string $case, string $letters, string $encoding): array
    {
        [$own, $case, $upper, $cp1253] = self::options('verbaOrdinal', $gender, $case, $letters, $encoding);
        return [self::ordinalWords($own, $case, $upper, $cp1253), $own, $cp1253];
    }

    /**
     * The options of verbaNumber() and verbaOrdinal() as [gender, case, upper
     * case, Windows-1253], each a ValueError naming its parameter when it is
     * none of its values.
     *
     * @return array{0|1|2, 'nominative'|'genitive'|'accusative', bool, bool}
     */
    private static function options(string $function, string $gender, string $case, string $letters, string $encoding): array
    {
        $own = self::GENDERS[$gender]
            ?? throw new \ValueError("$function(): Argument #2 (\$gender) must be \"masculine\", \"feminine\" or \"neuter\"");
        return [$own, self::grammaticalCase($function, 3, $case), self::upper($function, 4, $letters),
            self::cp1253($function, 5, $encoding)];
    }

    /** Whether the letters asked for are capitals; a ValueError naming the parameter for none of its values. */
    private static function upper(string $function, int $argument, string $letters): bool
    {
        return match ($letters) {
            'upper' => true,
            'lower', 'sentence', 'title' => false,
            default => throw new \ValueError("$function(): Argument #$argument (\$letters) must be \"upper\", \"lower\", \"sentence\" or \"title\""),
        };
    }

    /** Whether the encoding asked for is Windows-1253; a ValueError naming the parameter for none of its names. */
    private static function cp1253(string $function, int $argument, string $encoding): bool
    {
        return match (strtolower($encoding)) {
            'utf-8' => false,
            'windows-1253', 'cp1253' => true,
            default => throw new \ValueError("$function(): Argument #$argument (\$encoding) must be \"UTF-8\" or \"Windows-1253\""),
        };
    }

    /**
     * A case's words in one letter case and encoding, made once per process.
     *
     * @param 'nominative'|'genitive'|'accusative' $case
     * @return Words
     */
    private static function words(string $case, bool $upper, bool $cp1253): array
    {
        return self::$vocabularies[$case . ($upper ? 'u' : 'l') . ($cp1253 ? '1253' : '')] ??= self::vocabulary(
            match ($case) { 'nominative' => self::NOMINATIVE, 'genitive' => self::GENITIVE, 'accusative' => self::ACCUSATIVE },
            $upper, false, $cp1253);
    }

    /** A text as the composers write it (every word with a space before it), in the letters asked for. */
    private static function finished(string $text, string $letters, bool $cp1253): string
    {
        return self::lettersOf(substr($text, 1), $letters, $cp1253);
    }

    /**
     * Sentence or title case on a lower-case text; other letters leave it as
     * it is. Twin: ApplyLetters() in the verbaSum extension's amount_words.cpp.
     */
    private static function lettersOf(string $text, string $letters, bool $cp1253): string
    {
        if ($text === '' || ($letters !== 'sentence' && $letters !== 'title')) return $text;
        $capitals = self::$capitals[(int)$cp1253] ??= self::capitals($cp1253);
        $width = $cp1253 ? 1 : 2;
        $capital = static fn(string $word): string => isset($capitals[substr($word, 0, $width)])
            ? $capitals[substr($word, 0, $width)] . substr($word, $width) : $word;
        if ($letters === 'sentence') return $capital($text);
        $lower = $cp1253 ? array_map([Cp1253::class, 'fromUtf8'], self::TITLE_LOWER) : self::TITLE_LOWER;
        return implode(' ', array_map(static fn(string $word): string => in_array($word, $lower, true) ? $word : $capital($word),
            explode(' ', $text)));
    }

    /**
     * The ordinals in one gender, case, letter case and encoding: each word
     * from its masculine nominative, its stem (but the last two letters, "ος"
     * or "ός") and the ending of the gender and case, accented where "ός" was.
     *
     * @param 0|1|2 $gender
     * @param 'nominative'|'genitive'|'accusative' $case
     * @return array<string, list<string>>
     */
    private static function ordinalWords(int $gender, string $case, bool $upper, bool $cp1253): array
    {
        $w = [];
        foreach (self::ORDINALS as $table => $words) {
            $w[$table] = array_map(static function (string $word) use ($gender, $case, $upper, $cp1253): string {
                if ($word === '') return '';
                $accented = substr($word, -4, 2) === 'ό';
                $word = ' ' . substr($word, 0, -4) . self::ORDINAL_ENDINGS[$accented ? 1 : 0][$gender][$case];
                if ($upper) $word = strtr($word, self::UPPER);
                return $cp1253 ? Cp1253::fromUtf8($word) : $word;
            }, $words);
        }
        return $w;
    }

    /**
     * A decimal numeral exactly, rounded half away from zero to the cent, as
     * [negative, groups (lowest first, [value, group index]), cents].
     *
     * @return array{bool, Groups, int}
     */
    private static function exact(string $amount): array
    {
        $parts = self::numeral($amount, true);
        if ($parts === null) throw new \ValueError('verbaSum(): Argument #1 ($amount) must be a decimal number');
        [$sign, $before, $after, $power] = $parts;
        $all = $before . $after;
        $digits = ltrim($all, '0');
        if ($digits === '') return [false, [], 0];
        // The value is 0.<digits> times 10^point.
        $exponent = ltrim($power ?? '', '+-');
        $exponent = strlen(ltrim($exponent, '0')) > 12 ? 10 ** 12 : (int)$exponent;
        $point = strlen($before) - (strlen($all) - strlen($digits)) + (($power[0] ?? '') === '-' ? -$exponent : $exponent);
        // The cents as a whole number: the first `places` digits, the next one
        // deciding the rounding; cents below 10^44 are euros below 10^42.
        $places = $point + 2;
        if ($places > 44) throw new \ValueError('verbaSum(): Argument #1 ($amount) must be less than 10^42 in magnitude');
        if ($places < 0) return [false, [], 0];
        $whole = substr(str_pad($digits, $places, '0'), 0, $places);
        if (($digits[$places] ?? '0') >= '5') {  // half away from zero
            $i = $places - 1;
            while ($i >= 0 && $whole[$i] === '9') $i--;
            $whole = $i < 0 ? '1' . str_repeat('0', $places) : substr($whole, 0, $i) . chr(ord($whole[$i]) + 1) . str_repeat('0', $places - $i - 1);
            if (strlen($whole) > 44) throw new \ValueError('verbaSum(): Argument #1 ($amount) must be less than 10^42 in magnitude');
        }
        $whole = ltrim($whole, '0');
        $euros = strlen($whole) > 2 ? substr($whole, 0, -2) : '';
        return [$sign === '-', $euros === '' ? [] : self::groupsOf($euros), (int)substr($whole, -2)];
    }

    /**
     * A numeral's parts, read without a pattern (in time linear in its length,
     * with no backtracking limit to run into): [sign, the digits before the
     * point, those after it (null without a point), the exponent with its
     * sign (null without one)]; null for anything but optional whitespace (the
     * space, or a control from tab to carriage return, as the modules take
     * it), an optional sign, digits with an optional point and digits (on one
     * side at least), where `$exponent` allows an exponent, and optional
     * whitespace.
     *
     * @return array{string, string, ?string, ?string}|null
     */
    private static function numeral(string $text, bool $exponent): ?array
    {
        $s = trim($text, " \t\n\r\x0B\f");
        $length = strlen($s);
        $sign = $length > 0 && ($s[0] === '+' || $s[0] === '-') ? $s[0] : '';
        $at = strlen($sign);
        $n = strspn($s, '0123456789', $at);
        $whole = substr($s, $at, $n);
        $at += $n;
        $fraction = null;
        if ($at < $length && $s[$at] === '.') {
            $n = strspn($s, '0123456789', $at + 1);
            $fraction = substr($s, $at + 1, $n);
            $at += 1 + $n;
        }
        if ($whole === '' && ($fraction ?? '') === '') return null;
        $power = null;
        if ($exponent && $at < $length && ($s[$at] === 'e' || $s[$at] === 'E')) {
            $powerSign = $at + 1 < $length && ($s[$at + 1] === '+' || $s[$at + 1] === '-') ? $s[$at + 1] : '';
            $at += 1 + strlen($powerSign);
            $n = strspn($s, '0123456789', $at);
            if ($n === 0) return null;
            $power = $powerSign . substr($s, $at, $n);
            $at += $n;
        }
        return $at === $length ? [$sign, $whole, $fraction, $power] : null;
    }

    /**
     * The groups of whole euros given as digits without leading zeros: lowest first, the euro group always.
     *
     * @return Groups
     */
    private static function groupsOf(string $digits): array
    {
        $groups = [];
        $index = 0;
        for ($end = strlen($digits); $end > 0; $end -= 3) {
            $value = (int)substr($digits, max(0, $end - 3), min(3, $end));
            if (++$index === 1 || $value !== 0) $groups[] = [$value, $index];
        }
        return $groups;
    }

    /**
     * The shortest decimal that reads back as the float, as PHP prints it with
     * serialize_precision -1, without reading or changing a setting (a host may
     * disable ini_set()): a double has one 15-digit decimal at most, and the
     * nearest 16-digit one where any reads back, so the first of the 15-, 16-
     * and 17-digit forms that reads back is the shortest, padded with zeros. (A
     * subnormal may come out longer, the same amount far below a cent.)
     */
    private static function shortestDecimal(float $amount): string
    {
        $text = sprintf('%.14e', $amount);
        if ((float)$text === $amount) return $text;
        $text = sprintf('%.15e', $amount);
        return (float)$text === $amount ? $text : sprintf('%.16e', $amount);
    }

    /**
     * The words of an amount in one vocabulary.
     *
     * @param Words $w
     * @param Groups $groups
     */
    private static function compose(array $w, bool $negative, array $groups, int $cents, bool $showZero, bool $showCurrency): string
    {
        if ($groups === [] && $cents === 0) {
            // Zero, or an amount that rounds to no cents: never with the minus word.
            if (!$showZero) return '';
            return $showCurrency ? $w['zero'] . $w['euro'] : $w['zero'];
        }
        $text = $negative ? $w['minus'] : '';
        for ($i = count($groups) - 1; $i >= 0; $i--) {
            $text .= self::group($w, $groups[$i][0], $groups[$i][1], $showCurrency);
        }
        if ($cents >= 1) {
            if ($groups !== []) $text .= $w['conjunction'];
            $text .= self::group($w, $cents, 0, $showCurrency);
        }
        return $text;
    }

    /**
     * One group of three digits with the word of its group, in its gender.
     *
     * @param Words $w
     */
    private static function group(array $w, int $value, int $groupIndex, bool $showCurrency, int $ownGender = self::NEUTER): string
    {
        // One thousand is "χίλια" alone, in the number's own gender; a thousands
        // group is feminine ("χιλιάδες"), a group of millions and up neuter, the
        // number's own group and the cents in its gender (neuter for money).
        if ($groupIndex === 2 && $value === 1) return $w['thousand'][$ownGender];
        $gender = $groupIndex === 2 ? self::FEMININE : ($groupIndex >= 3 ? self::NEUTER : $ownGender);
        $rest = $value % 100;
        $text = ($value >= 100 ? $w['hundreds'][$gender][intdiv($value, 100)][$rest === 0 ? 0 : 1] : '') . $w['rests'][$gender][$rest];
        return $text . match ($groupIndex) {
            0 => $showCurrency ? ($value === 1 ? $w['oneCent'] : $w['cents']) : '',
            1 => $showCurrency ? $w['euro'] : '',
            2 => $w['thousands'],
            default => $w['millions'][$groupIndex][$value > 1 ? 1 : 0],
        };
    }

    /**
     * A form's vocabulary from the lower-case words of its case. Legacy spacing
     * is the legacy functions' own: number words with a trailing space, the
     * currency words none, " ΚΑΙ " both, so that without the currency words
     * their spaces remain; otherwise every word has a space before it.
     *
     * @param CaseWords $case
     * @return Words
     */
    private static function vocabulary(array $case, bool $upper, bool $legacy, bool $cp1253): array
    {
        $make = static function (string $word, string $role = 'number') use ($upper, $legacy, $cp1253): string {
            if ($word === '') return '';
            if ($upper) $word = strtr($word, self::UPPER);
            $word = match (true) {
                !$legacy => " $word",
                $role === 'currency' => $word,
                $role === 'conjunction' => " $word ",
                default => "$word ",
            };
            return $cp1253 ? Cp1253::fromUtf8($word) : $word;
        };
        // By gender: the words of the last two digits of a group, and the
        // hundreds by digit and whether more digits follow ("εκατό", "εκατόν").
        $w = ['rests' => [], 'hundreds' => []];
        foreach ($case['genders'] as $gender => $words) {
            $units = $words['units'];
            for ($rest = 0; $rest < 100; $rest++) {
                $w['rests'][$gender][$rest] = $rest < 20 ? $make($units[$rest])
                    : $make($case['tens'][intdiv($rest, 10)]) . $make($units[$rest % 10]);
            }
            $hundreds = [['', ''], [$make($case['hundred']), $make($case['hundredPrefix'])]];
            for ($digit = 2; $digit < 10; $digit++) $hundreds[$digit] = array_fill(0, 2, $make($words['hundreds'][$digit]));
            $w['hundreds'][$gender] = $hundreds;
            $w['thousand'][$gender] = $make($words['thousand']);
        }
        foreach (['thousands', 'zero', 'minus'] as $word) $w[$word] = $make($case[$word]);
        foreach (['euro', 'oneCent', 'cents'] as $word) $w[$word] = $make($case[$word], 'currency');
        $w['conjunction'] = $make($case['conjunction'], 'conjunction');
        foreach (self::DECIMAL as $name => $word) $w[$name] = $make($word);
        foreach (self::MULTIPLIERS as $index => $multiplier) {
            $w['millions'][$index] = [$make($multiplier . $case['million'][0]), $make($multiplier . $case['million'][1])];
        }
        // Latin capitals, not Greek: callers of the legacy functions have always
        // received these ASCII bytes.
        if ($legacy) $w['minus'] = 'MEION ';
        return $w;
    }

    /**
     * The capital of each lower-case letter, accent kept: keys and values in one encoding.
     *
     * @return array<string, string>
     */
    private static function capitals(bool $cp1253): array
    {
        $capitals = self::CAPITAL_ACCENTED + self::UPPER;
        if (!$cp1253) return $capitals;
        $table = [];
        foreach ($capitals as $lower => $capital) $table[Cp1253::fromUtf8($lower)] = Cp1253::fromUtf8($capital);
        return $table;
    }

    /**
     * verbaDate(): the day, the month in the genitive, the year; then the
     * weekday. Twin: SpellDate() in the verbaSum extension's date_words.cpp,
     * the day's and the year's words those of verbaOrdinal() and verbaNumber().
     */
    public static function verbaDate(int|string|\DateTimeInterface $date, string $case, string $day, string $year,
        bool $figure, bool $weekday, string $letters, string $encoding, bool $ofTheMonth = false): string
    {
        [$y, $m, $d] = self::dateOf($date);
        $case = self::grammaticalCase('verbaDate', 2, $case);
        $dayForm = match ($day) {
            'ordinal', 'cardinal', 'digits', 'number' => $day,
            default => throw new \ValueError('verbaDate(): Argument #3 ($day) must be "ordinal", "cardinal", "digits" or "number"'),
        };
        $yearForm = match ($year) {
            'words', 'digits', 'none' => $year,
            default => throw new \ValueError('verbaDate(): Argument #4 ($year) must be "words", "digits" or "none"'),
        };
        $upper = self::upper('verbaDate', 7, $letters);
        $cp1253 = self::cp1253('verbaDate', 8, $encoding);
        // The words of the day and the year in lower or upper case; in sentence
        // case the day's first letter, the text's, is a capital.
        $words = $upper ? 'upper' : 'lower';
        $capital = fn(string $text): string => $upper ? strtr($text, self::UPPER) : $text;
        // The first of the month is an ordinal even where the others are cardinals.
        $ordinal = $dayForm !== 'cardinal' || $d === 1;
        if ($dayForm === 'number') {
            $text = (string)$d;  // digits already: no figure after them
        } elseif ($dayForm === 'digits') {
            $text = self::verbaOrdinal($d, 'feminine', $case, $words, 'UTF-8', true);
        } else {
            $dayLetters = $letters === 'sentence' ? 'sentence' : $words;
            $text = $ordinal ? self::verbaOrdinal($d, 'feminine', $case, $dayLetters, 'UTF-8')
                : self::verbaNumber($d, 'feminine', $case, $dayLetters, 'UTF-8');
            if ($figure) $text .= ' (' . ($ordinal ? self::verbaOrdinal($d, 'feminine', $case, $words, 'UTF-8', true) : $d) . ')';
        }
        if ($ofTheMonth) $text .= $capital(self::DATE['ofTheMonth']);
        $text .= ' ' . $capital(self::MONTHS[$m - 1]);
        if ($yearForm === 'words') {
            $text .= $capital(self::DATE['ofTheYear']) . self::verbaNumber($y, 'neuter', 'nominative', $words, 'UTF-8')
                . ($figure ? " ($y)" : '');
        } elseif ($yearForm === 'digits') {
            $text .= " $y";
        }
        if ($weekday) {
            $days = Calendar::daysFromCivil($y, $m, $d);
            $text .= $capital(self::DATE['day'] . self::WEEKDAYS[(($days + 3) % 7 + 7) % 7]);
        }
        if ($letters === 'title') $text = self::lettersOf($text, 'title', false);
        return $cp1253 ? Cp1253::fromUtf8($text) : $text;
    }

    /**
     * verbaDate()'s date as [year, month, day]: a DateTimeInterface's own date
     * (a subclass's format() is not asked), a timestamp's in PHP's default
     * zone as date() gives it, an ISO date YYYY-MM-DD exactly; a ValueError
     * for anything else and for a year outside 1 to 9999.
     *
     * @return array{int, int, int}
     */
    private static function dateOf(int|string|\DateTimeInterface $date): array
    {
        if ($date instanceof \DateTimeInterface) {
            try {
                $ymd = Calendar::ownDate($date) ?? [0, 1, 1];  // a year PHP cannot write is outside 1 to 9999
            } catch (\Error $e) {
                throw new \ValueError('verbaDate(): Argument #1 ($date) must be an initialized DateTimeInterface');
            }
        } else {
            $read = Calendar::isoDate(is_int($date) ? date('Y-m-d', $date) : $date);
            if (is_array($read)) {
                $ymd = $read;
            } elseif (is_int($date)) {
                $ymd = [0, 1, 1];  // a year of more than four digits, or before the first
            } else {
                throw new \ValueError($read === 'not written' ? 'verbaDate(): Argument #1 ($date) must be a date written YYYY-MM-DD'
                    : 'verbaDate(): Argument #1 ($date) must be a real date');
            }
        }
        if ($ymd[0] < 1 || $ymd[0] > 9999) throw new \ValueError('verbaDate(): Argument #1 ($date) must be a date of the years 1 to 9999');
        return $ymd;
    }
}

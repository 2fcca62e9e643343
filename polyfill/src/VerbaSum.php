<?php
// verbaSum in plain PHP: the module's composer step by step, in PHP's floats
// (IEEE doubles, as the module's), so that every text is byte for byte the
// module's; Windows-1253 bytes from a table of its own.

namespace GreekPhpModules\Polyfill;

final class VerbaSum
{
    public const VERSION = '1.1.3';

    private const UNITS = ['', 'ΕΝΑ ', 'ΔΥΟ ', 'ΤΡΙΑ ', 'ΤΕΣΣΕΡΑ ', 'ΠΕΝΤΕ ', 'ΕΞΙ ', 'ΕΠΤΑ ', 'ΟΚΤΩ ', 'ΕΝΝΕΑ ',
        'ΔΕΚΑ ', 'ΕΝΤΕΚΑ ', 'ΔΩΔΕΚΑ '];
    private const UNITS_FEM = ['', 'ΜΙΑ ', '', 'ΤΡΕΙΣ ', 'ΤΕΣΣΕΡΙΣ '];
    private const TENS = ['', 'ΔΕΚΑ', 'ΕΙΚΟΣΙ ', 'ΤΡΙΑΝΤΑ ', 'ΣΑΡΑΝΤΑ ', 'ΠΕΝΗΝΤΑ ', 'ΕΞΗΝΤΑ ', 'ΕΒΔΟΜΗΝΤΑ ',
        'ΟΓΔΟΝΤΑ ', 'ΕΝΕΝΗΝΤΑ '];
    private const HUNDREDS = ['', 'ΕΚΑΤΟ', 'ΔΙΑΚΟΣΙΑ ', 'ΤΡΙΑΚΟΣΙΑ ', 'ΤΕΤΡΑΚΟΣΙΑ ', 'ΠΕΝΤΑΚΟΣΙΑ ', 'ΕΞΑΚΟΣΙΑ ',
        'ΕΠΤΑΚΟΣΙΑ ', 'ΟΚΤΑΚΟΣΙΑ ', 'ΕΝΝΙΑΚΟΣΙΑ '];
    private const HUNDREDS_FEM = ['', 'ΕΚΑΤΟ', 'ΔΙΑΚΟΣΙΕΣ ', 'ΤΡΙΑΚΟΣΙΕΣ ', 'ΤΕΤΡΑΚΟΣΙΕΣ ', 'ΠΕΝΤΑΚΟΣΙΕΣ ',
        'ΕΞΑΚΟΣΙΕΣ ', 'ΕΠΤΑΚΟΣΙΕΣ ', 'ΟΚΤΑΚΟΣΙΕΣ ', 'ΕΝΝΙΑΚΟΣΙΕΣ '];
    // 0 cents, 1 euros, 2 thousands, 3 the stem of the million words; 4 and up
    // the multiplier prefixes set before that stem.
    private const GROUP_NAMES = ['ΛΕΠΤΑ', 'ΕΥΡΩ', 'ΧΙΛΙΑΔΕΣ ', 'ΕΚΑΤΟΜΜΥΡΙ', 'ΔΙΣ', 'ΤΡΙΣ', 'ΤΕΤΡΑ', 'ΠΕΝΤΑ', 'ΕΞΑ',
        'ΕΠΤΑ', 'ΟΚΤΑ', 'ΕΝΝΕΑ', 'ΔΕΚΑ', 'ΕΝΔΕΚΑ', 'ΔΩΔΕΚΑ'];
    private const MAX_GROUP = 14;
    public const BAD_NUMBER = 'ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ';

    /** verbaSum_UTF8_el or, with `$cp1253`, verbaSum_ANSI_el. */
    public static function call(string $function, array $args, bool $cp1253): string
    {
        [$amount, $showZero, $showCurrency] = Arguments::take($function,
            [['amount', 'float'], ['showZero', 'bool', true], ['showCurrency', 'bool', true]], $args);
        $text = self::words($amount, $showZero, $showCurrency);
        return $cp1253 ? self::toCp1253($text) : $text;
    }

    /** The text of an amount, in UTF-8. */
    public static function words(float $amount, bool $showZero, bool $showCurrency): string
    {
        if (!is_finite($amount)) return self::BAD_NUMBER;
        $negative = !($amount >= 0);  // -0.0 is not negative
        if ($negative) $amount = -$amount;
        $nothingWritten = true;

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
            if ($cents >= 1) $nothingWritten = false;
        }
        $centsAfterEuros = $cents >= 1 && $amount >= 1;

        // The groups of the whole part, lowest first, as [value, group index].
        $groups = [];
        $groupIndex = 0;
        $take = static function (int $value) use (&$groups, &$groupIndex): bool {
            if (++$groupIndex > self::MAX_GROUP) return false;
            if ($groupIndex <= 1 || $value !== 0) $groups[] = [$value, $groupIndex];
            return true;
        };
        // From 10^17 on, groups are peeled off three digits at a time at the
        // precision of a double.
        if ($amount >= 1e17) {
            $nothingWritten = false;
            while ($amount >= 1e17) {
                $shifted = $amount * 0.001;
                $whole = floor($shifted);
                $value = (int)(($shifted - $whole) * 1000.0);
                $amount = $whole;
                if (!$take($value)) return self::BAD_NUMBER;
            }
        }
        $whole = (int)$amount;
        if ($whole <= 0 && $nothingWritten) {
            // Zero, or an amount that rounds to no cents: never with the minus word.
            if (!$showZero) return '';
            return $showCurrency ? 'ΜΗΔΕΝ ΕΥΡΩ' : 'ΜΗΔΕΝ ';
        }
        while ($whole > 0) {
            $value = $whole % 1000;
            $whole = intdiv($whole, 1000);
            if (!$take($value)) return self::BAD_NUMBER;
        }
        $text = $negative ? 'MEION ' : '';
        for ($i = count($groups) - 1; $i >= 0; $i--) {
            $text .= self::group($groups[$i][0], $groups[$i][1], $showCurrency);
        }
        if ($centsAfterEuros) $text .= ' ΚΑΙ ';
        if ($cents >= 1) $text .= self::group($cents, 0, $showCurrency);
        return $text;
    }

    /** One group of three digits with the word of its group, in its gender. */
    private static function group(int $value, int $groupIndex, bool $showCurrency): string
    {
        $thousands = $groupIndex === 2;  // "ΧΙΛΙΑΔΕΣ" is feminine
        if ($thousands && $value === 1) return 'ΧΙΛΙΑ ';
        $text = '';
        if ($value === 100) {
            $text = 'ΕΚΑΤΟ ';
        } elseif ($value >= 200) {
            $text = ($thousands ? self::HUNDREDS_FEM : self::HUNDREDS)[intdiv($value, 100)];
        } elseif ($value > 100) {
            $text = 'ΕΚΑΤΟΝ ';
        }
        $rest = $value % 100;
        if ($rest >= 10 && $rest <= 12) {
            $text .= self::UNITS[$rest];
        } else {
            $unit = $rest % 10;
            $text .= self::TENS[intdiv($rest, 10)];
            $text .= $thousands && ($unit === 1 || $unit === 3 || $unit === 4) ? self::UNITS_FEM[$unit] : self::UNITS[$unit];
        }
        // A zero group writes nothing, except the euro group, whose currency word
        // closes the euro part.
        if ($text === '' && $groupIndex !== 1) return '';
        switch ($groupIndex) {
            case 0:
                if ($showCurrency) $text .= $value === 1 ? 'ΛΕΠΤΟ' : self::GROUP_NAMES[0];
                break;
            case 1:
                if ($showCurrency) $text .= self::GROUP_NAMES[1];
                break;
            case 2:
                $text .= self::GROUP_NAMES[2];
                break;
            default:
                $text .= self::GROUP_NAMES[$groupIndex];
                if ($groupIndex > 5) $text .= 'ΚΙΣ ';
                if ($groupIndex > 3) $text .= self::GROUP_NAMES[3];
                $text .= $value > 1 ? 'Α ' : 'Ο ';
        }
        return $text;
    }

    /** UTF-8 text of the module's alphabet (ASCII and the Greek capitals) in Windows-1253 bytes. */
    public static function toCp1253(string $utf8): string
    {
        static $table = null;
        if ($table === null) {
            $table = [];
            // U+0391..U+03A9 are 0xC1..0xD9 (U+03A2 has no letter).
            for ($cp = 0x391; $cp <= 0x3A9; $cp++) {
                if ($cp !== 0x3A2) $table[chr(0xC0 | ($cp >> 6)) . chr(0x80 | ($cp & 0x3F))] = chr($cp - 0x391 + 0xC1);
            }
        }
        return strtr($utf8, $table);
    }
}


<?php
// The one calendar of the polyfill's functions, as the modules keep theirs in
// one header shared by both (civil_date.h): days since 1970-01-01 and back, the
// days of a month, an ISO date read, a DateTimeInterface's own date. Twin: the
// extensions' civil_date.h, the same steps.

namespace GreekPhpModules\Polyfill;

/** @internal */
final class Calendar
{
    private const DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

    /**
     * Days from 1970-01-01 to a proleptic Gregorian date (verbaDate()'s
     * weekday too). Twin: DaysFromCivil() in the extensions' civil_date.h, the
     * same steps.
     *
     * @internal
     */
    public static function daysFromCivil(int $year, int $month, int $day): int
    {
        $year -= $month <= 2 ? 1 : 0;
        $era = intdiv($year >= 0 ? $year : $year - 399, 400);
        $yearOfEra = $year - $era * 400;
        $dayOfYear = intdiv(153 * ($month > 2 ? $month - 3 : $month + 9) + 2, 5) + $day - 1;
        $dayOfEra = $yearOfEra * 365 + intdiv($yearOfEra, 4) - intdiv($yearOfEra, 100) + $dayOfYear;
        return $era * 146097 + $dayOfEra - 719468;
    }

    /**
     * [year, month, day] of a count of days since 1970-01-01, proleptic Gregorian.
     * Twin: CivilFromDays() in the extensions' civil_date.h, its steps by eras (the
     * same dates as its faster steps for the near days).
     *
     * @return array{int, int, int}
     */
    public static function civilFromDays(int $days): array
    {
        // In eras of 400 years.
        $days += 719468;
        $era = intdiv($days >= 0 ? $days : $days - 146096, 146097);
        $dayOfEra = $days - $era * 146097;                                                                   // 0..146096
        $yearOfEra = intdiv($dayOfEra - intdiv($dayOfEra, 1460) + intdiv($dayOfEra, 36524) - intdiv($dayOfEra, 146096), 365);
        $dayOfYear = $dayOfEra - (365 * $yearOfEra + intdiv($yearOfEra, 4) - intdiv($yearOfEra, 100));    // from March 1st
        $monthFromMarch = intdiv(5 * $dayOfYear + 2, 153);                                                  // 0..11
        $day = $dayOfYear - intdiv(153 * $monthFromMarch + 2, 5) + 1;
        $month = $monthFromMarch < 10 ? $monthFromMarch + 3 : $monthFromMarch - 9;
        return [$yearOfEra + $era * 400 + ($month <= 2 ? 1 : 0), $month, $day];
    }

    /** @internal Twin: DaysInMonth() in the extensions' civil_date.h. */
    public static function daysInMonth(int $year, int $month): int
    {
        if ($month !== 2) return self::DAYS[$month - 1];
        return ($year % 4 === 0 && $year % 100 !== 0) || $year % 400 === 0 ? 29 : 28;
    }

    /**
     * An ISO date YYYY-MM-DD exactly as [year, month, day]; else why not:
     * 'not written' so, or 'not real' (2026-02-30). Twin: ReadIsoDate() in the
     * extensions' civil_date.h.
     *
     * @internal
     * @return array{int, int, int}|'not written'|'not real'
     */
    public static function isoDate(string $text): array|string
    {
        $iso = strlen($text) === 10 && $text[4] === '-' && $text[7] === '-' && strspn($text, '0123456789') === 4
            && strspn($text, '0123456789', 5) === 2 && strspn($text, '0123456789', 8) === 2;
        if (!$iso) return 'not written';
        [$y, $m, $d] = [(int)substr($text, 0, 4), (int)substr($text, 5, 2), (int)substr($text, 8, 2)];
        if ($m < 1 || $m > 12 || $d < 1 || $d > self::daysInMonth($y, $m)) return 'not real';
        return [$y, $m, $d];
    }

    /**
     * A DateTimeInterface's own date as [year, month, day], as the modules read
     * it (a subclass's format() is not asked); null for a year PHP cannot write
     * as a number (the least int, which it writes "--9223372036854775808").
     * An \Error for an object whose constructor never ran.
     *
     * @internal
     * @return array{int, int, int}|null
     */
    public static function ownDate(\DateTimeInterface $value): ?array
    {
        $own = get_class($value) === \DateTimeImmutable::class || get_class($value) === \DateTime::class
            ? $value : \DateTimeImmutable::createFromInterface($value);
        [$y, $m, $d] = explode(' ', $own->format('Y n j'));
        if (preg_match('/^-?[0-9]+$/', $y) !== 1) return null;
        return [(int)$y, (int)$m, (int)$d];
    }
}

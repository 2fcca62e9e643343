<?php
// calSpan in plain PHP: the module's three rules on local calendar dates, with
// the local dates worked out from PHP's own zone data. The process's zone is the
// one TZ names at the call (":Area/City" too, a fixed POSIX offset such as
// "UTC0" or "<+02>-2"), else the system's zone by its name, else PHP's default
// zone; calspan.use_php_timezone and calGap()'s zone argument work as with the
// module. A POSIX TZ with a summer-time rule ("EET-2EEST,M3.5.0/3,M10.5.0/4")
// counts at its standard offset all year.

namespace GreekPhpModules\Polyfill;

final class CalSpan
{
    public const VERSION = '1.0.0';
    // Twin: CALSPAN_NO_VALID_DATES and CALSPAN_CANNOT_COMPUTE in the calSpan extension's calspan.cpp.
    private const NO_VALID_DATES = 'ΔΕΝ ΕΧΟΥΝ ΔΩΘΕΙ ΕΓΚΥΡΕΣ ΗΜΕΡΟΜΗΝΙΕΣ';
    private const CANNOT_COMPUTE = 'ΔΕΝ ΜΠΟΡΕΙ ΝΑ ΥΠΟΛΟΓΙΣΤΕΙ Η ΔΙΑΦΟΡΑ';
    // Twin: kFullTime in the calSpan extension's service_time.h, full time in a
    // share's units (the least common multiple of 1 to 24).
    private const FULL_TIME_UNITS = 5354228880;
    private const FULL_TIME = 5354228880.0;

    /** @var array<string, \DateTimeZone|int> the zones of TZ values seen */
    private static array $processZones = [];

    public static function calGap_D(int $startDate, int $endDate): int|false { return self::part('calGap_D', 'd', $startDate, $endDate); }
    public static function calGap_M(int $startDate, int $endDate): int|false { return self::part('calGap_M', 'm', $startDate, $endDate); }
    public static function calGap_Y(int $startDate, int $endDate): int|false { return self::part('calGap_Y', 'y', $startDate, $endDate); }

    /** @return array{y: int, m: int, d: int}|false */
    public static function calGap(int|\DateTimeInterface $startDate, int|\DateTimeInterface $endDate, \DateTimeZone|string|null $timezone): array|false
    {
        if (is_int($startDate) && is_int($endDate)) {
            return self::gap('calGap', $startDate, $endDate, $timezone === null ? null : self::zoneArgument($timezone));
        }
        // A DateTimeInterface: its instant for the order, its own date. Twin:
        // GapOfEnds() in the calSpan extension's calspan.cpp.
        $instants = [];
        $own = [];
        foreach ([1 => $startDate, 2 => $endDate] as $argument => $value) {
            if (is_int($value)) {
                $instants[] = $value;
                $own[] = null;
                continue;
            }
            try {
                $object = get_class($value) === \DateTimeImmutable::class || get_class($value) === \DateTime::class
                    ? $value : \DateTimeImmutable::createFromInterface($value);
                $instants[] = $object->getTimestamp();
                $date = Calendar::ownDate($object);
                $own[] = $date !== null && self::tmHoldsYear($date[0]) ? $date : false;
            } catch (\Error $e) {
                $name = $argument === 1 ? 'startDate' : 'endDate';
                throw new \ValueError("calGap(): Argument #$argument (\$$name) must be an initialized DateTimeInterface");
            }
        }
        // The zone after the objects, as the module looks it up.
        return self::gap('calGap', $instants[0], $instants[1], $timezone === null ? null : self::zoneArgument($timezone), $own);
    }

    /**
     * The whole difference [y, m, d] in `$zone` (null: the zone the settings
     * choose), or false with the module's warning. `$own`: the ends' own dates
     * where they are objects (false for a year a tm does not hold), null where
     * they are timestamps, whose dates the zone gives.
     *
     * @param array{array{int, int, int}|false|null, array{int, int, int}|false|null}|null $own
     * @return array{y: int, m: int, d: int}|false
     */
    private static function gap(string $function, int $start, int $end, ?\DateTimeZone $zone, ?array $own = null): array|false
    {
        if ($end < $start) return self::fail($function, self::CANNOT_COMPUTE);
        $s = $e = null;
        if ($own !== null) [$s, $e] = $own;
        if ($s === null || $e === null) {
            $process = $zone === null && !self::setting('calspan.use_php_timezone');
            $zone ??= $process ? self::processZone() : new \DateTimeZone(date_default_timezone_get());
            $table = is_int($zone) ? null : self::transitions($zone);
            $s ??= self::breakDown($start, $zone, $table, $process);
            $e ??= self::breakDown($end, $zone, $table, $process);
        }
        if (!is_array($s) || !is_array($e)) return self::fail($function, self::NO_VALID_DATES);
        // A later instant on an earlier local date (a clock set back over
        // midnight) counts as the start's date: no span is negative.
        if ($e < $s) $e = $s;
        [$years, $months, $days] = self::ymd(...$s, ...$e);
        return ['y' => $years, 'm' => $months, 'd' => $days];
    }

    /**
     * The three rules on two calendar dates, the start not after the end.
     * Twin: GapBetween() in the calSpan extension's date_gap.cpp.
     *
     * @return array{int, int, int}
     */
    private static function ymd(int $sy, int $sm, int $sd, int $ey, int $em, int $ed): array
    {
        $years = $ey - $sy;
        if ($years > 0 && ($em < $sm || ($em === $sm && $ed < $sd))) $years--;
        $months = $em - $sm - ($ed < $sd ? 1 : 0);
        if ($months < 0) $months += 12;
        $days = $ed >= $sd ? $ed - $sd : Calendar::daysInMonth($sy, $sm) - $sd + $ed;
        return [$years, $months, $days];
    }

    /**
     * calGap_Y, calGap_M or calGap_D: one number (y, m or d) of the whole difference.
     *
     * @param 'y'|'m'|'d' $part
     */
    private static function part(string $function, string $part, int $start, int $end): int|false
    {
        $gap = self::gap($function, $start, $end, null);
        return $gap === false ? false : $gap[$part];
    }

    /**
     * The zone of calGap()'s third argument. A name is looked up once: the zone
     * database does not change while PHP runs, and only names PHP knows are kept.
     */
    private static function zoneArgument(\DateTimeZone|string $zone, string $function = 'calGap', int $argument = 3): \DateTimeZone
    {
        /** @var array<string, \DateTimeZone> $named */
        static $named = [];
        if ($zone instanceof \DateTimeZone) return $zone;
        if (isset($named[$zone])) return $named[$zone];
        if (str_contains($zone, "\0")) throw new \ValueError("$function(): Argument #$argument (\$timezone) must not contain any null bytes");
        try {
            return $named[$zone] = new \DateTimeZone($zone);
        } catch (\Exception $e) {
            throw new \ValueError(sprintf('%s(): Argument #%d ($timezone) must be a valid time zone, "%s" given', $function, $argument, $zone));
        }
    }

    /**
     * calService(): the periods' service in days of the basis, as years of 12
     * months and months of 30 days. Twin: SumService() in the calSpan
     * extension's service_time.cpp, the same steps: shares in whole units,
     * the days cut where a period starts and after where one ends, pieces of
     * one share joined.
     *
     * @param array<mixed> $periods
     * @return array{y: int, m: int, d: int, days: int}
     */
    public static function calService(array $periods, string $basis, \DateTimeZone|string|null $timezone, string $rounding): array
    {
        $basis = match ($basis) {
            '30/360', 'calendar', 'actual' => $basis,
            default => throw new \ValueError('calService(): Argument #2 ($basis) must be "30/360", "calendar" or "actual"'),
        };
        $byPeriod = match ($rounding) {
            'total' => false,
            'period' => true,
            default => throw new \ValueError('calService(): Argument #4 ($rounding) must be "total" or "period"'),
        };
        $zone = $timezone === null ? null : self::zoneArgument($timezone, 'calService');
        $process = $zone === null && !self::setting('calspan.use_php_timezone');
        $zone ??= $process ? self::processZone() : new \DateTimeZone(date_default_timezone_get());
        $table = is_int($zone) ? null : self::transitions($zone);
        $events = [];
        $taken = [];
        foreach ($periods as $key => $period) {
            $name = is_int($key) ? (string)$key : '"' . substr($key, 0, 20) . '"';
            if (!is_array($period)) {
                throw new \TypeError("calService(): Argument #1 (\$periods) period $name must be of type array, " . self::valueName($period) . ' given');
            }
            $items = count($period);
            if (($items !== 2 && $items !== 3) || !array_is_list($period)) {
                throw new \ValueError("calService(): Argument #1 (\$periods) period $name must be a list of two or three items");
            }
            $first = self::serviceDay($period[0], $zone, $table, $process, $name, 'first');
            $last = self::serviceDay($period[1], $zone, $table, $process, $name, 'last');
            // A later instant on an earlier local date: the period is its first day.
            if ($last < $first && is_int($period[0]) && is_int($period[1]) && $period[1] >= $period[0]) $last = $first;
            if ($last < $first) throw new \ValueError("calService(): Argument #1 (\$periods) period $name must not end before it starts");
            $share = $items === 3 ? $period[2] : 1.0;
            if (!is_int($share) && !is_float($share)) {
                throw new \TypeError("calService(): Argument #1 (\$periods) period $name must have a share of type int|float, " . self::valueName($share) . ' given');
            }
            if (!($share > 0 && $share <= 1)) {
                throw new \ValueError("calService(): Argument #1 (\$periods) period $name must have a share greater than 0 and at most 1");
            }
            $units = (int)self::roundHalfUp($share * self::FULL_TIME);
            if ($byPeriod) {
                $taken[] = [$first, $last, $units, $key];
                continue;
            }
            if ($units <= 0) continue;
            $events[] = [$first, $units, 1];
            $events[] = [$last + 1, -$units, -1];
        }
        if ($byPeriod) return self::byPeriod($taken, $basis);
        usort($events, static fn(array $a, array $b): int => $a[0] <=> $b[0]);
        $total = 0.0;
        $covered = 0;
        $coverers = 0;
        $pieceStart = 0;
        $pieceShare = 0;
        $count = count($events);
        for ($i = 0; $i < $count;) {
            $day = $events[$i][0];
            for (; $i < $count && $events[$i][0] === $day; $i++) {
                $covered += $events[$i][1];
                $coverers += $events[$i][2];
            }
            // A sum within half a unit per share of full time is full time.
            $share = 2 * (self::FULL_TIME_UNITS - $covered) <= $coverers ? self::FULL_TIME_UNITS : $covered;
            if ($share === $pieceShare) continue;
            if ($pieceShare > 0) $total += (float)self::pieceLength($pieceStart, $day, $basis) * ($pieceShare / self::FULL_TIME);
            $pieceStart = $day;
            $pieceShare = $share;
        }
        $days = (int)self::roundHalfUp($total);
        return ['y' => intdiv($days, 360), 'm' => intdiv($days % 360, 30), 'd' => $days % 30, 'days' => $days];
    }

    /**
     * calService() with "period": each period counted on its own, rounded, the
     * periods' days added; two periods that share a day are an error, named as
     * FindOverlap() in the calSpan extension's service_time.cpp names them (the
     * same steps).
     *
     * @param list<array{int, int, int, int|string}> $periods [first, last, share units, key]
     * @return array{y: int, m: int, d: int, days: int}
     */
    private static function byPeriod(array $periods, string $basis): array
    {
        $order = array_keys($periods);
        usort($order, static fn(int $a, int $b): int => [$periods[$a][0], $a] <=> [$periods[$b][0], $b]);
        $latest = $order[0] ?? 0;
        foreach (array_slice($order, 1) as $next) {
            if ($periods[$next][0] <= $periods[$latest][1]) {
                $name = static fn(int|string $key): string => is_int($key) ? (string)$key : '"' . substr($key, 0, 20) . '"';
                throw new \ValueError('calService(): Argument #1 ($periods) periods ' . $name($periods[min($latest, $next)][3])
                    . ' and ' . $name($periods[max($latest, $next)][3]) . ' overlap');
            }
            if ($periods[$next][1] > $periods[$latest][1]) $latest = $next;
        }
        $days = 0;
        foreach ($periods as [$first, $last, $units]) {
            $days += (int)self::roundHalfUp((float)self::pieceLength($first, $last + 1, $basis) * ($units / self::FULL_TIME));
        }
        return ['y' => intdiv($days, 360), 'm' => intdiv($days % 360, 30), 'd' => $days % 30, 'days' => $days];
    }

    /** Half away from zero, for a value that is not negative. Twin: RoundHalfUp() in service_time.cpp. */
    private static function roundHalfUp(float $value): float
    {
        $whole = floor($value);
        return $value - $whole >= 0.5 ? $whole + 1 : $whole;
    }

    /** The length of the piece from day $s to day $e (the day after its last), in days of the basis. */
    private static function pieceLength(int $s, int $e, string $basis): int
    {
        if ($basis === 'actual') return $e - $s;
        [$sy, $sm, $sd] = Calendar::civilFromDays($s);
        [$ey, $em, $ed] = Calendar::civilFromDays($e);
        if ($basis === '30/360') return 360 * ($ey - $sy) + 30 * ($em - $sm) + min($ed, 30) - min($sd, 30);
        [$years, $months, $days] = self::ymd($sy, $sm, $sd, $ey, $em, $ed);
        return 360 * $years + 30 * $months + $days;
    }

    /**
     * A period's first or last day as days since 1970-01-01: a timestamp's
     * local date as calGap() takes it, a DateTimeInterface's own date.
     *
     * @param array{list<int>, list<int>, int<0, max>, int|null}|null $table
     */
    private static function serviceDay(mixed $value, \DateTimeZone|int $zone, ?array $table, bool $process, string $name,
        string $which): int
    {
        if (is_int($value)) {
            $date = self::breakDown($value, $zone, $table, $process);
        } elseif (is_string($value)) {
            $date = Calendar::isoDate($value);
            if (is_string($date)) {
                throw new \ValueError("calService(): Argument #1 (\$periods) period $name has a $which day "
                    . ($date === 'not written' ? 'not written YYYY-MM-DD' : 'that is not a real date'));
            }
        } elseif ($value instanceof \DateTimeInterface) {
            try {
                $date = Calendar::ownDate($value);
            } catch (\Error $e) {
                throw new \ValueError("calService(): Argument #1 (\$periods) period $name has a $which day that is an uninitialized DateTimeInterface");
            }
            if ($date !== null && !self::tmHoldsYear($date[0])) $date = null;
        } else {
            throw new \TypeError("calService(): Argument #1 (\$periods) period $name must have a $which day of type DateTimeInterface|string|int, " . self::valueName($value) . ' given');
        }
        if ($date === null) throw new \ValueError("calService(): Argument #1 (\$periods) period $name has a $which day with no local date");
        return Calendar::daysFromCivil(...$date);
    }

    /**
     * What a TypeError names a value by, as the modules' PHP does ("true given" from PHP 8.3).
     *
     * @internal
     */
    public static function valueName(mixed $value): string
    {
        return is_bool($value) && PHP_VERSION_ID >= 80300 ? ($value ? 'true' : 'false') : get_debug_type($value);
    }

    /** @var array<string, bool> the settings read, or set by useSetting() */
    private static array $settings = [];

    /**
     * A setting of the module, from php.ini (userland PHP cannot register one;
     * php.ini does not change while PHP runs), unless useSetting() set it.
     *
     * @internal
     */
    public static function setting(string $name): bool
    {
        if (!isset(self::$settings[$name])) {
            $value = get_cfg_var($name);
            self::$settings[$name] = $value !== false && filter_var($value, FILTER_VALIDATE_BOOLEAN);
        }
        return self::$settings[$name];
    }

    /**
     * Sets a setting for the rest of the process, where the module's would
     * be set with ini_set(): the template packages' way to give the polyfill
     * the settings they give the module.
     *
     * @internal
     */
    public static function useSetting(string $name, bool $on): void
    {
        self::$settings[$name] = $on;
    }

    private static function fail(string $function, string $text): false
    {
        trigger_error("$function(): " . (self::setting('calspan.utf8_warnings') ? $text : Cp1253::fromUtf8($text)), E_USER_WARNING);
        return false;
    }

    /**
     * [year, month, day] of a timestamp in a zone (or a fixed offset east of
     * UTC), null when its year has no tm: as the C library's local time gives it
     * for the process's zone (the year of the UTC time must fit as well), as
     * ext/date's zone data give it otherwise (where a zone's summer-time rule is
     * not worked out in the last 1901 years a tm can hold, and UTC counts).
     *
     * @param array{list<int>, list<int>, int<0, max>, int|null}|null $table the zone's transitions, null for a fixed offset
     * @return array{int, int, int}|null
     */
    private static function breakDown(int $timestamp, \DateTimeZone|int $zone, ?array $table, bool $process): ?array
    {
        // Offsets are within a day or so; a timestamp that close to the limits has no date anyway.
        if ($timestamp > PHP_INT_MAX - 4294967296 || $timestamp < PHP_INT_MIN + 4294967296) return null;
        // The first and the last second whose year in UTC a tm holds, and the start
        // of the last 1901 of those years.
        if ($process && ($timestamp < -67768040609740800 || $timestamp > 67768036191676799)) return null;
        if (is_int($zone)) {
            $offset = $zone;
        } elseif ($timestamp >= 67767976201996800 && self::hasSummerTime($zone)) {
            $offset = 0;
        } else {
            $offset = self::offsetAt($zone, $table ?? self::transitions($zone), $timestamp);
        }
        return self::civil($timestamp + $offset);
    }

    /**
     * A zone's transitions as [times, offsets, count, the offset after the last
     * one where it never changes], read once per zone (none for a fixed offset).
     *
     * @return array{list<int>, list<int>, int<0, max>, int|null}
     */
    private static function transitions(\DateTimeZone $zone): array
    {
        /** @var array<string, array{list<int>, list<int>, int<0, max>, int|null}> $tables */
        static $tables = [];
        $name = $zone->getName();
        if (!isset($tables[$name])) {
            $times = [];
            $offsets = [];
            // A zone with summer time is read to 2038 and asked of ext/date
            // after that (its rule); one without keeps its offset only after its
            // last listed transition, which may be decades on (Casablanca's run
            // to 2087), so all of them are read, to the end of year 9999.
            $end = self::hasSummerTime($zone) ? 2147483647 : 253402300799;
            foreach ($zone->getLocation() !== false ? ($zone->getTransitions(PHP_INT_MIN, $end) ?: []) : [] as $transition) {
                $times[] = $transition['ts'];
                $offsets[] = $transition['offset'];
            }
            // Past the last transition a zone without summer time (UTC, a fixed
            // offset, most zones' rule) keeps one offset: known once, not asked
            // of ext/date at every call.
            $count = count($times);
            $steady = self::hasSummerTime($zone) ? null
                : $zone->getOffset(new \DateTimeImmutable('@' . max($count === 0 ? 0 : $times[$count - 1], 0)));
            $tables[$name] = [$times, $offsets, $count, $steady];
        }
        return $tables[$name];
    }

    /**
     * A zone's offset at a timestamp, as DateTimeZone::getOffset() gives it: from
     * the zone's transitions, searched, up to the last one; after it (and for
     * fixed-offset zones) the zone's one offset where it has no summer time, else
     * ext/date's (the zone's rule). Twin: OffsetIn() in the calSpan extension's php_zone.cpp, which
     * reads the same zone data in the module.
     *
     * @param array{list<int>, list<int>, int<0, max>, int|null} $table
     */
    private static function offsetAt(\DateTimeZone $zone, array $table, int $timestamp): int
    {
        [$times, $offsets, $count, $steady] = $table;
        if ($count === 0 || $timestamp >= $times[$count - 1]) {
            return $steady ?? $zone->getOffset(new \DateTimeImmutable('@' . $timestamp));
        }
        if ($timestamp < $times[0]) return $offsets[0];
        $low = 0;
        $high = $count - 1;
        while ($high - $low > 1) {
            /** @var int<0, max> $mid */
            $mid = ($low + $high) >> 1;
            if ($timestamp < $times[$mid]) {
                $high = $mid;
            } else {
                $low = $mid;
            }
        }
        return $offsets[$low];
    }

    /** Whether a zone's rule after its last transition has summer time. */
    private static function hasSummerTime(\DateTimeZone $zone): bool
    {
        /** @var array<string, bool> $known */
        static $known = [];
        $name = $zone->getName();
        if (!isset($known[$name])) {
            $far = 2 ** 40;
            $known[$name] = $zone->getLocation() !== false && count($zone->getTransitions($far, $far + 400 * 86400)) > 1;
        }
        return $known[$name];
    }

    /**
     * [year, month, day] of a count of seconds on a local clock, null when the year has no tm.
     *
     * @return array{int, int, int}|null
     */
    private static function civil(int $local): ?array
    {
        $date = Calendar::civilFromDays(intdiv($local, 86400) - ($local % 86400 < 0 ? 1 : 0));
        // tmHoldsYear(), written out: this is every calGap_Y() call's path.
        return $date[0] - 1900 <= 2147483647 && $date[0] - 1900 >= -2147483648 ? $date : null;
    }

    /** Whether a year is one a tm holds (1900 + an int). Twin: TmHoldsYear() in calspan.cpp. */
    private static function tmHoldsYear(int $year): bool
    {
        return $year - 1900 <= 2147483647 && $year - 1900 >= -2147483648;
    }

    /** The process's zone: what TZ names now, else the system's zone, else PHP's default. */
    private static function processZone(): \DateTimeZone|int
    {
        $tz = getenv('TZ');
        $key = $tz === false ? "\0system" : $tz;
        return self::$processZones[$key] ??= $tz === false ? self::systemZone() : self::zoneOfTz($tz);
    }

    private static function zoneOfTz(string $tz): \DateTimeZone|int
    {
        $name = str_starts_with($tz, ':') ? substr($tz, 1) : $tz;
        if ($name === '') return 0;  // an empty TZ is UTC
        if (preg_match('~^(?:[A-Za-z]{3,}|<[A-Za-z0-9+-]+>)([+-]?)(\d{1,2})(?::(\d{1,2}))?(?::(\d{1,2}))?(?:[A-Za-z]{3,}|<[A-Za-z0-9+-]+>)?~', $name, $m) && !preg_match('~^[A-Za-z]+/~', $name)) {
            // POSIX form: hours west of UTC; a summer-time part is not followed.
            $west = (int)$m[2] * 3600 + (int)($m[3] ?? 0) * 60 + (int)($m[4] ?? 0);
            return $m[1] === '-' ? $west : -$west;
        }
        try {
            return new \DateTimeZone($name);
        } catch (\Exception $e) {
            return 0;  // a zone the C library does not know counts as UTC
        }
    }

    private static function systemZone(): \DateTimeZone
    {
        $link = @readlink('/etc/localtime');
        $names = [];
        if (is_string($link) && ($at = strpos($link, 'zoneinfo/')) !== false) $names[] = substr($link, $at + 9);
        $file = @file_get_contents('/etc/timezone');
        if (is_string($file)) $names[] = trim($file);
        foreach ($names as $name) {
            try {
                return new \DateTimeZone($name);
            } catch (\Exception $e) {
            }
        }
        return new \DateTimeZone(date_default_timezone_get());
    }

    // Twin: kHolidayNameText in the calSpan extension's workdays.cpp, in the same order.
    private const HOLIDAYS = ['Πρωτοχρονιά', 'Θεοφάνεια', 'Καθαρά Δευτέρα', 'Εθνική Επέτειος και Ευαγγελισμός της Θεοτόκου',
        'Μεγάλη Παρασκευή', 'Δευτέρα του Πάσχα', 'Πρωτομαγιά', 'Αγίου Πνεύματος', 'Κοίμηση της Θεοτόκου', 'Επέτειος του «Όχι»',
        'Χριστούγεννα', 'Σύναξη της Θεοτόκου'];
    // 1583-01-01 and 9999-12-31 as days since 1970-01-01: the days whose holidays are known.
    private const FIRST_HOLIDAY_DAY = -141349;
    private const LAST_HOLIDAY_DAY = 2932896;
    private const OUT_OF_RANGE = 'must be a date of the years 1583 to 9999';
    // Twin: kMayDayMoves in workdays.h: the day of May that May Day was moved
    // to by decision, [private sector, public sector] (1: not moved).
    private const MAY_DAY_MOVES = [2013 => [7, 1], 2016 => [3, 3], 2021 => [4, 4], 2022 => [2, 2], 2024 => [7, 7]];
    // The holidays the private sector's law does not name: Clean Monday, Good
    // Friday, Whit Monday (indexes of HOLIDAYS).
    private const PUBLIC_ONLY = [2 => true, 4 => true, 7 => true];

    public static function calEaster(int $year): string
    {
        self::holidayYear('calEaster', $year);
        return self::iso(self::orthodoxEaster($year));
    }

    /** @return array<string, string> */
    public static function calHolidays(int $year, string $calendar): array
    {
        self::holidayYear('calHolidays', $year);
        $holidays = [];
        foreach (self::holidaysOf($year, self::isPrivate('calHolidays', 2, $calendar)) as $day => $names) {
            $holidays[self::iso($day)] = implode(' / ', array_map(fn(int $name): string => self::HOLIDAYS[$name], $names));
        }
        return $holidays;
    }

    /**
     * @param array<mixed> $extra
     * @param array<mixed> $except
     */
    public static function calWorkdays(int|string|\DateTimeInterface $first, int|string|\DateTimeInterface $last, array $extra,
        array $except, int $week, \DateTimeZone|string|null $timezone, string $calendar): int
    {
        $reader = self::dayReader('calWorkdays', $week, $timezone);
        $private = self::isPrivate('calWorkdays', 7, $calendar);
        $from = self::dayArgument($reader, 'calWorkdays', 1, 'first', $first);
        $to = self::dayArgument($reader, 'calWorkdays', 2, 'last', $last);
        if ($to < $from) throw new \ValueError('calWorkdays(): Argument #2 ($last) must not be before argument #1 ($first)');
        $rules = self::workRules($reader, 'calWorkdays', $extra, $except, $week, $private);
        return self::countWorkdays($rules, $from, $to);
    }

    /**
     * @param array<mixed> $extra
     * @param array<mixed> $except
     */
    public static function calAddWorkdays(int|string|\DateTimeInterface $from, int $days, array $extra, array $except, int $week,
        \DateTimeZone|string|null $timezone, string $calendar): string
    {
        $reader = self::dayReader('calAddWorkdays', $week, $timezone);
        $private = self::isPrivate('calAddWorkdays', 7, $calendar);
        $start = self::dayArgument($reader, 'calAddWorkdays', 1, 'from', $from);
        $rules = self::workRules($reader, 'calAddWorkdays', $extra, $except, $week, $private);
        $day = self::addWorkdays($rules, $start, $days);
        if ($day === null) throw new \ValueError('calAddWorkdays(): Argument #2 ($days) must not count past the years 1583 to 9999');
        return self::iso($day);
    }

    private static function holidayYear(string $function, int $year): void
    {
        if ($year < 1583 || $year > 9999) throw new \ValueError("$function(): Argument #1 (\$year) must be between 1583 and 9999");
    }

    /** Whether a $calendar (argument $argument) is the private sector's; a ValueError for neither. */
    private static function isPrivate(string $function, int $argument, string $calendar): bool
    {
        return match ($calendar) {
            'public' => false,
            'private' => true,
            default => throw new \ValueError("$function(): Argument #$argument (\$calendar) must be \"public\" or \"private\""),
        };
    }

    /** A day as "YYYY-MM-DD". */
    private static function iso(int $day): string
    {
        return sprintf('%04d-%02d-%02d', ...Calendar::civilFromDays($day));
    }

    /** Orthodox Easter Sunday as days since 1970-01-01. Twin: OrthodoxEaster() in workdays.cpp, the same steps. */
    private static function orthodoxEaster(int $year): int
    {
        $d = (19 * ($year % 19) + 15) % 30;
        $e = (2 * ($year % 4) + 4 * ($year % 7) - $d + 34) % 7;
        return Calendar::daysFromCivil($year, intdiv($d + $e + 114, 31), ($d + $e + 114) % 31 + 1)
            + intdiv($year, 100) - intdiv($year, 400) - 2;
    }

    /**
     * A year's holidays in date order, the public or the private sector's:
     * days since 1970-01-01 => the indexes of their names in HOLIDAYS; May Day
     * where a decision moved it. Twin: HolidaysOf() in workdays.cpp.
     *
     * @return array<int, list<int>>
     */
    private static function holidaysOf(int $year, bool $private): array
    {
        /** @var array<int, array<int, list<int>>> $known */
        static $known = [];
        $key = $private ? -$year : $year;
        if (isset($known[$key])) return $known[$key];
        if (count($known) >= 64) $known = [];
        $easter = self::orthodoxEaster($year);
        $mayDay = self::MAY_DAY_MOVES[$year][$private ? 0 : 1] ?? 1;
        $days = [Calendar::daysFromCivil($year, 1, 1), Calendar::daysFromCivil($year, 1, 6), $easter - 48, Calendar::daysFromCivil($year, 3, 25),
            $easter - 2, $easter + 1, Calendar::daysFromCivil($year, 5, $mayDay), $easter + 50, Calendar::daysFromCivil($year, 8, 15),
            Calendar::daysFromCivil($year, 10, 28), Calendar::daysFromCivil($year, 12, 25), Calendar::daysFromCivil($year, 12, 26)];
        $holidays = [];
        foreach ($days as $name => $day) {
            if (!$private || !isset(self::PUBLIC_ONLY[$name])) $holidays[$day][] = $name;
        }
        ksort($holidays);
        return $known[$key] = $holidays;
    }

    /**
     * What reads the functions' days: the zone of their timestamps (the one
     * given, made now; else the settings', made at the first timestamp), the
     * week checked first.
     *
     * @return array{string, ?\DateTimeZone}
     */
    private static function dayReader(string $function, int $week, \DateTimeZone|string|null $timezone): array
    {
        if ($week !== 5 && $week !== 6) throw new \ValueError("$function(): Argument #5 (\$week) must be 5 or 6");
        return [$function, $timezone === null ? null : self::zoneArgument($timezone, $function, 6)];
    }

    /**
     * A day (days since 1970-01-01), or the error it is: [null, message,
     * class name].
     *
     * @param array{string, ?\DateTimeZone} $reader
     * @return array{?int, string, string}
     */
    private static function readDay(array $reader, mixed $value): array
    {
        if (is_int($value)) {
            $zone = $reader[1];
            $process = $zone === null && !self::setting('calspan.use_php_timezone');
            $zone ??= $process ? self::processZone() : new \DateTimeZone(date_default_timezone_get());
            $date = self::breakDown($value, $zone, is_int($zone) ? null : self::transitions($zone), $process);
            if ($date === null) return [null, self::OUT_OF_RANGE, \ValueError::class];
            $day = Calendar::daysFromCivil(...$date);
        } elseif (is_string($value)) {
            $date = Calendar::isoDate($value);
            if (is_string($date)) {
                return [null, $date === 'not written' ? 'must be a date written YYYY-MM-DD' : 'must be a real date', \ValueError::class];
            }
            $day = Calendar::daysFromCivil(...$date);
        } elseif ($value instanceof \DateTimeInterface) {
            try {
                $date = Calendar::ownDate($value);
            } catch (\Error $e) {
                return [null, 'must be an initialized DateTimeInterface', \ValueError::class];
            }
            if ($date === null || $date[0] < 1583 || $date[0] > 9999) return [null, self::OUT_OF_RANGE, \ValueError::class];
            [$y, $m, $d] = $date;
            $day = Calendar::daysFromCivil($y, $m, $d);
        } else {
            return [null, '', \TypeError::class];
        }
        if ($day < self::FIRST_HOLIDAY_DAY || $day > self::LAST_HOLIDAY_DAY) return [null, self::OUT_OF_RANGE, \ValueError::class];
        return [$day, '', ''];
    }

    /** @param array{string, ?\DateTimeZone} $reader */
    private static function dayArgument(array $reader, string $function, int $argument, string $name, mixed $value): int
    {
        [$day, $error, $class] = self::readDay($reader, $value);
        if ($day !== null) return $day;
        throw self::error($class, "$function(): Argument #$argument (\$$name) $error");
    }

    private static function error(string $class, string $message): \TypeError|\ValueError
    {
        return $class === \TypeError::class ? new \TypeError($message) : new \ValueError($message);
    }

    /**
     * $extra and $except as merged ranges, and the week.
     *
     * @param array{string, ?\DateTimeZone} $reader
     * @param array<mixed> $extra
     * @param array<mixed> $except
     * @return array{list<array{int, int}>, list<array{int, int}>, bool, bool}
     */
    private static function workRules(array $reader, string $function, array $extra, array $except, int $week, bool $private): array
    {
        return [self::ranges($reader, $function, 3, 'extra', $extra), self::ranges($reader, $function, 4, 'except', $except), $week === 6,
            $private];
    }

    /**
     * The items of $extra or $except, each a day or a list [first, last], as
     * ranges sorted and joined where they overlap or touch. Twin: TakeRanges()
     * in calspan.cpp and MergeRanges() in workdays.cpp.
     *
     * @param array{string, ?\DateTimeZone} $reader
     * @param array<mixed> $items
     * @return list<array{int, int}>
     */
    private static function ranges(array $reader, string $function, int $argument, string $name, array $items): array
    {
        $ranges = [];
        foreach ($items as $key => $item) {
            $at = "$function(): Argument #$argument (\$$name) item " . (is_int($key) ? (string)$key : '"' . substr($key, 0, 20) . '"');
            $range = is_array($item);
            if ($range && (count($item) !== 2 || !array_is_list($item))) throw new \ValueError("$at must be a list of two days");
            $ends = [];
            foreach ($range ? $item : [$item] as $end => $value) {
                [$day, $error, $class] = self::readDay($reader, $value);
                if ($day !== null) {
                    $ends[] = $day;
                    continue;
                }
                $part = !$range ? '' : ($end === 0 ? "'s first day" : "'s last day");
                if ($class === \TypeError::class) {
                    $error = 'must be of type DateTimeInterface|string|int' . ($range ? '' : '|array') . ', ' . self::valueName($value) . ' given';
                }
                throw self::error($class, "$at$part $error");
            }
            $range = [$ends[0], $ends[1] ?? $ends[0]];
            if ($range[1] < $range[0]) throw new \ValueError("$at must not end before it starts");
            $ranges[] = $range;
        }
        usort($ranges, static fn(array $a, array $b): int => $a[0] <=> $b[0]);
        $merged = [];
        $open = null;  // the range being joined
        foreach ($ranges as [$first, $last]) {
            if ($open !== null && $first <= $open[1] + 1) {
                $open = [$open[0], max($open[1], $last)];
                continue;
            }
            if ($open !== null) $merged[] = $open;
            $open = [$first, $last];
        }
        if ($open !== null) $merged[] = $open;
        return $merged;
    }

    /** Whether a day is a working day of the week: Monday to Friday, and Saturday in a six-day week. */
    private static function workingWeekday(int $day, bool $saturdays): bool
    {
        $weekday = (($day + 3) % 7 + 7) % 7;  // 0 Monday
        return $weekday < 5 || ($weekday === 5 && $saturdays);
    }

    /** The working days of the week from $first to $last. Twin: WeekdaysIn() in workdays.cpp. */
    private static function weekdaysIn(int $first, int $last, bool $saturdays): int
    {
        if ($last < $first) return 0;
        $days = $last - $first + 1;
        $count = intdiv($days, 7) * ($saturdays ? 6 : 5);
        for ($i = 0, $rest = $days % 7; $i < $rest; $i++) $count += self::workingWeekday($first + $i, $saturdays) ? 1 : 0;
        return $count;
    }

    /** @param list<array{int, int}> $ranges */
    private static function inRanges(array $ranges, int $day): bool
    {
        $low = 0;
        $high = count($ranges);
        while ($low < $high) {
            $mid = ($low + $high) >> 1;
            if ($ranges[$mid][0] <= $day) {
                $low = $mid + 1;
            } else {
                $high = $mid;
            }
        }
        return $low > 0 && $ranges[$low - 1][1] >= $day;
    }

    /**
     * The working days from $first to $last: the working weekdays, less those
     * of $extra (but for $except) and the holidays on working weekdays (but for
     * those of $extra and $except). Twin: CountWorkdays() in workdays.cpp.
     *
     * @param array{list<array{int, int}>, list<array{int, int}>, bool, bool} $rules
     */
    private static function countWorkdays(array $rules, int $first, int $last): int
    {
        [$extra, $except, $saturdays, $private] = $rules;
        $count = self::weekdaysIn($first, $last, $saturdays);
        $x = 0;
        $exceptCount = count($except);
        foreach ($extra as [$from, $to]) {
            $from = max($from, $first);
            $to = min($to, $last);
            if ($from > $to) continue;
            while ($x < $exceptCount && $except[$x][1] < $from) $x++;
            for ($k = $x; $from <= $to; $k++) {
                if ($k === $exceptCount || $except[$k][0] > $to) {
                    $count -= self::weekdaysIn($from, $to, $saturdays);
                    break;
                }
                $count -= self::weekdaysIn($from, $except[$k][0] - 1, $saturdays);
                $from = $except[$k][1] + 1;
            }
        }
        for ($year = Calendar::civilFromDays($first)[0], $lastYear = Calendar::civilFromDays($last)[0]; $year <= $lastYear; $year++) {
            foreach (self::holidaysOf($year, $private) as $day => $names) {
                if ($day < $first || $day > $last || !self::workingWeekday($day, $saturdays)) continue;
                if (self::inRanges($extra, $day) || self::inRanges($except, $day)) continue;
                $count--;
            }
        }
        return $count;
    }

    /**
     * The $days-th working day after $from (0: $from or the next working day;
     * before it below zero), null outside the known days. Twin: AddWorkdays()
     * in workdays.cpp, the same search: a span doubled until it holds enough
     * working days, then halved to the day.
     *
     * @param array{list<array{int, int}>, list<array{int, int}>, bool, bool} $rules
     */
    private static function addWorkdays(array $rules, int $from, int $days): ?int
    {
        $forward = $days >= 0;
        $all = self::LAST_HOLIDAY_DAY - self::FIRST_HOLIDAY_DAY;
        if ($days > $all || $days < -$all) return null;
        $wanted = $days === 0 ? 1 : abs($days);
        $start = $days === 0 ? $from : ($forward ? $from + 1 : $from - 1);
        if ($start < self::FIRST_HOLIDAY_DAY || $start > self::LAST_HOLIDAY_DAY) return null;
        $enough = fn(int $end): bool => ($forward ? self::countWorkdays($rules, $start, $end) : self::countWorkdays($rules, $end, $start)) >= $wanted;
        $limit = $forward ? self::LAST_HOLIDAY_DAY : self::FIRST_HOLIDAY_DAY;
        $reach = intdiv($wanted, 5) * 7 + 14;
        $near = $start;
        for (;;) {
            $distance = min($reach, $forward ? $limit - $start : $start - $limit);
            $far = $forward ? $start + $distance : $start - $distance;
            if ($enough($far)) break;
            if ($far === $limit) return null;
            $near = $far;
            $reach *= 2;
        }
        if ($enough($near)) return $near;
        while ($forward ? $far - $near > 1 : $near - $far > 1) {
            $middle = $near + intdiv($far - $near, 2);
            if ($enough($middle)) {
                $far = $middle;
            } else {
                $near = $middle;
            }
        }
        return $far;
    }
}

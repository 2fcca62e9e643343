<?php
// One side of the differential run: a seeded table of calls of every function
// of both modules, each printed with what it gave (value, warnings,
// deprecations, exception). Run once with the modules loaded and once with the
// polyfill prepended, in separate processes; the two outputs must be the same
// bytes once differences.php has applied the designed differences. Warnings
// print by kind, as the polyfill raises the modules' own as E_USER_WARNING.
//   php [-d extension=...|-d auto_prepend_file=...] differential.php <seed> <count>
[, $seed, $count] = $argv + [null, 20261224, 100000];
mt_srand((int)$seed);
set_error_handler(function (int $level, string $message): bool {
    $kind = in_array($level, [E_WARNING, E_USER_WARNING], true) ? 'warning'
        : (in_array($level, [E_DEPRECATED, E_USER_DEPRECATED], true) ? 'deprecated' : "level $level");
    echo " [$kind: ", $kind === 'deprecated' ? $message : bin2hex($message), ']';
    return true;
});
function show(string $label, callable $call): void {
    echo $label, ' =>';
    try {
        $result = $call();
        echo ' ', is_string($result) ? bin2hex($result) : json_encode($result);
    } catch (Throwable $e) {
        echo ' ', get_class($e), ': ', $e->getMessage();
    }
    echo "\n";
}
function timestamp(): int {
    return match (mt_rand(0, 5)) {
        0 => mt_rand(-2147483648, 2147483647),             // 1901 to 2038
        1 => mt_rand(-62135596800, 253402300799),           // years 1 to 9999
        2 => mt_rand(-(2 ** 40), 2 ** 40),
        3 => mt_rand(-(2 ** 56), 2 ** 56),
        4 => mt_rand(PHP_INT_MIN, PHP_INT_MAX),             // mostly without a date
        5 => [0, -1, 1, PHP_INT_MAX, PHP_INT_MIN, 67768036191676799, 67768036191676800][mt_rand(0, 6)],
    };
}
function amount(): mixed {
    $sign = mt_rand(0, 3) === 0 ? -1 : 1;
    return match (mt_rand(0, 10)) {
        0, 1, 2 => $sign * mt_rand(0, 10 ** mt_rand(0, 15)) / 100,
        10 => $sign * (mt_rand(2 ** 46, 2 ** 53 - 1) + mt_rand(0, 63) / 64),  // 1/64 to 1/2 apart: ties between decimals
        3 => $sign * (mt_rand(0, 10 ** 9) + [0.005, 0.995, 0.015, 0.125, 0.994][mt_rand(0, 4)]),
        4 => $sign * mt_rand() / mt_getrandmax() * 10 ** mt_rand(-10, 45),
        5 => [0.0, -0.0, NAN, INF, -INF, 1e42, 9.999999999999999e41, 5e-324, PHP_FLOAT_MAX, 1e17, 123456789012345678.0][mt_rand(0, 10)],
        6 => (string)($sign * mt_rand(0, 10 ** 9) / 100),
        7 => [' 5', '5 ', '5abc', '1e3', '0x1A', '', 'abc', '-0', ' 1.5 ', '1e400'][mt_rand(0, 9)],
        8 => [null, true, false, 7, -12, PHP_INT_MAX, PHP_INT_MIN][mt_rand(0, 6)],
        9 => $sign * mt_rand(0, PHP_INT_MAX),
    };
}
$fixedZones = ['UTC', 'UTC0', '<+0530>-5:30', 'EST5', ''];
$realZones = ['Europe/Athens', ':Europe/Athens', 'America/New_York', 'Asia/Kolkata', 'Pacific/Auckland'];
$names = ['Europe/Athens', 'America/New_York', 'Asia/Tokyo', 'UTC', '+02:00', 'EEST', 'Australia/Lord_Howe', ''];
// verbaSum()'s amounts: exact ones of every kind besides the floats above.
function exactAmount(): mixed {
    $digits = fn(int $n) => $n === 0 ? '' : (string)mt_rand(1, 9) . implode('', array_map(fn() => mt_rand(0, 9), range(2, max(2, $n))));
    $sign = ['', '', '-', '+'][mt_rand(0, 3)];
    return match (mt_rand(0, 7)) {
        0, 1 => amount(),
        2 => mt_rand(0, 3) === 0 ? PHP_INT_MIN + mt_rand(0, 5) : mt_rand(PHP_INT_MIN, PHP_INT_MAX),
        3 => $sign . $digits(mt_rand(0, 44)) . (mt_rand(0, 2) ? '.' . str_pad((string)mt_rand(0, 999), mt_rand(1, 4), '0', STR_PAD_LEFT) : ''),
        4 => $sign . $digits(mt_rand(1, 6)) . '.' . $digits(mt_rand(0, 3)) . 'e' . ['', '-', '+'][mt_rand(0, 2)] . mt_rand(0, 45),
        5 => [' 1.5 ', "\t\n\r\v\f7", '.5', '5.', '0.005', '-0.004', '999.995', '1e42', '1e-400', '12 34', '1,5', '0x1A',
              '', 'abc', '1e', '.', '-', "1\0", str_repeat('9', 42) . '.995', str_repeat('1', 60), '0.' . str_repeat('0', 50) . '5e52'][mt_rand(0, 20)],
        6 => [null, true, false, [], NAN, INF, -INF, 1.005, -0.0, 1.2345678901234568E+17][mt_rand(0, 9)],
        7 => byteAround('1.5'),
    };
}
// A numeral with any byte before or after it: whitespace is the space and tab
// to carriage return only.
function byteAround(string $numeral): string {
    $byte = chr(mt_rand(0, 255));
    return mt_rand(0, 1) ? $byte . $numeral : $numeral . $byte;
}
// verbaNumber()'s and verbaOrdinal()'s numbers: whole numbers of every size as
// ints and strings, and what is none.
function wholeNumber(): mixed {
    $digits = fn(int $n) => (string)mt_rand(1, 9) . implode('', array_map(fn() => mt_rand(0, 9), range(2, max(2, $n))));
    return match (mt_rand(0, 7)) {
        0 => mt_rand(0, 10 ** mt_rand(0, 4)),
        1 => mt_rand(-(10 ** 12), 10 ** 12),
        2 => mt_rand(PHP_INT_MIN, PHP_INT_MAX),
        3 => ['', '', '-', '+', ' ', "\t"][mt_rand(0, 5)] . str_repeat('0', mt_rand(0, 1)) . $digits(mt_rand(1, 43)) . ['', ' ', "\n"][mt_rand(0, 2)],
        4 => (string)mt_rand(1, 9999),
        5 => ['1.5', '1.0', '1e3', '', ' ', 'abc', '-0', '0', '0x1A', '1_000', '10000', '9999', '-1', str_repeat('9', 42)][mt_rand(0, 13)],
        6 => [null, true, false, 1.5, 2.0, -0.0, NAN, []][mt_rand(0, 7)],
        7 => byteAround('15'),
    };
}
// verbaDecimal()'s and verbaPercent()'s numbers: digits on both sides of the
// point, up to and past the most allowed, leading and trailing zeros, floats
// near the bounds of fixed notation, and what is none.
function decimalNumber(): mixed {
    $digits = fn(int $n) => $n <= 0 ? '' : implode('', array_map(fn() => mt_rand(0, 9), range(1, $n)));
    $sign = ['', '', '-', '+'][mt_rand(0, 3)];
    return match (mt_rand(0, 6)) {
        0 => exactAmount(),
        1 => wholeNumber(),
        2 => $sign . $digits(mt_rand(0, 44)) . (mt_rand(0, 3) ? '.' . $digits(mt_rand(0, 44)) : ''),
        3 => [' ', '', "\t"][mt_rand(0, 2)] . $sign . $digits(mt_rand(0, 2)) . '.' . str_repeat('0', mt_rand(0, 12)) . $digits(mt_rand(0, 6)),
        4 => mt_rand(-(10 ** 9), 10 ** 9) / 10 ** mt_rand(0, 12),
        5 => mt_rand() / mt_getrandmax() * 10 ** mt_rand(-45, 45) * (mt_rand(0, 1) ? 1 : -1),
        6 => [1e-7, 1e21, 1e42, 9.999999999999999e41, 1e-42, 1e-43, 0.1 + 0.2, 24.0, -0.0, 5e-324, 1.005, '2.00', '-0.0',
              '1,5', '1.2.3', '1e3', '.', '5.', '.5'][mt_rand(0, 18)],
    };
}
for ($i = 0; $i < (int)$count; $i++) {
    $kind = $i % 6;
    if ($kind < 2) {
        // The process's zone: fixed offsets over the whole range; zones with
        // summer time from 1902 to 2037, where the C library's zone files and
        // PHP's zone data hold the same transitions.
        $real = mt_rand(0, 1) === 1;
        $tz = $real ? $realZones[array_rand($realZones)] : $fixedZones[array_rand($fixedZones)];
        putenv("TZ=$tz");
        $s = $real ? mt_rand(-2145916800, 2145916800) : timestamp();
        $e = match (mt_rand(0, 3)) { 0 => $s, 1 => $real ? mt_rand(-2145916800, 2145916800) : timestamp(), default => $s + mt_rand(0, 86400 * 400) };
        $f = ['calGap_Y', 'calGap_M', 'calGap_D', 'calGap'][mt_rand(0, 3)];
        show("TZ=$tz $f($s, $e)", fn() => $f($s, $e));
    } elseif ($kind === 2 && mt_rand(0, 2) === 0) {
        // calService(): periods of timestamps and dates, overlapping, part time,
        // in each basis and zone; now and then a period it refuses. Timestamps
        // of any size in PHP's zones; in the process's, from 1902 to 2037 (as
        // above).
        $zone = mt_rand(0, 1) ? $names[array_rand($names)] : '';
        $periods = [];
        // Each period rounded on its own, now and then one after another (else
        // mostly overlapping: an error naming two of them).
        $rounding = ['total', 'period', 'each'][mt_rand(0, 20) === 0 ? 2 : mt_rand(0, 1)];
        $after = $rounding === 'period' && mt_rand(0, 1) ? mt_rand(-2145916800, 0) : null;
        for ($n = mt_rand(0, 12); $n > 0; $n--) {
            $first = $after !== null ? ($after += mt_rand(86400, 86400 * 400))
                : (mt_rand(0, 3) || $zone === '' ? mt_rand(-2145916800, 2145916800) : timestamp());
            $last = $first + (mt_rand(0, 9) ? mt_rand(0, 86400 * 3000) : -mt_rand(0, 86400 * 3));
            if ($zone === '') $last = min($last, 2145916800);
            if ($after !== null) $after = max($after, $last);
            $dates = mt_rand(0, 3) === 0 && is_int($last) && abs($first) < 2 ** 40 && abs($last) < 2 ** 40;
            $period = $dates ? [new DateTimeImmutable("@$first"), (new DateTime("@$last"))->setTimezone(new DateTimeZone('Asia/Tokyo'))]
                : [$first, $last];
            if (mt_rand(0, 1)) $period[] = [1, 0.5, 14 / 24, 1 / 3, 0.7, mt_rand(1, 1000) / 1000, 0, 1.5, NAN, '1', 1e-300][mt_rand(0, 10) < 9 ? mt_rand(0, 5) : mt_rand(6, 10)];
            if (mt_rand(0, 40) === 0) $period = [[1], 'x', [1, 2, 3, 4], ['1', 2]][mt_rand(0, 3)];
            $periods[] = $period;
        }
        $basis = ['calendar', '30/360', 'actual', 'days'][mt_rand(0, 20) === 0 ? 3 : mt_rand(0, 2)];
        // The options by name, each now and then left to its default.
        $named = mt_rand(0, 4) ? ['basis' => $basis] : [];
        if ($zone !== '') $named['timezone'] = mt_rand(0, 1) ? $zone : new DateTimeZone($zone);
        if ($rounding !== 'total' || mt_rand(0, 3) === 0) $named['rounding'] = $rounding;
        $show = json_encode(array_map(fn($p) => is_array($p) ? array_map(fn($v) => $v instanceof DateTimeInterface ? $v->format('c') : $v, $p) : $p, $periods));
        show("calService($show, " . json_encode(array_map(fn($v) => $v instanceof DateTimeZone ? $v->getName() : $v, $named)) . ')',
            fn() => calService($periods, ...$named));
    } elseif ($kind === 2) {
        $s = timestamp();
        $e = mt_rand(0, 2) === 0 ? timestamp() : $s + mt_rand(0, 86400 * 4000);
        $zone = $names[array_rand($names)];
        $asObject = mt_rand(0, 1) === 1 && $zone !== '';
        show("calGap($s, $e, " . ($asObject ? "new DateTimeZone('$zone')" : "'$zone'") . ')',
            fn() => calGap($s, $e, $asObject ? new DateTimeZone($zone) : $zone));
    } elseif ($kind === 4) {
        $a = exactAmount();
        $args = [$a];
        foreach ([['nominative', 'genitive', 'Genitive', ''], ['upper', 'lower', 'sentence', 'title'], [true, false],
                  [true, false], ['UTF-8', 'utf-8', 'Windows-1253', 'cp1253', 'latin1']] as $options) {
            if (mt_rand(0, 3) === 0) break;
            $args[] = $options[mt_rand(0, 10) === 0 ? count($options) - 1 : mt_rand(0, count($options) - 2)];
        }
        // Too many arguments (with no wrong type among them: the polyfill reports that first).
        if (count($args) === 6 && (is_int($a) || is_float($a) || is_string($a)) && mt_rand(0, 10) === 0) $args[] = null;
        show('verbaSum(' . implode(', ', array_map(fn($v) => var_export($v, true), $args)) . ')', fn() => verbaSum(...$args));
    } elseif ($kind === 5 && mt_rand(0, 4) === 0) {
        // verbaDate(): dates of every kind (strings, timestamps in PHP's zone,
        // objects of any zone), then its options by name, now and then one
        // none of its values.
        $date = match (mt_rand(0, 5)) {
            0, 1 => sprintf('%04d-%02d-%02d', mt_rand(0, 10000), mt_rand(0, 13), mt_rand(0, 32)),
            2 => timestamp(),
            3 => mt_rand(-62135596800, 253402300799),
            4 => (new DateTimeImmutable('@' . mt_rand(-62135596800, 253402300799)))->setTimezone(new DateTimeZone($names[mt_rand(0, 3)])),
            5 => byteAround(['2026-12-25', '2026-1-5', '25/12/2026', '', '2024-02-29'][mt_rand(0, 4)]),
        };
        $named = [];
        foreach (['case' => ['nominative', 'genitive', 'accusative', 'dative'], 'day' => ['ordinal', 'cardinal', 'digits', 'roman'],
                  'year' => ['words', 'digits', 'none', 'both'], 'figures' => [true, false, true, false],
                  'weekday' => [true, false, true, false], 'letters' => ['upper', 'lower', 'sentence', 'title'],
                  'encoding' => ['UTF-8', 'Windows-1253', 'cp1253', 'latin1']] as $name => $values) {
            if (mt_rand(0, 2) === 0) $named[$name] = $values[mt_rand(0, 20) === 0 ? 3 : mt_rand(0, 2)];
        }
        $shown = $date instanceof DateTimeInterface ? 'DateTime(' . $date->format('c') . ')' : var_export($date, true);
        show("verbaDate($shown, " . json_encode($named) . ')', fn() => verbaDate($date, ...$named));
    } elseif ($kind === 5) {
        $f = ['verbaNumber', 'verbaOrdinal', 'verbaDecimal', 'verbaPercent'][mt_rand(0, 3)];
        $args = [match ($f) {
            'verbaOrdinal' => mt_rand(0, 1) ? mt_rand(0, 10001) : wholeNumber(),
            'verbaNumber' => wholeNumber(),
            default => decimalNumber(),
        }];
        $genders = $f === 'verbaPercent' ? [] : [['masculine', 'feminine', 'neuter', 'male']];
        $digits = $f === 'verbaOrdinal' ? [[true, false, 'x']] : [];  // verbaOrdinal()'s $digits, a string as PHP makes it a bool
        foreach ([...$genders, ['nominative', 'genitive', 'accusative', 'dative'],
                  ['upper', 'lower', 'sentence', 'title'], ['UTF-8', 'utf-8', 'Windows-1253', 'cp1253', 'latin1'], ...$digits] as $options) {
            if (mt_rand(0, 4) === 0) break;
            $args[] = $options[mt_rand(0, 10) === 0 ? count($options) - 1 : mt_rand(0, count($options) - 2)];
        }
        show("$f(" . implode(', ', array_map(fn($v) => var_export($v, true), $args)) . ')', fn() => $f(...$args));
    } else {
        $a = amount();
        $z = mt_rand(0, 5) === 0 ? amount() : (bool)mt_rand(0, 1);
        $c = (bool)mt_rand(0, 1);
        $f = mt_rand(0, 1) ? 'verbaSum_UTF8_el' : 'verbaSum_ANSI_el';
        show("$f(" . var_export($a, true) . ', ' . var_export($z, true) . ', ' . var_export($c, true) . ')', fn() => $f($a, $z, $c));
    }
}

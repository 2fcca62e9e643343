<?php
// Both modules against the alternatives, in one process: the same loops over the
// same inputs, interleaved in rounds, reported as medians.
//   php -d extension=calspan.so -d extension=verbasum.so -d extension=intl bench.php [rounds]
// Prints ns per call, the ratio to the floor (a loop of abs() calls of the same
// shape) and the ratio to the alternative.

$rounds = (int)($argv[1] ?? 15);
$zoneName = getenv('TZ') ?: 'Europe/Athens';
$zone = new DateTimeZone($zoneName);
date_default_timezone_set($zoneName);  // the zone of calspan.use_php_timezone
mt_srand(20261222);

// A few hundred varied timestamp pairs, spans of a day to a century, with both
// dates between 1902 and 2037; and the same spans ending after 2038, where the C
// library has no zone transitions left in its files and works out each local
// time from the zone's rule instead (about ten times slower, for both routes).
$pairs = [];
$latePairs = [];
for ($i = 0; $i < 300; $i++) {
    $span = mt_rand(86400, 86400 * 365 * ($i % 3 ? 10 : 100));
    $start = mt_rand(-2145916800, 2145916800 - $span);
    $pairs[] = [$start, $start + $span];
    $lateStart = 2145916800 + mt_rand(86400, 86400 * 365 * 30);
    $latePairs[] = [$lateStart, $lateStart + $span];
}
// A few hundred amounts of 1 to 15 digits with cents.
$amounts = [];
for ($i = 0; $i < 300; $i++) {
    $digits = 1 + $i % 15;
    $amounts[] = round(mt_rand(1, 9) * 10 ** ($digits - 1) + mt_rand(0, 10 ** min($digits - 1, 9)) + mt_rand(0, 99) / 100, 2);
}
// The same amounts as decimal strings (as DECIMAL columns arrive) and as ints.
$amountStrings = array_map(fn($a) => number_format($a, 2, '.', ''), $amounts);
$amountInts = array_map(fn($a) => (int)$a, $amounts);
$formatter = class_exists('NumberFormatter') ? new NumberFormatter('el', NumberFormatter::SPELLOUT) : null;
// Whole numbers below 10,000, as contracts, deeds and forms write them, for the
// cardinals and ordinals, beside intl's matching rule sets.
$numbers = array_map(fn($i) => mt_rand(1, 10 ** (1 + $i % 4) - 1), range(0, 299));
$ruleSet = function (string $name) {
    if (!class_exists('NumberFormatter')) return null;
    $f = new NumberFormatter('el', NumberFormatter::SPELLOUT);
    $f->setTextAttribute(NumberFormatter::DEFAULT_RULESET, $name);
    return $f;
};
// Decimal numbers as laws and contracts write them (rates, shares, measures):
// one to four digits before the point, none to three after it; the same
// numbers as floats for intl, which spells a fraction digit by digit.
$decimals = array_map(fn($i) => mt_rand(0, 10 ** (1 + $i % 4) - 1) . ($i % 4 ? '.' . mt_rand(1, 10 ** ($i % 4) - 1) : ''), range(0, 299));
$decimalFloats = array_map('floatval', $decimals);
$cardinalFeminine = $ruleSet('%spellout-cardinal-feminine');
$ordinalMasculine = $ruleSet('%spellout-ordinal-masculine');

// Each case is a loop over its inputs; the time of one loop divided by the
// number of inputs is the time of one call.
$cases = [
    'floor: abs()' => [$pairs, function (array $in) { foreach ($in as [$s, $e]) { $r = abs($s); } }],
    'calGap_Y' => [$pairs, function (array $in) { foreach ($in as [$s, $e]) { $r = calGap_Y($s, $e); } }],
    'calGap_M' => [$pairs, function (array $in) { foreach ($in as [$s, $e]) { $r = calGap_M($s, $e); } }],
    'calGap_D' => [$pairs, function (array $in) { foreach ($in as [$s, $e]) { $r = calGap_D($s, $e); } }],
    'DateTime diff()->y' => [$pairs, function (array $in) use ($zone) {
        foreach ($in as [$s, $e]) {
            $r = (new DateTimeImmutable("@$s"))->setTimezone($zone)->diff((new DateTimeImmutable("@$e"))->setTimezone($zone))->y;
        }
    }],
    'calGap (y/m/d)' => [$pairs, function (array $in) { foreach ($in as [$s, $e]) { $r = calGap($s, $e); } }],
    'calGap, DateTimeZone' => [$pairs, function (array $in) use ($zone) { foreach ($in as [$s, $e]) { $r = calGap($s, $e, $zone); } }],
    'calGap, zone name' => [$pairs, function (array $in) use ($zoneName) { foreach ($in as [$s, $e]) { $r = calGap($s, $e, $zoneName); } }],
    'calGap, use_php_timezone' => [$pairs, function (array $in) {
        ini_set('calspan.use_php_timezone', '1');
        foreach ($in as [$s, $e]) { $r = calGap($s, $e); }
        ini_set('calspan.use_php_timezone', '0');
    }],
    'calGap_Y, use_php_timezone' => [$pairs, function (array $in) {
        ini_set('calspan.use_php_timezone', '1');
        foreach ($in as [$s, $e]) { $r = calGap_Y($s, $e); }
        ini_set('calspan.use_php_timezone', '0');
    }],
    'DateTime Y/M/D' => [$pairs, function (array $in) use ($zone) {
        foreach ($in as [$s, $e]) {
            $d = (new DateTimeImmutable("@$s"))->setTimezone($zone)->diff((new DateTimeImmutable("@$e"))->setTimezone($zone));
            $r = [$d->y, $d->m, $d->d];
        }
    }],
    'calGap_Y, dates after 2038' => [$latePairs, function (array $in) { foreach ($in as [$s, $e]) { $r = calGap_Y($s, $e); } }],
    'DateTime diff(), after 2038' => [$latePairs, function (array $in) use ($zone) {
        foreach ($in as [$s, $e]) {
            $r = (new DateTimeImmutable("@$s"))->setTimezone($zone)->diff((new DateTimeImmutable("@$e"))->setTimezone($zone))->y;
        }
    }],
    'calGap, after 2038' => [$latePairs, function (array $in) { foreach ($in as [$s, $e]) { $r = calGap($s, $e); } }],
    'calGap, DateTimeZone, after 2038' => [$latePairs, function (array $in) use ($zone) { foreach ($in as [$s, $e]) { $r = calGap($s, $e, $zone); } }],
    'calGap, use_php_timezone, 2038+' => [$latePairs, function (array $in) {
        ini_set('calspan.use_php_timezone', '1');
        foreach ($in as [$s, $e]) { $r = calGap($s, $e); }
        ini_set('calspan.use_php_timezone', '0');
    }],
    'verbaSum_ANSI_el' => [$amounts, function (array $in) { foreach ($in as $a) { $r = verbaSum_ANSI_el($a); } }],
    'verbaSum_UTF8_el' => [$amounts, function (array $in) { foreach ($in as $a) { $r = verbaSum_UTF8_el($a); } }],
    'verbaSum_UTF8_el(1234567.89)' => [array_fill(0, 300, 1234567.89), function (array $in) { foreach ($in as $a) { $r = verbaSum_UTF8_el($a); } }],
    'verbaSum($float)' => [$amounts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a); } }],
    'verbaSum($string)' => [$amountStrings, function (array $in) { foreach ($in as $a) { $r = verbaSum($a); } }],
    'verbaSum($int)' => [$amountInts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a); } }],
    'verbaSum genitive lower' => [$amounts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, 'genitive', 'lower'); } }],
    'verbaSum genitive sentence' => [$amounts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, 'genitive', 'sentence'); } }],
    'verbaSum Windows-1253' => [$amounts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, 'nominative', 'upper', true, true, 'Windows-1253'); } }],
    // Named arguments skip the parameters before them, whose defaults PHP then
    // makes for each call (a new string for each string default).
    'verbaSum(encoding: ...)' => [$amounts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, encoding: 'Windows-1253'); } }],
    'verbaSum(letters: ...)' => [$amounts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, letters: 'sentence'); } }],
    'verbaSum_UTF8_el, numbers' => [$numbers, function (array $in) { foreach ($in as $a) { $r = verbaSum_UTF8_el($a); } }],
];
// Service time: thirty sets of ten periods (the pairs above), each set summed by
// one calService() call, by ten calGap() calls with the same zone, and through
// DateTime::diff() in PHP as an application writes it by hand (each period's
// years, months and days from its first day to the day after its last, added
// up at 30 and 12).
$serviceSets = array_chunk($pairs, 10);
if (function_exists('calService')) {
    $cases['calService, ten periods'] = [$serviceSets, function (array $in) use ($zoneName) {
        foreach ($in as $set) { $r = calService($set, timezone: $zoneName); }
    }];
    $cases['calGap x10, zone name'] = [$serviceSets, function (array $in) use ($zoneName) {
        foreach ($in as $set) { foreach ($set as [$s, $e]) { $r = calGap($s, $e, $zoneName); } }
    }];
    $cases['DateTime diff(), ten periods'] = [$serviceSets, function (array $in) use ($zone) {
        $day = new DateInterval('P1D');
        foreach ($in as $set) {
            $days = 0;
            foreach ($set as [$s, $e]) {
                $d = (new DateTimeImmutable("@$s"))->setTimezone($zone)->setTime(0, 0)
                    ->diff((new DateTimeImmutable("@$e"))->setTimezone($zone)->setTime(0, 0)->add($day));
                $days += 360 * $d->y + 30 * $d->m + $d->d;
            }
            $r = [intdiv($days, 360), intdiv($days % 360, 30), $days % 30];
        }
    }];
}
// Working days (aims: a year's span at most 5 calGap() calls, 1,000 years at
// most 1,000; against the same count in PHP, a DatePeriod over the days and a
// table of the year's holidays, at least 20 times faster over a year, the
// polyfill at least 2 times).
$spans = array_map(function (int $i) {
    $first = mt_rand(1577836800, 1893456000);  // 2020 to 2029
    return [gmdate('Y-m-d', $first), gmdate('Y-m-d', $first + 86400 * 364)];
}, range(0, 29));
if (function_exists('calWorkdays')) {
    $cases['calWorkdays, a year'] = [$spans, function (array $in) { foreach ($in as [$f, $l]) { $r = calWorkdays($f, $l); } }];
    $cases['calWorkdays, 1000 years'] = [[['1600-01-01', '2599-12-31']], function (array $in) { foreach ($in as [$f, $l]) { $r = calWorkdays($f, $l); } }];
    $cases['calAddWorkdays, 250 days'] = [$spans, function (array $in) { foreach ($in as [$f]) { $r = calAddWorkdays($f, 250); } }];
    // Easter's date against the floor of a call (aim: at most 4 times abs()).
    $cases['calEaster'] = [$pairs, function (array $in) { foreach ($in as [$s]) { $r = calEaster(1583 + abs($s) % 8417); } }];
    $cases['floor: abs() of a year'] = [$pairs, function (array $in) { foreach ($in as [$s]) { $r = abs(1583 + abs($s) % 8417); } }];
    // The private sector's list, and the years of May Day's moves, against the
    // same calls without them (aim: nothing measurable, at most 1.05 times).
    $cases['calWorkdays, a year, private'] = [$spans, function (array $in) { foreach ($in as [$f, $l]) { $r = calWorkdays($f, $l, [], [], 5, null, 'private'); } }];
    $yearFrom = fn(int $year): array => array_map(function () use ($year): array {
        $first = gmmktime(0, 0, 0, 1, 1, $year) + 86400 * mt_rand(0, 364);
        return [gmdate('Y-m-d', $first), gmdate('Y-m-d', $first + 86400 * 364)];
    }, range(0, 29));
    $cases['calWorkdays, 2016 (moved)'] = [$yearFrom(2016), function (array $in) { foreach ($in as [$f, $l]) { $r = calWorkdays($f, $l); } }];
    $cases['calWorkdays, 2018 (not moved)'] = [$yearFrom(2018), function (array $in) { foreach ($in as [$f, $l]) { $r = calWorkdays($f, $l); } }];
}
$cases['DatePeriod + holidays, a year'] = [$spans, function (array $in) {
    $utc = new DateTimeZone('UTC');
    $day = new DateInterval('P1D');
    foreach ($in as [$f, $l]) {
        $first = new DateTimeImmutable($f, $utc);
        $last = new DateTimeImmutable($l, $utc);
        // The holidays as an application keeps them: fixed days, and the
        // Orthodox Easter of each year with the days it moves.
        $holidays = [];
        for ($y = (int)$first->format('Y'); $y <= (int)$last->format('Y'); $y++) {
            $a = $y % 4; $b = $y % 7; $c = $y % 19; $d = (19 * $c + 15) % 30; $e = (2 * $a + 4 * $b - $d + 34) % 7;
            $easter = (new DateTimeImmutable(sprintf('%04d-%02d-%02d', $y, intdiv($d + $e + 114, 31), ($d + $e + 114) % 31 + 1), $utc))
                ->modify('+' . (intdiv($y, 100) - intdiv($y, 400) - 2) . ' days');
            foreach (['01-01', '01-06', '03-25', '05-01', '08-15', '10-28', '12-25', '12-26'] as $md) $holidays["$y-$md"] = true;
            foreach ([-48, -2, 1, 50] as $offset) $holidays[$easter->modify("$offset days")->format('Y-m-d')] = true;
        }
        $count = 0;
        foreach (new DatePeriod($first, $day, $last->add($day)) as $date) {
            if ((int)$date->format('N') < 6 && !isset($holidays[$date->format('Y-m-d')])) $count++;
        }
        $r = $count;
    }
}];
// An earlier build, measured beside this one, may have no cardinals and ordinals.
if (function_exists('verbaNumber')) {
    $cases['verbaNumber(feminine)'] = [$numbers, function (array $in) { foreach ($in as $a) { $r = verbaNumber($a, 'feminine'); } }];
    $cases['verbaOrdinal'] = [$numbers, function (array $in) { foreach ($in as $a) { $r = verbaOrdinal($a); } }];
}
if (function_exists('verbaDecimal')) {
    $cases['verbaDecimal($string)'] = [$decimals, function (array $in) { foreach ($in as $a) { $r = verbaDecimal($a); } }];
    $cases['verbaDecimal($float)'] = [$decimalFloats, function (array $in) { foreach ($in as $a) { $r = verbaDecimal($a); } }];
    $cases['verbaPercent genitive'] = [$decimals, function (array $in) { foreach ($in as $a) { $r = verbaPercent($a, 'genitive'); } }];
}
// Dates in words (aim: verbaDate() from a string at least 5 times faster than
// the same text built in PHP from IntlDateFormatter and intl's spell-out; the
// polyfill within 2 times of that route).
$dates = array_map(fn($i) => sprintf('%04d-%02d-%02d', mt_rand(1950, 2060), mt_rand(1, 12), mt_rand(1, 28)), range(0, 299));
if (function_exists('verbaDate')) {
    $cases['verbaDate($string)'] = [$dates, function (array $in) { foreach ($in as $d) { $r = verbaDate($d); } }];
}
if (class_exists('IntlDateFormatter')) {
    $months = new IntlDateFormatter('el', IntlDateFormatter::NONE, IntlDateFormatter::NONE, 'UTC', IntlDateFormatter::GREGORIAN, 'MMMM');
    $ordinalFeminine = $ruleSet('%spellout-ordinal-feminine');
    $cardinalNeuter = $ruleSet('%spellout-cardinal-neuter');
    $cases['intl date in words'] = [$dates, function (array $in) use ($months, $ordinalFeminine, $cardinalNeuter) {
        $utc = new DateTimeZone('UTC');
        foreach ($in as $d) {
            $date = DateTimeImmutable::createFromFormat('!Y-m-d', $d, $utc);
            $r = $ordinalFeminine->format((int)$date->format('j')) . ' ' . $months->format($date) . ' του έτους '
                . $cardinalNeuter->format((int)$date->format('Y'));
        }
    }];
}
// The phrases around the numbers, against the same calls without them, by
// name as well, so that PHP makes the same defaults for both (aim: at most
// 1.3 times).
if (function_exists('verbaDuration')) {
    $cases['verbaSum($string, figure)'] = [$amountStrings, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, figure: true); } }];
    $cases['verbaSum($string, no figure)'] = [$amountStrings, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, figure: false); } }];
    $cases['verbaSum($string, cents figure)'] = [$amountStrings, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, cents: 'figure'); } }];
    $cases['verbaSum($string, cents words)'] = [$amountStrings, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, cents: 'words'); } }];
    $cases['verbaSum($string, title)'] = [$amountStrings, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, letters: 'title'); } }];
    $cases['verbaSum($string, lower)'] = [$amountStrings, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, letters: 'lower'); } }];
    $cases['verbaNumber(figure)'] = [$numbers, function (array $in) { foreach ($in as $a) { $r = verbaNumber($a, 'feminine', figure: true); } }];
    $cases['verbaNumber(no figure)'] = [$numbers, function (array $in) { foreach ($in as $a) { $r = verbaNumber($a, 'feminine', figure: false); } }];
    $cases['verbaDecimal($string, half, figure)'] = [$decimals, function (array $in) { foreach ($in as $a) { $r = verbaDecimal($a, figure: true, half: true); } }];
    $cases['verbaDecimal($string, neither)'] = [$decimals, function (array $in) { foreach ($in as $a) { $r = verbaDecimal($a, figure: false, half: false); } }];
    $cases['verbaPercent(perMille)'] = [$decimals, function (array $in) { foreach ($in as $a) { $r = verbaPercent($a, perMille: true); } }];
    $cases['verbaPercent(percent)'] = [$decimals, function (array $in) { foreach ($in as $a) { $r = verbaPercent($a, perMille: false); } }];
    $cases['verbaDuration'] = [$pairs, function (array $in) { foreach ($in as [$s, $e]) { $r = verbaDuration(['y' => abs($s) % 40, 'm' => abs($e) % 12, 'd' => abs($s) % 30]); } }];
    // The shapes of real documents against the same calls without them.
    $wholeAmounts = array_map(fn(string $a): string => (string)(int)$a, $amountStrings);
    $cases['verbaSum($whole, figure before)'] = [$wholeAmounts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, figure: 'before'); } }];
    $cases['verbaSum($whole, figure after)'] = [$wholeAmounts, function (array $in) { foreach ($in as $a) { $r = verbaSum($a, figure: true); } }];
    $cases['verbaDate(day number)'] = [$dates, function (array $in) { foreach ($in as $d) { $r = verbaDate($d, day: 'number', year: 'digits'); } }];
    $cases['verbaDate(day digits)'] = [$dates, function (array $in) { foreach ($in as $d) { $r = verbaDate($d, day: 'digits', year: 'digits'); } }];
    $cases['verbaDate(ofTheMonth)'] = [$dates, function (array $in) { foreach ($in as $d) { $r = verbaDate($d, ofTheMonth: true); } }];
    $cases['verbaDate(not ofTheMonth)'] = [$dates, function (array $in) { foreach ($in as $d) { $r = verbaDate($d, ofTheMonth: false); } }];
    $cases['verbaDuration, hours'] = [$pairs, function (array $in) { foreach ($in as [$s, $e]) { $r = verbaDuration(['d' => abs($s) % 40, 'h' => abs($e) % 24, 'i' => abs($s) % 60]); } }];
    $cases['verbaDuration, interval'] = [$pairs, function (array $in) { $i = new DateInterval('P5Y3M12D'); foreach ($in as $p) { $r = verbaDuration($i); } }];
}
if ($cardinalFeminine && $ordinalMasculine) {
    $cases['intl cardinal-feminine'] = [$numbers, function (array $in) use ($cardinalFeminine) { foreach ($in as $a) { $r = $cardinalFeminine->format($a); } }];
    $cases['intl ordinal-masculine'] = [$numbers, function (array $in) use ($ordinalMasculine) { foreach ($in as $a) { $r = $ordinalMasculine->format($a); } }];
}
if ($formatter) {
    $cases['intl SPELLOUT format()'] = [$amounts, function (array $in) use ($formatter) { foreach ($in as $a) { $r = $formatter->format($a); } }];
    $cases['intl format(decimals)'] = [$decimalFloats, function (array $in) use ($formatter) { foreach ($in as $a) { $r = $formatter->format($a); } }];
    $cases['intl format(1234567.89)'] = [array_fill(0, 300, 1234567.89), function (array $in) use ($formatter) { foreach ($in as $a) { $r = $formatter->format($a); } }];
}
$alternative = [
    'calGap_Y' => 'DateTime diff()->y', 'calGap_M' => 'DateTime diff()->y', 'calGap_D' => 'DateTime diff()->y',
    'calGap_Y, dates after 2038' => 'DateTime diff(), after 2038',
    'calGap (y/m/d)' => 'DateTime Y/M/D', 'calGap, DateTimeZone' => 'DateTime Y/M/D', 'calGap, zone name' => 'DateTime Y/M/D',
    'calGap, use_php_timezone' => 'DateTime Y/M/D', 'calGap_Y, use_php_timezone' => 'DateTime Y/M/D',
    'calGap, after 2038' => 'DateTime diff(), after 2038', 'calGap, DateTimeZone, after 2038' => 'DateTime diff(), after 2038',
    'calGap, use_php_timezone, 2038+' => 'DateTime diff(), after 2038',
    'verbaSum_ANSI_el' => 'intl SPELLOUT format()', 'verbaSum_UTF8_el' => 'intl SPELLOUT format()',
    'verbaSum_UTF8_el(1234567.89)' => 'intl format(1234567.89)',
    'verbaSum($float)' => 'intl SPELLOUT format()', 'verbaSum($string)' => 'intl SPELLOUT format()',
    'verbaSum($int)' => 'intl SPELLOUT format()', 'verbaSum genitive lower' => 'intl SPELLOUT format()',
    'verbaSum genitive sentence' => 'intl SPELLOUT format()', 'verbaSum Windows-1253' => 'intl SPELLOUT format()',
    'verbaSum(encoding: ...)' => 'intl SPELLOUT format()', 'verbaSum(letters: ...)' => 'intl SPELLOUT format()',
    'verbaNumber(feminine)' => 'intl cardinal-feminine', 'verbaOrdinal' => 'intl ordinal-masculine',
    'verbaDecimal($string)' => 'intl format(decimals)', 'verbaDecimal($float)' => 'intl format(decimals)',
    'verbaPercent genitive' => 'intl format(decimals)',
    'calService, ten periods' => 'DateTime diff(), ten periods',
    'verbaDate($string)' => 'intl date in words',
    'calWorkdays, a year' => 'DatePeriod + holidays, a year',
];

$samples = array_fill_keys(array_keys($cases), []);
for ($round = 0; $round < $rounds; $round++) {
    foreach ($cases as $name => [$inputs, $loop]) {
        $repeat = 20;
        $t = hrtime(true);
        for ($k = 0; $k < $repeat; $k++) {
            $loop($inputs);
        }
        $samples[$name][] = (hrtime(true) - $t) / ($repeat * count($inputs));
    }
}
$median = function (array $v): float { sort($v); $n = count($v); return $n % 2 ? $v[intdiv($n, 2)] : ($v[$n / 2 - 1] + $v[$n / 2]) / 2; };
$ns = array_map($median, $samples);

$cpu = @file_get_contents('/proc/cpuinfo');
$model = $cpu && preg_match('/^model name\s*:\s*(.+)$/m', $cpu, $m) ? $m[1] : php_uname('m');
printf("Machine: %s, %d logical CPUs, %s %s\n", $model, $cpu ? substr_count($cpu, 'processor') : 0, php_uname('s'), php_uname('r'));
printf("PHP %s %s%s, opcache %s, TZ %s, %d rounds, medians\n\n", PHP_VERSION, PHP_ZTS ? 'ZTS' : 'NTS', PHP_DEBUG ? ' debug' : '',
       function_exists('opcache_get_status') && @opcache_get_status() ? 'on' : 'off', $zoneName, $rounds);
// calGap against one calGap_Y call in the process's zone (targets: the whole
// difference at most 1.3 times, in PHP's zones at most 1.5 times; after 2038
// against calGap_Y after 2038).
$againstY = [
    'calGap (y/m/d)' => ['calGap_Y', 1.3], 'calGap, DateTimeZone' => ['calGap_Y', 1.5],
    'calGap, use_php_timezone' => ['calGap_Y', 1.5], 'calGap_Y, use_php_timezone' => ['calGap_Y', 1.5],
    'calGap, after 2038' => ['calGap_Y, dates after 2038', 1.3],
    'calGap, DateTimeZone, after 2038' => ['calGap_Y', 1.5], 'calGap, use_php_timezone, 2038+' => ['calGap_Y', 1.5],
];
// verbaSum() against the legacy function for the same floats, or against its
// default form (targets: a float at most 1.3 times, a string at most 1.5 times,
// another form at most 1.3 times).
$againstY += [
    'verbaSum($float)' => ['verbaSum_UTF8_el', 1.3], 'verbaSum($string)' => ['verbaSum_UTF8_el', 1.5],
    'verbaSum($int)' => ['verbaSum_UTF8_el', 1.3], 'verbaSum genitive lower' => ['verbaSum($float)', 1.3],
    'verbaSum genitive sentence' => ['verbaSum($float)', 1.3], 'verbaSum Windows-1253' => ['verbaSum($float)', 1.3],
];
// The cardinals and ordinals against the money words of the same numbers
// (target: at most 1.3 times; against intl's rule sets at least 5 times faster).
$againstY += [
    'verbaNumber(feminine)' => ['verbaSum_UTF8_el, numbers', 1.3], 'verbaOrdinal' => ['verbaSum_UTF8_el, numbers', 1.3],
];
// The options of the phrases against the same call without them (target: at
// most 1.3 times).
$againstY += [
    'verbaSum($string, figure)' => ['verbaSum($string, no figure)', 1.3], 'verbaSum($string, cents figure)' => ['verbaSum($string, cents words)', 1.3],
    'verbaSum($string, title)' => ['verbaSum($string, lower)', 1.3], 'verbaNumber(figure)' => ['verbaNumber(no figure)', 1.3],
    'verbaDecimal($string, half, figure)' => ['verbaDecimal($string, neither)', 1.3], 'verbaPercent(perMille)' => ['verbaPercent(percent)', 1.3],
    'verbaSum($whole, figure before)' => ['verbaSum($whole, figure after)', 1.3], 'verbaDate(day number)' => ['verbaDate(day digits)', 1.3],
    'verbaDate(ofTheMonth)' => ['verbaDate(not ofTheMonth)', 1.3], 'verbaDuration, hours' => ['verbaDuration', 1.3],
    'verbaDuration, interval' => ['verbaDuration', 1.3],
];
// Working days against one calGap() call with a zone name (targets: a year at
// most 5 times, 1,000 years at most 1,000 times).
$againstY += ['calWorkdays, a year' => ['calGap, zone name', 5.0], 'calWorkdays, 1000 years' => ['calGap, zone name', 1000.0],
    'calWorkdays, a year, private' => ['calWorkdays, a year', 1.05], 'calWorkdays, 2016 (moved)' => ['calWorkdays, 2018 (not moved)', 1.05]];
// calService() against ten calGap() calls with the same zone (target: at most
// 1.0 times; against the DateTime loop at least 5 times faster).
$againstY += ['calService, ten periods' => ['calGap x10, zone name', 1.0]];
$againstY += ['calEaster' => ['floor: abs() of a year', 4.0]];
printf("%-32s %10s %10s %14s   %s\n", 'case', 'ns/call', 'x floor', 'alternative', 'x reference (aim)');
foreach ($ns as $name => $value) {
    $vsAlt = isset($alternative[$name], $ns[$alternative[$name]]) ? sprintf('%.1fx faster', $ns[$alternative[$name]] / $value) : '';
    $vsY = isset($againstY[$name]) ? sprintf('%.2f (%.1f) of %s', $value / $ns[$againstY[$name][0]], $againstY[$name][1], $againstY[$name][0]) : '';
    printf("%-32s %10.1f %10.2f %14s   %s\n", $name, $value, $value / $ns['floor: abs()'], $vsAlt, $vsY);
}

// The polyfill's working days against the DatePeriod route (aim: at least 2 times faster).
if (!extension_loaded('calSpan') && isset($ns['calWorkdays, a year'], $ns['DatePeriod + holidays, a year'])) {
    printf("\npolyfill calWorkdays, a year: %.1fx (2.0) faster than DatePeriod + holidays, a year\n",
           $ns['DatePeriod + holidays, a year'] / $ns['calWorkdays, a year']);
}
// The polyfill's verbaDate() against the intl route (aim: at most 2 times its time).
if (!extension_loaded('verbaSum') && isset($ns['verbaDate($string)'], $ns['intl date in words'])) {
    printf("\npolyfill verbaDate(\$string): %.2f (2.0) of intl date in words\n", $ns['verbaDate($string)'] / $ns['intl date in words']);
}
// The polyfill's calService() against the same periods through DateTime::diff()
// in PHP, side by side in this process (aim: at most 1.5 times its time).
if (!extension_loaded('calSpan') && isset($ns['calService, ten periods'], $ns['DateTime diff(), ten periods'])) {
    printf("\npolyfill calService, ten periods: %.2f (1.5) of DateTime diff(), ten periods\n",
           $ns['calService, ten periods'] / $ns['DateTime diff(), ten periods']);
}

// Memory of 100,000 results against 100,000 PHP strings of the same lengths.
$measure = function (callable $make): int {
    gc_collect_cycles();
    $before = memory_get_usage();
    $kept = [];
    for ($i = 0; $i < 100000; $i++) {
        $kept[] = $make($i);
    }
    $used = memory_get_usage() - $before;
    unset($kept);
    return $used;
};
$lengths = [];
for ($i = 0; $i < 100000; $i++) {
    $lengths[] = strlen(verbaSum_UTF8_el($amounts[$i % 300]));
}
$results = $measure(fn($i) => verbaSum_UTF8_el($amounts[$i % 300]));
$plain = $measure(fn($i) => str_repeat('x', $lengths[$i]));
printf("\nmemory of 100,000 results: %d bytes; of the same-length strings: %d bytes; ratio %.3f\n",
       $results, $plain, $results / $plain);

// calService() on 10,000 and 100,000 periods (target: O(n log n) time, O(n)
// memory): the time per period and the memory per period beside the periods'
// own array.
if (function_exists('calService')) {
    foreach ([10000, 100000] as $n) {
        $many = [];
        for ($i = 0; $i < $n; $i++) {
            [$s, $e] = $pairs[$i % 300];
            $many[] = [$s + 86400 * ($i % 97), $e + 86400 * ($i % 97), ($i % 24 + 1) / 24];
        }
        gc_collect_cycles();
        $before = memory_get_usage();
        memory_reset_peak_usage();
        $t = hrtime(true);
        calService($many, 'calendar', $zoneName);
        $ns = (hrtime(true) - $t) / $n;
        printf("calService of %d periods: %.1f ns a period, %.1f bytes of memory a period at the peak\n",
               $n, $ns, (memory_get_peak_usage() - $before) / $n);
    }
}

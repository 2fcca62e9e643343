<?php
// calGap_Y in the process's zone as the process was started with it (bench.sh
// zones runs this once per form of TZ, unset included), against DateTime: "new"
// makes the objects at each call, "reused" keeps two and sets their timestamps.
// Dates near now (2000 to 2030) and past the zone files' last transition (2040
// to 2050, where the C library works out every local time from the zone's rule).
//   php -d extension=calspan.so zones.php [rounds]
// Aims: calGap_Y at least 12 times "new" and 5 times "reused"; calGap() with a
// zone name at most 1.3 times calGap_Y.

$rounds = (int)($argv[1] ?? 15);
$tz = getenv('TZ');
// DateTime counts in the zone the process's zone names (the system's: Athens
// where bench.sh points /etc/localtime there).
$zoneName = $tz === false || $tz === '' ? 'Europe/Athens' : ltrim($tz, ':');
$zone = new DateTimeZone($zoneName);
mt_srand(20261226);
$sets = [];
foreach (['near now' => [946684800, 1893456000], 'past 2037' => [2208988800, 2524608000]] as $when => [$from, $to]) {
    $pairs = [];
    for ($i = 0; $i < 300; $i++) {
        $s = mt_rand($from, $to - 86400 * 400);
        $pairs[] = [$s, $s + mt_rand(86400, 86400 * 365 * 3)];
    }
    $sets[$when] = $pairs;
}

$cases = [];
foreach ($sets as $when => $pairs) {
    $cases["calGap_Y, $when"] = [$pairs, function (array $in) { foreach ($in as [$s, $e]) { $r = calGap_Y($s, $e); } }];
    $cases["calGap(zone name), $when"] = [$pairs, function (array $in) use ($zoneName) {
        foreach ($in as [$s, $e]) { $r = calGap($s, $e, $zoneName); }
    }];
    $cases["new DateTime, $when"] = [$pairs, function (array $in) use ($zone) {
        foreach ($in as [$s, $e]) {
            $r = (new DateTime("@$s"))->setTimezone($zone)->diff((new DateTime("@$e"))->setTimezone($zone))->y;
        }
    }];
    $cases["reused DateTime, $when"] = [$pairs, function (array $in) use ($zone) {
        $a = new DateTime('now', $zone);
        $b = new DateTime('now', $zone);
        foreach ($in as [$s, $e]) { $r = $a->setTimestamp($s)->diff($b->setTimestamp($e))->y; }
    }];
}

$samples = array_fill_keys(array_keys($cases), []);
for ($round = 0; $round < $rounds; $round++) {
    foreach ($cases as $name => [$inputs, $loop]) {
        $t = hrtime(true);
        for ($k = 0; $k < 20; $k++) $loop($inputs);
        $samples[$name][] = (hrtime(true) - $t) / (20 * count($inputs));
    }
}
$median = function (array $v): float { sort($v); $n = count($v); return $n % 2 ? $v[intdiv($n, 2)] : ($v[$n / 2 - 1] + $v[$n / 2]) / 2; };
$ns = array_map($median, $samples);

printf("PHP %s %s, TZ %s, %d rounds, medians\n", PHP_VERSION, PHP_ZTS ? 'ZTS' : 'NTS',
       $tz === false ? '(unset)' : "\"$tz\"", $rounds);
foreach (array_keys($sets) as $when) {
    $y = $ns["calGap_Y, $when"];
    printf("  %-10s calGap_Y %6.1f ns: %5.1fx new (aim 12), %4.1fx reused (aim 5); calGap(name) %.2fx calGap_Y (aim 1.3)\n",
           $when, $y, $ns["new DateTime, $when"] / $y, $ns["reused DateTime, $when"] / $y,
           $ns["calGap(zone name), $when"] / $y);
}

<?php
// calGap() with a DateTimeZone of each kind (no transitions, a fixed offset, a
// zone with summer time) against the DateTime route for the same pairs, in one
// process, interleaved, medians of the ratio. The polyfill's aim: at most 1.5
// times the DateTime route in every zone form. Run with the polyfill or the
// module loaded (scripts/bench.sh polyfill).
$pairs = [];
mt_srand(20261225);
for ($i = 0; $i < 20000; $i++) {
    $start = mt_rand(0, 2000000000);
    $pairs[] = [$start, $start + mt_rand(0, 400000000)];
}
printf("%-16s %12s %12s %8s\n", 'zone', 'calGap ns', 'DateTime ns', 'ratio');
foreach (['UTC', '+02:00', 'Europe/Athens'] as $name) {
    $zone = new DateTimeZone($name);
    $ours = $theirs = $ratios = [];
    for ($round = 0; $round < 9; $round++) {
        $t = hrtime(true);
        foreach ($pairs as [$s, $e]) {
            $r = calGap($s, $e, $zone);
        }
        $ours[] = $a = (hrtime(true) - $t) / count($pairs);
        $t = hrtime(true);
        foreach ($pairs as [$s, $e]) {
            $d = (new DateTimeImmutable("@$s"))->setTimezone($zone)->diff((new DateTimeImmutable("@$e"))->setTimezone($zone));
            $r = ['y' => $d->y, 'm' => $d->m, 'd' => $d->d];
        }
        $theirs[] = $b = (hrtime(true) - $t) / count($pairs);
        $ratios[] = $a / $b;
    }
    sort($ours);
    sort($theirs);
    sort($ratios);
    printf("%-16s %12.1f %12.1f %8.2f (aim 1.5)\n", $name, $ours[4], $theirs[4], $ratios[4]);
}

--TEST--
calGap in PHP's zones (argument and calspan.use_php_timezone) counts on DateTime's own local dates
--INI--
date.timezone=UTC
--FILE--
<?php
// The rules applied to the local dates DateTime gives for the same timestamps.
function byDateTime(int $a, int $b, DateTimeZone $tz): array {
    $date = function (int $ts) use ($tz): array {
        $d = (new DateTime("@$ts"))->setTimezone($tz);
        return [(int)$d->format('Y'), (int)$d->format('n'), (int)$d->format('j')];
    };
    [$sy, $sm, $sd] = $date($a);
    [$ey, $em, $ed] = $date($b);
    $y = $ey - $sy;
    if ($y > 0 && ($em < $sm || ($em == $sm && $ed < $sd))) $y--;
    $m = $em - $sm - ($ed < $sd ? 1 : 0);
    if ($m < 0) $m += 12;
    $leap = ($sy % 4 == 0 && $sy % 100 != 0) || $sy % 400 == 0;
    $daysInMonth = [31, $leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][$sm - 1];
    return ['y' => $y, 'm' => $m, 'd' => $ed >= $sd ? $ed - $sd : $daysInMonth - $sd + $ed];
}
mt_srand(20261222);
$far = [-62135596800, -30610224000, -2208988800, 0, 2147483647, 4102444800, 32503680000, 253402300799, 1000000000000];
foreach (['Europe/Athens', 'America/New_York', 'Pacific/Auckland', 'Asia/Kolkata', 'Australia/Lord_Howe',
          'Europe/Dublin', '+05:45', '-03:30', 'EEST'] as $name) {
    $tz = new DateTimeZone($name);
    $named = $tz->getLocation() !== false;
    $wrong = 0;
    $pairs = 0;
    for ($i = 0; $i < 1500; $i++) {
        // 1900 to 2100 mostly; some near each other; some far outside.
        $a = mt_rand(-2208988800, 4102444800);
        $b = match ($i % 10) {
            0 => $a + mt_rand(0, 3 * 86400),
            1 => $far[mt_rand(0, count($far) - 1)],
            default => mt_rand(-2208988800, 4102444800),
        };
        if ($b < $a) [$a, $b] = [$b, $a];
        $want = byDateTime($a, $b, $tz);
        $ways = ['object' => calGap($a, $b, $tz), 'name' => calGap($a, $b, $name)];
        if ($named) {
            date_default_timezone_set($name);
            ini_set('calspan.use_php_timezone', '1');
            $ways['setting'] = calGap($a, $b);
            $ways['setting, calGap_Y/M/D'] = ['y' => calGap_Y($a, $b), 'm' => calGap_M($a, $b), 'd' => calGap_D($a, $b)];
            ini_set('calspan.use_php_timezone', '0');
        }
        foreach ($ways as $way => $got) {
            $pairs++;
            if ($got !== $want && $wrong++ < 5) {
                echo "$name, $way, $a .. $b: ", json_encode($got), ' but DateTime gives ', json_encode($want), "\n";
            }
        }
    }
    echo "$name: $wrong of $pairs differ\n";
}
?>
--EXPECT--
Europe/Athens: 0 of 6000 differ
America/New_York: 0 of 6000 differ
Pacific/Auckland: 0 of 6000 differ
Asia/Kolkata: 0 of 6000 differ
Australia/Lord_Howe: 0 of 6000 differ
Europe/Dublin: 0 of 6000 differ
+05:45: 0 of 3000 differ
-03:30: 0 of 3000 differ
EEST: 0 of 3000 differ

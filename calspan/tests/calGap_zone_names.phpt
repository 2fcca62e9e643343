--TEST--
calGap(): zones by name kept for the request give what a new DateTimeZone gives, past the names kept too
--EXTENSIONS--
calspan
--FILE--
<?php
// 2010-01-30 23:30 UTC to 2020-03-15 00:30 UTC: a date on either side moves
// with the zone.
$start = 1264894200;
$end = 1584232200;
$names = array_slice(timezone_identifiers_list(), 0, 100);
$names[] = '+05:30';
$names[] = 'EEST';
$wrong = 0;
foreach ([1, 2] as $round) {
    foreach ($names as $name) {
        if (calGap($start, $end, $name) !== calGap($start, $end, new DateTimeZone($name))) {
            echo "different: $name (round $round)\n";
            $wrong++;
        }
    }
}
echo count($names), " names twice, $wrong different\n";

// Past the zones' last transitions, every half hour from a day before to a day
// after each transition their rules give, in zones of both hemispheres: a zone
// named again and again against the same zone as an object.
$from = -2000000000;
$compared = 0;
$wrong = 0;
foreach (['Europe/Athens', 'America/New_York', 'America/Santiago', 'Australia/Lord_Howe', 'Europe/Dublin',
          'America/Nuuk', 'Asia/Jerusalem', 'Pacific/Auckland', 'Africa/Casablanca', 'America/Asuncion'] as $name) {
    $object = new DateTimeZone($name);
    // 2038 to 2060, and across the end of the years a kept zone works out ahead
    foreach ([[2038, 2060], [2228, 2248]] as [$first, $last]) {
        foreach (array_slice($object->getTransitions(gmmktime(0, 0, 0, 1, 1, $first), gmmktime(0, 0, 0, 1, 1, $last)), 1) as $transition) {
            for ($t = $transition['ts'] - 86400; $t <= $transition['ts'] + 86400; $t += 1800) {
                $compared++;
                if (calGap($from, $t, $name) !== calGap($from, $t, $object)) {
                    if (++$wrong <= 5) echo "different: $name at $t\n";
                }
            }
        }
    }
}
echo $compared > 30000 ? "many" : "few ($compared)", " instants past the last transitions, $wrong different\n";
var_dump(calGap($start, $end, 'Europe/Athens'), calGap($start, $end, 'UTC'));
foreach ([1, 2] as $round) {
    try {
        calGap($start, $end, 'Europe/Nowhere');
    } catch (ValueError $e) {
        echo $e->getMessage(), "\n";
    }
}
?>
--EXPECT--
102 names twice, 0 different
many instants past the last transitions, 0 different
array(3) {
  ["y"]=>
  int(10)
  ["m"]=>
  int(1)
  ["d"]=>
  int(15)
}
array(3) {
  ["y"]=>
  int(10)
  ["m"]=>
  int(1)
  ["d"]=>
  int(16)
}
calGap(): Argument #3 ($timezone) must be a valid time zone, "Europe/Nowhere" given
calGap(): Argument #3 ($timezone) must be a valid time zone, "Europe/Nowhere" given

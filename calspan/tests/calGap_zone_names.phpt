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

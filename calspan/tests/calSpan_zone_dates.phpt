--TEST--
An int's local date in a zone given by name is DateTime's, past 2037 too, in zones whose listed transitions run on for decades
--INI--
date.timezone=UTC
--FILE--
<?php
// Casablanca and El Aaiun have no summer-time rule after their last listed
// transition but list Ramadan's changes to 2087; Athens and Santiago follow a
// rule. Around the first local midnight after each change from 2030 to 2090,
// the local date of an instant is DateTime's: calWorkdays() from it to that
// date and from that date to it both count as that date alone.
$compared = 0;
$wrong = 0;
foreach (['Africa/Casablanca', 'Africa/El_Aaiun', 'Europe/Athens', 'America/Santiago'] as $name) {
    $zone = new DateTimeZone($name);
    foreach (array_slice($zone->getTransitions(gmmktime(0, 0, 0, 1, 1, 2030), gmmktime(0, 0, 0, 1, 1, 2090)), 1) as $transition) {
        $midnight = (new DateTimeImmutable('@' . $transition['ts']))->setTimezone($zone)->modify('tomorrow')->getTimestamp();
        foreach ([-3601, -1, 0, 3599] as $step) {
            $t = $midnight + $step;
            $local = (new DateTimeImmutable("@$t"))->setTimezone($zone)->format('Y-m-d');
            $compared++;
            try {
                $alone = calWorkdays($local, $local, [], [], 6, $name);
                $same = calWorkdays($t, $local, [], [], 6, $name) === $alone && calWorkdays($local, $t, [], [], 6, $name) === $alone
                    && calAddWorkdays($t, 0, [], [], 6, $name) === calAddWorkdays($local, 0, [], [], 6, $name);
            } catch (ValueError $e) {
                $same = false;
            }
            if (!$same && ++$wrong <= 5) echo "different: $name at $t ($local)\n";
        }
    }
}
echo $compared > 500 ? 'many' : "few ($compared)", " instants, $wrong different\n";
// The instant of the report: 2038-10-02 23:02:37 UTC, 23:02:37 +00:00 in Casablanca.
$ts = 2169673357;
var_dump(calGap($ts, $ts + 3600, 'Africa/Casablanca')['d'], calService([[$ts, $ts + 7200]], 'actual', 'Africa/Casablanca')['days']);
?>
--EXPECT--
many instants, 0 different
int(1)
int(2)

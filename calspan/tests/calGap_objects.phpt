--TEST--
calGap(): a DateTimeInterface counts by its own date in its own zone, beside timestamps in the call's zone
--INI--
date.timezone=UTC
calspan.use_php_timezone=1
calspan.utf8_warnings=1
--FILE--
<?php
// A Carbon date, a DateTime, a DateTimeImmutable: each its own calendar date,
// whatever the call's zone; a timestamp beside it in the call's zone.
$hired = new DateTimeImmutable('2021-09-13 08:00', new DateTimeZone('Europe/Athens'));
$late = new DateTime('2026-12-24 23:30', new DateTimeZone('Pacific/Kiritimati'));  // 2026-12-24 09:30 UTC
$subclass = new class('2026-12-25 00:00', new DateTimeZone('Europe/Athens')) extends DateTimeImmutable {
    public function format(string $format): string { return '1999-01-01'; }
    public function getTimestamp(): int { return 0; }
};
$cases = [
    'two objects' => [$hired, $late],
    'two objects, a zone for timestamps only' => [$hired, $late, 'Asia/Tokyo'],
    'an object and a timestamp in UTC' => [$hired, 1798156800],             // 2026-12-25 00:00 UTC
    'the same timestamp in Honolulu' => [$hired, 1798156800, 'Pacific/Honolulu'],
    'a subclass: its own date and instant' => [$hired, $subclass],
    'a numeric string still an int' => ['1631520000', $late],
    'the same day' => [$late, $late],
];
foreach ($cases as $label => $args) {
    printf("%-42s %s\n", $label, json_encode(calGap(...$args)));
}
// The order is the instants': a later date in a zone ahead can be the earlier instant.
set_error_handler(function (int $level, string $message): bool {
    echo '  ', $level === E_DEPRECATED ? 'E_DEPRECATED' : ($level === E_WARNING ? 'E_WARNING' : "level $level"), ": $message\n";
    return true;
});
$ahead = new DateTimeImmutable('2026-12-25 01:00', new DateTimeZone('Pacific/Kiritimati'));  // 2026-12-24 11:00 UTC
$behind = new DateTimeImmutable('2026-12-24 12:00', new DateTimeZone('UTC'));
foreach (['ahead, then behind' => [$ahead, $behind], 'behind, then ahead' => [$behind, $ahead], 'later instant first' => [$late, $hired]] as $label => $args) {
    echo "$label\n";
    $gap = calGap(...$args);
    echo '  => ', json_encode($gap), "\n";
}
foreach (['(new ReflectionClass("DateTime"))->newInstanceWithoutConstructor(), 0', '0, new DateTimeZone("UTC")', 'null, 0'] as $args) {
    echo "calGap($args)\n";
    try {
        $gap = eval("return calGap($args);");
        echo '  => ', json_encode($gap), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
}
?>
--EXPECT--
two objects                                {"y":5,"m":3,"d":11}
two objects, a zone for timestamps only    {"y":5,"m":3,"d":11}
an object and a timestamp in UTC           {"y":5,"m":3,"d":12}
the same timestamp in Honolulu             {"y":5,"m":3,"d":11}
a subclass: its own date and instant       {"y":5,"m":3,"d":12}
a numeric string still an int              {"y":5,"m":3,"d":11}
the same day                               {"y":0,"m":0,"d":0}
ahead, then behind
  => {"y":0,"m":0,"d":0}
behind, then ahead
  E_WARNING: calGap(): ΔΕΝ ΜΠΟΡΕΙ ΝΑ ΥΠΟΛΟΓΙΣΤΕΙ Η ΔΙΑΦΟΡΑ
  => false
later instant first
  E_WARNING: calGap(): ΔΕΝ ΜΠΟΡΕΙ ΝΑ ΥΠΟΛΟΓΙΣΤΕΙ Η ΔΙΑΦΟΡΑ
  => false
calGap((new ReflectionClass("DateTime"))->newInstanceWithoutConstructor(), 0)
  ValueError: calGap(): Argument #1 ($startDate) must be an initialized DateTimeInterface
calGap(0, new DateTimeZone("UTC"))
  TypeError: calGap(): Argument #2 ($endDate) must be of type DateTimeInterface|int, DateTimeZone given
calGap(null, 0)
  E_DEPRECATED: calGap(): Passing null to parameter #1 ($startDate) of type DateTimeInterface|int is deprecated
  => {"y":0,"m":0,"d":0}

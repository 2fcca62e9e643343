<?php
// A short tour of both modules; scripts/demo.sh runs it with the built modules.
//   php demo.php amounts     amounts in words, UTF-8 and Windows-1253
//   php demo.php dates       date differences in the zone TZ names

$section = $argv[1] ?? 'amounts';

if ($section === 'amounts') {
    echo 'verbaSum ', verbaSum_version(), "\n";
    // verbaSum(): exact amounts, in the form each document needs.
    printf("  verbaSum('1000.50'):                       %s\n", verbaSum('1000.50'));
    printf("  verbaSum('1500.50', 'genitive', 'lower'):  %s\n", verbaSum('1500.50', 'genitive', 'lower'));
    printf("  verbaSum('20000', 'genitive', 'lower', figure: 'before'): %s\n", verbaSum('20000', 'genitive', 'lower', figure: 'before'));
    printf("  verbaSum(21000, letters: 'sentence'):      %s\n", verbaSum(21000, letters: 'sentence'));
    printf("  verbaSum(1.005):                           %s\n", verbaSum(1.005));
    printf("  verbaSum('12345678901234567890123.45'):    %s\n", verbaSum('12345678901234567890123.45', letters: 'lower'));
    // Numbers beyond money: cardinals and ordinals agreeing with their noun,
    // decimals and percentages as contracts write them.
    foreach (["verbaNumber(3, 'neuter', 'genitive')" => [verbaNumber(3, 'neuter', 'genitive'), '%s (ετών)'],
              "verbaOrdinal(25, 'feminine', 'accusative')" => [verbaOrdinal(25, 'feminine', 'accusative'), '%s (Δεκεμβρίου)'],
              "verbaDecimal('3.5', 'feminine', 'genitive')" => [verbaDecimal('3.5', 'feminine', 'genitive'), '%s (ωρών)'],
              "verbaPercent(24, 'accusative')" => [verbaPercent(24, 'accusative'), 'με συντελεστή %s (24%%)']] as $call => [$text, $format]) {
        printf("  %-44s " . $format . "\n", "$call:", $text);
    }
    // A deed's date, a certificate's span, a cheque's cents.
    printf("  Σήμερα, την %s\n", verbaDate('2026-12-25', 'accusative', weekday: true));
    printf("  Συνολική προϋπηρεσία: %s\n", verbaDuration(['y' => 5, 'm' => 3, 'd' => 12]));
    printf("  %s\n", verbaSum('1000.50', cents: 'fraction', figure: true));
    printf("  εντός %s\n", verbaDuration(['h' => 24], 'genitive'));
    // The legacy functions, kept for the callers written for them: floats,
    // their own spacing, a minus in Latin letters.
    echo "  The legacy functions (verbaSum_UTF8_el(), verbaSum_ANSI_el()):\n";
    foreach ([1000, 1000.50, 21000, 1234567.89, -5.25, 0.01, 2.675] as $amount) {
        printf("    %-11s %s\n", var_export($amount, true), verbaSum_UTF8_el($amount));
    }
    printf("    %-11s %s (without the currency words)\n", '5.25', verbaSum_UTF8_el(5.25, showCurrency: false));
    printf("    %-11s Windows-1253: %s\n", '1000', bin2hex(verbaSum_ANSI_el(1000)));
    printf("    %-11s %s\n", 'NAN', verbaSum_UTF8_el(NAN));
}

if ($section === 'dates') {
    $zoneName = getenv('TZ') ?: date_default_timezone_get();
    echo 'calSpan ', calSpan_version(), ', process time zone ', $zoneName, "\n";
    $zone = new DateTimeZone($zoneName);
    $span = fn(int $y, int $m, int $d) => sprintf('%d %s, %d %s, %d %s', $y, $y === 1 ? 'year' : 'years',
        $m, $m === 1 ? 'month' : 'months', $d, $d === 1 ? 'day' : 'days');
    // Calendar dates at local midnight: the same answers in every zone.
    foreach ([['2010-01-30', '2010-03-15'], ['2008-02-29', '2009-03-01'], ['1969-07-20', '2026-12-22']] as [$from, $to]) {
        $start = (new DateTimeImmutable($from, $zone))->getTimestamp();
        $end = (new DateTimeImmutable($to, $zone))->getTimestamp();
        printf("  %s .. %s: %s\n", $from, $to, $span(calGap_Y($start, $end), calGap_M($start, $end), calGap_D($start, $end)));
    }
    // One pair of instants: which calendar dates they are depends on the zone.
    $start = 1264894200;  // 2010-01-30 23:30 UTC
    $end = 1268613000;    // 2010-03-15 00:30 UTC
    $local = fn(int $t) => (new DateTimeImmutable("@$t"))->setTimezone($zone)->format('Y-m-d H:i');
    printf("  instants %s .. %s local: %s\n", $local($start), $local($end),
           $span(calGap_Y($start, $end), calGap_M($start, $end), calGap_D($start, $end)));
    // The whole difference at once, in a zone named in the call.
    foreach (['Europe/Athens', 'UTC'] as $name) {
        printf("  calGap(%d, %d, '%s'): %s\n", $start, $end, $name, json_encode(calGap($start, $end, $name)));
    }
    // Service time as Greek HR counts it: both end days count, an overlap once,
    // part time by its share, months of 30 days.
    $d = fn(string $date) => new DateTimeImmutable($date);
    $service = calService([[$d('2011-09-01'), $d('2013-08-31')], [$d('2013-03-01'), $d('2013-06-30')],
                           [$d('2013-09-01'), $d('2015-08-31'), 12 / 24], [$d('2015-09-01'), $d('2017-12-12')]]);
    printf("  calService(four contracts, one at half time): %s (%d days)\n",
           $span($service['y'], $service['m'], $service['d']), $service['days']);
    // Leave and deadlines: Greek holidays and Orthodox Easter.
    printf("  calWorkdays('2026-04-06', '2026-04-17'): %d working days (Easter %s)\n",
           calWorkdays('2026-04-06', '2026-04-17'), calEaster(2026));
}

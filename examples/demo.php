<?php
// A short tour of both modules, loaded from the build folder by scripts/demo.sh.

if (extension_loaded('calSpan')) {
    echo 'calSpan ', calSpan_version(), ", zone: ", getenv('TZ') ?: 'system default', "\n";
    foreach ([['2010-01-30', '2010-03-15'], ['2008-02-29', '2009-03-01'], ['1969-07-20', '2026-12-22']] as [$from, $to]) {
        $start = strtotime("$from 00:00 UTC");
        $end = strtotime("$to 00:00 UTC");
        printf("  %s .. %s: %d years, %d months, %d days\n", $from, $to,
               calGap_Y($start, $end), calGap_M($start, $end), calGap_D($start, $end));
    }
}

if (extension_loaded('verbaSum')) {
    echo "\nverbaSum ", verbaSum_version(), "\n";
    foreach ([1000, 1000.50, 21000, 1234567.89, -5.25, 0.01] as $amount) {
        printf("  %-12s %s\n", $amount, verbaSum_UTF8_el($amount));
    }
    printf("  %-12s %s (windows-1253: %s)\n", 1000, verbaSum_UTF8_el(1000), bin2hex(verbaSum_ANSI_el(1000)));
}

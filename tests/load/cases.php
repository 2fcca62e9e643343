<?php
// The seeded table of the load test, with its expected answers made by the same
// page code through the CLI: one line per case, the query, the page's answer and
// the echo page's answer, separated by tabs.
//   php -d extension=... cases.php <count> > cases.tsv
require __DIR__ . '/render.inc';
$count = (int)($argv[1] ?? 1000);
mt_srand(20261222);
for ($case = 1; $case <= $count; $case++) {
    $start = mt_rand(-2208988800, 4102444800);
    $end = $case % 10 === 0 ? $start + mt_rand(0, 3 * 86400) : $start + mt_rand(0, 86400 * 365 * 60);
    $digits = mt_rand(1, 13);
    $amount = round(mt_rand(0, 10 ** min($digits, 9)) * 10 ** max(0, $digits - 9) + mt_rand(0, 99) / 100, 2)
        * ($case % 17 === 0 ? -1 : 1);
    // The answers to the query as a server sees it: strings.
    $query = http_build_query(['case' => $case, 'start' => $start, 'end' => $end, 'amount' => $amount, 'flags' => $case % 4]);
    parse_str($query, $seen);
    $answer = renderCase($seen);
    $echo = renderCase($seen + ['mode' => 'echo']);
    if (!str_starts_with($answer, "case=$case|") || str_contains($answer, 'bad input')) {
        fwrite(STDERR, "case $case: $answer\n");
        exit(1);
    }
    echo $query, "\t", $answer, "\t", $echo, "\n";
}

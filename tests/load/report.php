<?php
// The verdict and the table of a load run, from what load.sh leaves in its work
// folder: per server a file <label>.server (its settings and the counts taken
// outside wrk, one key=value a line) and the wrk logs of its phases, whose last
// "LOAD {...}" line holds the phase's figures.
//   php report.php <work folder> <server label>...
// Exits non-zero unless every server ran, no answer was wrong and nothing failed
// outside the kill window.
[, $work] = $argv;
$labels = array_slice($argv, 2);

function figures(string $log): ?array {
    $lines = is_file($log) ? preg_grep('/^LOAD /', file($log, FILE_IGNORE_NEW_LINES)) : [];
    return $lines ? json_decode(substr(end($lines), 5), true, 4, JSON_THROW_ON_ERROR) : null;
}

$rows = [];
$total = $wrongTotal = $failedTotal = $ran = 0;
foreach ($labels as $label) {
    $file = "$work/$label.server";
    $server = is_file($file) ? parse_ini_file($file, false, INI_SCANNER_RAW) : [];
    if (($server['answered'] ?? '0') !== '1') {
        fwrite(STDERR, "$label: the server did not answer\n");
        $failedTotal++;
        continue;
    }
    $phase = [];
    foreach (['page', 'echo', 'reload', 'kill', 'after'] as $name) {
        $phase[$name] = figures("$work/$label-$name.log");
    }
    $requests = $wrong = $failed = 0;
    foreach ($phase as $f) {
        if ($f === null) {  // wrk gave no figures
            $failed++;
            continue;
        }
        $requests += $f['requests'];
        $wrong += $f['wrong'];
    }
    foreach (['page', 'echo', 'after'] as $name) {
        $failed += ($phase[$name]['failed'] ?? 0) + ($phase[$name]['non2xx'] ?? 0);
    }
    // Apache's graceful restart closes a few connections unanswered under load
    // (a read error at the client, never an answer), with or without these
    // modules: counted apart. Any answer in that window still has to be right.
    $dropped = 0;
    if ($phase['reload'] !== null) {
        if ($server['dropsApart'] === '1') {
            $dropped = $phase['reload']['failed'];
            $failed += $phase['reload']['non2xx'];
        } else {
            $failed += $phase['reload']['failed'] + $phase['reload']['non2xx'];
        }
    }
    $killFailed = $phase['kill'] !== null ? $phase['kill']['failed'] + $phase['kill']['non2xx'] : 0;
    $failed += (int)$server['badInput'] + (int)$server['findings'];
    $page = $phase['page'] ?? [];
    $echo = $phase['echo'] ?? [];
    $rss0 = (int)$server['rss0'];
    $rss1 = (int)$server['rss1'];
    $rows[] = [$label, $requests, $page['non2xx'] ?? '', $wrong, $killFailed, $dropped, $failed,
        ...array_map(fn($v) => $v === null ? '' : sprintf('%.2f', $v), [$page['p50'] ?? null, $page['p99'] ?? null]),
        ...array_map(fn($v) => $v === null ? '' : sprintf('%.1f', $v), [$page['rps'] ?? null, $echo['rps'] ?? null]),
        ($echo['rps'] ?? 0) > 0 ? sprintf('%.3f', $page['rps'] / $echo['rps']) : '',
        $requests > 0 ? sprintf('%+.0f kB', ($rss1 - $rss0) * 10000 / $requests) : ''];
    fprintf(STDERR, "%s: %d requests, %d wrong, %d failed outside the kill window, %d in it, "
        . "%d closed unanswered by the graceful restart; workers %d kB after warm-up, %d kB at the end\n",
        $label, $requests, $wrong, $failed, $killFailed, $dropped, $rss0, $rss1);
    $total += $requests;
    $wrongTotal += $wrong;
    $failedTotal += $failed;
    $ran++;
}

$format = "%-10s %9s %7s %6s %8s %8s %8s %8s %8s %9s %9s %7s %10s\n";
echo "\n";
printf($format, 'server', 'requests', 'non2xx', 'wrong', 'killwin', 'rldrop', 'failed', 'p50ms', 'p99ms',
    'req/s', 'echo/s', 'ratio', 'rss/10k');
foreach ($rows as $row) {
    printf($format, ...$row);
}
echo "\nload: $ran servers, $total requests, $wrongTotal wrong, $failedTotal failed outside the kill window\n";
exit($wrongTotal === 0 && $failedTotal === 0 && $ran === count($labels) ? 0 : 1);

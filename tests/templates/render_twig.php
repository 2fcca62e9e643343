<?php
// Renders tests/templates/invoice.twig in a real Twig environment with the
// extension, and the same text through the PHP functions called directly; they
// must be the same bytes. Then a bad option in a template: the function's own
// ValueError, raised by Twig as the previous exception of its RuntimeError.
//   php render_twig.php <project folder with vendor/>
require $argv[1] . '/vendor/autoload.php';
date_default_timezone_set('Europe/Athens');

$d = fn(string $date) => new DateTimeImmutable($date);
$data = [
    'total' => '1500.50', 'count' => 1234, 'rate' => 24, 'area' => '85.40',
    'date' => $d('2026-12-25'), 'span' => ['y' => 5, 'm' => 3, 'd' => 12],
    'start' => 1264894200, 'end' => 1584232200,
    'periods' => [[$d('2015-09-01'), $d('2017-08-31')], [$d('2018-09-01'), $d('2019-06-30'), 0.5]],
];
$twig = new \Twig\Environment(new \Twig\Loader\FilesystemLoader(__DIR__), ['strict_variables' => true]);
$twig->addExtension(new \GreekPhpModules\Twig\VerbaExtension());
$rendered = $twig->render('invoice.twig', $data);

$direct = implode("\n", [
    'Ποσό: ' . verbaSum('1500.50') . ' / ' . verbaSum('1500.50', 'genitive', 'lower') . ' / ' . verbaSum('1500.50', letters: 'title', figure: true),
    'Επιταγή: ' . verbaSum('1500.50', cents: 'fraction'),
    'Τεμάχια: ' . verbaNumber(1234, 'neuter', 'genitive', figure: true) . '; ' . verbaOrdinal(25, 'feminine', 'accusative')
        . ' (' . verbaOrdinal(25, 'feminine', digits: true) . ')',
    'ΦΠΑ: ' . verbaPercent(24, figure: true) . '; επιτόκιο ' . verbaPercent('2.5', half: true) . '; τέλος ' . verbaPercent(5, perMille: true, figure: true),
    'Εμβαδόν: ' . verbaDecimal('85.40', 'neuter', 'genitive'),
    'Σήμερα, την ' . verbaDate($d('2026-12-25'), 'accusative', weekday: true) . '; της ' . verbaDate('2026-12-25', 'genitive', day: 'digits', year: 'digits'),
    'Διάρκεια: ' . verbaDuration(['y' => 5, 'm' => 3, 'd' => 12]) . '; εντός ' . verbaDuration(['d' => 10], 'genitive'),
    'Διαφορά: ' . json_encode(calGap(1264894200, 1584232200, 'Europe/Athens')) . ' (' . calGap_Y(1264894200, 1584232200) . '/'
        . calGap_M(1264894200, 1584232200) . '/' . calGap_D(1264894200, 1584232200) . ')',
    'Προϋπηρεσία: ' . verbaDuration(calService($data['periods'])) . ' (' . calService($data['periods'], rounding: 'period')['days'] . ' ημέρες)',
    'Πάσχα ' . calEaster(2026) . '; αργίες ' . count(calHolidays(2026)) . ', ' . htmlspecialchars(calHolidays(2026)['2026-10-28']),
    'Εργάσιμες: ' . calWorkdays('2026-04-06', '2026-04-17') . '; λήξη προθεσμίας ' . calAddWorkdays('2026-07-23', 10, [['2026-08-01', '2026-08-31']]),
]) . "\n";
$status = 0;
if ($rendered !== $direct) {
    echo "the template and the functions differ:\n--- template\n$rendered--- functions\n$direct";
    $status = 1;
} else {
    echo $rendered;
}
// Twig escapes the filters' text as any other: none of them is marked safe.
foreach ($twig->getFilters() as $name => $filter) {
    $safe = $filter->getSafe(new \Twig\Node\Node()) ?? [];
    if (str_starts_with($name, 'verba_') && (in_array('html', $safe, true) || in_array('all', $safe, true))) {
        echo "filter $name is marked safe\n";
        $status = 1;
    }
}
// A bad option: the function's own ValueError.
foreach (["{{ 5|verba_sum(letters='italic') }}" => "verbaSum(5, letters: 'italic')",
          "{{ cal_workdays('2026-04-17', '2026-04-06') }}" => "calWorkdays('2026-04-17', '2026-04-06')"] as $template => $call) {
    $want = null;
    try {
        eval("return $call;");
    } catch (ValueError $e) {
        $want = $e->getMessage();
    }
    try {
        $twig->createTemplate($template)->render();
        echo "$template rendered\n";
        $status = 1;
    } catch (\Twig\Error\RuntimeError $e) {
        $previous = $e->getPrevious();
        $ok = $previous instanceof ValueError && $previous->getMessage() === $want;
        echo $ok ? "error as the function's: " . $previous->getMessage() : "$template: another error: " . $e->getMessage(), "\n";
        if (!$ok) $status = 1;
    }
}
// A missing value: an error naming the filter and the argument, never "ΜΗΔΕΝ ΕΥΡΩ" or 1 January 1970.
foreach (['{{ none|verba_sum }}' => 'The verba_sum filter has no value: its $amount (verbaSum()\'s first argument) is null',
          "{{ none|verba_date('genitive', year='digits') }}" => 'The verba_date filter has no value: its $date (verbaDate()\'s first argument) is null'] as $template => $want) {
    try {
        $text = $twig->createTemplate($template)->render(['none' => null]);
        echo "$template rendered: $text\n";
        $status = 1;
    } catch (\Twig\Error\RuntimeError $e) {
        $ok = $e->getPrevious() instanceof TypeError && $e->getPrevious()->getMessage() === $want;
        echo $ok ? 'a missing value: ' . $want : "$template: another error: " . $e->getMessage(), "\n";
        if (!$ok) $status = 1;
    }
}
// The four documents of docs/use-in-your-app.md: the page shows this template
// as it is and the text it renders.
$documents = $twig->render('documents.twig', ['number' => 'Α-1027', 'total' => '1234.50', 'employee' => 'Μαρία Παπαδοπούλου',
    'signed' => $d('2027-01-15'), 'served' => $d('2026-07-23'),
    'periods' => [['2015-09-01', '2017-08-31'], ['2018-09-01', '2019-06-30', 0.5]]]);
$page = file_get_contents(__DIR__ . '/../../docs/use-in-your-app.md');
$shown = str_contains($page, "```twig\n" . file_get_contents(__DIR__ . '/documents.twig') . "```")
    && str_contains($page, "```text\n$documents```");
echo 'the documents of docs/use-in-your-app.md: ', $shown ? 'as the page shows them' : "not as the page shows them:\n$documents", "\n";
if (!$shown) $status = 1;
echo 'with the ', extension_loaded('verbaSum') ? 'modules' : 'polyfill', ': ', $status === 0 ? 'the same bytes' : 'FAILED', "\n";
exit($status);

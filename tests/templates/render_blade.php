<?php
// Renders tests/templates/invoice.blade.php in a real Laravel application whose
// package discovery found greek-php-modules/laravel, and the same text through
// the PHP functions called directly; they must be the same bytes. Then a bad
// option in a view: the function's own ValueError, as the previous exception of
// Laravel's ViewException.
//   php render_blade.php <application folder>
require $argv[1] . '/vendor/autoload.php';
$app = require $argv[1] . '/bootstrap/app.php';
$app->make(Illuminate\Contracts\Console\Kernel::class)->bootstrap();
date_default_timezone_set('Europe/Athens');

$status = 0;
$providers = array_keys($app->getLoadedProviders());
if (!in_array('GreekPhpModules\Laravel\VerbaServiceProvider', $providers, true)) {
    echo "the service provider was not discovered\n";
    $status = 1;
}
$date = Illuminate\Support\Carbon::create(2026, 12, 25, 10, 30, 0, 'Europe/Athens');
$hired = Illuminate\Support\Carbon::create(2021, 9, 13, 8, 0, 0, 'Europe/Athens');
$immutable = Carbon\CarbonImmutable::create(2026, 5, 1, 0, 0, 0, 'UTC');
$data = ['total' => '1500.50', 'date' => $date, 'hired' => $hired, 'immutable' => $immutable, 'title' => '<Τιμολόγιο & Απόδειξη>'];
$rendered = view('invoice', $data)->render();

$e = fn(string $text) => htmlspecialchars($text, ENT_QUOTES, 'UTF-8');
$gap = calGap($hired->getTimestamp(), $date->getTimestamp(), $hired->getTimezone());
$direct = implode("\n", [
    'Ποσό: ' . $e(verbaSum('1500.50')) . ' / ' . $e(verbaSum('1500.50', 'genitive', 'lower')) . ' / ' . $e(verbaSum('1500.50', letters: 'sentence')),
    'Αριθμοί: ' . $e(verbaNumber(1234, 'neuter', 'genitive', figure: true)) . '; ' . $e(verbaOrdinal(25, 'feminine', 'accusative')) . '; '
        . $e(verbaDecimal('85.40')) . '; ' . $e(verbaPercent(24, figure: true)) . '.',
    'Ημερομηνία: ' . $e(verbaDate($date)) . '; ' . $e(verbaDate('2026-12-25', 'genitive', day: 'digits', year: 'digits')) . '; '
        . $e(verbaDate('2026-05-01', weekday: true)),
    'Διάρκεια: ' . $e(verbaDuration($gap)) . '; ' . $e(json_encode($gap)),
    'Τίτλος: ' . $e('<Τιμολόγιο & Απόδειξη>'),
]) . "\n";
if ($rendered !== $direct) {
    echo "the view and the functions differ:\n--- view\n$rendered--- functions\n$direct";
    $status = 1;
} else {
    echo $rendered;
}
// A bad option in a view: the function's own ValueError.
file_put_contents($argv[1] . '/resources/views/bad.blade.php', "@verbaSum(5, letters: 'italic')\n");
try {
    view('bad')->render();
    echo "a bad option rendered\n";
    $status = 1;
} catch (Throwable $error) {
    $previous = $error instanceof ValueError ? $error : $error->getPrevious();
    $ok = $previous instanceof ValueError
        && $previous->getMessage() === 'verbaSum(): Argument #3 ($letters) must be "upper", "lower", "sentence" or "title"';
    echo $ok ? "error as the function's: " . $previous->getMessage() : 'another error: ' . get_class($error) . ': ' . $error->getMessage(), "\n";
    if (!$ok) $status = 1;
}
// A directive's Windows-1253 text keeps its bytes (escaped byte by byte, as
// the five characters HTML reads are ASCII).
file_put_contents($argv[1] . '/resources/views/cp1253.blade.php', "@verbaSum(1, encoding: 'Windows-1253')|@verbaDate('2026-12-25', encoding: 'Windows-1253').\n");
$cp1253 = view('cp1253')->render();
$expected = verbaSum(1, encoding: 'Windows-1253') . '|' . verbaDate('2026-12-25', encoding: 'Windows-1253') . ".\n";
echo $cp1253 === $expected ? 'Windows-1253 through a directive: the same bytes' : 'Windows-1253 through a directive: ' . bin2hex($cp1253), "\n";
if ($cp1253 !== $expected) $status = 1;
// The macros: the working days, and the functions' own errors (an argument
// too many, a bad option), and a clear one for a static call.
$macros = [
    'calWorkdays' => [fn() => $date->calWorkdays('2027-01-08'), calWorkdays($date, '2027-01-08')],
    'calWorkdays, named' => [fn() => $date->calWorkdays('2027-01-09', week: 6), calWorkdays($date, '2027-01-09', week: 6)],
    'calAddWorkdays' => [fn() => $date->calAddWorkdays(3)->format('Y-m-d H:i e') . ' ' . get_class($date->calAddWorkdays(3)),
        calAddWorkdays($date, 3) . ' 10:30 Europe/Athens ' . get_class($date)],
    'calAddWorkdays, immutable' => [fn() => get_class($immutable->calAddWorkdays(1)) . ' ' . $immutable->format('Y-m-d'),
        get_class($immutable) . ' 2026-05-01'],
    'verbaDate, one too many' => [fn() => $date->verbaDate('nominative', 'ordinal', 'words', false, false, 'lower', 'UTF-8', false, 'extra'),
        'ArgumentCountError: verbaDate() expects at most 9 arguments, 10 given'],
    'verbaDate, a parameter added later' => [fn() => $date->verbaDate('accusative', 'number', ofTheMonth: true),
        verbaDate($date, 'accusative', 'number', ofTheMonth: true)],
    'calGap, one too many' => [fn() => $date->calGap($hired, 'extra'), 'ArgumentCountError: calGap() expects at most 3 arguments, 4 given'],
    'verbaDate, bad option' => [fn() => $date->verbaDate(day: 'roman'),
        'ValueError: verbaDate(): Argument #3 ($day) must be "ordinal", "cardinal", "digits" or "number"'],
    'verbaDate, statically' => [fn() => Illuminate\Support\Carbon::verbaDate(),
        'BadMethodCallException: verbaDate() is a method of a date: call it on one, as $date->verbaDate(), not statically'],
];
// A missing value: an error that names the directive or macro, never "ΜΗΔΕΝ ΕΥΡΩ" or 1 January 1970.
file_put_contents($argv[1] . '/resources/views/missing.blade.php', "@verbaSum(\$none, 'genitive')|@verbaDate(date: \$none)\n");
foreach (['missing' => ['none' => null]] as $view => $with) {
    try {
        $text = view($view, $with)->render();
        echo "a missing value rendered: $text\n";
        $status = 1;
    } catch (Throwable $error) {
        $previous = $error instanceof TypeError ? $error : $error->getPrevious();
        $want = 'The @verbaSum directive has no value: its $amount (verbaSum()\'s first argument) is null';
        $ok = $previous instanceof TypeError && $previous->getMessage() === $want;
        echo $ok ? "a missing value: $want" : 'another error: ' . get_class($error) . ': ' . $error->getMessage(), "\n";
        if (!$ok) $status = 1;
    }
}
$macros += [
    'calWorkdays, a missing date' => [fn() => $date->calWorkdays(null),
        'TypeError: The calWorkdays() macro has no value: its $last (calWorkdays()\'s second argument) is null'],
    'calGap, a missing date' => [fn() => $date->calGap(null),
        'TypeError: The calGap() macro takes another date or a timestamp (DateTimeInterface|int), null given'],
];
foreach ($macros as $label => [$call, $expected]) {
    try {
        $got = $call();
    } catch (Throwable $error) {
        $got = get_class($error) . ': ' . $error->getMessage();
    }
    $got = is_string($got) ? $got : json_encode($got);
    $expected = is_string($expected) ? $expected : json_encode($expected);
    echo "macro $label: ", $got === $expected ? 'as the function' : "got $got, expected $expected", "\n";
    if ($got !== $expected) $status = 1;
}
// One zone in the app: with TZ=UTC in the environment (as php-fpm's) and the
// app's zone Athens, a timestamp of Good Friday's first hour is Good Friday in
// every function; calSpan's warnings are UTF-8, as the log shows them.
putenv('TZ=UTC');
$friday = 1775770200;  // 2026-04-10 00:30 in Athens, 2026-04-09 21:30 UTC
$warning = '';
set_error_handler(function (int $level, string $message) use (&$warning): bool {
    $warning = $message;
    return true;
});
$gap = calGap_Y(1, 0);
restore_error_handler();
$oneDay = [verbaDate($friday, day: 'digits', year: 'digits'), calWorkdays($friday, $friday), calAddWorkdays($friday, 0),
    calGap($friday - 86400 * 9 + 43200, $friday)['d'],  // from 1 April midday: 8 days in UTC
    preg_match('//u', $warning) === 1 ? 'UTF-8 warning' : bin2hex($warning)];
$expected = ['10η Απριλίου 2026', 0, '2026-04-14', 9, 'UTF-8 warning'];
echo 'one zone: ', $oneDay === $expected ? 'Good Friday in every function' : json_encode($oneDay, JSON_UNESCAPED_UNICODE), "\n";
if ($oneDay !== $expected) $status = 1;
putenv('TZ');
// The four documents of docs/use-in-your-app.md: the page shows this template
// as it is and the text it renders.
copy(__DIR__ . '/documents.blade.php', $argv[1] . '/resources/views/documents.blade.php');
$documents = view('documents', ['number' => 'Α-1027', 'total' => '1234.50', 'employee' => 'Μαρία Παπαδοπούλου',
    'signed' => Illuminate\Support\Carbon::create(2027, 1, 15, 0, 0, 0, 'Europe/Athens'),
    'served' => Illuminate\Support\Carbon::create(2026, 7, 23, 0, 0, 0, 'Europe/Athens'),
    'periods' => [['2015-09-01', '2017-08-31'], ['2018-09-01', '2019-06-30', 0.5]]])->render();
$page = file_get_contents(__DIR__ . '/../../docs/use-in-your-app.md');
$shown = str_contains($page, "```blade\n" . file_get_contents(__DIR__ . '/documents.blade.php') . "```")
    && str_contains($page, "```text\n$documents```");
echo 'the documents of docs/use-in-your-app.md: ', $shown ? 'as the page shows them' : "not as the page shows them:\n$documents", "\n";
if (!$shown) $status = 1;
echo 'Laravel ', $app->version(), ' with the ', extension_loaded('verbaSum') ? 'modules' : 'polyfill', ': ',
    $status === 0 ? 'the same bytes' : 'FAILED', "\n";
exit($status);

<?php
// The reference made from the modules' stubs, so that it cannot drift from
// them: docs/reference.md, one table of every function of both modules with
// its signature and what it gives; and each stub's docblock on the polyfill's
// function of the same name in polyfill/bootstrap.php, so that IDEs and PHPStan
// show the same documentation with or without the modules. With --check,
// changes nothing and fails where either is not what the stubs make.
//   php gen-reference.php [--check]
$root = dirname(__DIR__);
$check = in_array('--check', $argv, true);

/**
 * The functions a stub declares, in its order: name => [docblock, signature].
 *
 * @return array<string, array{string, string}>
 */
function stubFunctions(string $file): array
{
    $tokens = token_get_all(file_get_contents($file));
    $functions = [];
    $doc = '';
    for ($i = 0, $n = count($tokens); $i < $n; $i++) {
        $token = $tokens[$i];
        if (is_array($token) && $token[0] === T_DOC_COMMENT) {
            $doc = $token[1];
            continue;
        }
        if (!is_array($token) || $token[0] !== T_FUNCTION) continue;
        // The signature: from "function" to the body's "{", spaces made one.
        $signature = '';
        for ($j = $i; $j < $n && $tokens[$j] !== '{'; $j++) $signature .= is_array($tokens[$j]) ? $tokens[$j][1] : $tokens[$j];
        $signature = trim(preg_replace('/\s+/', ' ', $signature));
        $signature = str_replace(['( ', ' )'], ['(', ')'], $signature);
        preg_match('/^function (\w+)/', $signature, $m);
        $functions[$m[1]] = [$doc, substr($signature, strlen('function '))];
        $doc = '';
        $i = $j;
    }
    return $functions;
}

/** A docblock's first paragraph, on one line. */
function summary(string $doc): string
{
    $lines = [];
    foreach (array_slice(explode("\n", $doc), 1) as $line) {
        $line = trim(preg_replace('~^\s*\*/?\s?~', '', $line));
        if ($line === '' || $line === '/') break;
        $lines[] = $line;
    }
    return implode(' ', $lines);
}

$modules = ['calSpan' => "$root/calspan/calspan.stub.php", 'verbaSum' => "$root/verbasum/verbasum.stub.php"];
$reference = "# Reference: every function of both modules\n\n"
    . "Made from the modules' stubs by `scripts/gen-reference.php`, which the test\n"
    . "suite runs to check that this page is current: do not edit it by hand. Each\n"
    . "function's full documentation (parameters, values, errors) is its stub's\n"
    . "docblock, which the polyfill's functions carry too; the guides are\n"
    . "[calspan.md](calspan.md) and [verbasum.md](verbasum.md).\n";
$all = [];
foreach ($modules as $module => $stub) {
    $functions = stubFunctions($stub);
    $all += $functions;
    $reference .= "\n## $module\n\n| function | what it gives |\n|---|---|\n";
    foreach ($functions as [$doc, $signature]) {
        $reference .= '| `' . str_replace('|', '\|', $signature) . '` | ' . str_replace('|', '\|', summary($doc)) . " |\n";
    }
}

// The polyfill's functions, each with its stub's docblock in place of its own.
$bootstrapFile = "$root/polyfill/bootstrap.php";
$bootstrap = file_get_contents($bootstrapFile);
$missing = [];
foreach ($all as $name => [$doc, $signature]) {
    $pattern = '~(if \(!function_exists\(\'' . $name . '\'\)\) \{\n)(?:    /\*\*.*?\*/\n)?(    function ' . $name . '\()~s';
    $block = $doc === '' ? '' : preg_replace('/^/m', '    ', $doc) . "\n";
    $bootstrap = preg_replace_callback($pattern, fn(array $m) => $m[1] . $block . $m[2], $bootstrap, 1, $count);
    if ($count !== 1) $missing[] = $name;
}
if ($missing !== []) {
    fwrite(STDERR, 'polyfill/bootstrap.php declares no ' . implode(', ', $missing) . "\n");
    exit(1);
}

$status = 0;
foreach (["$root/docs/reference.md" => $reference, $bootstrapFile => $bootstrap] as $file => $text) {
    if ($check) {
        if (!is_file($file) || file_get_contents($file) !== $text) {
            echo substr($file, strlen($root) + 1), " is not what the stubs make; run: php scripts/gen-reference.php\n";
            $status = 1;
        }
    } elseif (!is_file($file) || file_get_contents($file) !== $text) {
        file_put_contents($file, $text);
        echo 'wrote ', substr($file, strlen($root) + 1), "\n";
    }
}
exit($status);

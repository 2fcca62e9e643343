<?php
// Compares an IDE stub file with the loaded extension it describes, or with the
// polyfill's functions of the same names: the same functions, and for each the
// same parameters (names, types, defaults, optional, variadic) and return type.
// Exits non-zero on any difference.
//   php -n -d extension=... check_stubs.php <stub file> <extension name>
//   php -n check_stubs.php <stub file> <extension name> <polyfill autoload.php>
[, $stubFile, $extension] = $argv;
$polyfill = $argv[3] ?? null;

// Declared inside a namespace of its own, so that the stub's functions do not
// clash with the extension's.
$namespace = 'StubCheck' . md5($stubFile);
$code = preg_replace('/^<\?php/', "namespace $namespace;", file_get_contents($stubFile), 1);
eval($code);

// Class names in the stub resolve into that namespace: compare them as the
// global names they stand for.
function describe(ReflectionFunction $f): string {
    global $namespace;
    $type = fn(?ReflectionType $t) => $t === null ? 'untyped' : str_replace($namespace . '\\', '', (string)$t);
    $params = [];
    foreach ($f->getParameters() as $p) {
        $text = $type($p->getType()) . ($p->isVariadic() ? ' ...' : ' ') . '$' . $p->getName();
        if ($p->isDefaultValueAvailable()) {
            $text .= ' = ' . var_export($p->getDefaultValue(), true);
        } elseif ($p->isOptional() && !$p->isVariadic()) {
            $text .= ' (optional)';
        }
        $params[] = $text;
    }
    return $f->getShortName() . '(' . implode(', ', $params) . '): ' . $type($f->getReturnType());
}

$stubbed = [];
foreach (get_defined_functions()['user'] as $name) {
    if (str_starts_with($name, strtolower($namespace) . '\\')) {
        $stubbed[] = describe(new ReflectionFunction($name));
    }
}
if ($polyfill === null) {
    $names = get_extension_funcs($extension) ?: [];
} else {
    if (extension_loaded($extension)) {
        echo "the $extension extension is loaded: the polyfill would define nothing\n";
        exit(1);
    }
    require $polyfill;
    $names = array_filter(get_defined_functions()['user'], fn($name) => !str_contains($name, '\\'));
    // Only the functions of this extension's stub: the bootstrap defines both modules'.
    $ours = array_map(fn($line) => strtolower(strstr($line, '(', true)), $stubbed);
    $names = array_values(array_filter($names, fn($name) => in_array(strtolower($name), $ours, true)));
    $extension = 'polyfill';
}
$loaded = array_map(fn($name) => describe(new ReflectionFunction($name)), $names);

sort($stubbed);
sort($loaded);
$missing = array_diff($loaded, $stubbed);
$extra = array_diff($stubbed, $loaded);
foreach ($missing as $line) echo "extension has, stub lacks: $line\n";
foreach ($extra as $line) echo "stub has, extension lacks: $line\n";
if ($loaded === [] || $missing || $extra) exit(1);
echo basename($stubFile), ": ", count($loaded), " functions match the $extension extension\n";

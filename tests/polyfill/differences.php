<?php
// The designed differences between the modules and the polyfill, in one place.
//   php differences.php phpt <folder of .phpt copies>   the modules' tests, made the polyfill's
//   php differences.php module < output                  a differential run's module output, made the polyfill's
//   php differences.php polyfill < output                the polyfill's output, its file and line numbers left out
//
// - Userland PHP cannot raise E_WARNING: the polyfill raises the modules' own
//   warnings as E_USER_WARNING with the same texts, so the tests print
//   "level 512" where they print E_WARNING for the modules.
// - The polyfill's functions are declared with the stubs' signatures, so PHP
//   takes their arguments as it takes a userland function's: a TypeError ends
//   with ", called in <file> on line <n>"; null for an int, float, bool or
//   string|int|float parameter is a TypeError, where an internal function
//   still turns it into 0 or false with a deprecation; too few arguments are
//   PHP's userland ArgumentCountError. (With an argument of the wrong type and
//   too many arguments at once, the polyfill reports the type first.)
// - What only an extension has does not apply: its entry in the module list,
//   phpinfo() and ReflectionExtension; and the settings at run time, since
//   userland cannot register a setting (the polyfill reads them from php.ini).
const NOT_APPLICABLE = [
    'calspan_module.phpt' => 'the module descriptor, phpinfo() and ReflectionExtension',
    'verbasum_module.phpt' => 'the module descriptor, phpinfo() and ReflectionExtension',
    'calGap_settings.phpt' => 'ini_set() of the settings',
    'calGap_php_zone.phpt' => 'ini_set() of calspan.use_php_timezone',
];
const CALLED_IN = ', called in %s on line %d';

/** What the polyfill gives where a module's test or differential run gives `$text`. */
function polyfill_text(string $text): string
{
    $text = str_replace('E_WARNING', 'level ' . E_USER_WARNING, $text);
    $text = preg_replace('/(TypeError: \w+\(\): Argument #\d+ \(\$\w+\) must be of type [^,\n]+, [^,\n]+ given)$/m',
        '$1' . CALLED_IN, $text);
    $nullGiven = 'TypeError: $1(): Argument #$2 ($$3) must be of type $4, null given' . CALLED_IN;
    $passingNull = '(\w+)\(\): Passing null to parameter #(\d+) \(\$(\w+)\) of type (\S+) is deprecated';
    // The tests' form: the deprecation, then what else the call gave on the
    // indented lines after it.
    $text = preg_replace("/^  E_DEPRECATED: $passingNull(?:\n  .*)*$/m", "  $nullGiven", $text);
    // The differential run's: the deprecation, anything after it, the result.
    $text = preg_replace("/ \[deprecated: $passingNull\].*$/m", " $nullGiven", $text);
    return preg_replace_callback('/(\w+)\(\) expects (exactly|at least) (\d+) arguments?, (\d+) given/',
        static fn(array $m) => (int)$m[4] < (int)$m[3]
            ? "Too few arguments to function $m[1](), $m[4] passed in %s on line %d and $m[2] $m[3] expected" : $m[0],
        $text);
}

/** The polyfill's own output with its file names and line numbers left out, as polyfill_text() leaves them. */
function polyfill_output(string $text): string
{
    return preg_replace('/( passed| called) in .+? on line \d+/', '$1 in %s on line %d', $text);
}

if (realpath($argv[0]) !== __FILE__) return;
switch ($argv[1] ?? '') {
    case 'phpt':
        foreach (glob($argv[2] . '/*.phpt') as $file) {
            if (isset(NOT_APPLICABLE[basename($file)])) {
                unlink($file);
                continue;
            }
            $test = file_get_contents($file);
            $at = strpos($test, "\n--EXPECT");
            $expect = polyfill_text(substr($test, $at));
            if (str_contains($expect, ' on line %d')) $expect = preg_replace('/^\n--EXPECT--/', "\n--EXPECTF--", $expect);
            file_put_contents($file, substr($test, 0, $at) . $expect);
        }
        echo basename($argv[2]), ": the designed differences applied\n";
        break;
    case 'module':
        echo polyfill_text(stream_get_contents(STDIN));
        break;
    case 'polyfill':
        echo polyfill_output(stream_get_contents(STDIN));
        break;
    default:
        fwrite(STDERR, "usage: differences.php phpt <folder> | module | polyfill\n");
        exit(2);
}

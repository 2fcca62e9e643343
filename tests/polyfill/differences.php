<?php
// The designed differences between the modules and the polyfill, in one place:
// applied to copies of the modules' .phpt files before they run against the
// polyfill (a PHP without the modules, the bootstrap prepended).
//   php differences.php <folder of .phpt copies>
// - Userland PHP cannot raise E_WARNING or E_DEPRECATED: the polyfill raises
//   E_USER_WARNING and E_USER_DEPRECATED with the same texts, so the tests'
//   error handlers print "level 512" and "level 16384" where they print
//   E_WARNING and E_DEPRECATED for the modules.
// - What only an extension has does not apply: its entry in the module list,
//   phpinfo() and ReflectionExtension; and the settings at run time, since
//   userland cannot register a setting (the polyfill reads them from php.ini).
const NOT_APPLICABLE = [
    'calspan_module.phpt' => 'the module descriptor, phpinfo() and ReflectionExtension',
    'verbasum_module.phpt' => 'the module descriptor, phpinfo() and ReflectionExtension',
    'calGap_settings.phpt' => 'ini_set() of the settings',
    'calGap_php_zone.phpt' => 'ini_set() of calspan.use_php_timezone',
];
const LABELS = ['E_WARNING' => 'level ' . E_USER_WARNING, 'E_DEPRECATED' => 'level ' . E_USER_DEPRECATED];

foreach (glob($argv[1] . '/*.phpt') as $file) {
    $name = basename($file);
    if (isset(NOT_APPLICABLE[$name])) {
        unlink($file);
        continue;
    }
    $test = file_get_contents($file);
    $at = strpos($test, "\n--EXPECT");
    $expect = substr($test, $at);
    file_put_contents($file, substr($test, 0, $at) . strtr($expect, LABELS));
}
echo basename($argv[1]), ": the designed differences applied\n";

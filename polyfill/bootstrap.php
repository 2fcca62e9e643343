<?php
// calSpan's and verbaSum's functions in plain PHP, each defined only where the
// extension (or another polyfill) has not defined it: an application codes
// against one API and gets the extension's speed wherever it is loaded.
//
// Differences from the extensions, by design: userland PHP cannot raise
// E_WARNING or E_DEPRECATED, so the warnings come as E_USER_WARNING and the
// deprecations as E_USER_DEPRECATED (same texts, same encodings); the settings
// calspan.use_php_timezone and calspan.utf8_warnings are read from php.ini
// (get_cfg_var()), as userland cannot register a setting, so ini_set() cannot
// change them; no module is listed by extension_loaded() or phpinfo().

use GreekPhpModules\Polyfill\Arguments;
use GreekPhpModules\Polyfill\CalSpan;
use GreekPhpModules\Polyfill\VerbaSum;

require_once __DIR__ . '/src/Arguments.php';
require_once __DIR__ . '/src/Probe.php';
require_once __DIR__ . '/src/StrictProbe.php';
require_once __DIR__ . '/src/CalSpan.php';
require_once __DIR__ . '/src/VerbaSum.php';

if (!function_exists('calSpan_version')) {
    function calSpan_version(mixed ...$ignored): string { return CalSpan::VERSION; }
}
if (!function_exists('calGap_D')) {
    function calGap_D(mixed ...$args): int|false { return CalSpan::part(__FUNCTION__, 'd', $args); }
}
if (!function_exists('calGap_M')) {
    function calGap_M(mixed ...$args): int|false { return CalSpan::part(__FUNCTION__, 'm', $args); }
}
if (!function_exists('calGap_Y')) {
    function calGap_Y(mixed ...$args): int|false { return CalSpan::part(__FUNCTION__, 'y', $args); }
}
if (!function_exists('calGap')) {
    function calGap(mixed ...$args): array|false {
        [$s, $e, $zone] = count($args) === 2 && is_int($args[0] ?? null) && is_int($args[1] ?? null) ? [$args[0], $args[1], null]
            : Arguments::take(__FUNCTION__, [['startDate', 'int'], ['endDate', 'int'], ['timezone', 'zone', null]], $args);
        return CalSpan::gap(__FUNCTION__, $s, $e, $zone === null ? null : CalSpan::zoneArgument($zone));
    }
}
if (!function_exists('verbaSum_version')) {
    function verbaSum_version(mixed ...$ignored): string { return VerbaSum::VERSION; }
}
if (!function_exists('verbaSum_UTF8_el')) {
    function verbaSum_UTF8_el(mixed ...$args): string { return VerbaSum::call(__FUNCTION__, $args, false); }
}
if (!function_exists('verbaSum_ANSI_el')) {
    function verbaSum_ANSI_el(mixed ...$args): string { return VerbaSum::call(__FUNCTION__, $args, true); }
}

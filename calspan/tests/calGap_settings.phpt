--TEST--
calSpan's settings take what PHP's boolean settings take, at run time
--ENV--
TZ=UTC
--INI--
date.timezone=UTC
--FILE--
<?php
set_error_handler(function (int $level, string $message) {
    [$origin, $text] = array_pad(explode('(): ', $message, 2), 2, '');
    $greek = $text !== '' && preg_match('/[\x80-\xff]/', $text);
    echo "  ", $level === E_WARNING ? 'E_WARNING' : ($level === E_DEPRECATED ? 'E_DEPRECATED' : "level $level"),
        ': ', $greek ? "$origin(): " . bin2hex($text) : $message, "\n";
    return true;
});

// The settings take what PHP's boolean settings take: PHP's default zone counts
// (here 14 hours east of the process's) only while the first is on; the warning
// is UTF-8 only while the second is.
date_default_timezone_set('Pacific/Kiritimati');
foreach (['1', 'on', 'yes', 'banana', '', '0', 'off'] as $value) {
    ini_set('calspan.use_php_timezone', $value);
    echo "ini_set('calspan.use_php_timezone', '$value') => ", var_export(ini_get('calspan.use_php_timezone'), true),
        ', ', json_encode(calGap(0, 400000000)), ' ', calGap_D(0, 400000000), "\n";
}
foreach (['1', 'on', 'yes', 'banana', '', '0', 'off'] as $value) {
    ini_set('calspan.utf8_warnings', $value);
    echo "ini_set('calspan.utf8_warnings', '$value') => ", var_export(ini_get('calspan.utf8_warnings'), true), "\n";
    calGap(5, 4);
}
?>
--EXPECT--
ini_set('calspan.use_php_timezone', '1') => '1', {"y":12,"m":8,"d":4} 4
ini_set('calspan.use_php_timezone', 'on') => 'on', {"y":12,"m":8,"d":4} 4
ini_set('calspan.use_php_timezone', 'yes') => 'yes', {"y":12,"m":8,"d":4} 4
ini_set('calspan.use_php_timezone', 'banana') => 'banana', {"y":12,"m":8,"d":3} 3
ini_set('calspan.use_php_timezone', '') => '', {"y":12,"m":8,"d":3} 3
ini_set('calspan.use_php_timezone', '0') => '0', {"y":12,"m":8,"d":3} 3
ini_set('calspan.use_php_timezone', 'off') => 'off', {"y":12,"m":8,"d":3} 3
ini_set('calspan.utf8_warnings', '1') => '1'
  E_WARNING: calGap(): ce94ce95ce9d20ce9ccea0ce9fcea1ce95ce9920ce9dce9120cea5cea0ce9fce9bce9fce93ce99cea3cea4ce95ce9920ce9720ce94ce99ce91cea6ce9fcea1ce91
ini_set('calspan.utf8_warnings', 'on') => 'on'
  E_WARNING: calGap(): ce94ce95ce9d20ce9ccea0ce9fcea1ce95ce9920ce9dce9120cea5cea0ce9fce9bce9fce93ce99cea3cea4ce95ce9920ce9720ce94ce99ce91cea6ce9fcea1ce91
ini_set('calspan.utf8_warnings', 'yes') => 'yes'
  E_WARNING: calGap(): ce94ce95ce9d20ce9ccea0ce9fcea1ce95ce9920ce9dce9120cea5cea0ce9fce9bce9fce93ce99cea3cea4ce95ce9920ce9720ce94ce99ce91cea6ce9fcea1ce91
ini_set('calspan.utf8_warnings', 'banana') => 'banana'
  E_WARNING: calGap(): c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1
ini_set('calspan.utf8_warnings', '') => ''
  E_WARNING: calGap(): c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1
ini_set('calspan.utf8_warnings', '0') => '0'
  E_WARNING: calGap(): c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1
ini_set('calspan.utf8_warnings', 'off') => 'off'
  E_WARNING: calGap(): c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1

--TEST--
calGap_Y/M/D: argument errors, end before start, timestamps without a local date
--ENV--
TZ=UTC
--INI--
date.timezone=UTC
--FILE--
<?php
set_error_handler(function (int $level, string $message) {
    // The module's texts are code page 1253 bytes: shown in hex after PHP's "func(): ".
    [$origin, $text] = explode('(): ', $message, 2);
    echo $level === E_WARNING ? 'E_WARNING ' : "level $level ", $origin, '(): ', bin2hex($text), "\n";
    return true;
});
function attempt(string $call, callable $f): void {
    echo $call, ': ';
    try {
        var_dump($f());
    } catch (Throwable $e) {
        echo get_class($e), ': ', $e->getMessage(), "\n";
    }
}
attempt('calGap_D(1)', fn() => calGap_D(1));
attempt('calGap_D(1, 2, 3)', fn() => calGap_D(1, 2, 3));
attempt('calGap_M("x", 5)', fn() => calGap_M("x", 5));
attempt('calGap_M(5, [])', fn() => calGap_M(5, []));
attempt('calGap_Y(5, 5)', fn() => calGap_Y(5, 5));
attempt('calGap_Y("5", " 86400")', fn() => calGap_Y("5", " 86400"));
attempt('calGap_Y(endDate: 5, startDate: 5)', fn() => calGap_Y(endDate: 5, startDate: 5));
attempt('calGap_Y(6, 5)', fn() => calGap_Y(6, 5));
attempt('calGap_D(0, PHP_INT_MAX)', fn() => calGap_D(0, PHP_INT_MAX));
attempt('calGap_M(PHP_INT_MIN, 0)', fn() => calGap_M(PHP_INT_MIN, 0));
attempt('calGap_Y(PHP_INT_MAX, PHP_INT_MIN)', fn() => calGap_Y(PHP_INT_MAX, PHP_INT_MIN));
?>
--EXPECT--
calGap_D(1): ArgumentCountError: calGap_D() expects exactly 2 arguments, 1 given
calGap_D(1, 2, 3): ArgumentCountError: calGap_D() expects exactly 2 arguments, 3 given
calGap_M("x", 5): TypeError: calGap_M(): Argument #1 ($startDate) must be of type int, string given
calGap_M(5, []): TypeError: calGap_M(): Argument #2 ($endDate) must be of type int, array given
calGap_Y(5, 5): int(0)
calGap_Y("5", " 86400"): int(0)
calGap_Y(endDate: 5, startDate: 5): int(0)
calGap_Y(6, 5): E_WARNING calGap_Y(): c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1
bool(false)
calGap_D(0, PHP_INT_MAX): E_WARNING calGap_D(): c4c5cd20c5d7cfd5cd20c4d9c8c5c920c5c3cad5d1c5d320c7ccc5d1cfccc7cdc9c5d3
bool(false)
calGap_M(PHP_INT_MIN, 0): E_WARNING calGap_M(): c4c5cd20c5d7cfd5cd20c4d9c8c5c920c5c3cad5d1c5d320c7ccc5d1cfccc7cdc9c5d3
bool(false)
calGap_Y(PHP_INT_MAX, PHP_INT_MIN): E_WARNING calGap_Y(): c4c5cd20ccd0cfd1c5c920cdc120d5d0cfcbcfc3c9d3d4c5c920c720c4c9c1d6cfd1c1
bool(false)

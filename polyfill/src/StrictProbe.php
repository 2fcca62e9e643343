<?php
declare(strict_types=1);
// Probe's checks under strict_types: for callers whose file declares it.

namespace GreekPhpModules\Polyfill;

final class StrictProbe
{
    public static function int(mixed $value): void { intdiv($value, 1); }

    public static function float(mixed $value): void { is_nan($value); }

    public static function bool(mixed $value): void { in_array(0, [], $value); }

    public static function zone(mixed $value): void { strlen($value); }
}

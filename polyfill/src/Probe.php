<?php
// What an internal function of this PHP does with an argument in coercive mode:
// each probe hands the value to a side-effect-free internal function whose
// parameter has the type in question, so that PHP itself accepts, converts,
// deprecates or refuses it, in this PHP version's words. (StrictProbe is the
// same under strict_types.)

namespace GreekPhpModules\Polyfill;

final class Probe
{
    public static function int(mixed $value): void { intdiv($value, 1); }

    public static function float(mixed $value): void { is_nan($value); }

    public static function bool(mixed $value): void { in_array(0, [], $value); }

    public static function zone(mixed $value): void { strlen($value); }
}

<?php
// What a typed signature does not give a userland function: an internal function
// with a fixed number of parameters refuses extra arguments, where a userland one
// ignores them. The polyfilled functions check func_num_args() (an opcode, free
// on the common call) and throw the module's error.

namespace GreekPhpModules\Polyfill;

final class Arguments
{
    public static function tooMany(string $function, int $required, int $max, int $given): \ArgumentCountError
    {
        return new \ArgumentCountError(sprintf('%s() expects %s %d argument%s, %d given', $function,
            $required === $max ? 'exactly' : 'at most', $max, $max === 1 ? '' : 's', $given));
    }
}

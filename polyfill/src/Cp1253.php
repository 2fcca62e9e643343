<?php
// Windows-1253 bytes of UTF-8 text, for both functions' classes, as the
// modules keep their code page in one header shared by both (cp1253.h).

namespace GreekPhpModules\Polyfill;

/** @internal */
final class Cp1253
{
    /**
     * UTF-8 text of ASCII and Greek letters in Windows-1253 bytes. Twin: the
     * extensions' code page table, their cp1253.h (kHighHalf, ByteOf()).
     */
    public static function fromUtf8(string $utf8): string
    {
        /** @var array<string, string>|null $table */
        static $table = null;
        if ($table === null) {
            // U+0388..U+03CE are 0xB8..0xFE (where the code page has the letter), U+0386 is 0xA2.
            $table = ["\u{386}" => "\xA2"];
            for ($cp = 0x388; $cp <= 0x3CE; $cp++) {
                if ($cp !== 0x38B && $cp !== 0x38D && $cp !== 0x3A2) $table[chr(0xC0 | ($cp >> 6)) . chr(0x80 | ($cp & 0x3F))] = chr($cp - 0x2D0);
            }
        }
        return strtr($utf8, $table);
    }
}

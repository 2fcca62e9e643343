<?php

/**
 * The verbaSum extension: euro amounts in upper-case Greek words with
 * their cents, such as "ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ".
 *
 * The cents are rounded half away from zero; a negative amount starts with
 * "MEION " (Latin letters). NaN, infinities and amounts of 10^42 or more in
 * magnitude give "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ" instead of words.
 *
 * This file is both the IDE stub of the extension and the source from which
 * gen_stub.php makes verbasum_arginfo.h (scripts/gen-arginfo.sh).
 *
 * @generate-function-entries
 */

/**
 * The version of the verbaSum extension.
 *
 * @param mixed $ignored Any arguments are accepted and ignored.
 * @return string "1.1.3"
 */
function verbaSum_version(mixed ...$ignored): string {}

/**
 * The amount in words, UTF-8 encoded.
 *
 * @param float $amount The amount in euros.
 * @param bool $showZero Write "ΜΗΔΕΝ" for a zero amount; without it, zero gives "".
 * @param bool $showCurrency Write "ΕΥΡΩ", "ΛΕΠΤΑ" and "ΛΕΠΤΟ"; without them the
 *                           spaces around them remain.
 * @return string UTF-8 text.
 * @throws ArgumentCountError Unless given one to three arguments.
 * @throws TypeError When an argument cannot be coerced to float or bool.
 */
function verbaSum_UTF8_el(float $amount, bool $showZero = true, bool $showCurrency = true): string {}

/**
 * The amount in words, as Windows-1253 bytes (Greek "ANSI" code page).
 *
 * @param float $amount The amount in euros.
 * @param bool $showZero Write "ΜΗΔΕΝ" for a zero amount; without it, zero gives "".
 * @param bool $showCurrency Write "ΕΥΡΩ", "ΛΕΠΤΑ" and "ΛΕΠΤΟ"; without them the
 *                           spaces around them remain.
 * @return string Windows-1253 bytes.
 * @throws ArgumentCountError Unless given one to three arguments.
 * @throws TypeError When an argument cannot be coerced to float or bool.
 */
function verbaSum_ANSI_el(float $amount, bool $showZero = true, bool $showCurrency = true): string {}

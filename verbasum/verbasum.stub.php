<?php

/**
 * The verbaSum extension: euro amounts in Greek words with their cents,
 * such as "ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ" or, in the genitive and lower
 * case, "χιλίων ευρώ και πενήντα λεπτών".
 *
 * verbaSum() takes the amount exactly (an int, a decimal string, or a float
 * as PHP prints it) in every form. The legacy verbaSum_UTF8_el() and
 * verbaSum_ANSI_el() write the upper-case nominative from a float: their
 * cents are rounded half away from zero at a double's precision; a negative
 * amount starts with "MEION " (Latin letters); NaN, infinities and amounts of
 * 10^42 or more in magnitude give "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ" instead of words.
 *
 * This file is both the IDE stub of the extension and the source from which
 * gen_stub.php makes verbasum_arginfo.h (scripts/gen-arginfo.sh), with PHP
 * 8.2's gen_stub.php: the oldest PHP supported, whose header serves every later
 * one. That gen_stub.php writes no frameless rows, so verbasum.cpp writes the
 * function table of PHP 8.4 and later, which names the frameless forms of
 * verbaSum(), verbaSum_UTF8_el(), verbaSum_ANSI_el(), verbaNumber(),
 * verbaOrdinal(), verbaDecimal() and verbaPercent(), by hand.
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

/**
 * The amount in Greek words, in the grammatical case and letters a document
 * needs: "ΧΙΛΙΑ ΠΕΝΤΑΚΟΣΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ" (cheques),
 * "Χίλια πεντακόσια ευρώ και πενήντα λεπτά" (invoices), "χιλίων πεντακοσίων
 * ευρώ και πενήντα λεπτών" (contracts). Words are separated by single spaces.
 *
 * @param int|float|string $amount The amount in euros: an int exactly; a
 *        decimal string exactly, with any number of digits ("1234567.89",
 *        " -5.", ".5", "1e3"); a float as the shortest decimal that reads back
 *        as it (1.005 is "1.005"). Rounded half away from zero to the cent.
 * @param string $case "nominative", "genitive" or "accusative" (an amount's
 *        accusative is its nominative: "πλήρωσε χίλια ευρώ").
 * @param string $letters "upper" (capitals without accents), "lower"
 *        (accented), "sentence" (lower case, the first letter a capital) or
 *        "title" (every word's first letter a capital, but "και", "κόμμα",
 *        "τοις" and "του": "Είκοσι Δύο Ευρώ και Πενήντα Λεπτά").
 * @param bool $showZero Write "μηδέν ευρώ" for a zero amount; without it,
 *        zero gives "".
 * @param bool $showCurrency Write "ευρώ", "λεπτά" and "λεπτό".
 * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
 *        letter case.
 * @param bool|string $figure The amount in figures in brackets, Greek style:
 *        true or "after", after the words ("… ευρώ και πενήντα λεπτά (1.500,50
 *        €)"); "before", as laws and notices write a whole amount, the figure
 *        of its euros between the words and the currency ("είκοσι χιλιάδων
 *        (20.000) ευρώ"; an amount with cents, or without the currency, as
 *        "after"); false none. With no words (zero and no $showZero) the
 *        figure alone.
 * @param string $cents "words"; "figure", the cents as digits ("ΚΑΙ 50 ΛΕΠΤΑ",
 *        none when zero); or "fraction", as hundredths, always ("ΚΑΙ 05/100").
 *        With either of the last two the euros are always written, "ΜΗΔΕΝ
 *        ΕΥΡΩ" below one euro, as cheques write them.
 * @return string The words in that encoding.
 * @throws ValueError When the amount is not a decimal number, is NaN or
 *         infinite, or rounds to 10^42 or more in magnitude; when an option is
 *         none of its values (a $figure string other than "after" or "before").
 * @throws TypeError When an argument is of the wrong type.
 */
function verbaSum(int|float|string $amount, string $case = 'nominative', string $letters = 'upper',
                  bool $showZero = true, bool $showCurrency = true, string $encoding = 'UTF-8', bool|string $figure = false,
                  string $cents = 'words'): string {}

/**
 * A whole number in Greek words, in the gender and case it agrees with:
 * "τριών ετών" (verbaNumber(3, 'neuter', 'genitive')), "δύο χιλιάδες είκοσι
 * έξι" (2026). Its own group agrees with the gender and case asked, a
 * thousands group with "χιλιάδες" (feminine), a group of millions and up with
 * "εκατομμύριο" (neuter), each in the case asked. Zero is "μηδέν" (genitive
 * "μηδενός"); a negative number starts with "μείον".
 *
 * @param int|string $number An int, or a decimal string of a whole number
 *        with an optional sign and the whitespace PHP allows around a numeric
 *        string (" 12 ", "+7", "007"), read exactly; below 10^42 in magnitude.
 * @param string $gender "masculine", "feminine" or "neuter".
 * @param string $case "nominative", "genitive" or "accusative".
 * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
 * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
 *        letter case.
 * @param bool $figure Then a space and the number in figures in brackets, a dot
 *        between thousands: "είκοσι εννέα (29)", "(1.234)".
 * @return string The words in that encoding, separated by single spaces.
 * @throws ValueError When the number is not a whole number (a fraction, an
 *         exponent, no digits) or is 10^42 or more in magnitude; when an
 *         option is none of its values.
 * @throws TypeError When an argument is of the wrong type.
 */
function verbaNumber(int|string $number, string $gender = 'neuter', string $case = 'nominative',
                     string $letters = 'lower', string $encoding = 'UTF-8', bool $figure = false): string {}

/**
 * An ordinal from 1 to 9999 in Greek words, every part an ordinal declined as
 * an -ος/-η/-ο adjective: "εικοστή πέμπτη" (verbaOrdinal(25, 'feminine',
 * 'accusative')), "δισχιλιοστό εικοστό έκτο" (2026, neuter).
 *
 * @param int|string $number An int, or a decimal string of a whole number, as
 *        for verbaNumber(); from 1 to 9999.
 * @param string $gender "masculine", "feminine" or "neuter".
 * @param string $case "nominative", "genitive" or "accusative".
 * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
 * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
 *        letter case.
 * @param bool $digits The number in digits with the ending of its gender and
 *        case, as documents abbreviate it: "3ος", "3ου", "25η", "25ης", "1ο";
 *        the ending in capitals with "upper" ("3ΟΥ").
 * @param bool $figure Then a space and the number in digits with its ending in
 *        brackets: "εικοστή πέμπτη (25η)", "του τρίτου (3ου)"; none with $digits.
 * @return string The words in that encoding, separated by single spaces.
 * @throws ValueError When the number is not a whole number from 1 to 9999;
 *         when an option is none of its values.
 * @throws TypeError When an argument is of the wrong type.
 */
function verbaOrdinal(int|string $number, string $gender = 'masculine', string $case = 'nominative',
                      string $letters = 'lower', string $encoding = 'UTF-8', bool $digits = false,
                      bool $figure = false): string {}

/**
 * A decimal number in Greek words, as laws and contracts write it: the whole
 * part a cardinal in the gender and case asked, then "κόμμα" and the digits
 * after the point as written, each leading zero "μηδέν" and the rest one
 * neuter cardinal in the same case: "ένα κόμμα τέσσερα" (1.4), "μηδέν κόμμα
 * μηδέν πέντε" (0.05), "τρία κόμμα δεκατέσσερα" (3.14), "δύο κόμμα μηδέν
 * μηδέν" ("2.00"); "μείον" first below zero.
 *
 * @param int|float|string $number An int; a decimal string without exponent,
 *        read exactly as written, zeros included (an optional sign, digits with
 *        an optional point and digits, the whitespace PHP allows around a
 *        numeric string: "1.50", ".5", "5."); a float as its shortest decimal
 *        that reads back as it, in fixed notation (24.0 is "24", 1e-7 is
 *        "0.0000001"). At most 42 digits before the point, leading zeros aside,
 *        and 42 after it.
 * @param string $gender "masculine", "feminine" or "neuter", of the whole part.
 * @param string $case "nominative", "genitive" or "accusative".
 * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
 * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
 *        letter case.
 * @param bool $figure Then a space and the number as written in brackets, Greek
 *        style: "(123,45)", "(11.175,96)", "(1,20)".
 * @param bool $half A fraction of exactly one half as "και μισό" in the
 *        number's gender and case ("δύο και μισό", "τριών και μισής"), the half
 *        alone below one ("μισό").
 * @return string The words in that encoding, separated by single spaces.
 * @throws ValueError When the number is not such a decimal number (an
 *         exponent, a comma, no digits), is NaN or infinite, or has too many
 *         digits; when an option is none of its values.
 * @throws TypeError When an argument is of the wrong type.
 */
function verbaDecimal(int|float|string $number, string $gender = 'neuter', string $case = 'nominative',
                      string $letters = 'lower', string $encoding = 'UTF-8', bool $figure = false,
                      bool $half = false): string {}

/**
 * A percentage in Greek words: the number as verbaDecimal() writes it in the
 * neuter, then "τοις εκατό": "είκοσι τέσσερα τοις εκατό" (24), "ένα κόμμα
 * τέσσερα τοις εκατό" (1.4), "είκοσι τεσσάρων τοις εκατό" (24, genitive).
 *
 * @param int|float|string $number The number of percent, as for verbaDecimal().
 * @param string $case "nominative", "genitive" or "accusative".
 * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
 * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
 *        letter case.
 * @param bool $figure Then a space and the figure in brackets: "(24%)", "(0,5%)".
 * @param bool $half As for verbaDecimal(): "δύο και μισό τοις εκατό".
 * @param bool $perMille "τοις χιλίοις" in place of "τοις εκατό", the figure
 *        with "‰": "πέντε τοις χιλίοις (5‰)".
 * @return string The words in that encoding, separated by single spaces.
 * @throws ValueError As verbaDecimal().
 * @throws TypeError When an argument is of the wrong type.
 */
function verbaPercent(int|float|string $number, string $case = 'nominative', string $letters = 'lower',
                      string $encoding = 'UTF-8', bool $figure = false, bool $half = false,
                      bool $perMille = false): string {}

/**
 * A date as Greek documents write it: "εικοστή πέμπτη Δεκεμβρίου του έτους δύο
 * χιλιάδες είκοσι έξι" (verbaDate('2026-12-25')); the day, the month in the
 * genitive with its capital, the year; then ", ημέρα" and the weekday.
 *
 * @param int|string|DateTimeInterface $date A DateTimeInterface (its own date),
 *        a Unix timestamp (its date in PHP's default zone, as date() gives it)
 *        or an ISO date "YYYY-MM-DD"; of the years 1 to 9999.
 * @param string $case "nominative", "genitive" or "accusative", of the day.
 * @param string $day "ordinal" ("εικοστή πέμπτη"), "cardinal" ("είκοσι πέντε";
 *        the first of the month "πρώτη"), "digits" ("25η", genitive "25ης";
 *        "20ή", "30ής" where the ordinal is stressed on its ending) or
 *        "number", the number alone as decrees and courts write it ("29
 *        Αυγούστου 2002").
 * @param string $year "words" ("του έτους δύο χιλιάδες είκοσι έξι"), "digits"
 *        ("2026") or "none".
 * @param bool $figure After each part in words its figure in brackets: "(25η)",
 *        "(25)", "(2026)"; none after a part in digits.
 * @param bool $weekday Then ", ημέρα" and the day of the week ("Παρασκευή").
 * @param string $letters "lower" (the month and the weekday keep their
 *        capital), "upper" (no accents, the diaeresis kept: "ΜΑΪΟΥ"),
 *        "sentence" (the first letter a capital too) or "title" (every word's
 *        first letter a capital, but "του").
 * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
 *        letter case.
 * @param bool $ofTheMonth "του μηνός" before the month, as deeds write it:
 *        "είκοσι (20) του μηνός Μαΐου του έτους …".
 * @return string The date in that encoding.
 * @throws ValueError When a string is not a real date written YYYY-MM-DD, the
 *         year is not 1 to 9999, the DateTimeInterface is uninitialized, or an
 *         option is none of its values.
 * @throws TypeError When an argument is of the wrong type.
 */
function verbaDate(int|string|DateTimeInterface $date, string $case = 'nominative', string $day = 'ordinal',
                   string $year = 'words', bool $figure = false, bool $weekday = false, string $letters = 'lower',
                   string $encoding = 'UTF-8', bool $ofTheMonth = false): string {}

/**
 * A span as certificates, leave and deadlines write it: "πέντε (5) έτη, τρεις
 * (3) μήνες και δώδεκα (12) ημέρες", "εντός είκοσι τεσσάρων (24) ωρών"
 * (genitive). Each part that is not zero, in the order years, months, weeks,
 * days, hours, minutes, seconds, a cardinal agreeing with its noun (έτος,
 * μήνας, εβδομάδα, ημέρα, ώρα, λεπτό, δευτερόλεπτο) in the case, joined by
 * ", " and a last " και "; all zero "μηδέν (0) ημέρες".
 *
 * @param array|DateInterval $span Ints under the keys "y", "m", "w", "d", "h",
 *        "i" and "s" (years, months, weeks, days, hours, minutes, seconds), a
 *        missing one 0, as calGap() and calService() return them ("days", the
 *        latter's total, is not looked at); or a DateInterval, its y, m, d, h,
 *        i and s (not its days).
 * @param string $case "nominative", "genitive" or "accusative".
 * @param bool $figure Each number's figure in brackets after its words.
 * @param string $letters "upper", "lower", "sentence" or "title", as for verbaSum().
 * @param string $encoding "UTF-8" or "Windows-1253" (also "CP1253"), in any
 *        letter case.
 * @return string The words in that encoding.
 * @throws ValueError When a part is negative (or the DateInterval inverted or
 *         uninitialized), when the array has another key ("years"); when an
 *         option is none of its values.
 * @throws TypeError When a part is not an int, or an argument is of the wrong type.
 * @phpstan-param array<mixed>|DateInterval $span
 */
function verbaDuration(array|DateInterval $span, string $case = 'nominative', bool $figure = true, string $letters = 'lower',
                       string $encoding = 'UTF-8'): string {}

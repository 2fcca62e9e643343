// Spelling euro amounts in Greek words, in code page 1253 bytes or in UTF-8. Plain
// C++ with no PHP in it; verbasum.cpp is its PHP face.
#pragma once

#include <cstddef>
#include <cstdint>

#include "greek_words.h"

namespace verbasum {

// Room that AmountToWords needs in its buffer: the minus word, fourteen groups of
// at most 51 bytes (97 in UTF-8), " ΚΑΙ " and the cents, the NUL, and the 64
// bytes past the end that a whole table entry's store may touch.
inline constexpr std::size_t kAmountWordsBufferSize = 2048;

// The most bytes a table entry's store may touch past the end of a text: the
// size of the largest entry, a group's text in UTF-8.
inline constexpr std::size_t kLargestEntry = sizeof(GroupText<Encoding::Utf8>);

// Room that GroupToWords needs: at most 51 bytes of text (97 in UTF-8), the NUL,
// and the bytes a whole table entry's store may touch past the text.
inline constexpr std::size_t kGroupWordsBufferSize = 192;

// Writes one group of three digits (`value` 0..999) with the word of its group
// (`groupIndex` 0 cents, 1 euros, 2 thousands, ... 14), in the gender that word
// takes, into `dst` (kGroupWordsBufferSize bytes), NUL-terminated; returns the
// length. Out-of-range arguments write the empty text.
std::size_t GroupToWords(int value, int groupIndex, bool showCurrency, char* dst,
                         Encoding encoding = Encoding::Cp1253) noexcept;

// Writes the whole text of `amount` in euros into `buf` (kAmountWordsBufferSize
// bytes), NUL-terminated, and returns its length. NaN, infinities and amounts
// too large for the group words (10^42 and up) give the bad-number text
// ("ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"). Both encodings give the same text.
std::size_t AmountToWords(char* buf, double amount, bool showZero, bool showCurrency,
                          Encoding encoding = Encoding::Cp1253) noexcept;

// An amount rounded to the cent, ready to be spelled: its sign, its cents, and
// its euros as groups of three digits, lowest first (the euros, the thousands,
// ...), up to the highest that is not zero.
struct ExactAmount {
    bool negative = false;
    int cents = 0;
    int groupCount = 0;
    int groups[kMaxGroupIndex];
};

enum class AmountError { None, NotADecimal, NotFinite, OutOfRange };

// A decimal numeral, exactly: optional surrounding whitespace (" \t\n\r\v\f"), an
// optional sign, digits with an optional fraction (".5" and "5." too) and an
// optional exponent ("1e3"), rounded half away from zero to the cent. Any number
// of digits; NotADecimal for anything else, OutOfRange when the rounded
// magnitude is 10^42 or more.
AmountError ParseDecimal(const char* text, std::size_t length, ExactAmount* out) noexcept;

// A double as the shortest decimal that reads back as the same double (what PHP
// prints with serialize_precision -1), then exactly as that decimal.
AmountError ExactOfDouble(double amount, ExactAmount* out) noexcept;

// Whole euros, every int64 value included.
void ExactOfInteger(std::int64_t euros, ExactAmount* out) noexcept;

enum class GrammaticalCase { Nominative, Genitive };
enum class Letters { Upper, Lower, Sentence };

// Room that SpellAmount needs: fourteen groups of at most 103 bytes in UTF-8, the
// minus word, " και ", the cents, the NUL and a whole entry's overhang.
inline constexpr std::size_t kSpellBufferSize = 2048;

struct Spelled {
    const char* text;  // inside the caller's buffer, NUL-terminated
    std::size_t length;
};

// The words of an amount in a form, separated by single spaces, written into
// `buf` (kSpellBufferSize bytes).
Spelled SpellAmount(char* buf, const ExactAmount& amount, GrammaticalCase grammaticalCase, Letters letters,
                    bool showZero, bool showCurrency, Encoding encoding) noexcept;

}  // namespace verbasum

// Spelling euro amounts in upper-case Greek words, in code page 1253 bytes or in
// UTF-8. Plain C++ with no PHP in it; verbasum.cpp is its PHP face.
#pragma once

#include <cstddef>

#include "greek_words.h"

namespace verbasum {

// Room that AmountToWords needs in its buffer: the minus word, fourteen groups of
// at most 51 bytes (97 in UTF-8), " ΚΑΙ " and the cents, the NUL, and the 32 bytes
// past the end that a whole table entry's store may touch, with a wide margin.
inline constexpr std::size_t kAmountWordsBufferSize = 1024;

// Room that GroupToWords needs: at most 51 bytes of text (97 in UTF-8), the NUL,
// and the 32 bytes a whole table entry's store may touch past the text.
inline constexpr std::size_t kGroupWordsBufferSize = 160;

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

}  // namespace verbasum

// Spelling euro amounts in upper-case Greek words, in code page 1253 bytes.
// Plain C++ with no PHP in it; verbasum.cpp is its PHP face.
#pragma once

#include <cstddef>

namespace verbasum {

// Room that AmountToWords needs in its buffer: the minus word, fourteen groups of
// at most 51 bytes, " ΚΑΙ " and the cents, and the NUL, with a wide margin.
inline constexpr std::size_t kAmountWordsBufferSize = 1024;

// Writes one group of three digits (`value` 0..999) with the word of its group
// (`groupIndex` 0 cents, 1 euros, 2 thousands, ... 14), in the gender that word
// takes, into `dst` (52 bytes are always enough), NUL-terminated; returns the
// length. Out-of-range arguments write the empty text.
std::size_t GroupToWords(int value, int groupIndex, bool showCurrency, char* dst) noexcept;

// Writes the whole text of `amount` in euros into `buf` (kAmountWordsBufferSize
// bytes), NUL-terminated, and returns its length. NaN, infinities and amounts
// too large for the group words (10^42 and up) give g_msgBadNumber.
std::size_t AmountToWords(char* buf, double amount, bool showZero, bool showCurrency) noexcept;

}  // namespace verbasum

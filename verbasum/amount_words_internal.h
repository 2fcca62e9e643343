// What only the core's own tests and benchmarks call: one group of the legacy
// composer on its own. The module's binding uses amount_words.h alone.
#pragma once

#include <cstddef>

#include "amount_words.h"

namespace verbasum {

// Room that GroupToWords needs in its buffer: a group's words.
inline constexpr std::size_t kGroupWordsBufferSize = BufferFor(4);

// Writes one group of three digits (`value` 0..999) with the word of its group
// (`groupIndex` 0 cents, 1 euros, 2 thousands, ... 14), in the gender that word
// takes, in the legacy functions' words and spacing, into `dst`
// (kGroupWordsBufferSize bytes), NUL-terminated; returns the length.
// Out-of-range arguments write the empty text.
std::size_t GroupToWords(int value, int groupIndex, bool showCurrency, char* dst,
                         Encoding encoding = Encoding::Cp1253) noexcept;

}  // namespace verbasum

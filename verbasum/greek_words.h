// The vocabulary from which amounts are spelled: every word and word piece, written
// here once as readable UTF-8 and made at compile time into a table in each of the
// two encodings the module returns, code page 1253 and UTF-8.
// All spacing of the output comes from the spaces these entries hold.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cp1253.h"

namespace verbasum {

enum class Encoding { Cp1253, Utf8 };

// One table entry: its bytes in encoding E, NUL-terminated, and their count. An
// entry is 16 or 32 bytes in all, so that the composer moves it whole with a few
// fixed-size stores and then advances by its length.
template <Encoding E>
struct Word {
    static constexpr std::size_t kSize = E == Encoding::Cp1253 ? 16 : 32;
    char text[kSize - 1];
    std::uint8_t length;
};
static_assert(sizeof(Word<Encoding::Cp1253>) == 16 && sizeof(Word<Encoding::Utf8>) == 32);

template <Encoding E>
constexpr Word<E> MakeWord(const char* utf8) {
    Word<E> word{};
    if constexpr (E == Encoding::Cp1253) {
        word.length = static_cast<std::uint8_t>(cp1253::Encode(utf8, word.text, sizeof word.text));
    } else {
        std::size_t length = 0;
        for (; utf8[length] != '\0'; ++length) {
            if (length + 1 >= sizeof word.text) cp1253::TextTooLongForWord();
            word.text[length] = utf8[length];
        }
        word.length = static_cast<std::uint8_t>(length);
    }
    return word;
}

// Unit words, neuter; 10 to 12 are used whole.
inline constexpr const char* kUnits[13] = {
    "",       "ΕΝΑ ",    "ΔΥΟ ",     "ΤΡΙΑ ",  "ΤΕΣΣΕΡΑ ", "ΠΕΝΤΕ ", "ΕΞΙ ",
    "ΕΠΤΑ ",  "ΟΚΤΩ ",   "ΕΝΝΕΑ ",   "ΔΕΚΑ ",  "ΕΝΤΕΚΑ ",  "ΔΩΔΕΚΑ ",
};

// Feminine unit words, for the thousands; only 1, 3 and 4 differ from the neuter.
inline constexpr const char* kUnitsFem[5] = {"", "ΜΙΑ ", "", "ΤΡΕΙΣ ", "ΤΕΣΣΕΡΙΣ "};

// Tens words by tens digit. "ΔΕΚΑ" has no trailing space: the unit that follows
// joins it into one word ("ΔΕΚΑΤΡΙΑ ").
inline constexpr const char* kTens[10] = {
    "", "ΔΕΚΑ", "ΕΙΚΟΣΙ ", "ΤΡΙΑΝΤΑ ", "ΣΑΡΑΝΤΑ ", "ΠΕΝΗΝΤΑ ", "ΕΞΗΝΤΑ ", "ΕΒΔΟΜΗΝΤΑ ", "ΟΓΔΟΝΤΑ ", "ΕΝΕΝΗΝΤΑ ",
};

// Hundreds words by hundreds digit; one hundred has words of its own below.
inline constexpr const char* kHundreds[10] = {
    "",          "ΕΚΑΤΟ",     "ΔΙΑΚΟΣΙΑ ",  "ΤΡΙΑΚΟΣΙΑ ", "ΤΕΤΡΑΚΟΣΙΑ ",
    "ΠΕΝΤΑΚΟΣΙΑ ", "ΕΞΑΚΟΣΙΑ ", "ΕΠΤΑΚΟΣΙΑ ", "ΟΚΤΑΚΟΣΙΑ ", "ΕΝΝΙΑΚΟΣΙΑ ",
};

inline constexpr const char* kHundredsFem[10] = {
    "",            "ΕΚΑΤΟ",      "ΔΙΑΚΟΣΙΕΣ ",  "ΤΡΙΑΚΟΣΙΕΣ ", "ΤΕΤΡΑΚΟΣΙΕΣ ",
    "ΠΕΝΤΑΚΟΣΙΕΣ ", "ΕΞΑΚΟΣΙΕΣ ", "ΕΠΤΑΚΟΣΙΕΣ ", "ΟΚΤΑΚΟΣΙΕΣ ", "ΕΝΝΙΑΚΟΣΙΕΣ ",
};

// Group words by group index: 0 cents, 1 euros, 2 thousands, 3 the stem of the
// million words; 4 and up the multiplier prefixes set before that stem.
inline constexpr int kMaxGroupIndex = 14;
inline constexpr const char* kGroupNames[kMaxGroupIndex + 1] = {
    "ΛΕΠΤΑ",       // cents
    "ΕΥΡΩ",        // euros
    "ΧΙΛΙΑΔΕΣ ",   // 10^3
    "ΕΚΑΤΟΜΜΥΡΙ",  // 10^6
    "ΔΙΣ",         // 10^9
    "ΤΡΙΣ",        // 10^12
    "ΤΕΤΡΑ",       // 10^15
    "ΠΕΝΤΑ",       // 10^18
    "ΕΞΑ",         // 10^21
    "ΕΠΤΑ",        // 10^24
    "ΟΚΤΑ",        // 10^27
    "ΕΝΝΕΑ",       // 10^30
    "ΔΕΚΑ",        // 10^33
    "ΕΝΔΕΚΑ",      // 10^36
    "ΔΩΔΕΚΑ",      // 10^39
};

// The whole vocabulary in one encoding.
template <Encoding E>
struct Vocabulary {
    Word<E> units[13];
    Word<E> unitsFem[5];
    Word<E> tens[10];
    Word<E> hundreds[10];
    Word<E> hundredsFem[10];
    Word<E> groupNames[kMaxGroupIndex + 1];
    Word<E> oneCent = MakeWord<E>("ΛΕΠΤΟ");
    Word<E> oneHundred = MakeWord<E>("ΕΚΑΤΟ ");
    Word<E> hundredPrefix = MakeWord<E>("ΕΚΑΤΟΝ ");
    Word<E> oneThousand = MakeWord<E>("ΧΙΛΙΑ ");
    Word<E> times = MakeWord<E>("ΚΙΣ ");
    // Latin capitals, not Greek: callers have always received these ASCII bytes.
    Word<E> minus = MakeWord<E>("MEION ");
    Word<E> zero = MakeWord<E>("ΜΗΔΕΝ ");
    Word<E> conjunction = MakeWord<E>(" ΚΑΙ ");
    Word<E> endOne = MakeWord<E>("Ο ");
    Word<E> endMany = MakeWord<E>("Α ");
};

template <Encoding E, std::size_t N>
constexpr void MakeWords(const char* const (&utf8)[N], Word<E> (&out)[N]) {
    for (std::size_t i = 0; i < N; ++i) out[i] = MakeWord<E>(utf8[i]);
}

template <Encoding E>
constexpr Vocabulary<E> MakeVocabulary() {
    Vocabulary<E> words{};
    MakeWords(kUnits, words.units);
    MakeWords(kUnitsFem, words.unitsFem);
    MakeWords(kTens, words.tens);
    MakeWords(kHundreds, words.hundreds);
    MakeWords(kHundredsFem, words.hundredsFem);
    MakeWords(kGroupNames, words.groupNames);
    return words;
}

template <Encoding E>
inline constexpr Vocabulary<E> g_words = MakeVocabulary<E>();

// The text given instead of words for an amount that cannot be spelled.
inline constexpr char kBadNumberUtf8[] = "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ";
inline constexpr auto g_msgBadNumber = cp1253::FromUtf8(kBadNumberUtf8);

}  // namespace verbasum

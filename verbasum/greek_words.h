// The vocabulary from which amounts are spelled: every word and word piece, in code
// page 1253 bytes, written here as readable UTF-8 and encoded at compile time.
// All spacing of the output comes from the spaces these entries hold.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cp1253.h"

namespace verbasum {

// One table entry: its code page 1253 bytes, NUL-terminated, and their count.
struct Word {
    char text[15];
    std::uint8_t length;
};

template <std::size_t N>
constexpr Word MakeWord(const char (&utf8)[N]) {
    Word word{};
    word.length = static_cast<std::uint8_t>(cp1253::Encode(utf8, word.text, sizeof word.text));
    return word;
}

// Unit words, neuter; 10 to 12 are used whole.
inline constexpr Word g_units[13] = {
    MakeWord(""),        MakeWord("ΕΝΑ "),   MakeWord("ΔΥΟ "),    MakeWord("ΤΡΙΑ "),   MakeWord("ΤΕΣΣΕΡΑ "),
    MakeWord("ΠΕΝΤΕ "),  MakeWord("ΕΞΙ "),   MakeWord("ΕΠΤΑ "),   MakeWord("ΟΚΤΩ "),   MakeWord("ΕΝΝΕΑ "),
    MakeWord("ΔΕΚΑ "),   MakeWord("ΕΝΤΕΚΑ "), MakeWord("ΔΩΔΕΚΑ "),
};

// Feminine unit words, for the thousands; only 1, 3 and 4 differ from the neuter.
inline constexpr Word g_unitsFem[5] = {
    MakeWord(""), MakeWord("ΜΙΑ "), MakeWord(""), MakeWord("ΤΡΕΙΣ "), MakeWord("ΤΕΣΣΕΡΙΣ "),
};

// Tens words by tens digit. "ΔΕΚΑ" has no trailing space: the unit that follows
// joins it into one word ("ΔΕΚΑΤΡΙΑ ").
inline constexpr Word g_tens[10] = {
    MakeWord(""),          MakeWord("ΔΕΚΑ"),       MakeWord("ΕΙΚΟΣΙ "),  MakeWord("ΤΡΙΑΝΤΑ "),
    MakeWord("ΣΑΡΑΝΤΑ "),  MakeWord("ΠΕΝΗΝΤΑ "),   MakeWord("ΕΞΗΝΤΑ "),  MakeWord("ΕΒΔΟΜΗΝΤΑ "),
    MakeWord("ΟΓΔΟΝΤΑ "),  MakeWord("ΕΝΕΝΗΝΤΑ "),
};

// Hundreds words by hundreds digit; one hundred has words of its own below.
inline constexpr Word g_hundreds[10] = {
    MakeWord(""),            MakeWord("ΕΚΑΤΟ"),       MakeWord("ΔΙΑΚΟΣΙΑ "),   MakeWord("ΤΡΙΑΚΟΣΙΑ "),
    MakeWord("ΤΕΤΡΑΚΟΣΙΑ "), MakeWord("ΠΕΝΤΑΚΟΣΙΑ "), MakeWord("ΕΞΑΚΟΣΙΑ "),   MakeWord("ΕΠΤΑΚΟΣΙΑ "),
    MakeWord("ΟΚΤΑΚΟΣΙΑ "),  MakeWord("ΕΝΝΙΑΚΟΣΙΑ "),
};

inline constexpr Word g_hundredsFem[10] = {
    MakeWord(""),             MakeWord("ΕΚΑΤΟ"),        MakeWord("ΔΙΑΚΟΣΙΕΣ "),   MakeWord("ΤΡΙΑΚΟΣΙΕΣ "),
    MakeWord("ΤΕΤΡΑΚΟΣΙΕΣ "), MakeWord("ΠΕΝΤΑΚΟΣΙΕΣ "), MakeWord("ΕΞΑΚΟΣΙΕΣ "),   MakeWord("ΕΠΤΑΚΟΣΙΕΣ "),
    MakeWord("ΟΚΤΑΚΟΣΙΕΣ "),  MakeWord("ΕΝΝΙΑΚΟΣΙΕΣ "),
};

// Group words by group index: 0 cents, 1 euros, 2 thousands, 3 the stem of the
// million words; 4 and up the multiplier prefixes set before that stem.
inline constexpr int kMaxGroupIndex = 14;
inline constexpr Word g_groupNames[kMaxGroupIndex + 1] = {
    MakeWord("ΛΕΠΤΑ"),      // cents
    MakeWord("ΕΥΡΩ"),       // euros
    MakeWord("ΧΙΛΙΑΔΕΣ "),  // 10^3
    MakeWord("ΕΚΑΤΟΜΜΥΡΙ"), // 10^6
    MakeWord("ΔΙΣ"),        // 10^9
    MakeWord("ΤΡΙΣ"),       // 10^12
    MakeWord("ΤΕΤΡΑ"),      // 10^15
    MakeWord("ΠΕΝΤΑ"),      // 10^18
    MakeWord("ΕΞΑ"),        // 10^21
    MakeWord("ΕΠΤΑ"),       // 10^24
    MakeWord("ΟΚΤΑ"),       // 10^27
    MakeWord("ΕΝΝΕΑ"),      // 10^30
    MakeWord("ΔΕΚΑ"),       // 10^33
    MakeWord("ΕΝΔΕΚΑ"),     // 10^36
    MakeWord("ΔΩΔΕΚΑ"),     // 10^39
};

inline constexpr Word g_strOneCent = MakeWord("ΛΕΠΤΟ");
inline constexpr Word g_strOneHundred = MakeWord("ΕΚΑΤΟ ");
inline constexpr Word g_strHundredPrefix = MakeWord("ΕΚΑΤΟΝ ");
inline constexpr Word g_strOneThousand = MakeWord("ΧΙΛΙΑ ");
inline constexpr Word g_strTimes = MakeWord("ΚΙΣ ");
// Latin capitals, not Greek: callers have always received these ASCII bytes.
inline constexpr Word g_strMinus = MakeWord("MEION ");
inline constexpr Word g_strZero = MakeWord("ΜΗΔΕΝ ");
inline constexpr Word g_strAnd = MakeWord(" ΚΑΙ ");
inline constexpr Word g_strEndOne = MakeWord("Ο ");
inline constexpr Word g_strEndMany = MakeWord("Α ");

// The text given instead of words for an amount that cannot be spelled.
inline constexpr auto g_msgBadNumber = cp1253::FromUtf8("ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ");

}  // namespace verbasum

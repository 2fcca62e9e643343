// The vocabulary from which amounts are spelled. Every word is written here once,
// as readable lower-case UTF-8, for each grammatical case; at compile time each
// form the module writes (case, letters, spacing) is made from those words into a
// table in each of the two encodings the module returns, code page 1253 and
// UTF-8. The composer picks a table; it has no branch per form.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cp1253.h"

namespace verbasum {

enum class Encoding { Cp1253, Utf8 };

// How the words of a text are spaced. Legacy is verbaSum_UTF8_el's and
// verbaSum_ANSI_el's own: each number word carries a trailing space, the
// currency words none, " ΚΑΙ " both, so that without the currency words their
// spaces remain. Joined separates words by single spaces: each word carries a
// leading space, and the text starts after the first.
enum class Spacing { Legacy, Joined };

// One table entry: its bytes in encoding E, NUL-terminated, and their count. An
// entry is 32 or 48 bytes in all, so that the composer moves it whole with a few
// fixed-size stores and then advances by its length.
template <Encoding E>
struct Word {
    static constexpr std::size_t kSize = E == Encoding::Cp1253 ? 32 : 48;
    char text[kSize - 1];
    std::uint8_t length;
};
static_assert(sizeof(Word<Encoding::Cp1253>) == 32 && sizeof(Word<Encoding::Utf8>) == 48);

// The words of one grammatical case, lower case, accented, unspaced.
struct CaseWords {
    const char* units[2][20];     // 0 to 19, [0] neuter, [1] feminine (the thousands)
    const char* tens[10];         // by tens digit, from 2
    const char* hundreds[2][10];  // by hundreds digit, from 2
    const char* hundred;          // a group of exactly 100
    const char* hundredPrefix;    // the hundred of 101 to 199
    const char* oneThousand;      // a thousands group of exactly 1, the whole group text
    const char* thousands;
    const char* million[2];       // singular, plural
    const char* euro;
    const char* oneCent;
    const char* cents;
    const char* zero;
    const char* conjunction;
    const char* minus;
};

inline constexpr CaseWords kNominative = {
    {{"", "ένα", "δύο", "τρία", "τέσσερα", "πέντε", "έξι", "επτά", "οκτώ", "εννέα", "δέκα", "έντεκα", "δώδεκα",
      "δεκατρία", "δεκατέσσερα", "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ", "δεκαεννέα"},
     {"", "μία", "δύο", "τρεις", "τέσσερις", "πέντε", "έξι", "επτά", "οκτώ", "εννέα", "δέκα", "έντεκα", "δώδεκα",
      "δεκατρείς", "δεκατέσσερις", "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ", "δεκαεννέα"}},
    {"", "", "είκοσι", "τριάντα", "σαράντα", "πενήντα", "εξήντα", "εβδομήντα", "ογδόντα", "ενενήντα"},
    {{"", "", "διακόσια", "τριακόσια", "τετρακόσια", "πεντακόσια", "εξακόσια", "επτακόσια", "οκτακόσια",
      "εννιακόσια"},
     {"", "", "διακόσιες", "τριακόσιες", "τετρακόσιες", "πεντακόσιες", "εξακόσιες", "επτακόσιες", "οκτακόσιες",
      "εννιακόσιες"}},
    "εκατό", "εκατόν", "χίλια", "χιλιάδες", {"εκατομμύριο", "εκατομμύρια"},
    "ευρώ", "λεπτό", "λεπτά", "μηδέν", "και", "μείον",
};

inline constexpr CaseWords kGenitive = {
    {{"", "ενός", "δύο", "τριών", "τεσσάρων", "πέντε", "έξι", "επτά", "οκτώ", "εννέα", "δέκα", "έντεκα", "δώδεκα",
      "δεκατριών", "δεκατεσσάρων", "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ", "δεκαεννέα"},
     {"", "μίας", "δύο", "τριών", "τεσσάρων", "πέντε", "έξι", "επτά", "οκτώ", "εννέα", "δέκα", "έντεκα", "δώδεκα",
      "δεκατριών", "δεκατεσσάρων", "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ", "δεκαεννέα"}},
    {"", "", "είκοσι", "τριάντα", "σαράντα", "πενήντα", "εξήντα", "εβδομήντα", "ογδόντα", "ενενήντα"},
    {{"", "", "διακοσίων", "τριακοσίων", "τετρακοσίων", "πεντακοσίων", "εξακοσίων", "επτακοσίων", "οκτακοσίων",
      "εννιακοσίων"},
     {"", "", "διακοσίων", "τριακοσίων", "τετρακοσίων", "πεντακοσίων", "εξακοσίων", "επτακοσίων", "οκτακοσίων",
      "εννιακοσίων"}},
    "εκατό", "εκατόν", "χιλίων", "χιλιάδων", {"εκατομμυρίου", "εκατομμυρίων"},
    "ευρώ", "λεπτού", "λεπτών", "μηδενός", "και", "μείον",
};

// Group indexes: 0 cents, 1 euros, 2 thousands, 3 millions, each further index a
// factor of 1000 more. From 3 on the group word is the million word behind the
// multiplier of its index: joined to it for 10^9 and 10^12, a word of its own
// from 10^15 on.
inline constexpr int kMaxGroupIndex = 14;
inline constexpr const char* kMillionMultipliers[kMaxGroupIndex + 1] = {
    "", "", "", "", "δισ", "τρισ", "τετράκις ", "πεντάκις ", "εξάκις ", "επτάκις ", "οκτάκις ", "εννεάκις ",
    "δεκάκις ", "ενδεκάκις ", "δωδεκάκις ",
};

// Greek capitals: without accents in upper-case text; with their accent for the
// first letter of sentence case.
constexpr char32_t UpperOf(char32_t c) {
    switch (c) {
        case 0x3AC: return 0x391;  // ά
        case 0x3AD: return 0x395;  // έ
        case 0x3AE: return 0x397;  // ή
        case 0x3AF: return 0x399;  // ί
        case 0x3CC: return 0x39F;  // ό
        case 0x3CD: return 0x3A5;  // ύ
        case 0x3CE: return 0x3A9;  // ώ
        case 0x3C2: return 0x3A3;  // ς
        default: return c >= 0x3B1 && c <= 0x3C9 ? c - 0x20 : c;
    }
}

constexpr char32_t CapitalOf(char32_t c) {
    switch (c) {
        case 0x3AC: return 0x386;
        case 0x3AD: return 0x388;
        case 0x3AE: return 0x389;
        case 0x3AF: return 0x38A;
        case 0x3CC: return 0x38C;
        case 0x3CD: return 0x38E;
        case 0x3CE: return 0x38F;
        default: return UpperOf(c);
    }
}

// Appends the UTF-8 text `utf8`, in upper case if asked, to `word` in encoding E.
template <Encoding E>
constexpr void Append(Word<E>& word, const char* utf8, bool upper) {
    for (std::size_t i = 0; utf8[i] != '\0';) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        if (lead >= 0x80) {
            if ((lead & 0xE0) != 0xC0 || (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) != 0x80) {
                cp1253::MalformedUtf8Literal();  // the words are ASCII and two-byte Greek letters
            }
            c = (static_cast<char32_t>(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            ++i;
        }
        ++i;
        if (upper) c = UpperOf(c);
        if (word.length + (E == Encoding::Utf8 && c >= 0x80 ? 2u : 1u) >= sizeof word.text) cp1253::TextTooLongForWord();
        if constexpr (E == Encoding::Cp1253) {
            word.text[word.length++] = static_cast<char>(cp1253::ByteOf(c));
        } else if (c < 0x80) {
            word.text[word.length++] = static_cast<char>(c);
        } else {
            word.text[word.length++] = static_cast<char>(0xC0 | (c >> 6));
            word.text[word.length++] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

// A word of the text; the empty word stays empty in every spacing.
enum class Role { Number, Currency, Conjunction };

template <Encoding E>
constexpr void AppendWord(Word<E>& word, const char* prefix, const char* utf8, bool upper, Spacing spacing,
                          Role role = Role::Number) {
    if (utf8[0] == '\0') return;
    const bool before = spacing == Spacing::Joined || role == Role::Conjunction;
    const bool after = spacing == Spacing::Legacy && role != Role::Currency;
    if (before) Append(word, " ", false);
    Append(word, prefix, upper);
    Append(word, utf8, upper);
    if (after) Append(word, " ", false);
}

template <Encoding E>
constexpr Word<E> MakeWord(const char* prefix, const char* utf8, bool upper, Spacing spacing, Role role = Role::Number) {
    Word<E> word{};
    AppendWord(word, prefix, utf8, upper, spacing, role);
    return word;
}

// The whole vocabulary of one form in one encoding, in the pieces that form's
// spelling (below) is made from: a group of three digits is its hundreds entry,
// its entry for the last two digits, and its group word.
template <Encoding E>
struct Vocabulary {
    Word<E> rests[2][100];         // 0 to 99 by gender: "είκοσι μία"
    Word<E> hundreds[2][10][2];    // by gender, hundreds digit, and whether two digits follow: "εκατό", "εκατόν"
    Word<E> oneThousand;           // a thousands group of exactly 1, the whole group text
    Word<E> groupWords[kMaxGroupIndex + 1][2];  // from index 2: for one, for more
    Word<E> euro;
    Word<E> oneCent;
    Word<E> cents;
    Word<E> zero;
    Word<E> conjunction;
    Word<E> minus;
};

template <Encoding E>
constexpr Vocabulary<E> MakeVocabulary(const CaseWords& words, bool upper, Spacing spacing) {
    Vocabulary<E> v{};
    for (int g = 0; g < 2; ++g) {
        for (int r = 0; r < 100; ++r) {
            if (r < 20) {
                AppendWord(v.rests[g][r], "", words.units[g][r], upper, spacing);
            } else {
                AppendWord(v.rests[g][r], "", words.tens[r / 10], upper, spacing);
                AppendWord(v.rests[g][r], "", words.units[g][r % 10], upper, spacing);
            }
        }
        for (int h = 2; h < 10; ++h) {
            v.hundreds[g][h][0] = v.hundreds[g][h][1] = MakeWord<E>("", words.hundreds[g][h], upper, spacing);
        }
        v.hundreds[g][1][0] = MakeWord<E>("", words.hundred, upper, spacing);
        v.hundreds[g][1][1] = MakeWord<E>("", words.hundredPrefix, upper, spacing);
    }
    v.oneThousand = MakeWord<E>("", words.oneThousand, upper, spacing);
    v.groupWords[2][0] = v.groupWords[2][1] = MakeWord<E>("", words.thousands, upper, spacing);
    for (int i = 3; i <= kMaxGroupIndex; ++i) {
        for (int n = 0; n < 2; ++n) v.groupWords[i][n] = MakeWord<E>(kMillionMultipliers[i], words.million[n], upper, spacing);
    }
    v.euro = MakeWord<E>("", words.euro, upper, spacing, Role::Currency);
    v.oneCent = MakeWord<E>("", words.oneCent, upper, spacing, Role::Currency);
    v.cents = MakeWord<E>("", words.cents, upper, spacing, Role::Currency);
    v.zero = MakeWord<E>("", words.zero, upper, spacing);
    v.conjunction = MakeWord<E>("", words.conjunction, upper, spacing, Role::Conjunction);
    v.minus = MakeWord<E>("", words.minus, upper, spacing);
    if (spacing == Spacing::Legacy) {
        // Latin capitals, not Greek: callers of the legacy functions have always
        // received these ASCII bytes.
        v.minus = Word<E>{};
        Append(v.minus, "MEION ", false);
    }
    return v;
}

// verbaSum_UTF8_el's and verbaSum_ANSI_el's words: upper-case nominative,
// legacy spacing.
template <Encoding E>
inline constexpr Vocabulary<E> g_legacyWords = MakeVocabulary<E>(kNominative, true, Spacing::Legacy);

// verbaSum()'s words, each form a constant of its own (every compiler bounds the
// work of one constant expression), by [genitive][lower case]; sentence case is
// the lower case with its first letter made a capital.
template <Encoding E>
inline constexpr Vocabulary<E> g_nominativeUpper = MakeVocabulary<E>(kNominative, true, Spacing::Joined);
template <Encoding E>
inline constexpr Vocabulary<E> g_nominativeLower = MakeVocabulary<E>(kNominative, false, Spacing::Joined);
template <Encoding E>
inline constexpr Vocabulary<E> g_genitiveUpper = MakeVocabulary<E>(kGenitive, true, Spacing::Joined);
template <Encoding E>
inline constexpr Vocabulary<E> g_genitiveLower = MakeVocabulary<E>(kGenitive, false, Spacing::Joined);
template <Encoding E>
inline constexpr const Vocabulary<E>* g_formWords[2][2] = {
    {&g_nominativeUpper<E>, &g_nominativeLower<E>},
    {&g_genitiveUpper<E>, &g_genitiveLower<E>},
};

// The number words of one group value, whole: the hundreds and the last two
// digits together. An entry is 32 or 64 bytes, aligned to its size, and is moved
// whole like a word.
template <Encoding E>
struct alignas(E == Encoding::Cp1253 ? 32 : 64) GroupText {
    static constexpr std::size_t kSize = E == Encoding::Cp1253 ? 32 : 64;
    char text[kSize - 1];
    std::uint8_t length;
};
static_assert(sizeof(GroupText<Encoding::Cp1253>) == 32 && sizeof(GroupText<Encoding::Utf8>) == 64);

// What the composer reads for one form, made at compile time from its
// vocabulary: the number words of every group value whole, the word after each
// group, the cents after euros whole with the conjunction before them and their
// word, and the words around the amount. A group is two entries whatever its
// digits, the cents after euros one. A form's table is 70 KB in Windows-1253,
// 140 KB in UTF-8; an amount reads a few entries of it.
template <Encoding E>
struct Spelling {
    GroupText<E> groups[2][1000];                 // [a thousands group][value]: "χίλια" for one thousand
    Word<E> after[2][kMaxGroupIndex + 1][3];      // [currency shown][group index][value none, one, more]
    GroupText<E> centsAfterEuros[100];            // with the conjunction and the currency word: "και πέντε λεπτά"
    Word<E> zero;
    Word<E> euro;
    Word<E> conjunction;
    Word<E> minus;
};

// Appends a word to a group's text.
template <Encoding E>
constexpr void AppendEntry(GroupText<E>& text, const Word<E>& word) {
    if (std::size_t{text.length} + word.length > sizeof text.text) cp1253::TextTooLongForWord();
    for (std::size_t i = 0; i < word.length; ++i) text.text[text.length++] = word.text[i];
}

template <Encoding E>
constexpr Spelling<E> MakeSpelling(const Vocabulary<E>& v) {
    Spelling<E> s{};
    for (int thousands = 0; thousands < 2; ++thousands) {
        for (int value = 0; value < 1000; ++value) {
            const int rest = value % 100;
            GroupText<E>& text = s.groups[thousands][value];
            AppendEntry(text, v.hundreds[thousands][value / 100][rest != 0 ? 1 : 0]);
            AppendEntry(text, thousands == 1 && value == 1 ? v.oneThousand : v.rests[thousands][rest]);
        }
    }
    // A group of no value has no word after it, but for the euros when higher
    // groups came before; "χίλια" is the whole group of one thousand.
    for (int index = 0; index <= kMaxGroupIndex; ++index) {
        for (int count = 1; count < 3; ++count) s.after[1][index][count] = v.groupWords[index][count - 1];
    }
    s.after[1][0][1] = v.oneCent;
    s.after[1][0][2] = v.cents;
    s.after[1][1][0] = s.after[1][1][1] = s.after[1][1][2] = v.euro;
    s.after[1][2][1] = Word<E>{};
    for (int index = 2; index <= kMaxGroupIndex; ++index) {
        for (int count = 0; count < 3; ++count) s.after[0][index][count] = s.after[1][index][count];
    }
    for (int cents = 1; cents < 100; ++cents) {
        GroupText<E>& text = s.centsAfterEuros[cents];
        AppendEntry(text, v.conjunction);
        AppendEntry(text, v.rests[0][cents]);
        AppendEntry(text, s.after[1][0][cents > 1 ? 2 : 1]);
    }
    s.zero = v.zero;
    s.euro = v.euro;
    s.conjunction = v.conjunction;
    s.minus = v.minus;
    return s;
}

template <Encoding E>
inline constexpr Spelling<E> g_legacySpelling = MakeSpelling(g_legacyWords<E>);

template <Encoding E>
inline constexpr Spelling<E> g_nominativeUpperSpelling = MakeSpelling(g_nominativeUpper<E>);
template <Encoding E>
inline constexpr Spelling<E> g_nominativeLowerSpelling = MakeSpelling(g_nominativeLower<E>);
template <Encoding E>
inline constexpr Spelling<E> g_genitiveUpperSpelling = MakeSpelling(g_genitiveUpper<E>);
template <Encoding E>
inline constexpr Spelling<E> g_genitiveLowerSpelling = MakeSpelling(g_genitiveLower<E>);
template <Encoding E>
inline constexpr const Spelling<E>* g_formSpellings[2][2] = {
    {&g_nominativeUpperSpelling<E>, &g_nominativeLowerSpelling<E>},
    {&g_genitiveUpperSpelling<E>, &g_genitiveLowerSpelling<E>},
};

// The text given instead of words for an amount the legacy functions cannot spell.
inline constexpr char kBadNumberUtf8[] = "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ";
inline constexpr auto g_msgBadNumber = cp1253::FromUtf8(kBadNumberUtf8);

}  // namespace verbasum

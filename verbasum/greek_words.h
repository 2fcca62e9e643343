// The vocabulary from which amounts are spelled. Every word is written here once,
// as readable lower-case UTF-8, for each grammatical case and gender; at compile
// time each form the module writes (case, letters, spacing) is made from those
// words into a vocabulary of table entries in each of the two encodings the
// module returns, code page 1253 and UTF-8. The composer (amount_words.cpp)
// picks a vocabulary and copies its words; it has no branch per form.
//
// Twin: the polyfill's vocabulary (its src/VerbaSum.php, NOMINATIVE and
// GENITIVE, MULTIPLIERS, UPPER and CAPITAL_ACCENTED) holds the same words and
// capitals; a change here is made there too, and the differential run compares
// the two byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "cp1253.h"

namespace verbasum {

enum class Encoding { Cp1253, Utf8 };

// How the words of a text are spaced. Legacy is verbaSum_UTF8_el's and
// verbaSum_ANSI_el's own: each number word carries a trailing space, the
// currency words none, " ΚΑΙ " both, so that without the currency words their
// spaces remain. Joined separates words by single spaces: each word carries a
// leading space, and the text starts after the first.
enum class Spacing { Legacy, Joined };

// One table entry: a word (with its spacing) in encoding E, and its length. An
// entry is 24 bytes in code page 1253 and 40 in UTF-8: room for the longest
// entry, the last two digits of a group such as "εβδομήντα τέσσερις" with its
// space (19 bytes, 36 in UTF-8). The composer copies an entry whole, a few
// fixed-size moves, and then advances by its length. MakeWord() stops the
// compilation at a word too long for its entry.
template <Encoding E>
struct Word {
    static constexpr std::size_t kSize = E == Encoding::Cp1253 ? 24 : 40;
    char text[kSize - 1];
    std::uint8_t length;
};
static_assert(sizeof(Word<Encoding::Cp1253>) == 24 && sizeof(Word<Encoding::Utf8>) == 40);

// The genders a number agrees in: its own (the counted noun's: ευρώ and λεπτά
// are neuter), the thousands' (χιλιάδες is feminine) and the millions' (neuter).
enum Gender { kMasculine, kFeminine, kNeuter, kGenders };

// The grammatical cases, in the order the tables take them (their index).
enum class GrammaticalCase { Nominative, Genitive, Accusative };
inline constexpr int kCases = 3;

// The words of one grammatical case, lower case, accented, unspaced: what agrees
// with the counted noun, by gender, and the rest.
struct CaseWords {
    struct ByGender {
        const char* units[20];     // 0 to 19
        const char* hundreds[10];  // by hundreds digit, from 2
        const char* thousand;      // a thousands group of exactly 1, the whole group
    } genders[kGenders];
    const char* tens[10];          // by tens digit, from 2
    const char* hundred;           // a group of exactly 100
    const char* hundredPrefix;     // the hundred of 101 to 199
    const char* thousands;
    const char* million[2];        // singular, plural
    const char* euro;
    const char* oneCent;
    const char* cents;
    const char* zero;
    const char* conjunction;
    const char* minus;
};

// The words the three genders share in a case: 5 to 12 and 15 to 19.
#define VERBASUM_SHARED_UNITS "πέντε", "έξι", "επτά", "οκτώ", "εννέα", "δέκα", "έντεκα", "δώδεκα"
#define VERBASUM_SHARED_TEENS "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ", "δεκαεννέα"
#define VERBASUM_TENS {"", "", "είκοσι", "τριάντα", "σαράντα", "πενήντα", "εξήντα", "εβδομήντα", "ογδόντα", "ενενήντα"}

inline constexpr CaseWords kNominative = {
    {
        {{"", "ένας", "δύο", "τρεις", "τέσσερις", VERBASUM_SHARED_UNITS, "δεκατρείς", "δεκατέσσερις", VERBASUM_SHARED_TEENS},
         {"", "", "διακόσιοι", "τριακόσιοι", "τετρακόσιοι", "πεντακόσιοι", "εξακόσιοι", "επτακόσιοι", "οκτακόσιοι",
          "εννιακόσιοι"},
         "χίλιοι"},
        {{"", "μία", "δύο", "τρεις", "τέσσερις", VERBASUM_SHARED_UNITS, "δεκατρείς", "δεκατέσσερις", VERBASUM_SHARED_TEENS},
         {"", "", "διακόσιες", "τριακόσιες", "τετρακόσιες", "πεντακόσιες", "εξακόσιες", "επτακόσιες", "οκτακόσιες",
          "εννιακόσιες"},
         "χίλιες"},
        {{"", "ένα", "δύο", "τρία", "τέσσερα", VERBASUM_SHARED_UNITS, "δεκατρία", "δεκατέσσερα", VERBASUM_SHARED_TEENS},
         {"", "", "διακόσια", "τριακόσια", "τετρακόσια", "πεντακόσια", "εξακόσια", "επτακόσια", "οκτακόσια",
          "εννιακόσια"},
         "χίλια"},
    },
    VERBASUM_TENS,
    "εκατό", "εκατόν", "χιλιάδες", {"εκατομμύριο", "εκατομμύρια"},
    "ευρώ", "λεπτό", "λεπτά", "μηδέν", "και", "μείον",
};

// In the genitive the neuter is the masculine, and the hundreds are alike in
// every gender.
#define VERBASUM_GENITIVE_HUNDREDS                                                                                 \
    {"", "", "διακοσίων", "τριακοσίων", "τετρακοσίων", "πεντακοσίων", "εξακοσίων", "επτακοσίων", "οκτακοσίων", \
     "εννιακοσίων"}
inline constexpr CaseWords::ByGender kGenitiveMasculine = {
    {"", "ενός", "δύο", "τριών", "τεσσάρων", VERBASUM_SHARED_UNITS, "δεκατριών", "δεκατεσσάρων", VERBASUM_SHARED_TEENS},
    VERBASUM_GENITIVE_HUNDREDS,
    "χιλίων",
};

inline constexpr CaseWords kGenitive = {
    {
        kGenitiveMasculine,
        {{"", "μίας", "δύο", "τριών", "τεσσάρων", VERBASUM_SHARED_UNITS, "δεκατριών", "δεκατεσσάρων", VERBASUM_SHARED_TEENS},
         VERBASUM_GENITIVE_HUNDREDS,
         "χιλίων"},
        kGenitiveMasculine,
    },
    VERBASUM_TENS,
    "εκατό", "εκατόν", "χιλιάδων", {"εκατομμυρίου", "εκατομμυρίων"},
    "ευρώ", "λεπτού", "λεπτών", "μηδενός", "και", "μείον",
};

// The accusative differs from the nominative in the masculine only.
inline constexpr CaseWords kAccusative = {
    {
        {{"", "έναν", "δύο", "τρεις", "τέσσερις", VERBASUM_SHARED_UNITS, "δεκατρείς", "δεκατέσσερις", VERBASUM_SHARED_TEENS},
         {"", "", "διακόσιους", "τριακόσιους", "τετρακόσιους", "πεντακόσιους", "εξακόσιους", "επτακόσιους", "οκτακόσιους",
          "εννιακόσιους"},
         "χίλιους"},
        kNominative.genders[kFeminine],
        kNominative.genders[kNeuter],
    },
    VERBASUM_TENS,
    "εκατό", "εκατόν", "χιλιάδες", {"εκατομμύριο", "εκατομμύρια"},
    "ευρώ", "λεπτό", "λεπτά", "μηδέν", "και", "μείον",
};

#undef VERBASUM_SHARED_UNITS
#undef VERBASUM_SHARED_TEENS
#undef VERBASUM_TENS
#undef VERBASUM_GENITIVE_HUNDREDS

// Group indexes: 0 cents, 1 euros (the units of a number), 2 thousands, 3
// millions, each further index a factor of 1000 more. From 3 on the group word
// is the million word behind the multiplier of its index: joined to it for 10^9
// and 10^12 ("δισεκατομμύρια"), a word of its own from 10^15 on ("τετράκις
// εκατομμύρια").
inline constexpr int kMaxGroupIndex = 14;
inline constexpr int kFirstMultiplierWord = 6;
inline constexpr const char* kMillionMultipliers[kMaxGroupIndex + 1] = {
    "", "", "", "", "δισ", "τρισ", "τετράκις", "πεντάκις", "εξάκις", "επτάκις", "οκτάκις", "εννεάκις",
    "δεκάκις", "ενδεκάκις", "δωδεκάκις",
};

// Greek capitals: without accents in upper-case text; with their accent for the
// first letter of sentence case. Twin: the polyfill's VerbaSum::UPPER and
// CAPITAL_ACCENTED (its src/VerbaSum.php).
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
        case 0x390: return 0x3AA;  // ΐ: the diaeresis stays ("ΜΑΪΟΥ")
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

// Appends a code point to `text` (room for `capacity` bytes) at `length`, in
// encoding E.
template <Encoding E>
constexpr void AppendCodePoint(char* text, std::size_t capacity, std::size_t& length, char32_t c) {
    if (length + (E == Encoding::Cp1253 ? 1 : cp1253::Utf8Length(c)) > capacity) cp1253::TextTooLongForWord();
    if constexpr (E == Encoding::Cp1253) {
        text[length++] = static_cast<char>(cp1253::ByteOf(c));
    } else {
        length += cp1253::PutUtf8(text + length, c);
    }
}

// Appends the UTF-8 text `utf8`, in upper case if asked, to `word`.
template <Encoding E>
constexpr void Append(Word<E>& word, const char* utf8, bool upper) {
    std::size_t length = word.length;
    for (std::size_t i = 0; utf8[i] != '\0';) {
        const char32_t c = cp1253::NextCodePoint(utf8, i);
        AppendCodePoint<E>(word.text, sizeof word.text, length, upper ? UpperOf(c) : c);
    }
    word.length = static_cast<std::uint8_t>(length);
}

// A word of the text; the empty word stays empty in every spacing.
enum class Role { Number, Currency, Conjunction };

template <Encoding E>
constexpr Word<E> MakeWord(const char* prefix, const char* utf8, bool upper, Spacing spacing, Role role = Role::Number) {
    Word<E> word{};
    if (utf8[0] == '\0') return word;
    if (spacing == Spacing::Joined || role == Role::Conjunction) Append(word, " ", false);
    Append(word, prefix, upper);
    Append(word, utf8, upper);
    if (spacing == Spacing::Legacy && role != Role::Currency) Append(word, " ", false);
    return word;
}

// Two words as one entry, each with its spacing.
template <Encoding E>
constexpr Word<E> Concatenate(Word<E> first, const Word<E>& second) {
    if (std::size_t{first.length} + second.length > sizeof first.text) cp1253::TextTooLongForWord();
    for (std::size_t i = 0; i < second.length; ++i) first.text[first.length++] = second.text[i];
    return first;
}

// Title case capitalizes every word but these (verbaSum()'s "Είκοσι Δύο Ευρώ και
// Πενήντα Λεπτά"), in the tables made for it. Twin: the polyfill's
// VerbaSum::TITLE_LOWER.
inline constexpr const char* kTitleLowerWords[4] = {"και", "κόμμα", "τοις", "του"};

template <Encoding E>
struct TitleLowerWords {
    Word<E> words[4];
};

template <Encoding E>
constexpr TitleLowerWords<E> MakeTitleLowerWords() {
    TitleLowerWords<E> v{};
    for (int i = 0; i < 4; ++i) Append(v.words[i], kTitleLowerWords[i], false);
    return v;
}

template <Encoding E>
inline constexpr TitleLowerWords<E> g_titleLowerWords = MakeTitleLowerWords<E>();

// An entry in title case, made from its lower-case form at compile time:
// each word's first letter its capital, accent kept, but the words above.
template <Encoding E>
constexpr Word<E> Titled(Word<E> word) {
    for (std::size_t i = 0; i < word.length; ++i) {
        if (word.text[i] == ' ' || (i > 0 && word.text[i - 1] != ' ')) continue;
        std::size_t end = i;
        while (end < word.length && word.text[end] != ' ') ++end;
        bool lower = false;
        for (const Word<E>& w : g_titleLowerWords<E>.words) {
            bool same = w.length == end - i;
            for (std::size_t k = 0; same && k < w.length; ++k) same = w.text[k] == word.text[i + k];
            lower = lower || same;
        }
        if (lower) continue;
        const auto lead = static_cast<unsigned char>(word.text[i]);
        if constexpr (E == Encoding::Utf8) {
            if ((lead != 0xCE && lead != 0xCF) || i + 1 >= end) continue;
            const char32_t c = CapitalOf(((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(word.text[i + 1]) & 0x3Fu));
            word.text[i] = static_cast<char>(0xC0 | (c >> 6));
            word.text[i + 1] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            if (lead < 0x80 || cp1253::kHighHalf[lead - 0x80] == 0) continue;
            word.text[i] = static_cast<char>(cp1253::ByteOf(CapitalOf(cp1253::kHighHalf[lead - 0x80])));
        }
    }
    return word;
}

// A whole table of entries in title case.
template <Encoding E, std::size_t N>
constexpr void TitleAll(Word<E> (&words)[N]) {
    for (Word<E>& w : words) w = Titled(w);
}

// The words of one form in one encoding. A group of three digits is its
// hundreds word and the word of its last two digits, in the gender the group
// takes, then the word of its group.
template <Encoding E>
struct Vocabulary {
    struct ByGender {
        Word<E> rests[100];       // the last two digits of a group: "είκοσι ένα"
        Word<E> hundreds[10][2];  // by hundreds digit, and whether more digits follow: "εκατό", "εκατόν"
        Word<E> thousand;         // a thousands group of exactly 1
    } genders[kGenders];
    Word<E> thousands;
    Word<E> millions[kMaxGroupIndex + 1][2];  // from index 3: for one, for more ("δισεκατομμύρια" joined)
    Word<E> multipliers[kMaxGroupIndex + 1];  // from kFirstMultiplierWord, the word before the million word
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
    const auto word = [&](const char* utf8, Role role = Role::Number) { return MakeWord<E>("", utf8, upper, spacing, role); };
    for (int g = 0; g < kGenders; ++g) {
        auto& gender = v.genders[g];
        for (int r = 0; r < 100; ++r) {
            gender.rests[r] = r < 20 ? word(words.genders[g].units[r])
                                     : Concatenate(word(words.tens[r / 10]), word(words.genders[g].units[r % 10]));
        }
        for (int h = 2; h < 10; ++h) gender.hundreds[h][0] = gender.hundreds[h][1] = word(words.genders[g].hundreds[h]);
        gender.hundreds[1][0] = word(words.hundred);
        gender.hundreds[1][1] = word(words.hundredPrefix);
        gender.thousand = word(words.genders[g].thousand);
    }
    v.thousands = word(words.thousands);
    for (int i = 3; i <= kMaxGroupIndex; ++i) {
        const bool joined = i < kFirstMultiplierWord;
        for (int n = 0; n < 2; ++n) {
            v.millions[i][n] = MakeWord<E>(joined ? kMillionMultipliers[i] : "", words.million[n], upper, spacing);
        }
        if (!joined) v.multipliers[i] = word(kMillionMultipliers[i]);
    }
    v.euro = word(words.euro, Role::Currency);
    v.oneCent = word(words.oneCent, Role::Currency);
    v.cents = word(words.cents, Role::Currency);
    v.zero = word(words.zero);
    v.conjunction = word(words.conjunction, Role::Conjunction);
    v.minus = word(words.minus);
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

// The words of verbaSum(), verbaNumber() and the cardinals, by [case][lower
// case], the cases in the order of kCases; sentence case is the lower case with
// its first letter made a capital. Each form is a constant of its own.
template <Encoding E>
inline constexpr Vocabulary<E> g_nominativeUpper = MakeVocabulary<E>(kNominative, true, Spacing::Joined);
template <Encoding E>
inline constexpr Vocabulary<E> g_nominativeLower = MakeVocabulary<E>(kNominative, false, Spacing::Joined);
template <Encoding E>
inline constexpr Vocabulary<E> g_genitiveUpper = MakeVocabulary<E>(kGenitive, true, Spacing::Joined);
template <Encoding E>
inline constexpr Vocabulary<E> g_genitiveLower = MakeVocabulary<E>(kGenitive, false, Spacing::Joined);
template <Encoding E>
inline constexpr Vocabulary<E> g_accusativeUpper = MakeVocabulary<E>(kAccusative, true, Spacing::Joined);
template <Encoding E>
inline constexpr Vocabulary<E> g_accusativeLower = MakeVocabulary<E>(kAccusative, false, Spacing::Joined);
// Title case is the lower case with every word's first letter a capital (but
// "και", "κόμμα", "τοις", "του"), made once here rather than at each call.
template <Encoding E>
constexpr Vocabulary<E> MakeTitleVocabulary(Vocabulary<E> v) {
    for (auto& gender : v.genders) {
        TitleAll(gender.rests);
        for (auto& hundreds : gender.hundreds) TitleAll(hundreds);
        gender.thousand = Titled(gender.thousand);
    }
    v.thousands = Titled(v.thousands);
    for (auto& millions : v.millions) TitleAll(millions);
    TitleAll(v.multipliers);
    for (Word<E>* w : {&v.euro, &v.oneCent, &v.cents, &v.zero, &v.conjunction, &v.minus}) *w = Titled(*w);
    return v;
}
template <Encoding E>
inline constexpr Vocabulary<E> g_nominativeTitle = MakeTitleVocabulary(g_nominativeLower<E>);
template <Encoding E>
inline constexpr Vocabulary<E> g_genitiveTitle = MakeTitleVocabulary(g_genitiveLower<E>);
template <Encoding E>
inline constexpr Vocabulary<E> g_accusativeTitle = MakeTitleVocabulary(g_accusativeLower<E>);

// The index of a letter case in the tables that have one for each: upper,
// lower (sentence case too: its first letter is made a capital at the call),
// title.
inline constexpr int kUpperForm = 0;
inline constexpr int kLowerForm = 1;
inline constexpr int kTitleForm = 2;
inline constexpr int kLetterForms = 3;

template <Encoding E>
inline constexpr const Vocabulary<E>* g_formWords[kCases][kLetterForms] = {
    {&g_nominativeUpper<E>, &g_nominativeLower<E>, &g_nominativeTitle<E>},
    {&g_genitiveUpper<E>, &g_genitiveLower<E>, &g_genitiveTitle<E>},
    {&g_accusativeUpper<E>, &g_accusativeLower<E>, &g_accusativeTitle<E>},
};

// verbaDecimal()'s and verbaPercent()'s own words, by [lower case]: the decimal
// point and the words of a percentage. Twin: the polyfill's VerbaSum::DECIMAL.
// With `half`, a fraction of one half is the half word in the number's gender
// and case ("δύο και μισό", "τριών και μισής"), and "τοις χιλίοις" writes a
// rate per mille.
inline constexpr const char* kHalves[kGenders][kCases] = {
    {"μισός", "μισού", "μισό"}, {"μισή", "μισής", "μισή"}, {"μισό", "μισού", "μισό"}};

template <Encoding E>
struct DecimalWords {
    Word<E> point;
    Word<E> percent;
    Word<E> perMille;
    Word<E> half[kGenders][kCases];
};

template <Encoding E>
constexpr DecimalWords<E> MakeDecimalWords(bool upper) {
    DecimalWords<E> v{};
    v.point = MakeWord<E>("", "κόμμα", upper, Spacing::Joined);
    v.percent = MakeWord<E>("", "τοις εκατό", upper, Spacing::Joined);
    v.perMille = MakeWord<E>("", "τοις χιλίοις", upper, Spacing::Joined);
    for (int g = 0; g < kGenders; ++g) {
        for (int c = 0; c < kCases; ++c) v.half[g][c] = MakeWord<E>("", kHalves[g][c], upper, Spacing::Joined);
    }
    return v;
}

template <Encoding E>
constexpr DecimalWords<E> MakeTitleDecimalWords(DecimalWords<E> v) {
    for (Word<E>* w : {&v.point, &v.percent, &v.perMille}) *w = Titled(*w);
    for (auto& half : v.half) TitleAll(half);
    return v;
}

// By letter form (kUpperForm, kLowerForm, kTitleForm).
template <Encoding E>
inline constexpr DecimalWords<E> g_decimalWords[kLetterForms] = {MakeDecimalWords<E>(true), MakeDecimalWords<E>(false),
                                                                 MakeTitleDecimalWords(MakeDecimalWords<E>(false))};

// The ordinals, each word in its masculine nominative; every part of a number
// is an ordinal ("εικοστός πρώτος"), 13 to 19 the tenth and a unit ("δέκατος
// τρίτος"). Twin: the polyfill's VerbaSum::ORDINALS.
struct OrdinalWords {
    const char* units[13];     // 1 to 12
    const char* tens[10];      // by tens digit, from 1 ("δέκατος" before a unit, in 13 to 19)
    const char* hundreds[10];  // by hundreds digit, from 1
    const char* thousands[10];  // by thousands digit, from 1
};

inline constexpr OrdinalWords kOrdinals = {
    {"", "πρώτος", "δεύτερος", "τρίτος", "τέταρτος", "πέμπτος", "έκτος", "έβδομος", "όγδοος", "ένατος", "δέκατος",
     "ενδέκατος", "δωδέκατος"},
    {"", "δέκατος", "εικοστός", "τριακοστός", "τεσσαρακοστός", "πεντηκοστός", "εξηκοστός", "εβδομηκοστός",
     "ογδοηκοστός", "ενενηκοστός"},
    {"", "εκατοστός", "διακοσιοστός", "τριακοσιοστός", "τετρακοσιοστός", "πεντακοσιοστός", "εξακοσιοστός",
     "επτακοσιοστός", "οκτακοσιοστός", "εννιακοσιοστός"},
    {"", "χιλιοστός", "δισχιλιοστός", "τρισχιλιοστός", "τετρακισχιλιοστός", "πεντακισχιλιοστός", "εξακισχιλιοστός",
     "επτακισχιλιοστός", "οκτακισχιλιοστός", "εννεακισχιλιοστός"},
};

// An ordinal declined as an -ος/-η/-ο adjective, from its masculine nominative:
// its stem keeps the accent it has there, and a stem in -οστ- ("εικοστός") gives
// the accent to the ending. By [gender][case]: masculine -ος/-ου/-ο, feminine
// -η/-ης/-η, neuter -ο/-ου/-ο (nominative, genitive, accusative).
inline constexpr const char* kOrdinalEndings[2][kGenders][kCases] = {
    {{"ος", "ου", "ο"}, {"η", "ης", "η"}, {"ο", "ου", "ο"}},
    {{"ός", "ού", "ό"}, {"ή", "ής", "ή"}, {"ό", "ού", "ό"}},
};

template <Encoding E>
constexpr Word<E> MakeOrdinal(const char* masculine, Gender gender, GrammaticalCase grammaticalCase, bool upper) {
    Word<E> word{};
    if (masculine[0] == '\0') return word;
    // The stem is the word but its last two letters, "ος" or "ός".
    std::size_t letters = 0;
    for (std::size_t i = 0; masculine[i] != '\0'; ++letters) cp1253::NextCodePoint(masculine, i);
    Append(word, " ", false);
    std::size_t i = 0;
    for (std::size_t n = 0; n + 2 < letters; ++n) {
        const char32_t c = cp1253::NextCodePoint(masculine, i);
        std::size_t length = word.length;
        AppendCodePoint<E>(word.text, sizeof word.text, length, upper ? UpperOf(c) : c);
        word.length = static_cast<std::uint8_t>(length);
    }
    const bool accentedEnding = cp1253::NextCodePoint(masculine, i) == 0x3CC;  // ό
    Append(word, kOrdinalEndings[accentedEnding ? 1 : 0][gender][static_cast<int>(grammaticalCase)], upper);
    return word;
}

// The words of the ordinals in one gender, case and letter case, in one encoding.
template <Encoding E>
struct OrdinalVocabulary {
    Word<E> units[13];
    Word<E> tens[10];
    Word<E> hundreds[10];
    Word<E> thousands[10];
};

template <Encoding E>
constexpr OrdinalVocabulary<E> MakeOrdinalVocabulary(Gender gender, GrammaticalCase grammaticalCase, bool upper) {
    OrdinalVocabulary<E> v{};
    for (int u = 0; u < 13; ++u) v.units[u] = MakeOrdinal<E>(kOrdinals.units[u], gender, grammaticalCase, upper);
    for (int d = 0; d < 10; ++d) {
        v.tens[d] = MakeOrdinal<E>(kOrdinals.tens[d], gender, grammaticalCase, upper);
        v.hundreds[d] = MakeOrdinal<E>(kOrdinals.hundreds[d], gender, grammaticalCase, upper);
        v.thousands[d] = MakeOrdinal<E>(kOrdinals.thousands[d], gender, grammaticalCase, upper);
    }
    return v;
}

// verbaOrdinal()'s words by [gender][case][lower case]; sentence case is the
// lower case with its first letter made a capital.
template <Encoding E>
constexpr OrdinalVocabulary<E> MakeTitleOrdinalVocabulary(OrdinalVocabulary<E> v) {
    TitleAll(v.units);
    TitleAll(v.tens);
    TitleAll(v.hundreds);
    TitleAll(v.thousands);
    return v;
}

template <Encoding E, Gender G, GrammaticalCase C, int kForm>
inline constexpr OrdinalVocabulary<E> g_ordinal = kForm == kTitleForm
                                                      ? MakeTitleOrdinalVocabulary(MakeOrdinalVocabulary<E>(G, C, false))
                                                      : MakeOrdinalVocabulary<E>(G, C, kForm == kUpperForm);

#define VERBASUM_ORDINAL_CASES(G, C) \
    {&g_ordinal<E, G, C, kUpperForm>, &g_ordinal<E, G, C, kLowerForm>, &g_ordinal<E, G, C, kTitleForm>}
#define VERBASUM_ORDINAL_GENDER(G)                                                                   \
    {VERBASUM_ORDINAL_CASES(G, GrammaticalCase::Nominative), VERBASUM_ORDINAL_CASES(G, GrammaticalCase::Genitive), \
     VERBASUM_ORDINAL_CASES(G, GrammaticalCase::Accusative)}
template <Encoding E>
inline constexpr const OrdinalVocabulary<E>* g_ordinalWords[kGenders][kCases][kLetterForms] = {
    VERBASUM_ORDINAL_GENDER(kMasculine), VERBASUM_ORDINAL_GENDER(kFeminine), VERBASUM_ORDINAL_GENDER(kNeuter)};
#undef VERBASUM_ORDINAL_GENDER
#undef VERBASUM_ORDINAL_CASES

// An ordinal in digits takes the ending of its gender and case, accented as
// the ordinal's last word accents it (verbaOrdinal() with $digits,
// verbaDate()'s day in digits, every ordinal's figure): "3ος", "25ης", "1ο",
// but "20ή", "30ής", "100ός" where that word is a tens, hundreds or thousands
// ordinal, stressed on its ending. By [gender][case]. Twin: the polyfill's
// VerbaSum::ORDINAL_ENDINGS.
template <Encoding E>
struct OrdinalDigitEndings {
    Word<E> endings[kGenders][kCases];
};

template <Encoding E>
constexpr OrdinalDigitEndings<E> MakeOrdinalDigitEndings(bool accented, bool upper) {
    OrdinalDigitEndings<E> v{};
    for (int g = 0; g < kGenders; ++g) {
        for (int c = 0; c < kCases; ++c) Append(v.endings[g][c], kOrdinalEndings[accented ? 1 : 0][g][c], upper);
    }
    return v;
}

// By [accented][lower case]; upper case has no accents.
template <Encoding E>
inline constexpr OrdinalDigitEndings<E> g_ordinalDigitEndings[2][2] = {
    {MakeOrdinalDigitEndings<E>(false, true), MakeOrdinalDigitEndings<E>(false, false)},
    {MakeOrdinalDigitEndings<E>(true, true), MakeOrdinalDigitEndings<E>(true, false)}};

// The words of a date (verbaDate()): the months in the genitive and the days
// of the week, each with its capital (and none of its accents in upper case),
// "του έτους" before the year in words and ", ημέρα" before the weekday. Twin:
// the polyfill's VerbaSum::MONTHS, WEEKDAYS and DATE. "του μηνός" before the
// month where a deed writes it.
inline constexpr const char* kMonths[12] = {"Ιανουαρίου", "Φεβρουαρίου", "Μαρτίου",    "Απριλίου",   "Μαΐου",     "Ιουνίου",
                                            "Ιουλίου",    "Αυγούστου",   "Σεπτεμβρίου", "Οκτωβρίου", "Νοεμβρίου", "Δεκεμβρίου"};
inline constexpr const char* kWeekdays[7] = {"Δευτέρα", "Τρίτη", "Τετάρτη", "Πέμπτη", "Παρασκευή", "Σάββατο", "Κυριακή"};

template <Encoding E>
struct DateWords {
    Word<E> months[12];
    Word<E> weekdays[7];  // Monday first
    Word<E> ofTheYear;
    Word<E> ofTheMonth;
    Word<E> day;          // with the comma before it
};

template <Encoding E>
constexpr DateWords<E> MakeDateWords(bool upper) {
    DateWords<E> v{};
    for (int m = 0; m < 12; ++m) v.months[m] = MakeWord<E>("", kMonths[m], upper, Spacing::Joined);
    for (int d = 0; d < 7; ++d) v.weekdays[d] = MakeWord<E>("", kWeekdays[d], upper, Spacing::Joined);
    v.ofTheYear = MakeWord<E>("", "του έτους", upper, Spacing::Joined);
    v.ofTheMonth = MakeWord<E>("", "του μηνός", upper, Spacing::Joined);
    Append(v.day, ",", false);
    v.day = Concatenate(v.day, MakeWord<E>("", "ημέρα", upper, Spacing::Joined));
    return v;
}

template <Encoding E>
constexpr DateWords<E> MakeTitleDateWords(DateWords<E> v) {
    v.ofTheYear = Titled(v.ofTheYear);
    v.ofTheMonth = Titled(v.ofTheMonth);
    v.day = Titled(v.day);
    return v;
}

// By letter form.
template <Encoding E>
inline constexpr DateWords<E> g_dateWords[kLetterForms] = {MakeDateWords<E>(true), MakeDateWords<E>(false),
                                                           MakeTitleDateWords(MakeDateWords<E>(false))};

// The nouns of a duration (verbaDuration()): years, months, weeks, days,
// hours, minutes and seconds (DurationPart's order), by [singular,
// plural][case], with the gender their numbers agree in. Twin: the polyfill's
// VerbaSum::DURATION.
inline constexpr int kDurationParts = 7;
inline constexpr const char* kDurationNouns[kDurationParts][2][kCases] = {
    {{"έτος", "έτους", "έτος"}, {"έτη", "ετών", "έτη"}},
    {{"μήνας", "μηνός", "μήνα"}, {"μήνες", "μηνών", "μήνες"}},
    {{"εβδομάδα", "εβδομάδας", "εβδομάδα"}, {"εβδομάδες", "εβδομάδων", "εβδομάδες"}},
    {{"ημέρα", "ημέρας", "ημέρα"}, {"ημέρες", "ημερών", "ημέρες"}},
    {{"ώρα", "ώρας", "ώρα"}, {"ώρες", "ωρών", "ώρες"}},
    {{"λεπτό", "λεπτού", "λεπτό"}, {"λεπτά", "λεπτών", "λεπτά"}},
    {{"δευτερόλεπτο", "δευτερολέπτου", "δευτερόλεπτο"}, {"δευτερόλεπτα", "δευτερολέπτων", "δευτερόλεπτα"}},
};
inline constexpr Gender kDurationGenders[kDurationParts] = {kNeuter, kMasculine, kFeminine, kFeminine,
                                                            kFeminine, kNeuter, kNeuter};

template <Encoding E>
struct DurationWords {
    Word<E> nouns[kDurationParts][2][kCases];
    Word<E> conjunction;  // " και "
};

template <Encoding E>
constexpr DurationWords<E> MakeDurationWords(bool upper) {
    DurationWords<E> v{};
    for (int p = 0; p < kDurationParts; ++p) {
        for (int n = 0; n < 2; ++n) {
            for (int c = 0; c < kCases; ++c) v.nouns[p][n][c] = MakeWord<E>("", kDurationNouns[p][n][c], upper, Spacing::Joined);
        }
    }
    v.conjunction = MakeWord<E>("", "και", upper, Spacing::Joined);
    Append(v.conjunction, " ", false);
    return v;
}

template <Encoding E>
constexpr DurationWords<E> MakeTitleDurationWords(DurationWords<E> v) {
    for (auto& part : v.nouns) {
        for (auto& number : part) TitleAll(number);
    }
    return v;
}

// By letter form.
template <Encoding E>
inline constexpr DurationWords<E> g_durationWords[kLetterForms] = {MakeDurationWords<E>(true), MakeDurationWords<E>(false),
                                                                   MakeTitleDurationWords(MakeDurationWords<E>(false))};

// The text given instead of words for an amount the legacy functions cannot spell.
inline constexpr char kBadNumberUtf8[] = "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ";
inline constexpr auto g_msgBadNumber = cp1253::FromUtf8(kBadNumberUtf8);

}  // namespace verbasum

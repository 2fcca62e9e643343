/*
 * Checks the Greek words for whole numbers and ordinals across genders, cases, letter styles and
 * encodings. Number parses its text into an ExactAmount and passes that to SpellNumber, while
 * Ordinal hands an int straight to SpellOrdinal. Both check the terminator and return a copy, so
 * the tables can compare plain strings. Rejected whole numbers are tested on the parser alone, but
 * an ordinal out of range shows up as empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "amount_words.h"
#include "cp1253_iconv.h"

namespace {

using verbasum::Encoding;
using verbasum::Gender;
using verbasum::GrammaticalCase;
using verbasum::Letters;
constexpr Gender kM = verbasum::kMasculine, kF = verbasum::kFeminine, kN = verbasum::kNeuter;
constexpr GrammaticalCase kNom = GrammaticalCase::Nominative, kGen = GrammaticalCase::Genitive,
                          kAcc = GrammaticalCase::Accusative;

// The buffers are exactly the size the header promises.
std::string Number(const std::string& number, Gender gender, GrammaticalCase c, Letters letters = Letters::Lower,
                   Encoding encoding = Encoding::Utf8) {
    verbasum::ExactAmount exact;
    // A failed parse is reported with its input but does not stop the helper, which must still
    // return a string.
    EXPECT_EQ(verbasum::ParseWholeNumber(number.data(), number.size(), &exact), verbasum::AmountError::None) << number;
    char buf[verbasum::kSpellBufferSize];
    const verbasum::Spelled s = verbasum::SpellNumber(buf, exact, gender, c, letters, encoding);
    EXPECT_EQ(s.text[s.length], '\0');
    // The copy is taken by pointer and length because the text may start one byte into buf, and
    // buf does not outlive the call.
    return std::string(s.text, s.length);
}

// There is no parsing step and no error code here: a number outside 1 to 9999 comes back as an
// empty string.
std::string Ordinal(int number, Gender gender, GrammaticalCase c, Letters letters = Letters::Lower,
                    Encoding encoding = Encoding::Utf8) {
    char buf[verbasum::kSpellBufferSize];
    const verbasum::Spelled s = verbasum::SpellOrdinal(buf, number, gender, c, letters, encoding);
    EXPECT_EQ(s.text[s.length], '\0');
    return std::string(s.text, s.length);
}

// The number is kept as text so that a row can hold signs, spaces, leading zeros and values far
// beyond 64 bits.
struct Case {
    const char* number;
    Gender gender;
    GrammaticalCase grammaticalCase;
    const char* text;
};

// Only the last group of three digits takes the requested gender. Thousands are counted in the
// feminine and millions upwards in the neuter, while the case applies throughout. So 201300 in the
// masculine accusative has a feminine 201 before the thousands word and a masculine 300 after it.
// Exactly one thousand is a single word in the number's own gender. Zero has one form and never
// takes the minus, so "-0" reads as zero. The 42 nines fill all 14 groups, the largest number
// accepted.
TEST(SpellNumber, EveryGenderAndCase) {
    const Case kCases[] = {
        {"1", kM, kNom, "ένας"}, {"1", kM, kAcc, "έναν"}, {"1", kM, kGen, "ενός"},
        {"1", kF, kNom, "μία"}, {"1", kF, kAcc, "μία"}, {"1", kF, kGen, "μίας"},
        {"1", kN, kNom, "ένα"}, {"1", kN, kAcc, "ένα"}, {"1", kN, kGen, "ενός"},
        {"3", kM, kAcc, "τρεις"}, {"3", kF, kGen, "τριών"}, {"3", kN, kAcc, "τρία"},
        {"4", kM, kNom, "τέσσερις"}, {"4", kF, kAcc, "τέσσερις"}, {"4", kN, kNom, "τέσσερα"}, {"4", kM, kGen, "τεσσάρων"},
        {"13", kM, kNom, "δεκατρείς"}, {"13", kF, kGen, "δεκατριών"}, {"13", kN, kAcc, "δεκατρία"},
        {"14", kF, kNom, "δεκατέσσερις"}, {"14", kM, kGen, "δεκατεσσάρων"}, {"14", kN, kNom, "δεκατέσσερα"},
        {"200", kM, kNom, "διακόσιοι"}, {"200", kM, kAcc, "διακόσιους"}, {"200", kM, kGen, "διακοσίων"},
        {"300", kF, kNom, "τριακόσιες"}, {"900", kF, kAcc, "εννιακόσιες"}, {"200", kN, kAcc, "διακόσια"},
        {"1000", kM, kNom, "χίλιοι"}, {"1000", kM, kAcc, "χίλιους"}, {"1000", kF, kNom, "χίλιες"},
        {"1000", kN, kNom, "χίλια"}, {"1000", kF, kGen, "χιλίων"},
        // Compounds: every word agrees; the thousands are feminine, the millions neuter.
        {"21", kM, kAcc, "είκοσι έναν"}, {"1001", kM, kNom, "χίλιοι ένας"},
        {"2000001", kM, kAcc, "δύο εκατομμύρια έναν"}, {"21000", kM, kGen, "είκοσι μίας χιλιάδων"},
        {"3000000", kF, kGen, "τριών εκατομμυρίων"}, {"201300", kM, kAcc, "διακόσιες μία χιλιάδες τριακόσιους"},
        {"100", kN, kNom, "εκατό"}, {"101", kF, kNom, "εκατόν μία"}, {"2026", kN, kNom, "δύο χιλιάδες είκοσι έξι"},
        {"1000000000", kN, kGen, "ενός δισεκατομμυρίου"},
        {"0", kM, kNom, "μηδέν"}, {"-0", kF, kAcc, "μηδέν"}, {"0", kN, kGen, "μηδέν"},
        {"-4", kF, kNom, "μείον τέσσερις"}, {" +007 ", kN, kNom, "επτά"},
        {"999999999999999999999999999999999999999999", kM, kNom,
         "εννιακόσια ενενήντα εννέα δωδεκάκις εκατομμύρια εννιακόσια ενενήντα εννέα ενδεκάκις εκατομμύρια "
         "εννιακόσια ενενήντα εννέα δεκάκις εκατομμύρια εννιακόσια ενενήντα εννέα εννεάκις εκατομμύρια "
         "εννιακόσια ενενήντα εννέα οκτάκις εκατομμύρια εννιακόσια ενενήντα εννέα επτάκις εκατομμύρια "
         "εννιακόσια ενενήντα εννέα εξάκις εκατομμύρια εννιακόσια ενενήντα εννέα πεντάκις εκατομμύρια "
         "εννιακόσια ενενήντα εννέα τετράκις εκατομμύρια εννιακόσια ενενήντα εννέα τρισεκατομμύρια "
         "εννιακόσια ενενήντα εννέα δισεκατομμύρια εννιακόσια ενενήντα εννέα εκατομμύρια "
         "εννιακόσιες ενενήντα εννέα χιλιάδες εννιακόσιοι ενενήντα εννέα"},
    };
    for (const Case& c : kCases) EXPECT_EQ(Number(c.number, c.gender, c.grammaticalCase), c.text) << c.number;
    EXPECT_EQ(Number("2026", kN, kNom, Letters::Sentence), "Δύο χιλιάδες είκοσι έξι");
    // Capitals lose their accents, in the minus word too.
    EXPECT_EQ(Number("-4", kF, kNom, Letters::Upper), "ΜΕΙΟΝ ΤΕΣΣΕΡΙΣ");
    // Sentence case in code page 1253 replaces one byte, and the capital keeps its accent.
    EXPECT_EQ(Number("1", kM, kAcc, Letters::Sentence, Encoding::Cp1253), testing_cp1253::ToCp1253("Έναν"));
}

TEST(ParseWholeNumber, DigitsOnly) {
    verbasum::ExactAmount exact;
    // An exponent or a point, however large the number it writes, makes no whole number.
    for (const char* text : {"1.5", "1.0", "1e3", "1e42", "1e400", "1.5e400", "", " ", "+", "abc", "1 2", "0x1A", ".5", "5."}) {
        // The shared scanner finds 1e42 and 1e400 out of range, but ParseWholeNumber puts the form
        // of the numeral first and reports NotADecimal. For the same reason "1.0" and "5." fail
        // although their values are whole.
        EXPECT_EQ(verbasum::ParseWholeNumber(text, std::char_traits<char>::length(text), &exact),
                  verbasum::AmountError::NotADecimal) << '"' << text << '"';
    }
    // This is 10^42 in plain digits, one past the largest number accepted. With no point or
    // exponent, the range error is reported as it is.
    const std::string tooLarge = "1" + std::string(42, '0');
    EXPECT_EQ(verbasum::ParseWholeNumber(tooLarge.data(), tooLarge.size(), &exact), verbasum::AmountError::OutOfRange);
}

// Thousands, hundreds, tens and units each become an ordinal word, and a zero digit adds none:
// 4040 gives two words. Remainders up to 12 have a word of their own, as 11 and 12 show, while 13
// to 19 are the tenth followed by a unit, so 13 is two words and both are declined.
TEST(SpellOrdinal, EveryPartDeclined) {
    const struct {
        int number;
        Gender gender;
        GrammaticalCase grammaticalCase;
        const char* text;
    } kCases[] = {
        {25, kF, kAcc, "εικοστή πέμπτη"}, {8, kN, kNom, "όγδοο"}, {13, kF, kGen, "δέκατης τρίτης"},
        {2026, kN, kNom, "δισχιλιοστό εικοστό έκτο"}, {2, kF, kGen, "δεύτερης"}, {4, kM, kGen, "τέταρτου"},
        {20, kF, kGen, "εικοστής"}, {100, kM, kGen, "εκατοστού"}, {1, kM, kNom, "πρώτος"}, {1, kM, kAcc, "πρώτο"},
        {10, kM, kNom, "δέκατος"}, {11, kF, kNom, "ενδέκατη"}, {12, kN, kGen, "δωδέκατου"},
        {110, kM, kNom, "εκατοστός δέκατος"}, {1000, kN, kNom, "χιλιοστό"}, {7, kF, kNom, "έβδομη"},
        {9999, kM, kNom, "εννεακισχιλιοστός εννιακοσιοστός ενενηκοστός ένατος"},
        {4040, kF, kAcc, "τετρακισχιλιοστή τεσσαρακοστή"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Ordinal(c.number, c.gender, c.grammaticalCase), c.text) << c.number;
    EXPECT_EQ(Ordinal(25, kF, kNom, Letters::Sentence), "Εικοστή πέμπτη");
    EXPECT_EQ(Ordinal(3, kM, kGen, Letters::Upper), "ΤΡΙΤΟΥ");
    EXPECT_EQ(Ordinal(25, kF, kAcc, Letters::Lower, Encoding::Cp1253), testing_cp1253::ToCp1253("εικοστή πέμπτη"));
    // The nearest values outside the range on either side. The speller still writes a terminator,
    // so the check in Ordinal holds for the empty text as well.
    EXPECT_EQ(Ordinal(0, kM, kNom), "");
    EXPECT_EQ(Ordinal(10000, kM, kNom), "");
}

}  // namespace

/*
 * Checks how decimal numbers are read and spelled out in Greek. Text, a double or an integer is
 * first turned into a DecimalNumber, and SpellDecimal then writes its words into a caller's
 * buffer. The helpers Decimal and OfDouble run both steps and share Spell, so a test row needs
 * only the input and the expected words. Tests of rejected input call the parsing functions
 * directly and look only at the error, because there is nothing to spell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "amount_words.h"
#include "cp1253_iconv.h"

namespace {

using verbasum::AmountError;
using verbasum::Encoding;
using verbasum::Gender;
using verbasum::GrammaticalCase;
using verbasum::Letters;
constexpr Gender kM = verbasum::kMasculine, kF = verbasum::kFeminine, kN = verbasum::kNeuter;
constexpr GrammaticalCase kNom = GrammaticalCase::Nominative, kGen = GrammaticalCase::Genitive,
                          kAcc = GrammaticalCase::Accusative;

std::string Spell(const verbasum::DecimalNumber& number, Gender gender, GrammaticalCase c, Letters letters,
                  Encoding encoding, bool percent) {
    // The buffer is exactly the size the header promises.
    char buf[verbasum::kDecimalBufferSize];
    // The text need not begin at buf: words are composed with a space before each, and the result
    // then starts one byte in. Read it through s.text and s.length.
    const verbasum::Spelled s = verbasum::SpellDecimal(buf, number, gender, c, letters, encoding, percent);
    EXPECT_EQ(s.text[s.length], '\0');
    // Copied here because s.text points into buf, which ends with this call.
    return std::string(s.text, s.length);
}

std::string Decimal(const std::string& text, Gender gender = kN, GrammaticalCase c = kNom, Letters letters = Letters::Lower,
                    Encoding encoding = Encoding::Utf8, bool percent = false) {
    verbasum::DecimalNumber number;
    // EXPECT rather than ASSERT, since gtest's fatal assertions need a function returning void. A
    // failed parse is reported with its text and the spelling still runs.
    EXPECT_EQ(verbasum::ParseDecimalNumber(text.data(), text.size(), &number), AmountError::None) << text;
    return Spell(number, gender, c, letters, encoding, percent);
}

// The digits a double is read as, spelled plainly.
std::string OfDouble(double value) {
    verbasum::DecimalNumber number;
    EXPECT_EQ(verbasum::DecimalOfDouble(value, &number), AmountError::None) << value;
    return Spell(number, kN, kNom, Letters::Lower, Encoding::Utf8, false);
}

// The fraction is read as its leading zeros, one word each, and then one neuter number in the
// requested case. For 12.0301 that is one zero and 301. Trailing zeros count, so 1.50 ends in
// fifty, while "5." has no fraction digits and gets no point word. The minus is dropped only when
// no digit differs from zero: -0.0 loses it, -0.001 keeps it.
TEST(SpellDecimal, DigitsAsWritten) {
    const struct {
        const char* number;
        Gender gender;
        GrammaticalCase grammaticalCase;
        const char* text;
    } kCases[] = {
        {"1.4", kN, kNom, "ένα κόμμα τέσσερα"},
        {"0.05", kN, kNom, "μηδέν κόμμα μηδέν πέντε"},
        {"3.14", kN, kNom, "τρία κόμμα δεκατέσσερα"},
        {"1.50", kN, kNom, "ένα κόμμα πενήντα"},
        {"2.0", kN, kNom, "δύο κόμμα μηδέν"},
        {"2.00", kN, kNom, "δύο κόμμα μηδέν μηδέν"},
        {"5.", kN, kNom, "πέντε"},
        {".5", kN, kNom, "μηδέν κόμμα πέντε"},
        {"3.14", kF, kNom, "τρεις κόμμα δεκατέσσερα"},
        {"3.5", kF, kGen, "τριών κόμμα πέντε"},
        {"0.3", kN, kGen, "μηδέν κόμμα τριών"},  // zero is "μηδέν" in every case, as laws write it
        {"21.3", kM, kAcc, "είκοσι έναν κόμμα τρία"},
        {"-1.5", kN, kNom, "μείον ένα κόμμα πέντε"},
        {"-0.0", kN, kNom, "μηδέν κόμμα μηδέν"},
        {"-0.001", kF, kGen, "μείον μηδέν κόμμα μηδέν μηδέν ενός"},
        {" +0012.0301 ", kM, kNom, "δώδεκα κόμμα μηδέν τριακόσια ένα"},
        {"1000.001", kF, kAcc, "χίλιες κόμμα μηδέν μηδέν ένα"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Decimal(c.number, c.gender, c.grammaticalCase), c.text) << c.number;
}

// The percent words follow the number unchanged by its case. Upper case drops the accents, whereas
// sentence case changes only the first letter and keeps its accent, on the minus word if there is
// one.
TEST(SpellDecimal, PercentAndLetters) {
    EXPECT_EQ(Decimal("24", kN, kNom, Letters::Lower, Encoding::Utf8, true), "είκοσι τέσσερα τοις εκατό");
    EXPECT_EQ(Decimal("24", kN, kGen, Letters::Lower, Encoding::Utf8, true), "είκοσι τεσσάρων τοις εκατό");
    EXPECT_EQ(Decimal("1.4", kN, kNom, Letters::Upper, Encoding::Utf8, true), "ΕΝΑ ΚΟΜΜΑ ΤΕΣΣΕΡΑ ΤΟΙΣ ΕΚΑΤΟ");
    EXPECT_EQ(Decimal("1.4", kN, kNom, Letters::Sentence, Encoding::Utf8, true), "Ένα κόμμα τέσσερα τοις εκατό");
    EXPECT_EQ(Decimal("-0.5", kN, kNom, Letters::Sentence), "Μείον μηδέν κόμμα πέντε");
    EXPECT_EQ(Decimal("0.05", kN, kGen, Letters::Upper), "ΜΗΔΕΝ ΚΟΜΜΑ ΜΗΔΕΝ ΠΕΝΤΕ");
    EXPECT_EQ(Decimal("1.4", kN, kNom, Letters::Sentence, Encoding::Cp1253, true),
              testing_cp1253::ToCp1253("Ένα κόμμα τέσσερα τοις εκατό"));
}

TEST(SpellDecimal, LongestNumbersFitTheBuffer) {
    // 42 nines on both sides; and two zeros before 40 digits, the fraction's most words.
    const std::string nines(42, '9');
    // Two zeros and 40 digits make 42 fraction digits, the most accepted. The 40 digits still fill
    // 14 groups of three, the highest holding a single 7.
    const std::string longest = "-" + nines + ".00" + std::string(40, '7');
    for (const std::string& text : {"-" + nines + "." + nines, longest}) {
        for (Encoding encoding : {Encoding::Utf8, Encoding::Cp1253}) {
            const std::string words = Decimal(text, kM, kGen, Letters::Upper, encoding, true);
            // The words must end in the percent words, which shows that nothing was cut off. They
            // are nine Greek letters and a space: 9 * 2 + 1 = 19 bytes in UTF-8, 10 in code page
            // 1253.
            EXPECT_EQ(words.rfind(encoding == Encoding::Utf8 ? "ΤΟΙΣ ΕΚΑΤΟ" : testing_cp1253::ToCp1253("ΤΟΙΣ ΕΚΑΤΟ")),
                      words.size() - (encoding == Encoding::Utf8 ? 19 : 10));
        }
    }
}

TEST(ParseDecimalNumber, NumeralsWithoutExponent) {
    verbasum::DecimalNumber number;
    // An exponent stops the digit scan at its letter, and whatever is left after trailing spaces
    // makes the text invalid. A lone sign or point fails for having no digit on either side.
    for (const char* text : {"", " ", "+", "-", ".", "abc", "1,5", "1e3", "1E3", "0x1A", "1.2.3", "1 2", "--1", "+-1", "1-"}) {
        EXPECT_EQ(verbasum::ParseDecimalNumber(text, std::char_traits<char>::length(text), &number), AmountError::NotADecimal)
            << '"' << text << '"';
    }
    const std::string fortyTwo(42, '9');
    // Leading zeros are skipped before the whole part is measured, so these 45 digits count as 42
    // and pass.
    const std::string leadingZeros = "000" + fortyTwo + "." + fortyTwo;
    EXPECT_EQ(verbasum::ParseDecimalNumber(leadingZeros.data(), leadingZeros.size(), &number), AmountError::None);
    // Both have 43 digits on one side. The fraction's final zero counts towards the limit because
    // each fraction digit is kept.
    for (const std::string& text : {"1" + fortyTwo, "0." + fortyTwo + "0"}) {
        EXPECT_EQ(verbasum::ParseDecimalNumber(text.data(), text.size(), &number), AmountError::OutOfRange) << text;
    }
}

TEST(DecimalOfDouble, ShortestDecimalInFixedNotation) {
    EXPECT_EQ(OfDouble(24.0), "είκοσι τέσσερα");
    // Too small for the four-place shortcut, so it goes through the shortest digits, "1e-07": six
    // zeros after the point, then the 1.
    EXPECT_EQ(OfDouble(1e-7), "μηδέν κόμμα μηδέν μηδέν μηδέν μηδέν μηδέν μηδέν ένα");
    EXPECT_EQ(OfDouble(1.4), "ένα κόμμα τέσσερα");
    // The 17 fraction digits form one number, 30 * 10^15 + 4.
    EXPECT_EQ(OfDouble(0.1 + 0.2), "μηδέν κόμμα τριάντα τετράκις εκατομμύρια τέσσερα");  // 0.30000000000000004
    EXPECT_EQ(OfDouble(-0.0), "μηδέν");
    EXPECT_EQ(OfDouble(1e21), "ένα εξάκις εκατομμύριο");
    EXPECT_EQ(OfDouble(-1234.5), "μείον χίλια διακόσια τριάντα τέσσερα κόμμα πέντε");
    verbasum::DecimalNumber number;
    // The limit is on digits written in fixed notation: 1e42 needs 43 before the point, the next
    // value 42. Likewise 1e-43 needs 43 places after it and 1e-42 needs 42.
    EXPECT_EQ(verbasum::DecimalOfDouble(1e42, &number), AmountError::OutOfRange);
    EXPECT_EQ(verbasum::DecimalOfDouble(9.999999999999999e41, &number), AmountError::None);
    EXPECT_EQ(verbasum::DecimalOfDouble(1e-43, &number), AmountError::OutOfRange);
    EXPECT_EQ(verbasum::DecimalOfDouble(1e-42, &number), AmountError::None);
    EXPECT_EQ(verbasum::DecimalOfDouble(std::numeric_limits<double>::denorm_min(), &number), AmountError::OutOfRange);
    EXPECT_EQ(verbasum::DecimalOfDouble(NAN, &number), AmountError::NotFinite);
    EXPECT_EQ(verbasum::DecimalOfDouble(-INFINITY, &number), AmountError::NotFinite);
}

TEST(DecimalOfInteger, EveryInt64) {
    verbasum::DecimalNumber number;
    // The magnitude 2^63 does not fit in an int64_t, so it is negated as an unsigned value. It
    // begins 9 223 ..., hence nine of the 10^18 word and then two hundred.
    verbasum::DecimalOfInteger(INT64_MIN, &number);
    // rfind with position 0 can match only at the start, so this compares a prefix.
    EXPECT_EQ(Spell(number, kN, kNom, Letters::Lower, Encoding::Utf8, false).rfind("μείον εννέα πεντάκις εκατομμύρια διακόσια", 0), 0u);
    // Reusing the same object also shows that the earlier minus does not carry over.
    verbasum::DecimalOfInteger(0, &number);
    EXPECT_EQ(Spell(number, kN, kNom, Letters::Lower, Encoding::Utf8, true), "μηδέν τοις εκατό");
}

}  // namespace

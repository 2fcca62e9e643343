/*
 * Checks the word tables directly, without spelling a number. The legacy tables hold upper-case
 * words with a trailing space, while the form tables hold words with a leading space, chosen by
 * grammatical case and letter case. Windows-1253 entries are compared as hex and UTF-8 entries
 * mostly as text.
 */
#include "greek_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using verbasum::Encoding;
constexpr const verbasum::Vocabulary<Encoding::Cp1253>& kCp1253 = verbasum::g_legacyWords<Encoding::Cp1253>;
constexpr const verbasum::Vocabulary<Encoding::Utf8>& kUtf8 = verbasum::g_legacyWords<Encoding::Utf8>;

// The cast to unsigned char matters where char is signed: a byte from 0x80 up would otherwise be
// sign-extended and print as more than two digits.
std::string Hex(const char* bytes, std::size_t length) {
    std::string hex;
    char pair[3];
    for (std::size_t i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(bytes[i]));
        hex += pair;
    }
    return hex;
}

TEST(GreekWords, MinusWordIsLatinAndErrorTextIsGreek) {
    // Both encodings give the same bytes because these are all below 0x80, where Windows-1253 and
    // UTF-8 agree.
    EXPECT_EQ(Hex(kCp1253.minus.text, kCp1253.minus.length), "4d45494f4e20");
    EXPECT_EQ(Hex(kUtf8.minus.text, kUtf8.minus.length), "4d45494f4e20");
    EXPECT_EQ(Hex(verbasum::g_msgBadNumber.bytes, verbasum::g_msgBadNumber.length), "ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3");  // "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"
    EXPECT_EQ(verbasum::g_msgBadNumber.length, 20u);
}

TEST(GreekWords, TeensAreTheTenAndTheUnitInOneWord) {
    const char* const kExpected[] = {"ΔΕΚΑΤΡΙΑ ", "ΔΕΚΑΤΕΣΣΕΡΑ ", "ΔΕΚΑΠΕΝΤΕ ", "ΔΕΚΑΕΞΙ ", "ΔΕΚΑΕΠΤΑ ", "ΔΕΚΑΟΚΤΩ ", "ΔΕΚΑΕΝΝΕΑ "};
    const char* const kExpectedHex[] = {"c4c5cac1d4d1c9c120", "c4c5cac1d4c5d3d3c5d1c120", "c4c5cac1d0c5cdd4c520", "c4c5cac1c5cec920", "c4c5cac1c5d0d4c120", "c4c5cac1cfcad4d920", "c4c5cac1c5cdcdc5c120"};
    for (int unit = 3; unit <= 9; ++unit) {
        SCOPED_TRACE(kExpected[unit - 3]);
        // The index into rests is the number itself, so unit 3 reads rests[13], while the expected
        // arrays start at 0.
        const auto& cp = kCp1253.genders[verbasum::kNeuter].rests[10 + unit];
        const auto& utf8 = kUtf8.genders[verbasum::kNeuter].rests[10 + unit];
        EXPECT_EQ(Hex(cp.text, cp.length), kExpectedHex[unit - 3]);
        EXPECT_EQ(std::string(utf8.text, utf8.length), kExpected[unit - 3]);
    }
}

// The upper-case forms are the lower-case words without accents; final sigma
// becomes a capital sigma; the Windows-1253 bytes hold the accented letters.
TEST(GreekWords, FormsFromTheLowerCaseWords) {
    using verbasum::g_formWords;
    // The first index, 1, selects the genitive; the second selects upper case (0) or lower case
    // (1).
    const auto& genitiveUpper = *g_formWords<Encoding::Utf8>[1][0];
    const auto& genitiveLower = *g_formWords<Encoding::Utf8>[1][1];
    const auto& genitiveLower1253 = *g_formWords<Encoding::Cp1253>[1][1];
    const auto text = [](const auto& word) { return std::string(word.text, word.length); };
    EXPECT_EQ(text(genitiveUpper.genders[verbasum::kNeuter].thousand), " ΧΙΛΙΩΝ");
    EXPECT_EQ(text(genitiveLower.genders[verbasum::kNeuter].thousand), " χιλίων");
    EXPECT_EQ(text(genitiveUpper.genders[verbasum::kFeminine].rests[21]), " ΕΙΚΟΣΙ ΜΙΑΣ");
    // Index i stands for 10^(3 * (i - 1)): 14 is 10^39, the leading group of a 42-digit number,
    // and 4 is 10^9. The second index, 1, is the plural.
    EXPECT_EQ(text(genitiveLower.multipliers[14]) + text(genitiveLower.millions[14][1]), " δωδεκάκις εκατομμυρίων");
    EXPECT_EQ(text(genitiveLower.millions[4][1]), " δισεκατομμυρίων");
    // " χιλίων": ί is 0xDF in Windows-1253.
    const auto& thousand1253 = genitiveLower1253.genders[verbasum::kNeuter].thousand;
    EXPECT_EQ(Hex(thousand1253.text, thousand1253.length), "20f7e9ebdff9ed");
}

}  // namespace

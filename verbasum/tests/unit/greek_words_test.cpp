/*
 * Pins the exact bytes of selected vocabulary entries in both encodings. The code page 1253
 * entries are turned into hex first, so a failure shows readable digits instead of raw bytes. The
 * joined numbers are built by plain concatenation of table entries, which fails if a stray space
 * follows the ten.
 */
#include "greek_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using verbasum::Encoding;
constexpr const verbasum::Vocabulary<Encoding::Cp1253>& kCp1253 = verbasum::g_words<Encoding::Cp1253>;
constexpr const verbasum::Vocabulary<Encoding::Utf8>& kUtf8 = verbasum::g_words<Encoding::Utf8>;

// The cast keeps a byte such as 0xCC from being sign-extended, which would print as ff. The pair
// holds two digits and the NUL.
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
    EXPECT_EQ(Hex(kCp1253.minus.text, kCp1253.minus.length), "4d45494f4e20");
    // Latin letters are ASCII, so both encodings have the same bytes.
    EXPECT_EQ(Hex(kUtf8.minus.text, kUtf8.minus.length), "4d45494f4e20");
    EXPECT_EQ(Hex(verbasum::g_msgBadNumber.bytes, verbasum::g_msgBadNumber.length), "ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3");  // "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"
    EXPECT_EQ(verbasum::g_msgBadNumber.length, 20u);
}

TEST(GreekWords, TenJoinsTheUnitThatFollows) {
    const char* const kExpected[] = {"ΔΕΚΑΤΡΙΑ ", "ΔΕΚΑΤΕΣΣΕΡΑ ", "ΔΕΚΑΠΕΝΤΕ ", "ΔΕΚΑΕΞΙ ", "ΔΕΚΑΕΠΤΑ ", "ΔΕΚΑΟΚΤΩ ", "ΔΕΚΑΕΝΝΕΑ "};
    const char* const kExpectedHex[] = {"c4c5cac1d4d1c9c120", "c4c5cac1d4c5d3d3c5d1c120", "c4c5cac1d0c5cdd4c520", "c4c5cac1c5cec920", "c4c5cac1c5d0d4c120", "c4c5cac1cfcad4d920", "c4c5cac1c5cdcdc5c120"};
    // The expected arrays start at 13, so unit 3 reads index 0.
    for (int unit = 3; unit <= 9; ++unit) {
        SCOPED_TRACE(kExpected[unit - 3]);
        const std::string joined = std::string(kCp1253.tens[1].text, kCp1253.tens[1].length) +
                                   std::string(kCp1253.units[unit].text, kCp1253.units[unit].length);
        EXPECT_EQ(Hex(joined.data(), joined.size()), kExpectedHex[unit - 3]);
        EXPECT_EQ(std::string(kUtf8.tens[1].text, kUtf8.tens[1].length) +
                      std::string(kUtf8.units[unit].text, kUtf8.units[unit].length),
                  kExpected[unit - 3]);
    }
}

}  // namespace

/*
 * Checks the conversion from code page 1253 to UTF-8 against iconv, against a strict validity test
 * and against small output buffers. ToUtf8 sizes its result with the length function and then
 * requires the converter to write just that many bytes, so the tests that use it check both
 * functions together. The last test calls the converter directly to control the capacity.
 */
#include "utf8_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cp1253_iconv.h"

namespace {

std::string ToUtf8(const std::string& cp1253) {
    std::string out(verbasum::Utf8LengthOfCp1253(cp1253.data(), cp1253.size()), '\0');
    EXPECT_EQ(verbasum::Cp1253ToUtf8(cp1253.data(), cp1253.size(), out.data(), out.size()), out.size());
    return out;
}

// Strict UTF-8: shortest forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 9;
        if (n == 9 || i + n >= s.size() + (n ? 0 : 1)) return false;
        // The shift drops the marker bits of a lead byte: 0x1F is left for two bytes, 0x0F for
        // three and 0x07 for four.
        unsigned cp = n == 0 ? b : b & (0x3F >> n);
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // The smallest code point for each sequence length; a lower one is an overlong form.
        const unsigned minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

TEST(Cp1253ToUtf8, EveryByteAsTheCodePageDefinesIt) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string in(1, static_cast<char>(byte));
        std::string expected = testing_cp1253::Iconv("CP1253", "UTF-8", in);
        if (expected == "<not convertible>") expected = "\xEF\xBF\xBD";  // undefined in the code page
        const std::string out = ToUtf8(in);
        EXPECT_EQ(out, expected);
        EXPECT_TRUE(IsValidUtf8(out));
    }
}

TEST(Cp1253ToUtf8, WholeTextsAndEmpty) {
    EXPECT_EQ(ToUtf8(""), "");
    EXPECT_EQ(ToUtf8(testing_cp1253::ToCp1253("MEION ΧΙΛΙΑ ΕΥΡΩ")), "MEION ΧΙΛΙΑ ΕΥΡΩ");
    std::string all;
    // Starts at 1, leaving NUL to the test of single bytes.
    for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string out = ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(out));
    EXPECT_EQ(out.size(), verbasum::Utf8LengthOfCp1253(all.data(), all.size()));
}

TEST(Cp1253ToUtf8, StopsAtTheLastWholeCharacterThatFits) {
    const std::string greek = testing_cp1253::ToCp1253("ΑΒ€Γ");  // 2 + 2 + 3 + 2 bytes of UTF-8
    for (std::size_t capacity = 0; capacity <= 10; ++capacity) {
        char out[16];
        // The filler shows later whether a byte past the capacity was touched.
        std::memset(out, '#', sizeof out);
        const std::size_t written = verbasum::Cp1253ToUtf8(greek.data(), greek.size(), out, capacity);
        // A character is written whole or not at all: capacity 6 holds Α and Β in 4 bytes, but the
        // 3-byte € needs 7.
        const std::size_t expected = capacity < 2 ? 0 : capacity < 4 ? 2 : capacity < 7 ? 4 : capacity < 9 ? 7 : 9;
        SCOPED_TRACE(capacity);
        EXPECT_EQ(written, expected);
        EXPECT_EQ(std::string(out, written), std::string("ΑΒ€Γ").substr(0, expected));
        for (std::size_t i = capacity; i < sizeof out; ++i) EXPECT_EQ(out[i], '#');  // nothing past the room
    }
}

}  // namespace

/*
 * Turns code page 1253 bytes into UTF-8 in two passes over one mapping: the first counts the exact
 * output bytes, the second writes them to a buffer the caller has sized. No terminator is added.
 */
#include "utf8_text.h"

#include "cp1253.h"

namespace verbasum {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

constexpr char16_t CodePointOf(unsigned char byte) noexcept {
    if (byte < 0x80) return byte;
    // A zero entry marks a byte with no character, which becomes U+FFFD.
    const char16_t codePoint = cp1253::kHighHalf[byte - 0x80];
    return codePoint != 0 ? codePoint : kReplacement;
}

// Its limits must match the branches of Cp1253ToUtf8, or the count and the bytes written differ.
constexpr std::size_t Utf8Length(char16_t codePoint) noexcept {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : 3;
}

}  // namespace

std::size_t Utf8LengthOfCp1253(const char* text, std::size_t length) noexcept {
    std::size_t total = 0;
    for (std::size_t i = 0; i < length; ++i) total += Utf8Length(CodePointOf(static_cast<unsigned char>(text[i])));
    return total;
}

std::size_t Cp1253ToUtf8(const char* text, std::size_t length, char* dst) noexcept {
    char* out = dst;
    for (std::size_t i = 0; i < length; ++i) {
        // Byte 0xC1 is U+0391, written as 0xCE 0x91.
        const char16_t c = CodePointOf(static_cast<unsigned char>(text[i]));
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return static_cast<std::size_t>(out - dst);
}

}  // namespace verbasum

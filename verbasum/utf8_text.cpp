#include "utf8_text.h"

#include <cstring>

#include "cp1253.h"

namespace verbasum {
namespace {

// The UTF-8 form of every byte, worked out at compile time from the code page;
// the length sits in the fourth byte, so that one 4-byte copy moves a character.
struct Utf8Char {
    char bytes[3];
    unsigned char length;
};

constexpr Utf8Char Utf8Of(unsigned byte) {
    char32_t c = byte;
    if (byte >= 0x80) c = cp1253::kHighHalf[byte - 0x80] != 0 ? cp1253::kHighHalf[byte - 0x80] : 0xFFFD;
    if (c < 0x80) return {{static_cast<char>(c), 0, 0}, 1};
    if (c < 0x800) return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
}

struct Utf8Table {
    Utf8Char of[256];
};

constexpr Utf8Table MakeTable() {
    Utf8Table table{};
    for (unsigned byte = 0; byte < 256; ++byte) table.of[byte] = Utf8Of(byte);
    return table;
}

constexpr Utf8Table kUtf8 = MakeTable();
static_assert(sizeof(Utf8Char) == 4);

}  // namespace

std::size_t Utf8LengthOfCp1253(const char* text, std::size_t length) noexcept {
    std::size_t total = 0;
    for (std::size_t i = 0; i < length; ++i) total += kUtf8.of[static_cast<unsigned char>(text[i])].length;
    return total;
}

std::size_t Cp1253ToUtf8(const char* text, std::size_t length, char* dst, std::size_t capacity) noexcept {
    char* out = dst;
    char* const end = dst + capacity;
    std::size_t i = 0;
    // While four bytes of room remain, copy whole table entries: the stray
    // fourth byte is overwritten by the next character.
    for (; i < length && end - out >= 4; ++i) {
        const Utf8Char& c = kUtf8.of[static_cast<unsigned char>(text[i])];
        std::memcpy(out, &c, 4);
        out += c.length;
    }
    for (; i < length; ++i) {
        const Utf8Char& c = kUtf8.of[static_cast<unsigned char>(text[i])];
        if (end - out < c.length) break;
        std::memcpy(out, c.bytes, c.length);
        out += c.length;
    }
    return static_cast<std::size_t>(out - dst);
}

}  // namespace verbasum

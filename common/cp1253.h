// Code page 1253 (Windows Greek): the one description of the code page that both
// modules use (its twin in PHP: the polyfill's Cp1253::fromUtf8()). Greek text in the sources is written as UTF-8 literals and turned
// into code page 1253 bytes at compile time, so the sources stay readable while
// the modules carry the bytes their callers expect.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cp1253 {

// Unicode code point of each byte 0x80..0xFF; 0 marks a byte the code page leaves
// undefined. Bytes below 0x80 are ASCII.
inline constexpr char16_t kHighHalf[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0,      0x2030, 0,      0x2039, 0,      0,      0,      0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,       // 98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,  // B8
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,  // C0
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,  // C8
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,  // D0
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,  // D8
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,  // E0
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,  // E8
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,  // F0
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,       // F8
};

// Called only while a literal is encoded at compile time; being non-constexpr,
// reaching it stops the compilation at the offending literal.
inline void CharacterNotInCodePage1253() {}
inline void MalformedUtf8Literal() {}
inline void TextTooLongForWord() {}

constexpr unsigned char ByteOf(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
    // The Greek letters, straight from their code points (U+0388..U+03CE are
    // 0xB8..0xFE where the code page has them): a few steps per letter for the
    // compilers that bound the work of a constant expression.
    if (codePoint >= 0x388 && codePoint <= 0x3CE && kHighHalf[codePoint - 0x2D0 - 0x80] == codePoint) {
        return static_cast<unsigned char>(codePoint - 0x2D0);
    }
    for (unsigned i = 0; i < 128; ++i) {
        if (kHighHalf[i] != 0 && kHighHalf[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    }
    CharacterNotInCodePage1253();
    return 0;
}

// The one UTF-8 decoder of both modules: the code point that starts at
// `utf8[i]`, with `i` moved past it. The texts are the modules' own (literals,
// and words made from them): one to three bytes a code point.
constexpr char32_t NextCodePoint(const char* utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80) return lead;
    int trail = 0;
    char32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1F;
        trail = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0F;
        trail = 2;
    } else {
        MalformedUtf8Literal();
    }
    for (; trail > 0; --trail, ++i) {
        const auto next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80) MalformedUtf8Literal();
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return codePoint;
}

// The bytes of a code point in UTF-8 (below U+10000), and its encoder.
constexpr std::size_t Utf8Length(char32_t codePoint) { return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : 3; }

constexpr std::size_t PutUtf8(char* out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out[0] = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return Utf8Length(codePoint);
}

// Encodes the NUL-terminated UTF-8 text `utf8` into `out` (room for `capacity`
// bytes with the NUL) and returns the number of bytes written before the NUL.
constexpr std::size_t Encode(const char* utf8, char* out, std::size_t capacity) {
    std::size_t length = 0;
    for (std::size_t i = 0; utf8[i] != '\0';) {
        const char32_t codePoint = NextCodePoint(utf8, i);
        if (length + 1 >= capacity) TextTooLongForWord();
        out[length++] = static_cast<char>(ByteOf(codePoint));
    }
    out[length] = '\0';
    return length;
}

// A whole text in code page 1253, sized by its UTF-8 literal (which is never
// shorter than its code page 1253 form).
template <std::size_t N>
struct Text {
    char bytes[N] = {};
    std::size_t length = 0;
};

template <std::size_t N>
constexpr Text<N> FromUtf8(const char (&utf8)[N]) {
    Text<N> text;
    text.length = Encode(utf8, text.bytes, N);
    return text;
}

}  // namespace cp1253

// Fuzz target for the composer and the converter: any 8 bytes as a double, any
// flags, and the rest of the input as raw code page 1253 text.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>

#include "amount_words.h"
#include "greek_words.h"
#include "utf8_text.h"

namespace {

using namespace verbasum;

void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: [%s] (%zu bytes)\n", what, text.c_str(), text.size());
    std::abort();
}

std::string Trim(const Word& w) {
    std::string s(w.text, w.length);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// Every word a text may contain: the table entries, and the words that the
// renderer joins from two or three of them.
std::set<std::string> AllowedWords() {
    std::set<std::string> words;
    for (const Word& w : g_units) words.insert(Trim(w));
    for (const Word& w : g_unitsFem) words.insert(Trim(w));
    for (const Word& w : g_tens) words.insert(Trim(w));
    for (const Word& w : g_hundreds) words.insert(Trim(w));
    for (const Word& w : g_hundredsFem) words.insert(Trim(w));
    for (int unit = 3; unit <= 9; ++unit) words.insert(Trim(g_tens[1]) + Trim(g_units[unit]));
    for (int unit : {3, 4}) words.insert(Trim(g_tens[1]) + Trim(g_unitsFem[unit]));
    for (const Word* w : {&g_strOneCent, &g_strOneHundred, &g_strHundredPrefix, &g_strOneThousand, &g_strMinus,
                          &g_strZero, &g_strAnd}) {
        words.insert(Trim(*w));
    }
    for (int i = 0; i <= 2; ++i) words.insert(Trim(g_groupNames[i]));
    const std::string stem = Trim(g_groupNames[3]);
    for (const Word* end : {&g_strEndOne, &g_strEndMany}) {
        words.insert(stem + Trim(*end));
        for (int i = 4; i <= 5; ++i) words.insert(Trim(g_groupNames[i]) + stem + Trim(*end));
    }
    for (int i = 6; i <= kMaxGroupIndex; ++i) words.insert(Trim(g_groupNames[i]) + Trim(g_strTimes));
    words.erase("");
    return words;
}

const std::set<std::string>& Allowed() {
    static const std::set<std::string> words = AllowedWords();
    return words;
}

// Decodes strict UTF-8 and maps each code point back to its code page 1253 byte;
// U+FFFD maps to '?'. Returns false on anything malformed.
bool Utf8BackToCp1253(const char* s, std::size_t n, std::string* out) {
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 9;
        if (extra == 9 || i + extra >= n + (extra == 0 ? 1 : 0)) return false;
        unsigned cp = extra == 0 ? b : (extra == 1 ? b & 0x1F : b & 0x0F);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
        if (cp < 0x80) {
            out->push_back(static_cast<char>(cp));
        } else if (cp == 0xFFFD) {
            out->push_back('?');
        } else {
            int found = -1;
            for (int k = 0; k < 128; ++k) {
                if (cp1253::kHighHalf[k] == cp) found = k;
            }
            if (found < 0) return false;
            out->push_back(static_cast<char>(0x80 + found));
        }
    }
    return true;
}

void CheckRoundTrip(const char* text, std::size_t length) {
    char utf8[3 * kAmountWordsBufferSize + 1];
    const std::size_t expected = Utf8LengthOfCp1253(text, length);
    if (expected > sizeof utf8) return;
    const std::size_t written = Cp1253ToUtf8(text, length, utf8, expected);
    if (written != expected) Fail("UTF-8 length differs from its forecast", std::string(text, length));
    std::string back;
    if (!Utf8BackToCp1253(utf8, written, &back)) Fail("converter wrote invalid UTF-8", std::string(text, length));
    for (std::size_t i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const bool undefined = b >= 0x80 && cp1253::kHighHalf[b - 0x80] == 0;
        if (back[i] != (undefined ? '?' : text[i])) Fail("UTF-8 does not decode back", std::string(text, length));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    double amount;
    std::memcpy(&amount, data, sizeof amount);
    const bool showZero = (data[8] & 1) != 0;
    const bool showCurrency = (data[8] & 2) != 0;

    char buf[kAmountWordsBufferSize];
    const std::size_t length = AmountToWords(buf, amount, showZero, showCurrency);
    const std::string text(buf, length);
    if (std::strlen(buf) != length) Fail("length and NUL disagree", text);

    const bool spellable = std::isfinite(amount) && std::fabs(amount) < 9.999999999999999e41;
    const bool bad = text == std::string(g_msgBadNumber.bytes, g_msgBadNumber.length);
    if (bad == spellable) Fail(bad ? "error text for a spellable amount" : "words for an unspellable amount", text);
    if (!bad) {
        if (length > 357) Fail("text longer than 357 bytes", text);
        std::size_t start = 0;
        while (start <= length) {
            std::size_t end = text.find(' ', start);
            if (end == std::string::npos) end = length;
            const std::string word = text.substr(start, end - start);
            if (!word.empty() && Allowed().count(word) == 0) Fail("word not from the tables", text);
            if (!showCurrency && (word == Trim(g_groupNames[0]) || word == Trim(g_groupNames[1]) ||
                                  word == Trim(g_strOneCent))) {
                Fail("currency word with showCurrency clear", text);
            }
            start = end + 1;
        }
    }
    CheckRoundTrip(buf, length);
    CheckRoundTrip(reinterpret_cast<const char*>(data + 9), std::min<std::size_t>(size - 9, kAmountWordsBufferSize));
    return 0;
}

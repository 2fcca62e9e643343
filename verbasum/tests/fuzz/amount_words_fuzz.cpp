// Fuzz target for the composer: any 8 bytes as a double and any flags, in both
// encodings.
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

namespace {

using namespace verbasum;
using Word1253 = Word<Encoding::Cp1253>;
// Words are looked up in their code page 1253 form, one byte a letter; the UTF-8 text is checked
// by decoding it back to that.
constexpr const Vocabulary<Encoding::Cp1253>& w = g_words<Encoding::Cp1253>;

// The abort makes the fuzzer keep the input as a crash. The size is printed too, since %s stops at
// the first NUL.
void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: [%s] (%zu bytes)\n", what, text.c_str(), text.size());
    std::abort();
}

// Table words can carry separating spaces ("MEION " is six bytes), while the texts are split at
// spaces, so the set must hold words without them.
std::string Trim(const Word1253& word) {
    std::string s(word.text, word.length);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// Every word a text may contain: the table entries, and the words that the
// renderer joins from two or three of them.
std::set<std::string> AllowedWords() {
    std::set<std::string> words;
    for (const Word1253& word : w.units) words.insert(Trim(word));
    for (const Word1253& word : w.unitsFem) words.insert(Trim(word));
    for (const Word1253& word : w.tens) words.insert(Trim(word));
    for (const Word1253& word : w.hundreds) words.insert(Trim(word));
    for (const Word1253& word : w.hundredsFem) words.insert(Trim(word));
    // 13 to 19 are written as one word: unit 3 gives ΔΕΚΑ + ΤΡΙΑ = ΔΕΚΑΤΡΙΑ.
    for (int unit = 3; unit <= 9; ++unit) words.insert(Trim(w.tens[1]) + Trim(w.units[unit]));
    // Of these joined words, 13 and 14 are also allowed with the feminine unit.
    for (int unit : {3, 4}) words.insert(Trim(w.tens[1]) + Trim(w.unitsFem[unit]));
    for (const Word1253* word : {&w.oneCent, &w.oneHundred, &w.hundredPrefix, &w.oneThousand, &w.minus, &w.zero,
                                 &w.conjunction}) {
        words.insert(Trim(*word));
    }
    for (int i = 0; i <= 2; ++i) words.insert(Trim(w.groupNames[i]));
    const std::string stem = Trim(w.groupNames[3]);
    // The name of group 3 is a stem that needs one of two endings. Groups 4 and 5 hold only a
    // prefix to that same stem, so each yields two words.
    for (const Word1253* end : {&w.endOne, &w.endMany}) {
        words.insert(stem + Trim(*end));
        for (int i = 4; i <= 5; ++i) words.insert(Trim(w.groupNames[i]) + stem + Trim(*end));
    }
    for (int i = 6; i <= kMaxGroupIndex; ++i) words.insert(Trim(w.groupNames[i]) + Trim(w.times));
    // A blank table entry trims to an empty string, which is no word.
    words.erase("");
    return words;
}

const std::set<std::string>& Allowed() {
    // Built on the first call and reused by later runs, which would otherwise rebuild it for each
    // input.
    static const std::set<std::string> words = AllowedWords();
    return words;
}

// Decodes strict UTF-8 and maps each code point back to its code page 1253 byte;
// U+FFFD maps to '?'. Returns false on anything malformed.
bool Utf8BackToCp1253(const char* s, std::size_t n, std::string* out) {
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 9;
        // The 9 marks a stray continuation byte or a lead of four or more bytes. The second test
        // catches a cut sequence: with n = 2, a two-byte lead at i = 1 gives 2 >= 2.
        if (extra == 9 || i + extra >= n + (extra == 0 ? 1 : 0)) return false;
        unsigned cp = extra == 0 ? b : (extra == 1 ? b & 0x1F : b & 0x0F);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms and surrogates are malformed: C0 80 decodes to 0, below the 0x80 that two
        // bytes must reach.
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

// The UTF-8 text is valid UTF-8 that decodes back to the code page 1253 text.
void CheckUtf8(const std::string& cp1253, const char* utf8, std::size_t length) {
    std::string back;
    if (!Utf8BackToCp1253(utf8, length, &back)) Fail("invalid UTF-8", std::string(utf8, length));
    if (back != cp1253) Fail("UTF-8 text is not the code page text", std::string(utf8, length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Eight bytes make the double and the ninth holds the flags, so 0x03 sets both.
    if (size < 9) return 0;
    double amount;
    std::memcpy(&amount, data, sizeof amount);
    const bool showZero = (data[8] & 1) != 0;
    const bool showCurrency = (data[8] & 2) != 0;

    char buf[kAmountWordsBufferSize];
    const std::size_t length = AmountToWords(buf, amount, showZero, showCurrency);
    const std::string text(buf, length);
    // Equality proves both that the NUL stands right after the text and that none lies inside it.
    if (std::strlen(buf) != length) Fail("length and NUL disagree", text);

    const bool spellable = std::isfinite(amount) && std::fabs(amount) < 9.999999999999999e41;
    const bool bad = text == std::string(g_msgBadNumber.bytes, g_msgBadNumber.length);
    // The two must be opposites: NaN or 1e42 has to give the error text, and a finite amount under
    // the limit must not.
    if (bad == spellable) Fail(bad ? "error text for a spellable amount" : "words for an unspellable amount", text);
    if (!bad) {
        if (length > 357) Fail("text longer than 357 bytes", text);
        std::size_t start = 0;
        // Runs of spaces and a trailing space give empty pieces, which are skipped. The last piece
        // ends at length, so start becomes length + 1 and the loop stops.
        while (start <= length) {
            std::size_t end = text.find(' ', start);
            if (end == std::string::npos) end = length;
            const std::string word = text.substr(start, end - start);
            if (!word.empty() && Allowed().count(word) == 0) Fail("word not from the tables", text);
            if (!showCurrency && (word == Trim(w.groupNames[0]) || word == Trim(w.groupNames[1]) ||
                                  word == Trim(w.oneCent))) {
                Fail("currency word with showCurrency clear", text);
            }
            start = end + 1;
        }
    }
    // The same amount and flags again; this comparison covers the error text as well as the words.
    char utf8[kAmountWordsBufferSize];
    const std::size_t utf8Length = AmountToWords(utf8, amount, showZero, showCurrency, Encoding::Utf8);
    if (std::strlen(utf8) != utf8Length) Fail("UTF-8 length and NUL disagree", std::string(utf8, utf8Length));
    CheckUtf8(text, utf8, utf8Length);
    return 0;
}

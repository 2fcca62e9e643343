// Fuzz target for the composers: any 8 bytes as a double and any flags through
// the legacy composer, in both encodings; the rest of the input as a decimal
// string through the exact parser and every form (title case and a cheque's
// cents too); both as decimal numbers through every form of the decimal words,
// each unit, with and without the half, and their figures.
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
// The legacy tables, read both by the allowed set and by the currency check in the entry point, so
// that one vocabulary judges the text in both places.
constexpr const Vocabulary<Encoding::Cp1253>& w = g_legacyWords<Encoding::Cp1253>;

// Aborts rather than returns, since the fuzzer takes an abort as a finding and keeps the input
// that led to it. The text prints up to its first NUL while the count is its full size, so an
// embedded NUL shows as a mismatch between the two.
void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: [%s] (%zu bytes)\n", what, text.c_str(), text.size());
    std::abort();
}

// Every word a text in a vocabulary may contain: the words of its entries.
std::set<std::string> AllowedWords(const Vocabulary<Encoding::Cp1253>& v) {
    std::set<std::string> words;
    // Splits an entry at its spaces, because one entry may hold two words or end in a space. "A B
    // " gives "A", "B" and an empty piece: start reaches 4, which is still <= the size, so the
    // empty tail is inserted too.
    auto add = [&](const Word1253& word) {
        std::string text(word.text, word.length);
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = text.find(' ', start);
            if (end == std::string::npos) end = text.size();
            words.insert(text.substr(start, end - start));
            start = end + 1;
        }
    };
    for (const auto& gender : v.genders) {
        for (const Word1253& word : gender.rests) add(word);
        // A digit has a list of forms, and all of them go in. The set therefore judges vocabulary
        // alone, not whether the right form was chosen.
        for (const auto& digit : gender.hundreds) for (const Word1253& word : digit) add(word);
        add(gender.thousand);
    }
    for (const Word1253& word : v.multipliers) add(word);
    for (const auto& forms : v.millions) for (const Word1253& word : forms) add(word);
    for (const Word1253* word : {&v.thousands, &v.euro, &v.oneCent, &v.cents, &v.zero, &v.conjunction, &v.minus}) {
        add(*word);
    }
    // An empty piece comes from spacing, not from a word, so the callers test for it themselves
    // before they look a word up.
    words.erase("");
    return words;
}

const std::set<std::string>& Allowed() {
    // Built on the first call and kept, so the tables are not split again for each fuzz input.
    static const std::set<std::string> words = AllowedWords(w);
    return words;
}

// Strips outer spaces, because the callers compare entries with pieces that were cut at spaces and
// so contain none.
std::string Text(const Word1253& word) {
    std::string s(word.text, word.length);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// Decodes strict UTF-8 and maps each code point back to its code page 1253 byte;
// U+FFFD maps to '?'. Returns false on anything malformed.
bool Utf8BackToCp1253(const char* s, std::size_t n, std::string* out) {
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The count of continuation bytes, read from the lead byte. 9 marks a stray continuation
        // byte or a four-byte lead; no character of the code page lies above U+FFFF, so the longer
        // form is refused outright.
        std::size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 9;
        // A sequence must end inside the text: a lone 0xCE with n = 1 gives 0 + 1 >= 1 and fails
        // before s[i + 1] is read. The added 1 exempts ASCII, which has no further byte to look
        // for.
        if (extra == 9 || i + extra >= n + (extra == 0 ? 1 : 0)) return false;
        unsigned cp = extra == 0 ? b : (extra == 1 ? b & 0x1F : b & 0x0F);
        // Each continuation byte adds six bits. For CE 91, 0x0E shifted by six and joined with
        // 0x11 gives U+0391, the capital alpha.
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms and surrogates pass the bit tests above but are not valid UTF-8. C0 80,
        // for one, decodes to 0, which is below the 0x80 that a two-byte form must reach.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
        if (cp < 0x80) {
            out->push_back(static_cast<char>(cp));
        } else if (cp == 0xFFFD) {
            out->push_back('?');
        } else {
            // Searches the upper half of the code page backwards from character to byte. U+0391
            // stands at index 0x41, which gives byte 0xC1.
            int found = -1;
            for (int k = 0; k < 128; ++k) {
                if (cp1253::kHighHalf[k] == cp) found = k;
            }
            // Valid UTF-8 can still hold a character the code page lacks, and that counts as a
            // failure as well.
            if (found < 0) return false;
            out->push_back(static_cast<char>(0x80 + found));
        }
    }
    return true;
}

// The UTF-8 text is valid UTF-8 that decodes back to the code page 1253 text.
void CheckUtf8(const std::string& cp1253, const char* utf8, std::size_t length) {
    // Comparing in the code page direction makes the check independent of the composer's own UTF-8
    // tables: a wrong but well-formed letter decodes to a different byte.
    std::string back;
    if (!Utf8BackToCp1253(utf8, length, &back)) Fail("invalid UTF-8", std::string(utf8, length));
    if (back != cp1253) Fail("UTF-8 text is not the code page text", std::string(utf8, length));
}

// The input as a decimal string: parsed without fault, and spelled in every form
// with single spaces between words of that form's vocabulary, its UTF-8 text
// the Windows-1253 text decoded.
void CheckForms(const char* input, std::size_t size, bool showZero, bool showCurrency) {
    ExactAmount exact;
    if (ParseDecimal(input, size, &exact) != AmountError::None) return;
    for (int genitive = 0; genitive < 2; ++genitive) {
        static const std::set<std::string> allowed[2][kLetterForms] = {
            {AllowedWords(*g_formWords<Encoding::Cp1253>[0][0]), AllowedWords(*g_formWords<Encoding::Cp1253>[0][1]),
             AllowedWords(*g_formWords<Encoding::Cp1253>[0][2])},
            {AllowedWords(*g_formWords<Encoding::Cp1253>[1][0]), AllowedWords(*g_formWords<Encoding::Cp1253>[1][1]),
             AllowedWords(*g_formWords<Encoding::Cp1253>[1][2])}};
        for (Letters letters : {Letters::Upper, Letters::Lower, Letters::Sentence, Letters::Title}) {
            const auto grammaticalCase = genitive ? GrammaticalCase::Genitive : GrammaticalCase::Nominative;
            char cp[kSpellBufferSize];
            char utf8[kSpellBufferSize];
            const Spelled a = SpellAmount(cp, exact, grammaticalCase, letters, showZero, showCurrency, Encoding::Cp1253);
            const Spelled b = SpellAmount(utf8, exact, grammaticalCase, letters, showZero, showCurrency, Encoding::Utf8);
            std::string text(a.text, a.length);
            if (std::strlen(a.text) != a.length || std::strlen(b.text) != b.length) Fail("length and NUL disagree", text);
            if (text.empty() != (!showZero && exact.groupCount == 0 && exact.cents == 0)) Fail("empty text", text);
            CheckUtf8(text, b.text, b.length);
            if (letters == Letters::Sentence && !text.empty()) {
                const auto first = static_cast<unsigned char>(text[0]);
                if (first < 0xA2 || first > 0xD9) Fail("sentence case without a capital", text);  // Ά .. Ω
            }
            std::size_t start = 0;
            while (start <= text.size()) {
                std::size_t end = text.find(' ', start);
                if (end == std::string::npos) end = text.size();
                const std::string word = text.substr(start, end - start);
                if (word.empty() && !text.empty()) Fail("leading, trailing or double space", text);
                if (!word.empty() && (start > 0 || letters != Letters::Sentence) && allowed[genitive][FormOf(letters)].count(word) == 0) {
                    Fail("word not from the form's tables", text);
                }
                start = end + 1;
            }
            // A cheque's cents in figures: the euros always, one space between
            // words, the UTF-8 text the code page text decoded, and the figure
            // after the conjunction.
            for (CentsForm cents : {CentsForm::Figure, CentsForm::Fraction}) {
                const Spelled c = SpellAmount(cp, exact, grammaticalCase, letters, showZero, showCurrency, Encoding::Cp1253, cents);
                const Spelled u = SpellAmount(utf8, exact, grammaticalCase, letters, showZero, showCurrency, Encoding::Utf8, cents);
                const std::string cheque(c.text, c.length);
                if (cheque.empty() || cheque.front() == ' ' || cheque.back() == ' ' || cheque.find("  ") != std::string::npos) {
                    Fail("cheque badly spaced", cheque);
                }
                CheckUtf8(cheque, u.text, u.length);
                const bool figure = cents == CentsForm::Fraction || exact.cents > 0;
                if (figure != (cheque.find_first_of("0123456789") != std::string::npos)) Fail("cheque cents in figures", cheque);
            }
        }
    }
}

// A decimal number in every gender, case and letters, with and without the
// percent words: one space between words, none at either end, the UTF-8 text the
// Windows-1253 text decoded, and no more words than the buffer holds.
void CheckDecimal(const DecimalNumber& number) {
    for (Gender gender : {kMasculine, kFeminine, kNeuter}) {
        for (auto grammaticalCase : {GrammaticalCase::Nominative, GrammaticalCase::Genitive, GrammaticalCase::Accusative}) {
            for (Letters letters : {Letters::Upper, Letters::Lower, Letters::Sentence, Letters::Title}) {
                for (int form = 0; form < 6; ++form) {  // each unit, with and without the half
                    const auto unit = static_cast<DecimalUnit>(form % 3);
                    const bool half = form >= 3;
                    char cp[kDecimalBufferSize];
                    char utf8[kDecimalBufferSize];
                    const Spelled a = SpellDecimal(cp, number, gender, grammaticalCase, letters, Encoding::Cp1253, unit, half);
                    const Spelled b = SpellDecimal(utf8, number, gender, grammaticalCase, letters, Encoding::Utf8, unit, half);
                    const std::string text(a.text, a.length);
                    if (std::strlen(a.text) != a.length || std::strlen(b.text) != b.length) Fail("length and NUL disagree", text);
                    if (text.empty() || text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos) {
                        Fail("decimal words badly spaced", text);
                    }
                    CheckUtf8(text, b.text, b.length);
                    std::size_t words = 1;
                    for (char c : text) words += c == ' ' ? 1 : 0;
                    if (words > kMaxDecimalWords + 1) Fail("more decimal words than the buffer holds", text);  // "τοις εκατό" is one entry
                    char figure[kFigureBufferSize];
                    const std::size_t n = DecimalFigure(figure, number, unit, Encoding::Cp1253);
                    if (n + 1 > kFigureBufferSize || figure[0] != '(' || figure[n - 1] != ')') Fail("decimal figure", std::string(figure, n));
                }
            }
        }
    }
}

}  // namespace

// Bytes 0 to 7 are the double, byte 8 the flags, and the rest the decimal string. Shorter inputs
// are dropped, so byte 8 can be read; a size of exactly 9 leaves an empty string, which the
// parsers must cope with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    double amount;
    // Copied because data need not be aligned for a double. Any bit pattern is let through, NaN
    // and the infinities included.
    std::memcpy(&amount, data, sizeof amount);
    const bool showZero = (data[8] & 1) != 0;
    const bool showCurrency = (data[8] & 2) != 0;

    char buf[kSpellBufferSize];
    const std::size_t length = AmountToWords(buf, amount, showZero, showCurrency);
    const std::string text(buf, length);
    if (std::strlen(buf) != length) Fail("length and NUL disagree", text);

    // The bound is exclusive: 9.999999999999999e41 itself must give the error text.
    const bool spellable = std::isfinite(amount) && std::fabs(amount) < 9.999999999999999e41;
    const bool bad = text == std::string(g_msgBadNumber.bytes, g_msgBadNumber.length);
    // Equal values are wrong both ways: true and true is an error text for a good amount, false
    // and false is words for a bad one.
    if (bad == spellable) Fail(bad ? "error text for a spellable amount" : "words for an unspellable amount", text);
    if (!bad) {
        if (length > 357) Fail("text longer than 357 bytes", text);
        std::size_t start = 0;
        while (start <= length) {
            std::size_t end = text.find(' ', start);
            if (end == std::string::npos) end = length;
            const std::string word = text.substr(start, end - start);
            // Empty pieces are passed over here, because the legacy text may hold double spaces,
            // as it does between euros and cents when the currency words are left out.
            if (!word.empty() && Allowed().count(word) == 0) Fail("word not from the tables", text);
            if (!showCurrency && (word == Text(w.cents) || word == Text(w.euro) || word == Text(w.oneCent))) {
                Fail("currency word with showCurrency clear", text);
            }
            start = end + 1;
        }
    }
    char utf8[kSpellBufferSize];
    const std::size_t utf8Length = AmountToWords(utf8, amount, showZero, showCurrency, Encoding::Utf8);
    if (std::strlen(utf8) != utf8Length) Fail("UTF-8 length and NUL disagree", std::string(utf8, utf8Length));
    CheckUtf8(text, utf8, utf8Length);
    CheckForms(reinterpret_cast<const char*>(data) + 9, size - 9, showZero, showCurrency);
    DecimalNumber decimal;
    if (ParseDecimalNumber(reinterpret_cast<const char*>(data) + 9, size - 9, &decimal) == AmountError::None) CheckDecimal(decimal);
    // The same double also goes through the decimal words. The variable is reused, but read only
    // after a call that reported no error.
    if (DecimalOfDouble(amount, &decimal) == AmountError::None) CheckDecimal(decimal);
    // Whole euros within a double's integers: the legacy text is the upper-case
    // nominative, the minus word and the spacing aside.
    if (!bad && showCurrency && std::floor(amount) == amount && std::fabs(amount) < 1e15) {
        ExactAmount exact;
        // The cast is exact, since the amount is whole and below 1e15. It also turns -0.0 into
        // plain 0, which has no sign to spell.
        ExactOfInteger(static_cast<std::int64_t>(amount), &exact);
        char spelled[kSpellBufferSize];
        const Spelled s = SpellAmount(spelled, exact, GrammaticalCase::Nominative, Letters::Upper, showZero, true,
                                      Encoding::Cp1253);
        std::string legacy = text;
        // The legacy minus word is in Latin letters and the form's in Greek, so their bytes
        // differ. Cutting five characters leaves the space after the word in place.
        if (legacy.compare(0, 6, "MEION ") == 0) legacy = Text(g_formWords<Encoding::Cp1253>[0][0]->minus) + legacy.substr(5);
        if (legacy != std::string(s.text, s.length)) Fail("legacy and exact texts differ", legacy + " | " + s.text);
    }
    return 0;
}

// Spelling euro amounts in Greek words, in code page 1253 bytes or in UTF-8. Plain
// C++ with no PHP in it; verbasum.cpp is its PHP face.
#pragma once

#include <cstddef>
#include <cstdint>

#include "greek_words.h"

// A small step inlined into each of the few functions that call it, where the
// compiler would otherwise make it a call on the hot path: the composer's steps
// here, the binding's readers of verbaSum()'s options (docs/benchmarks.md).
#if defined(_MSC_VER)
#define VERBASUM_INLINE __forceinline
#else
#define VERBASUM_INLINE [[gnu::always_inline]] inline
#endif

namespace verbasum {

// The most words a text has: the minus word; fourteen groups of at most four
// words (the hundreds, the last two digits, a multiplier and the group's word);
// the euro word, the conjunction, the word of the cents and the cents word.
inline constexpr std::size_t kMaxWords = 1 + 14 * 4 + 4;

// Room for a text of at most `words` words. The writer copies each word's whole
// entry and moves on by its length, so a buffer holds the words at their
// longest, and the whole entry that the last word's copy stores from where the
// text stood before it (which covers the NUL).
constexpr std::size_t BufferFor(std::size_t words) {
    return (words - 1) * (Word<Encoding::Utf8>::kSize - 1) + sizeof(Word<Encoding::Utf8>);
}

// Room that AmountToWords, SpellAmount, SpellNumber and SpellOrdinal need in
// their buffers.
inline constexpr std::size_t kSpellBufferSize = BufferFor(kMaxWords);

// Writes the whole text of `amount` in euros into `buf` (kSpellBufferSize
// bytes), NUL-terminated, and returns its length. NaN, infinities and amounts
// too large for the group words (10^42 and up) give the bad-number text
// ("ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"). Both encodings give the same text.
std::size_t AmountToWords(char* buf, double amount, bool showZero, bool showCurrency,
                          Encoding encoding = Encoding::Cp1253) noexcept;

// An amount rounded to the cent, ready to be spelled: its sign, its cents, and
// its euros as groups of three digits, lowest first (the euros, the thousands,
// ...), up to the highest that is not zero.
struct ExactAmount {
    bool negative = false;
    int cents = 0;
    int groupCount = 0;
    int groups[kMaxGroupIndex];
};

enum class AmountError { None, NotADecimal, NotFinite, OutOfRange };

// A decimal numeral, exactly: optional surrounding whitespace (" \t\n\r\v\f"), an
// optional sign, digits with an optional fraction (".5" and "5." too) and an
// optional exponent ("1e3"), rounded half away from zero to the cent. Any number
// of digits; NotADecimal for anything else, OutOfRange when the rounded
// magnitude is 10^42 or more.
AmountError ParseDecimal(const char* text, std::size_t length, ExactAmount* out) noexcept;

// Below this magnitude a double's whole cents, where their decimal reads back as
// the double, are its shortest decimal: the doubles there are less than a cent
// apart (2^46 has a step of 1/64), so no other decimal of two places, nor a
// shorter one, reads back as it. The polyfill's VerbaSum::spell() takes the
// same shortcut below the same bound.
inline constexpr double kWholeCentsBound = 70368744177664.0;  // 2^46

// A double as the shortest decimal that reads back as the same double (what PHP
// prints with serialize_precision -1), then exactly as that decimal: whole cents
// below kWholeCentsBound at once, any other double through its shortest decimal
// text and ParseDecimal.
AmountError ExactOfDouble(double amount, ExactAmount* out) noexcept;

// Whole euros, every int64 value included.
void ExactOfInteger(std::int64_t euros, ExactAmount* out) noexcept;

// Title: every word with its first letter a capital, but "και", "κόμμα",
// "τοις" and "του".
enum class Letters { Upper, Lower, Sentence, Title };

// The tables' letter form (kUpperForm, kLowerForm, kTitleForm) of the letters
// asked for; sentence case is the lower case's.
constexpr int FormOf(Letters letters) noexcept {
    return letters == Letters::Upper ? kUpperForm : letters == Letters::Title ? kTitleForm : kLowerForm;
}

// How verbaSum() writes the cents: in words; as figures ("ΚΑΙ 50 ΛΕΠΤΑ", none
// when there are none); or as hundredths, always ("ΚΑΙ 05/100"). With either
// of the last two the euros are always written, "ΜΗΔΕΝ ΕΥΡΩ" below one.
enum class CentsForm { Words, Figure, Fraction };

struct Spelled {
    const char* text;  // inside the caller's buffer, NUL-terminated
    std::size_t length;
};

// The words of an amount in a form, separated by single spaces, written into
// `buf` (kSpellBufferSize bytes). The nominative or the genitive.
Spelled SpellAmount(char* buf, const ExactAmount& amount, GrammaticalCase grammaticalCase, Letters letters,
                    bool showZero, bool showCurrency, Encoding encoding, CentsForm cents = CentsForm::Words) noexcept;

// Sentence or title case (as Letters gives them) on a text written in lower
// case, in place; any other letters leave it as it is.
void ApplyLetters(char* text, std::size_t length, Letters letters, Encoding encoding) noexcept;

// The figures documents put after the words, in brackets, Greek style: a dot
// between thousands, a comma before decimals. Each written into `buf`
// (kFigureBufferSize bytes), NUL-terminated; the length returned.
inline constexpr std::size_t kFigureBufferSize = 160;
// An amount with two decimals and the euro sign: "(1.500,50 €)", "(-5,25 €)".
std::size_t AmountFigure(char* buf, const ExactAmount& amount, Encoding encoding) noexcept;
// A whole number: "(29)", "(1.234)", "(-5)"; its cents left out.
std::size_t NumberFigure(char* buf, const ExactAmount& number) noexcept;

// Where laws and notices put a whole amount's figure (NumberFigure()): before
// the currency word that ends its text, "είκοσι χιλιάδων (20.000) ευρώ". The
// place of that word in SpellAmount()'s text of `amount` (its space before
// it); the text's length where it does not end in the currency (cents, no
// currency shown, hundredths, no words), and the figure goes after it.
std::size_t CurrencyWordAt(const Spelled& words, const ExactAmount& amount, Letters letters, Encoding encoding) noexcept;

// A whole number as ParseDecimal() reads it, but digits only: optional
// surrounding whitespace, an optional sign and digits, nothing else
// (NotADecimal); OutOfRange from 10^42 in magnitude.
AmountError ParseWholeNumber(const char* text, std::size_t length, ExactAmount* out) noexcept;

// A cardinal, the whole euros of `number` as a number: its own group agrees with
// `gender` and every group with `grammaticalCase` (the thousands with
// "χιλιάδες", feminine, the millions and up with "εκατομμύριο", neuter). Zero is
// "μηδέν", a negative number starts with "μείον". Into `buf`
// (kSpellBufferSize bytes).
Spelled SpellNumber(char* buf, const ExactAmount& number, Gender gender, GrammaticalCase grammaticalCase, Letters letters,
                    Encoding encoding) noexcept;

// An ordinal from kMinOrdinal to kMaxOrdinal, every part declined as an
// -ος/-η/-ο adjective; the empty text outside that range. Into `buf`
// (kSpellBufferSize bytes).
inline constexpr int kMinOrdinal = 1;
inline constexpr int kMaxOrdinal = 9999;
Spelled SpellOrdinal(char* buf, int number, Gender gender, GrammaticalCase grammaticalCase, Letters letters,
                     Encoding encoding) noexcept;

// The same ordinal in digits with the ending of its gender and case, as
// documents abbreviate it: "3ος", "3ου", "25η", "25ης", "1ο", accented where
// the ordinal's last word is stressed on its ending ("20ή", "30ής", "100ός",
// as the Government Gazette writes them); the ending in
// capitals with Letters::Upper ("3ΟΥ"). The empty text outside kMinOrdinal to
// kMaxOrdinal. Into `buf` (kSpellBufferSize bytes).
Spelled SpellOrdinalDigits(char* buf, int number, Gender gender, GrammaticalCase grammaticalCase, Letters letters,
                           Encoding encoding) noexcept;

// A number as verbaDecimal() and verbaPercent() read it: as written, each
// digit kept. Its whole part and the digits after its point (from the first
// that is not zero) are whole numbers as ExactAmount holds them, cents unused.
struct DecimalNumber {
    bool negative = false;   // below zero: the minus sign and a digit that is not zero
    ExactAmount whole;       // the digits before the point
    bool fraction = false;   // a point with digits after it
    int fractionZeros = 0;   // the zeros those digits start with
    ExactAmount rest;        // the digits after those zeros
};

// At most this many digits before the point (leading zeros aside) and after it:
// each part's words are those of a whole number below 10^42.
inline constexpr int kMaxDecimalDigits = 42;

// A decimal numeral without exponent: optional surrounding whitespace (" \t\n\r\v\f"),
// an optional sign, digits with an optional point and digits (".5" and "5."
// too). NotADecimal for anything else; OutOfRange for more than
// kMaxDecimalDigits digits before the point or after it.
AmountError ParseDecimalNumber(const char* text, std::size_t length, DecimalNumber* out) noexcept;

// A double as its shortest decimal that reads back as it, in fixed notation; a
// whole double has no fraction (24.0 is "24", 1e-7 "0.0000001"). NotFinite for
// NaN and the infinities, OutOfRange as ParseDecimalNumber().
AmountError DecimalOfDouble(double value, DecimalNumber* out) noexcept;

// An int's digits, no fraction.
void DecimalOfInteger(std::int64_t value, DecimalNumber* out) noexcept;

// The most words such a number has: the minus word, a whole part of 42 digits
// (14 groups of at most four words), the point word, then the fraction's words
// at their most (two zeros, then 40 digits in 14 groups), and the percent word.
inline constexpr std::size_t kMaxDecimalWords = 1 + 14 * 4 + 1 + (2 + 14 * 4) + 1;
inline constexpr std::size_t kDecimalBufferSize = BufferFor(kMaxDecimalWords);

// The words of a decimal number: the whole part a cardinal in `gender` and
// `grammaticalCase` ("μηδέν" for none), then, for digits after the point, "κόμμα",
// "μηδέν" for each zero they start with and the rest one neuter cardinal in the
// same case; "τοις εκατό" last with `percent`. "μείον" first below zero. Into
// `buf` (kDecimalBufferSize bytes).
Spelled SpellDecimal(char* buf, const DecimalNumber& number, Gender gender, GrammaticalCase grammaticalCase,
                     Letters letters, Encoding encoding, bool percent) noexcept;

// What follows a decimal number: nothing, "τοις εκατό" or "τοις χιλίοις".
enum class DecimalUnit { None, Percent, PerMille };

// SpellDecimal() with its options: `unit` after the number; with `half`, a
// number whose fraction is exactly one half ("2.5", "0.50") is its whole part
// and "και" and the half word in its gender and case ("δύο και μισό", "τριών
// και μισής"), the half word alone below one ("μισό τοις εκατό").
Spelled SpellDecimal(char* buf, const DecimalNumber& number, Gender gender, GrammaticalCase grammaticalCase,
                     Letters letters, Encoding encoding, DecimalUnit unit, bool half) noexcept;

// A decimal number as written, with its sign after it for a rate: "(123,45)",
// "(1,20)", "(24%)", "(0,5‰)".
std::size_t DecimalFigure(char* buf, const DecimalNumber& number, DecimalUnit unit, Encoding encoding) noexcept;

}  // namespace verbasum

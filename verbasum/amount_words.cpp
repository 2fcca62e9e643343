#include "amount_words.h"
#include "amount_words_internal.h"
#include "text_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace verbasum {
namespace {

template <Encoding E>
std::size_t WriteBadNumber(char* buf) noexcept {
    if constexpr (E == Encoding::Cp1253) {
        std::memcpy(buf, g_msgBadNumber.bytes, g_msgBadNumber.length + 1);
        return g_msgBadNumber.length;
    } else {
        std::memcpy(buf, kBadNumberUtf8, sizeof kBadNumberUtf8);
        return sizeof kBadNumberUtf8 - 1;
    }
}

// The whole part of a value from 0 to 2^63, exactly as std::floor gives it,
// without the library call or the long inline sequence a compiler makes of
// floor where it cannot assume a rounding instruction (docs/benchmarks.md).
double WholePart(double value) noexcept { return static_cast<double>(static_cast<std::int64_t>(value)); }

// The number words of a value 0..999 in one gender: its hundreds word, then the
// word of its last two digits. Zero has none.
template <Encoding E>
VERBASUM_INLINE void PutNumber(TextWriter& out, const typename Vocabulary<E>::ByGender& gender, int value) noexcept {
    const auto v = static_cast<unsigned>(value);  // 0..999: unsigned division is the cheaper
    const unsigned rest = v % 100;
    if (v >= 100) out.Put(gender.hundreds[v / 100][rest != 0 ? 1 : 0]);
    out.Put(gender.rests[rest]);
}

// A group of millions and up, and its million word (the group is neuter, as
// "εκατομμύριο" is); a group of no value has neither.
template <Encoding E>
VERBASUM_INLINE void PutMillions(TextWriter& out, const Vocabulary<E>& v, int value, int groupIndex) noexcept {
    if (value == 0) return;
    PutNumber<E>(out, v.genders[kNeuter], value);
    if (groupIndex >= kFirstMultiplierWord) out.Put(v.multipliers[groupIndex]);
    out.Put(v.millions[groupIndex][value > 1 ? 1 : 0]);
}

// The thousands group, and "χιλιάδες" (feminine, and so is the group); one
// thousand is "χίλια" alone, in the number's own gender.
template <Encoding E>
VERBASUM_INLINE void PutThousands(TextWriter& out, const Vocabulary<E>& v, Gender gender, int value) noexcept {
    if (value == 1) {
        out.Put(v.genders[gender].thousand);
    } else if (value > 1) {
        PutNumber<E>(out, v.genders[kFeminine], value);
        out.Put(v.thousands);
    }
}

// One group and the word of its group: the number's own group and the cents in
// the number's gender, with the currency after the euros whatever their value
// and after cents that are there.
template <Encoding E>
void PutGroup(TextWriter& out, const Vocabulary<E>& v, Gender gender, int value, int groupIndex,
              bool showCurrency) noexcept {
    if (groupIndex >= 3) {
        PutMillions(out, v, value, groupIndex);
    } else if (groupIndex == 2) {
        PutThousands(out, v, gender, value);
    } else {
        PutNumber<E>(out, v.genders[gender], value);
        if (!showCurrency) return;
        if (groupIndex == 1) {
            out.Put(v.euro);
        } else if (value > 0) {
            out.Put(value == 1 ? v.oneCent : v.cents);
        }
    }
}

// The groups of a whole number from the highest, each of the kind its index
// gives, the number's own group in its gender.
template <Encoding E>
VERBASUM_INLINE void PutWholeGroups(TextWriter& out, const Vocabulary<E>& v, Gender gender, const ExactAmount& number) noexcept {
    int i = number.groupCount;
    for (; i >= 3; --i) PutMillions(out, v, number.groups[i - 1], i);
    if (i == 2) PutThousands(out, v, gender, number.groups[1]);
    if (i >= 1) PutNumber<E>(out, v.genders[gender], number.groups[0]);
}

// The words of a whole amount in one form; returns the length.
template <Encoding E>
VERBASUM_INLINE std::size_t PutAmount(char* buf, const Vocabulary<E>& v, const ExactAmount& amount, bool showZero,
                                      bool showCurrency) noexcept {
    TextWriter out(buf);
    if (amount.groupCount == 0 && amount.cents == 0) {
        // Zero, or an amount that rounds to no cents: never with the minus word.
        if (showZero) {
            out.Put(v.zero);
            if (showCurrency) out.Put(v.euro);
        }
        return out.Finish();
    }
    if (amount.negative) out.Put(v.minus);
    PutWholeGroups(out, v, kNeuter, amount);
    if (amount.groupCount > 0 && showCurrency) out.Put(v.euro);
    if (amount.cents >= 1) {
        if (amount.groupCount > 0) out.Put(v.conjunction);
        out.Put(v.genders[kNeuter].rests[amount.cents]);  // 1 to 99: the word of two digits
        if (showCurrency) out.Put(amount.cents == 1 ? v.oneCent : v.cents);
    }
    return out.Finish();
}

// The cents of a cheque, after the euros: as digits ("ΚΑΙ 50 ΛΕΠΤΑ", none
// when there are none) or as hundredths ("ΚΑΙ 05/100", always); the euros
// always, zero below one.
template <Encoding E>
std::size_t PutChequeAmount(char* buf, const Vocabulary<E>& v, const ExactAmount& amount, bool showCurrency,
                            CentsForm form) noexcept {
    TextWriter out(buf);
    if (amount.negative && (amount.groupCount > 0 || amount.cents > 0)) out.Put(v.minus);
    if (amount.groupCount == 0) {
        out.Put(v.zero);
    } else {
        PutWholeGroups(out, v, kNeuter, amount);
    }
    if (showCurrency) out.Put(v.euro);
    if (form == CentsForm::Fraction || amount.cents > 0) {
        out.Put(v.conjunction);
        const char tens = static_cast<char>('0' + amount.cents / 10);
        const char units = static_cast<char>('0' + amount.cents % 10);
        if (form == CentsForm::Fraction) {
            const char hundredths[] = {' ', tens, units, '/', '1', '0', '0'};  // " 05/100"
            out.PutBytes(hundredths, sizeof hundredths);
        } else {
            const char figure[] = {' ', tens, units};
            if (amount.cents < 10) {
                const char one[] = {' ', units};  // " 5"
                out.PutBytes(one, sizeof one);
            } else {
                out.PutBytes(figure, sizeof figure);
            }
            if (showCurrency) out.Put(amount.cents == 1 ? v.oneCent : v.cents);
        }
    }
    return out.Finish();
}

// A whole number in one form and gender (its cents, if any, left out); zero is
// `zero`, the nominative's in every case ("του μηδέν").
template <Encoding E>
std::size_t PutCardinal(char* buf, const Vocabulary<E>& v, const Word<E>& zero, Gender gender, const ExactAmount& number) noexcept {
    TextWriter out(buf);
    if (number.groupCount == 0) {
        out.Put(zero);  // never with the minus word
    } else {
        if (number.negative) out.Put(v.minus);
        PutWholeGroups(out, v, gender, number);
    }
    return out.Finish();
}

// An ordinal from 1 to 9999: every part an ordinal, 13 to 19 the tenth and a
// unit.
template <Encoding E>
std::size_t PutOrdinal(char* buf, const OrdinalVocabulary<E>& v, int value) noexcept {
    TextWriter out(buf);
    out.Put(v.thousands[value / 1000]);
    out.Put(v.hundreds[value / 100 % 10]);
    const int rest = value % 100;
    if (rest < 13) {
        out.Put(v.units[rest]);
    } else {
        out.Put(v.tens[rest / 10]);
        out.Put(v.units[rest < 20 ? rest - 10 : rest % 10]);
    }
    return out.Finish();
}

// Takes the next group of the whole part, lowest first; false past the last
// group word.
bool TakeGroup(ExactAmount& amount, int value) noexcept {
    if (amount.groupCount == kMaxGroupIndex) return false;
    amount.groups[amount.groupCount++] = value;
    return true;
}

// Takes the groups of whole euros that remain, lowest first; false past the
// last group word.
VERBASUM_INLINE bool TakeEuros(ExactAmount& amount, std::uint64_t euros) noexcept {
    for (; euros > 0; euros /= 1000) {
        if (!TakeGroup(amount, static_cast<int>(euros % 1000))) return false;
    }
    return true;
}

// An amount from its whole cents.
void FromCents(bool negative, std::uint64_t cents, ExactAmount& out) noexcept {
    out.negative = negative;
    out.cents = static_cast<int>(cents % 100);
    out.groupCount = 0;
    TakeEuros(out, cents / 100);
}

// An amount from the digits of its whole cents, most significant first, the
// first not zero; at most 44 of them.
void FromCentDigits(bool negative, const char* digits, int n, ExactAmount& out) noexcept {
    out.negative = negative;
    out.cents = n >= 2 ? (digits[n - 2] - '0') * 10 + (digits[n - 1] - '0') : n == 1 ? digits[0] - '0' : 0;
    out.groupCount = 0;
    for (int last = n - 2; last > 0; last -= 3) {
        int value = 0;
        for (int i = last >= 3 ? last - 3 : 0; i < last; ++i) value = value * 10 + (digits[i] - '0');
        TakeGroup(out, value);
    }
}

// The legacy functions' arithmetic on a double.
VERBASUM_INLINE bool LegacyAmount(double amount, ExactAmount& out) noexcept {
    if (!std::isfinite(amount)) return false;
    out.negative = !(amount >= 0);  // -0.0 is not negative
    if (out.negative) amount = -amount;

    // From 2^52 on every double is a whole number.
    if (amount < 4503599627370496.0) {
        const double whole = WholePart(amount);
        if (whole != amount) {
            // Each product is rounded to a double before the whole euros are
            // taken away: 1.005 has no cent left, 2.675 has 68. The difference
            // is not negative, so adding a half and truncating rounds it half
            // away from zero.
            out.cents = static_cast<int>(amount * 100.0 - whole * 100.0 + 0.5);
            if (out.cents >= 100) {  // 0.995 rounds up into a whole euro
                out.cents -= 100;
                amount = WholePart(amount + 1);
            } else {
                amount = whole;
            }
        }
    }

    // From 10^17 on, groups are peeled off three digits at a time at the
    // precision of a double; what remains is taken as an integer below.
    while (amount >= 1e17) {
        const double shifted = amount * 0.001;
        const double whole = std::floor(shifted);
        const int value = static_cast<int>((shifted - whole) * 1000.0);
        amount = whole;
        if (!TakeGroup(out, value)) return false;
    }
    return TakeEuros(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(amount)));  // below 10^17
}

// " \t\n\r\v\f": the space, and the five controls from tab to carriage return.
bool IsSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// CapitalOf() as tables made at compile time, so that sentence case costs a
// lookup rather than CapitalOf()'s branches: by code point from U+0380 (the
// Greek letters, two bytes each in UTF-8) and by code page 1253 byte from 0x80.
struct SentenceCapitals {
    char16_t ofCodePoint[128];
    unsigned char ofByte[128];
};
constexpr SentenceCapitals MakeSentenceCapitals() {
    SentenceCapitals capitals{};
    for (int i = 0; i < 128; ++i) {
        capitals.ofCodePoint[i] = static_cast<char16_t>(CapitalOf(0x380 + i));
        const char16_t c = cp1253::kHighHalf[i];
        capitals.ofByte[i] = c == 0 ? static_cast<unsigned char>(0x80 + i) : cp1253::ByteOf(CapitalOf(c));
    }
    return capitals;
}
inline constexpr SentenceCapitals kSentenceCapitals = MakeSentenceCapitals();

// The first letter of a lower-case text made a capital that keeps its accent.
template <Encoding E>
void CapitalizeFirst(char* text) noexcept {
    if constexpr (E == Encoding::Utf8) {
        std::size_t i = 0;
        const char32_t c = cp1253::NextCodePoint(text, i);
        if (c >= 0x380 && c < 0x400) cp1253::PutUtf8(text, kSentenceCapitals.ofCodePoint[c - 0x380]);  // two bytes each
    } else {
        const auto lead = static_cast<unsigned char>(text[0]);
        if (lead >= 0x80) text[0] = static_cast<char>(kSentenceCapitals.ofByte[lead - 0x80]);
    }
}

}  // namespace

std::size_t GroupToWords(int value, int groupIndex, bool showCurrency, char* dst, Encoding encoding) noexcept {
    if (value < 0 || value > 999 || groupIndex < 0 || groupIndex > kMaxGroupIndex) {
        dst[0] = '\0';
        return 0;
    }
    return InEncoding(encoding, [&](auto e) {
        constexpr Encoding E = decltype(e)::value;
        TextWriter out(dst);
        PutGroup(out, g_legacyWords<E>, kNeuter, value, groupIndex, showCurrency);
        return out.Finish();
    });
}

std::size_t AmountToWords(char* buf, double amount, bool showZero, bool showCurrency, Encoding encoding) noexcept {
    return InEncoding(encoding, [&](auto e) {
        constexpr Encoding E = decltype(e)::value;
        ExactAmount exact;
        if (!LegacyAmount(amount, exact)) return WriteBadNumber<E>(buf);
        return PutAmount(buf, g_legacyWords<E>, exact, showZero, showCurrency);
    });
}

namespace {

// The decimal scanner behind ParseDecimal() and ParseWholeNumber();
// `wholeNumber` tells whether the numeral had neither a point nor an exponent.
// The grammar read (PHP's numeric strings, without hexadecimal or octal):
//   numeral  = *space [ "+" / "-" ] digits [ exponent ] *space
//   digits   = 1*DIGIT [ "." *DIGIT ] / "." 1*DIGIT
//   exponent = ( "e" / "E" ) [ "+" / "-" ] 1*DIGIT
//   space    = SP / HTAB / LF / VT / FF / CR
AmountError ScanDecimal(const char* text, std::size_t length, ExactAmount* out, bool* wholeNumber) noexcept {
    const char* p = text;
    const char* const end = text + length;
    while (p < end && IsSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    // The digits before the point, those after it, and the exponent; `value`
    // is the digits' own number, exact when there are at most 19 of them (the
    // early exit below takes it only then).
    std::uint64_t value = 0;
    const char* const whole = p;
    for (; p < end && IsDigit(*p); ++p) value = value * 10 + static_cast<unsigned>(*p - '0');
    const char* const wholeEnd = p;
    const char* fraction = p;
    const bool pointGiven = p < end && *p == '.';
    if (pointGiven) {
        fraction = ++p;
        for (; p < end && IsDigit(*p); ++p) value = value * 10 + static_cast<unsigned>(*p - '0');
    }
    const char* const fractionEnd = p;
    if (whole == wholeEnd && fraction == fractionEnd) return AmountError::NotADecimal;
    std::int64_t exponent = 0;
    const bool exponentGiven = p < end && (*p == 'e' || *p == 'E');
    if (exponentGiven) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        if (p == end || !IsDigit(*p)) return AmountError::NotADecimal;
        for (; p < end && IsDigit(*p); ++p) {
            if (exponent < 1000000000) exponent = exponent * 10 + (*p - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    while (p < end && IsSpace(*p)) ++p;
    if (p != end) return AmountError::NotADecimal;
    *wholeNumber = !pointGiven && !exponentGiven;

    // The early exit: a numeral with no digit past the cents, whose digits'
    // number times a power of ten is its cents, at most 19 digits with the
    // zeros that adds. Every plain numeral of a DECIMAL(19,2) column takes it,
    // and the shortest decimal of any float of whole cents below 10^17
    // (docs/benchmarks.md).
    const std::int64_t scale = 2 - (fractionEnd - fraction) + exponent;
    if (scale >= 0 && (wholeEnd - whole) + (fractionEnd - fraction) + scale <= 19) {
        std::uint64_t cents = value;
        for (std::int64_t i = 0; i < scale; ++i) cents *= 10;
        FromCents(negative, cents, *out);
        return AmountError::None;
    }

    // The significant digits, from the first that is not zero: `head` of them
    // before the point, then the fraction's from `tail`. The value is
    // 0.d1d2d3... times 10^point.
    const char* first = whole;
    while (first < wholeEnd && *first == '0') ++first;
    const char* tail = fraction;
    if (first == wholeEnd) {
        while (tail < fractionEnd && *tail == '0') ++tail;
    }
    const std::int64_t head = wholeEnd - first;
    const std::int64_t count = head + (fractionEnd - tail);
    const std::int64_t point = head - (tail - fraction) + exponent;
    auto digit = [&](std::int64_t i) { return i < head ? first[i] : tail[i - head]; };

    out->negative = negative;
    out->cents = 0;
    out->groupCount = 0;
    if (count == 0) return AmountError::None;  // zero, whatever its sign
    // The cents as a whole number: its first `places` digits are the
    // significant digits (then zeros), the next one decides the rounding,
    // half away from zero.
    const std::int64_t centPlaces = point + 2;
    constexpr std::int64_t kMaxPlaces = 44;  // cents below 10^44: euros below 10^42
    if (centPlaces > kMaxPlaces) return AmountError::OutOfRange;
    if (centPlaces < 0) return AmountError::None;
    auto n = static_cast<int>(centPlaces);
    const bool roundUp = n < count && digit(n) >= '5';

    // Euros below 10^17: the cents fit in 64 bits, rounded up included.
    if (n <= 19) {
        std::uint64_t cents = 0;
        std::int64_t taken = 0;
        for (; taken < n && taken < count; ++taken) cents = cents * 10 + static_cast<unsigned>(digit(taken) - '0');
        for (; taken < n; ++taken) cents *= 10;
        FromCents(negative, cents + (roundUp ? 1 : 0), *out);
        return AmountError::None;
    }
    char cents[kMaxPlaces + 1];
    for (int i = 0; i < n; ++i) cents[i] = i < count ? digit(i) : '0';
    if (roundUp) {
        int i = n - 1;
        for (; i >= 0 && cents[i] == '9'; --i) cents[i] = '0';
        if (i >= 0) {
            ++cents[i];
        } else {  // all nines: one more digit
            if (n == kMaxPlaces) return AmountError::OutOfRange;
            cents[n++] = '0';
            cents[0] = '1';
        }
    }
    FromCentDigits(negative, cents, n, *out);
    return AmountError::None;
}

// A whole number from its digits, most significant first, the first not zero;
// at most kMaxDecimalDigits of them.
void FromDigits(const char* first, const char* last, ExactAmount& out) noexcept {
    out.negative = false;
    out.cents = 0;
    int count = 0;
    for (; last - first >= 3; last -= 3) {
        out.groups[count++] = (last[-3] - '0') * 100 + (last[-2] - '0') * 10 + (last[-1] - '0');
    }
    if (last > first) {
        int value = 0;
        for (const char* p = first; p < last; ++p) value = value * 10 + (*p - '0');
        out.groups[count++] = value;
    }
    out.groupCount = count;
}

// Whether a decimal number's fraction is exactly one half: its digits a 5 and
// zeros only.
bool IsHalf(const DecimalNumber& number) noexcept {
    if (!number.fraction || number.fractionZeros != 0 || number.rest.groupCount == 0) return false;
    const int top = number.rest.groups[number.rest.groupCount - 1];
    if (top != 5 && top != 50 && top != 500) return false;
    for (int i = 0; i + 1 < number.rest.groupCount; ++i) {
        if (number.rest.groups[i] != 0) return false;
    }
    return true;
}

// The words of a decimal number in one form; zero, as a whole part and as each
// zero digit the fraction starts with, is the nominative's zero in the same
// letters ("του μηδέν κόμμα ένα").
template <Encoding E>
std::size_t PutDecimal(char* buf, const Vocabulary<E>& v, const Word<E>& zeroDigit, const DecimalWords<E>& d, Gender gender,
                       GrammaticalCase grammaticalCase, const DecimalNumber& number, DecimalUnit unit, bool half) noexcept {
    TextWriter out(buf);
    if (number.negative) out.Put(v.minus);
    if (half && IsHalf(number)) {
        if (number.whole.groupCount > 0) {
            PutWholeGroups(out, v, gender, number.whole);
            out.Put(v.conjunction);
        }
        out.Put(d.half[gender][static_cast<int>(grammaticalCase)]);
    } else {
        if (number.whole.groupCount == 0) {
            out.Put(zeroDigit);
        } else {
            PutWholeGroups(out, v, gender, number.whole);
        }
        if (number.fraction) {
            out.Put(d.point);
            for (int i = 0; i < number.fractionZeros; ++i) out.Put(zeroDigit);
            if (number.rest.groupCount > 0) PutWholeGroups(out, v, kNeuter, number.rest);
        }
    }
    if (unit == DecimalUnit::Percent) out.Put(d.percent);
    if (unit == DecimalUnit::PerMille) out.Put(d.perMille);
    return out.Finish();
}

// A text's letters where the composers did not write them: sentence case
// makes its first letter a capital; title case has its own tables.
template <Encoding E>
void LettersOf(char* text, std::size_t length, Letters letters) noexcept {
    if (length > 0 && letters == Letters::Sentence) CapitalizeFirst<E>(text);
}

// A form's text, as the composers write it (every word with a space before
// it), in the letters asked for.
template <Encoding E>
Spelled InLetters(char* buf, std::size_t length, Letters letters) noexcept {
    if (length == 0) return {buf, 0};
    if (letters == Letters::Sentence) CapitalizeFirst<E>(buf + 1);
    return {buf + 1, length - 1};
}

// The digits of a whole number as ExactAmount holds it, a dot between
// thousands; "0" for none. Returns the end.
char* PutGroupedDigits(char* out, const ExactAmount& number) noexcept {
    if (number.groupCount == 0) {
        *out++ = '0';
        return out;
    }
    out = std::to_chars(out, out + 4, number.groups[number.groupCount - 1]).ptr;
    for (int i = number.groupCount - 2; i >= 0; --i) {
        const int g = number.groups[i];
        *out++ = '.';
        *out++ = static_cast<char>('0' + g / 100);
        *out++ = static_cast<char>('0' + g / 10 % 10);
        *out++ = static_cast<char>('0' + g % 10);
    }
    return out;
}

// A sign in an encoding: the euro, the per mille.
char* PutSign(char* out, const char* utf8, unsigned char cp1253Byte, Encoding encoding) noexcept {
    if (encoding == Encoding::Cp1253) {
        *out++ = static_cast<char>(cp1253Byte);
        return out;
    }
    const std::size_t length = std::strlen(utf8);
    std::memcpy(out, utf8, length);
    return out + length;
}

}  // namespace

AmountError ParseDecimal(const char* text, std::size_t length, ExactAmount* out) noexcept {
    bool whole;
    return ScanDecimal(text, length, out, &whole);
}

AmountError ParseWholeNumber(const char* text, std::size_t length, ExactAmount* out) noexcept {
    bool whole = true;
    const AmountError error = ScanDecimal(text, length, out, &whole);
    // A point or an exponent makes no whole number, however large ("1e400").
    return error != AmountError::NotADecimal && !whole ? AmountError::NotADecimal : error;
}

AmountError ExactOfDouble(double amount, ExactAmount* out) noexcept {
    if (!std::isfinite(amount)) return AmountError::NotFinite;
    const double magnitude = std::fabs(amount);
    if (magnitude < kWholeCentsBound) {
        // The common amount, a whole number of cents: its whole euros are then
        // its whole part, taken beside the cents rather than from them, at half
        // the cost of the shortest decimal below (docs/benchmarks.md).
        const auto cents = static_cast<std::int64_t>(magnitude * 100.0 + 0.5);
        if (static_cast<double>(cents) / 100.0 == magnitude) {
            const auto euros = static_cast<std::int64_t>(magnitude);
            out->negative = amount < 0;
            out->cents = static_cast<int>(cents - euros * 100);
            out->groupCount = 0;
            TakeEuros(*out, static_cast<std::uint64_t>(euros));
            return AmountError::None;
        }
    }
    // The shortest decimal in scientific notation: in fixed notation to_chars
    // writes a large whole double's every digit, not its shortest ones.
    char text[64];
    const auto shortest = std::to_chars(text, text + sizeof text, amount, std::chars_format::scientific);
    return ParseDecimal(text, static_cast<std::size_t>(shortest.ptr - text), out);
}

void ExactOfInteger(std::int64_t euros, ExactAmount* out) noexcept {
    out->negative = euros < 0;
    out->cents = 0;
    out->groupCount = 0;
    TakeEuros(*out, out->negative ? 0 - static_cast<std::uint64_t>(euros) : static_cast<std::uint64_t>(euros));
}

Spelled SpellAmount(char* buf, const ExactAmount& amount, GrammaticalCase grammaticalCase, Letters letters,
                    bool showZero, bool showCurrency, Encoding encoding, CentsForm cents) noexcept {
    const int genitive = grammaticalCase == GrammaticalCase::Genitive ? 1 : 0;  // verbaSum() has no accusative
    const int form = FormOf(letters);
    return InEncoding(encoding, [&](auto e) {
        constexpr Encoding E = decltype(e)::value;
        const Vocabulary<E>& words = *g_formWords<E>[genitive][form];
        const std::size_t length = cents == CentsForm::Words ? PutAmount(buf, words, amount, showZero, showCurrency)
                                                             : PutChequeAmount(buf, words, amount, showCurrency, cents);
        return InLetters<E>(buf, length, letters);
    });
}

Spelled SpellNumber(char* buf, const ExactAmount& number, Gender gender, GrammaticalCase grammaticalCase, Letters letters,
                    Encoding encoding) noexcept {
    const int form = FormOf(letters);
    return InEncoding(encoding, [&](auto e) {
        constexpr Encoding E = decltype(e)::value;
        const Vocabulary<E>& words = *g_formWords<E>[static_cast<int>(grammaticalCase)][form];
        return InLetters<E>(buf, PutCardinal(buf, words, g_formWords<E>[0][form]->zero, gender, number), letters);
    });
}

void ApplyLetters(char* text, std::size_t length, Letters letters, Encoding encoding) noexcept {
    InEncoding(encoding, [&](auto e) {
        LettersOf<decltype(e)::value>(text, length, letters);
        return 0;
    });
}

std::size_t AmountFigure(char* buf, const ExactAmount& amount, Encoding encoding) noexcept {
    char* out = buf;
    *out++ = '(';
    if (amount.negative && (amount.groupCount > 0 || amount.cents > 0)) *out++ = '-';
    out = PutGroupedDigits(out, amount);
    *out++ = ',';
    *out++ = static_cast<char>('0' + amount.cents / 10);
    *out++ = static_cast<char>('0' + amount.cents % 10);
    *out++ = ' ';
    out = PutSign(out, "\xE2\x82\xAC", 0x80, encoding);  // €, U+20AC
    *out++ = ')';
    *out = '\0';
    return static_cast<std::size_t>(out - buf);
}

std::size_t NumberFigure(char* buf, const ExactAmount& number) noexcept {
    char* out = buf;
    *out++ = '(';
    if (number.negative && number.groupCount > 0) *out++ = '-';
    out = PutGroupedDigits(out, number);
    *out++ = ')';
    *out = '\0';
    return static_cast<std::size_t>(out - buf);
}

std::size_t CurrencyWordAt(const Spelled& words, const ExactAmount& amount, Letters letters, Encoding encoding) noexcept {
    if (amount.cents != 0) return words.length;
    return InEncoding(encoding, [&](auto e) {
        // The currency word is the same in both cases; its letters the text's
        // (sentence case: the lower case's, as it is never the first word).
        const Word<decltype(e)::value>& euro = g_formWords<decltype(e)::value>[0][FormOf(letters)]->euro;
        const bool last = words.length > euro.length &&
                          std::memcmp(words.text + words.length - euro.length, euro.text, euro.length) == 0;
        return last ? words.length - euro.length : words.length;
    });
}

// The grammar read: the numeral above without its exponent, each digit kept.
//   number = *space [ "+" / "-" ] ( 1*DIGIT [ "." *DIGIT ] / "." 1*DIGIT ) *space
AmountError ParseDecimalNumber(const char* text, std::size_t length, DecimalNumber* out) noexcept {
    const char* p = text;
    const char* const end = text + length;
    while (p < end && IsSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const char* whole = p;
    while (p < end && IsDigit(*p)) ++p;
    const char* const wholeEnd = p;
    const char* fraction = p;
    if (p < end && *p == '.') {
        fraction = ++p;
        while (p < end && IsDigit(*p)) ++p;
    }
    const char* const fractionEnd = p;
    if (whole == wholeEnd && fraction == fractionEnd) return AmountError::NotADecimal;
    while (p < end && IsSpace(*p)) ++p;
    if (p != end) return AmountError::NotADecimal;

    while (whole < wholeEnd && *whole == '0') ++whole;
    if (wholeEnd - whole > kMaxDecimalDigits || fractionEnd - fraction > kMaxDecimalDigits) return AmountError::OutOfRange;
    const char* rest = fraction;
    while (rest < fractionEnd && *rest == '0') ++rest;
    FromDigits(whole, wholeEnd, out->whole);
    out->fraction = fractionEnd > fraction;
    out->fractionZeros = static_cast<int>(rest - fraction);
    FromDigits(rest, fractionEnd, out->rest);
    out->negative = negative && (out->whole.groupCount > 0 || out->rest.groupCount > 0);
    return AmountError::None;
}

namespace {

// Where a double's digits after the point are few, their number times a power
// of ten is a whole number well within 2^53: the shortest decimal is then that
// number at the fewest places that reads back as the double. Below
// kFewPlacesBound[k] the doubles are less than 10^-k apart, so no other decimal
// of k places reads back as the same double, and one that read back at fewer
// places would have been taken first. Any other double goes through its
// shortest digits; this way is taken for the rates and measures documents
// write, far cheaper than std::to_chars (docs/benchmarks.md).
inline constexpr int kMaxFewPlaces = 4;
inline constexpr double kFewPlacesBound[kMaxFewPlaces + 1] = {
    9007199254740992.0,  // 2^53
    562949953421312.0,   // 2^49
    kWholeCentsBound,    // 2^46, the whole cents' bound for the same reason
    8796093022208.0,     // 2^43
    549755813888.0,      // 2^39
};
inline constexpr double kPowersOfTen[kMaxFewPlaces + 1] = {1.0, 10.0, 100.0, 1000.0, 10000.0};

bool DecimalOfFewPlaces(double value, DecimalNumber* out) noexcept {
    const double magnitude = std::fabs(value);
    for (int places = 0; places <= kMaxFewPlaces && magnitude < kFewPlacesBound[places]; ++places) {
        const auto scaled = static_cast<std::uint64_t>(magnitude * kPowersOfTen[places] + 0.5);
        if (static_cast<double>(scaled) / kPowersOfTen[places] != magnitude) continue;
        const auto power = static_cast<std::uint64_t>(kPowersOfTen[places]);
        const std::uint64_t fraction = scaled % power;
        out->whole.cents = 0;
        out->whole.groupCount = 0;
        TakeEuros(out->whole, scaled / power);
        out->fraction = places > 0;
        out->fractionZeros = 0;
        for (std::uint64_t unit = power / 10; unit > 0 && fraction < unit; unit /= 10) ++out->fractionZeros;
        out->rest.cents = 0;
        out->rest.groupCount = 0;
        TakeEuros(out->rest, fraction);
        out->negative = value < 0 && scaled != 0;
        return true;
    }
    return false;
}

}  // namespace

AmountError DecimalOfDouble(double value, DecimalNumber* out) noexcept {
    if (!std::isfinite(value)) return AmountError::NotFinite;
    if (DecimalOfFewPlaces(value, out)) return AmountError::None;
    // The shortest digits in scientific notation, "-d.ddde-dd", laid out in
    // fixed notation; nothing is written that would not fit the digits allowed.
    char shortest[32];
    const char* const shortestEnd = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific).ptr;
    const char* p = shortest;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[20];
    int count = 0;
    for (; p < shortestEnd && *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), shortestEnd, exponent);
    // The value is d1.d2d3... times 10^exponent: exponent + 1 digits before the
    // point (zeros past the digits), the rest after it (zeros first below 1).
    const int before = exponent + 1;
    const int after = exponent >= 0 ? (count > before ? count - before : 0) : -exponent - 1 + count;
    if (before > kMaxDecimalDigits || after > kMaxDecimalDigits) return AmountError::OutOfRange;
    char fixed[2 + 2 * kMaxDecimalDigits + 2];
    char* f = fixed;
    if (negative) *f++ = '-';
    if (before <= 0) {
        *f++ = '0';
        *f++ = '.';
        for (int i = 0; i < -before; ++i) *f++ = '0';
        for (int i = 0; i < count; ++i) *f++ = digits[i];
    } else {
        for (int i = 0; i < before; ++i) *f++ = i < count ? digits[i] : '0';
        if (count > before) {
            *f++ = '.';
            for (int i = before; i < count; ++i) *f++ = digits[i];
        }
    }
    return ParseDecimalNumber(fixed, static_cast<std::size_t>(f - fixed), out);
}

void DecimalOfInteger(std::int64_t value, DecimalNumber* out) noexcept {
    ExactOfInteger(value, &out->whole);
    out->negative = out->whole.negative;
    out->whole.negative = false;
    out->fraction = false;
    out->fractionZeros = 0;
    out->rest.groupCount = 0;
}

Spelled SpellDecimal(char* buf, const DecimalNumber& number, Gender gender, GrammaticalCase grammaticalCase, Letters letters,
                     Encoding encoding, bool percent) noexcept {
    return SpellDecimal(buf, number, gender, grammaticalCase, letters, encoding, percent ? DecimalUnit::Percent : DecimalUnit::None,
                        false);
}

Spelled SpellDecimal(char* buf, const DecimalNumber& number, Gender gender, GrammaticalCase grammaticalCase, Letters letters,
                     Encoding encoding, DecimalUnit unit, bool half) noexcept {
    const int form = FormOf(letters);
    return InEncoding(encoding, [&](auto e) {
        constexpr Encoding E = decltype(e)::value;
        const Vocabulary<E>& words = *g_formWords<E>[static_cast<int>(grammaticalCase)][form];
        const std::size_t length = PutDecimal(buf, words, g_formWords<E>[0][form]->zero, g_decimalWords<E>[form], gender,
                                              grammaticalCase, number, unit, half);
        return InLetters<E>(buf, length, letters);
    });
}

std::size_t DecimalFigure(char* buf, const DecimalNumber& number, DecimalUnit unit, Encoding encoding) noexcept {
    char* out = buf;
    *out++ = '(';
    if (number.negative) *out++ = '-';
    out = PutGroupedDigits(out, number.whole);
    if (number.fraction) {
        *out++ = ',';
        for (int i = 0; i < number.fractionZeros; ++i) *out++ = '0';
        if (number.rest.groupCount > 0) {
            // The digits after the zeros, without the dots of a whole number.
            out = std::to_chars(out, out + 4, number.rest.groups[number.rest.groupCount - 1]).ptr;
            for (int i = number.rest.groupCount - 2; i >= 0; --i) {
                const int g = number.rest.groups[i];
                *out++ = static_cast<char>('0' + g / 100);
                *out++ = static_cast<char>('0' + g / 10 % 10);
                *out++ = static_cast<char>('0' + g % 10);
            }
        }
    }
    if (unit == DecimalUnit::Percent) *out++ = '%';
    if (unit == DecimalUnit::PerMille) out = PutSign(out, "\xE2\x80\xB0", 0x89, encoding);  // ‰, U+2030
    *out++ = ')';
    *out = '\0';
    return static_cast<std::size_t>(out - buf);
}

Spelled SpellOrdinal(char* buf, int number, Gender gender, GrammaticalCase grammaticalCase, Letters letters,
                     Encoding encoding) noexcept {
    if (number < kMinOrdinal || number > kMaxOrdinal) {
        buf[0] = '\0';
        return {buf, 0};
    }
    const int form = FormOf(letters);
    return InEncoding(encoding, [&](auto e) {
        constexpr Encoding E = decltype(e)::value;
        const OrdinalVocabulary<E>& words = *g_ordinalWords<E>[gender][static_cast<int>(grammaticalCase)][form];
        return InLetters<E>(buf, PutOrdinal(buf, words, number), letters);
    });
}

Spelled SpellOrdinalDigits(char* buf, int number, Gender gender, GrammaticalCase grammaticalCase, Letters letters,
                           Encoding encoding) noexcept {
    if (number < kMinOrdinal || number > kMaxOrdinal) {
        buf[0] = '\0';
        return {buf, 0};
    }
    char* const digitsEnd = std::to_chars(buf, buf + 4, number).ptr;  // 1 to 9999: four digits at most
    const int lower = letters == Letters::Upper ? 0 : 1;  // an ending has no capital to make in title case
    // The last word a tens, hundreds or thousands ordinal ("εικοστή",
    // "εκατοστή", "χιλιοστή"), stressed on its ending: the ending accented.
    // Units and teens ("δέκατη", "εικοστή πρώτη") are stressed before it.
    const int accented = number % 10 == 0 && number % 100 != 10 ? 1 : 0;
    return InEncoding(encoding, [&](auto e) {
        constexpr Encoding E = decltype(e)::value;
        const Word<E>& ending = g_ordinalDigitEndings<E>[accented][lower].endings[gender][static_cast<int>(grammaticalCase)];
        std::memcpy(digitsEnd, ending.text, ending.length);
        digitsEnd[ending.length] = '\0';
        return Spelled{buf, static_cast<std::size_t>(digitsEnd + ending.length - buf)};
    });
}

}  // namespace verbasum

#include "amount_words.h"

#include <charconv>
#include <cmath>
#include <cstring>

// The composer's steps, inlined into the few functions that call them: each
// call of the legacy functions is then one function's work.
#if defined(_MSC_VER)
#define VERBASUM_INLINE __forceinline
#else
#define VERBASUM_INLINE [[gnu::always_inline]] inline
#endif

namespace verbasum {
namespace {

// Appends table entries to a text under construction. Each entry is stored whole
// (a fixed size, so a few plain moves whatever the compiler), and the text then
// advances by the entry's length: the bytes past it are overwritten by what
// follows, and never returned. The buffers leave room for that overhang.
class TextWriter {
public:
    explicit TextWriter(char* dst) noexcept : dst_(dst) {}
    template <class Entry>
    void Put(const Entry& entry) noexcept {
        std::memcpy(dst_ + length_, &entry, sizeof entry);
        length_ += entry.length;
    }
    std::size_t Finish() noexcept {
        dst_[length_] = '\0';
        return length_;
    }

private:
    char* dst_;
    std::size_t length_ = 0;
};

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
// floor where it cannot assume a rounding instruction.
double WholePart(double value) noexcept { return static_cast<double>(static_cast<std::int64_t>(value)); }

// One group and the word after it, any group.
template <Encoding E>
inline void PutGroup(TextWriter& out, const Spelling<E>& s, int value, int groupIndex, bool showCurrency) noexcept {
    out.Put(s.groups[groupIndex == 2 ? 1 : 0][value]);  // "χιλιάδες" is feminine
    out.Put(s.after[showCurrency ? 1 : 0][groupIndex][(value > 0) + (value > 1)]);
}

// The words of a whole amount in one form; returns the length.
template <Encoding E>
VERBASUM_INLINE std::size_t PutAmount(char* buf, const Spelling<E>& s, const ExactAmount& amount, bool showZero,
                      bool showCurrency) noexcept {
    TextWriter out(buf);
    if (amount.groupCount == 0 && amount.cents == 0) {
        // Zero, or an amount that rounds to no cents: never with the minus word.
        if (showZero) {
            out.Put(s.zero);
            if (showCurrency) out.Put(s.euro);
        }
        return out.Finish();
    }
    if (amount.negative) out.Put(s.minus);
    // The groups from the highest: the millions and up, then the thousands, of
    // the feminine table, then the euros, whose word follows whatever their value.
    const auto& after = s.after[showCurrency ? 1 : 0];
    int i = amount.groupCount;
    for (; i >= 3; --i) {
        const int value = amount.groups[i - 1];
        out.Put(s.groups[0][value]);
        out.Put(after[i][(value > 0) + (value > 1)]);
    }
    if (i == 2) {
        const int value = amount.groups[1];
        out.Put(s.groups[1][value]);
        out.Put(after[2][value > 1 ? 2 : 0]);
    }
    if (i >= 1) {
        out.Put(s.groups[0][amount.groups[0]]);
        out.Put(after[1][0]);
    }
    if (amount.cents >= 1) {
        if (amount.groupCount > 0 && showCurrency) {
            out.Put(s.centsAfterEuros[amount.cents]);
        } else {
            if (amount.groupCount > 0) out.Put(s.conjunction);
            PutGroup(out, s, amount.cents, 0, showCurrency);
        }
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

// An amount from the digits of its whole cents, most significant first, the
// first not zero; at most 44 of them.
void FromCentDigits(const char* digits, int n, ExactAmount& out) noexcept {
    out.cents = n >= 2 ? (digits[n - 2] - '0') * 10 + (digits[n - 1] - '0') : n == 1 ? digits[0] - '0' : 0;
    for (int last = n - 2; last > 0; last -= 3) {
        int value = 0;
        for (int i = last >= 3 ? last - 3 : 0; i < last; ++i) value = value * 10 + (digits[i] - '0');
        TakeGroup(out, value);
    }
}

// Takes the groups of whole euros that remain, lowest first; false past the
// last group word.
VERBASUM_INLINE bool TakeEuros(ExactAmount& amount, std::uint64_t euros) noexcept {
    int count = amount.groupCount;
    if (count + 7 > kMaxGroupIndex) {  // a 64-bit number has at most seven groups
        for (; euros > 0; euros /= 1000) {
            if (!TakeGroup(amount, static_cast<int>(euros % 1000))) return false;
        }
        return true;
    }
    for (; euros > 0; euros /= 1000) amount.groups[count++] = static_cast<int>(euros % 1000);
    amount.groupCount = count;
    return true;
}

// An amount from its whole cents.
void FromCents(bool negative, std::uint64_t cents, ExactAmount& out) noexcept {
    out.negative = negative;
    out.cents = static_cast<int>(cents % 100);
    out.groupCount = 0;
    TakeEuros(out, cents / 100);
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

template <Encoding E>
std::size_t Compose(char* buf, double amount, bool showZero, bool showCurrency) noexcept {
    ExactAmount exact;
    if (!LegacyAmount(amount, exact)) return WriteBadNumber<E>(buf);
    return PutAmount(buf, g_legacySpelling<E>, exact, showZero, showCurrency);
}

bool IsSpace(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The first letter of a lower-case text made a capital that keeps its accent.
void CapitalizeFirst(char* text, Encoding encoding) noexcept {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (encoding == Encoding::Utf8) {
        if ((lead & 0xE0) != 0xC0) return;
        const char32_t c = CapitalOf((static_cast<char32_t>(lead & 0x1F) << 6) | (static_cast<unsigned char>(text[1]) & 0x3F));
        text[0] = static_cast<char>(0xC0 | (c >> 6));
        text[1] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (lead >= 0x80) {
        text[0] = static_cast<char>(cp1253::ByteOf(CapitalOf(cp1253::kHighHalf[lead - 0x80])));
    }
}

// The whole cents of a plain numeral: at most 16 digits, optionally a point and
// digits after it, rounded half away from zero by the third after the point;
// false for any other text, or one with no digit.
bool ReadPlainCents(const char* p, const char* end, std::uint64_t* cents) noexcept {
    std::uint64_t value = 0;
    int digits = 0;
    for (; p < end && IsDigit(*p); ++p, ++digits) {
        if (digits == 16) return false;
        value = value * 10 + static_cast<unsigned>(*p - '0');
    }
    int places = 0;
    bool roundUp = false;
    if (p < end && *p == '.') {
        for (++p; p < end && IsDigit(*p); ++p, ++places) {
            if (places < 2) value = value * 10 + static_cast<unsigned>(*p - '0');
            if (places == 2) roundUp = *p >= '5';
        }
    }
    if (p != end || digits + places == 0) return false;
    for (; places < 2; ++places) value *= 10;
    *cents = value + (roundUp ? 1 : 0);
    return true;
}

// The common numeral, as a DECIMAL column gives it: an optional sign and a plain
// numeral, with nothing around them; false for any other text.
bool ParsePlainCents(const char* p, const char* end, ExactAmount* out) noexcept {
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint64_t cents;
    if (!ReadPlainCents(p, end, &cents)) return false;
    FromCents(negative, cents, *out);
    return true;
}

}  // namespace

std::size_t GroupToWords(int value, int groupIndex, bool showCurrency, char* dst, Encoding encoding) noexcept {
    if (value < 0 || value > 999 || groupIndex < 0 || groupIndex > kMaxGroupIndex) {
        dst[0] = '\0';
        return 0;
    }
    if (encoding == Encoding::Utf8) {
        TextWriter out(dst);
        PutGroup(out, g_legacySpelling<Encoding::Utf8>, value, groupIndex, showCurrency);
        return out.Finish();
    }
    TextWriter out(dst);
    PutGroup(out, g_legacySpelling<Encoding::Cp1253>, value, groupIndex, showCurrency);
    return out.Finish();
}

std::size_t AmountToWords(char* buf, double amount, bool showZero, bool showCurrency, Encoding encoding) noexcept {
    return encoding == Encoding::Utf8 ? Compose<Encoding::Utf8>(buf, amount, showZero, showCurrency)
                                      : Compose<Encoding::Cp1253>(buf, amount, showZero, showCurrency);
}

AmountError ParseDecimal(const char* text, std::size_t length, ExactAmount* out) noexcept {
    if (ParsePlainCents(text, text + length, out)) return AmountError::None;
    // The significant digits (the first kKept of them: in range, the digit that
    // decides the rounding is at most the 45th) and the place of the decimal
    // point: the value is 0.d1d2d3... times 10^point.
    constexpr std::int64_t kKept = 64;
    char digits[kKept];
    std::int64_t count = 0;
    std::int64_t point = 0;

    const char* p = text;
    const char* end = text + length;
    while (p < end && IsSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    bool anyDigit = false;
    for (; p < end && IsDigit(*p); ++p) {
        anyDigit = true;
        if (count == 0 && *p == '0') continue;
        if (count < kKept) digits[count] = *p;
        ++count;
        ++point;
    }
    if (p < end && *p == '.') {
        for (++p; p < end && IsDigit(*p); ++p) {
            anyDigit = true;
            if (count == 0 && *p == '0') {
                --point;
                continue;
            }
            if (count < kKept) digits[count] = *p;
            ++count;
        }
    }
    if (!anyDigit) return AmountError::NotADecimal;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        if (p == end || !IsDigit(*p)) return AmountError::NotADecimal;
        std::int64_t exponent = 0;
        for (; p < end && IsDigit(*p); ++p) {
            if (exponent < 1000000000) exponent = exponent * 10 + (*p - '0');
        }
        point += negativeExponent ? -exponent : exponent;
    }
    while (p < end && IsSpace(*p)) ++p;
    if (p != end) return AmountError::NotADecimal;

    out->negative = negative;
    out->cents = 0;
    out->groupCount = 0;
    if (count == 0) return AmountError::None;  // zero, whatever its sign
    // The cents as a whole number: its first `places` digits are the
    // significant digits (then zeros), the next one decides the rounding.
    const std::int64_t places = point + 2;
    constexpr std::int64_t kMaxPlaces = 44;  // cents below 10^44: euros below 10^42
    if (places > kMaxPlaces) return AmountError::OutOfRange;
    if (places < 0) return AmountError::None;
    char cents[kMaxPlaces + 1];
    auto n = static_cast<int>(places);
    for (int i = 0; i < n; ++i) cents[i] = i < count ? digits[i] : '0';
    if (n < count && n < kKept && digits[n] >= '5') {  // half away from zero
        int i = n - 1;
        for (; i >= 0 && cents[i] == '9'; --i) cents[i] = '0';
        if (i >= 0) {
            ++cents[i];
        } else {  // all nines, or no places: one more digit
            if (n == kMaxPlaces) return AmountError::OutOfRange;
            cents[n++] = '0';
            cents[0] = '1';
        }
    }
    FromCentDigits(cents, n, *out);
    return AmountError::None;
}

// The cents of the shortest decimal of a double from 2^46 to 2^53 with a
// fraction. The doubles there are 1/64 to 1/2 apart, so the decimals that read
// back as the double are those within half that step of it, and one with two
// places always is: the shortest is the nearest with one place if one is that
// near, else the nearest with two, and is then its own cents. Where two are
// equally near, the even one is taken, as the shortest-decimal conversion does.
// No candidate lies exactly half a step away, and none is a whole number.
std::uint64_t CentsOfCoarseDouble(double magnitude) noexcept {
    const auto euros = static_cast<std::int64_t>(magnitude);
    const double fraction = magnitude - static_cast<double>(euros);  // exact
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    ++bits;  // the next double up
    double next;
    std::memcpy(&next, &bits, sizeof next);
    const double halfStep = (next - magnitude) / 2;  // exact
    const auto nearest = [](double x) {  // x is below 100, with at most six bits after the point
        auto n = static_cast<std::int64_t>(x + 0.5);
        if (static_cast<double>(n) - x == 0.5 && n % 2 != 0) --n;
        return n;
    };
    const std::int64_t tenths = nearest(fraction * 10);
    const std::int64_t hundredths =
        std::fabs(static_cast<double>(tenths) - fraction * 10) < halfStep * 10 ? tenths * 10 : nearest(fraction * 100);
    return static_cast<std::uint64_t>(euros * 100 + hundredths);
}

AmountError ExactOfDouble(double amount, ExactAmount* out) noexcept {
    if (!std::isfinite(amount)) return AmountError::NotFinite;
    const double magnitude = std::fabs(amount);
    if (magnitude < 70368744177664.0) {
        // The common amount, a whole number of cents below 2^46: when the decimal
        // of those cents reads back as the double, it is the double's shortest
        // decimal (the doubles there are less than a cent apart, so no other
        // decimal with two places, nor any shorter one, reads back as it) and
        // needs no rounding.
        // Its whole euros are then its whole part, taken beside the cents rather
        // than from them.
        const auto cents = static_cast<std::int64_t>(magnitude * 100.0 + 0.5);
        const auto euros = static_cast<std::int64_t>(magnitude);
        if (static_cast<double>(cents) / 100.0 == magnitude) {
            out->negative = amount < 0;
            out->cents = static_cast<int>(cents - euros * 100);
            out->groupCount = 0;
            TakeEuros(*out, static_cast<std::uint64_t>(euros));
            return AmountError::None;
        }
    } else if (magnitude < 9007199254740992.0) {
        FromCents(amount < 0, CentsOfCoarseDouble(magnitude), *out);
        return AmountError::None;
    }
    char text[64];
    // Below 2^53 the whole euros of the shortest decimal are the double's own, so
    // its fixed notation, where it fits, is that decimal: its digits before the
    // point, then the cents from the first two after it, rounded half away from
    // zero by the third.
    const auto fixed = magnitude < 9007199254740992.0
                           ? std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed)
                           : std::to_chars_result{text, std::errc::value_too_large};
    std::uint64_t cents;
    if (fixed.ec == std::errc{} && ReadPlainCents(text, fixed.ptr, &cents)) {
        FromCents(amount < 0, cents, *out);
        return AmountError::None;
    }
    const auto result = std::to_chars(text, text + sizeof text, amount, std::chars_format::scientific);
    return ParseDecimal(text, static_cast<std::size_t>(result.ptr - text), out);
}

void ExactOfInteger(std::int64_t euros, ExactAmount* out) noexcept {
    out->negative = euros < 0;
    out->cents = 0;
    out->groupCount = 0;
    TakeEuros(*out, out->negative ? 0 - static_cast<std::uint64_t>(euros) : static_cast<std::uint64_t>(euros));
}

Spelled SpellAmount(char* buf, const ExactAmount& amount, GrammaticalCase grammaticalCase, Letters letters,
                    bool showZero, bool showCurrency, Encoding encoding) noexcept {
    const int genitive = grammaticalCase == GrammaticalCase::Genitive ? 1 : 0;
    const int lower = letters == Letters::Upper ? 0 : 1;
    const std::size_t length =
        encoding == Encoding::Utf8
            ? PutAmount(buf, *g_formSpellings<Encoding::Utf8>[genitive][lower], amount, showZero, showCurrency)
            : PutAmount(buf, *g_formSpellings<Encoding::Cp1253>[genitive][lower], amount, showZero, showCurrency);
    // Every word came with a space before it.
    if (length == 0) return {buf, 0};
    if (letters == Letters::Sentence) CapitalizeFirst(buf + 1, encoding);
    return {buf + 1, length - 1};
}

}  // namespace verbasum

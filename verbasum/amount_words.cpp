#include "amount_words.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace verbasum {
namespace {

// Appends table entries to a text under construction. Each entry is stored whole
// (a fixed size, so a few plain moves whatever the compiler), and the text then
// advances by the entry's length: the bytes past it are overwritten by what
// follows, and never returned. The buffers leave room for that overhang.
template <Encoding E>
class TextWriter {
public:
    explicit TextWriter(char* dst) noexcept : dst_(dst) {}
    void Put(const Word<E>& word) noexcept {
        std::memcpy(dst_ + length_, &word, sizeof word);
        length_ += word.length;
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

// Rounds to a whole number, half away from zero.
double RoundHalfAwayFromZero(double value) noexcept {
    return value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

// One group with the word of its group, for arguments in range.
template <Encoding E>
inline void PutGroup(TextWriter<E>& out, const Vocabulary<E>& w, int value, int groupIndex, bool showCurrency) noexcept {
    if (groupIndex == 2 && value == 1) {
        out.Put(w.oneThousand);
        return;
    }
    if (value == 0 && groupIndex != 1) return;  // only the euro group is spelled when zero, for its currency word
    const int gender = groupIndex == 2 ? 1 : 0;   // "χιλιάδες" is feminine
    const int hundreds = value / 100;
    const int rest = value - hundreds * 100;
    out.Put(w.hundreds[gender][hundreds][rest != 0 ? 1 : 0]);
    out.Put(w.rests[gender][rest]);
    if (groupIndex >= 2) {
        out.Put(w.groupWords[groupIndex][value > 1 ? 1 : 0]);
    } else if (showCurrency) {
        out.Put(groupIndex == 1 ? w.euro : value == 1 ? w.oneCent : w.cents);
    }
}

// The words of a whole amount in one vocabulary; returns the length.
template <Encoding E>
std::size_t PutAmount(char* buf, const Vocabulary<E>& w, const ExactAmount& amount, bool showZero,
                      bool showCurrency) noexcept {
    TextWriter<E> out(buf);
    if (amount.groupCount == 0 && amount.cents == 0) {
        // Zero, or an amount that rounds to no cents: never with the minus word.
        if (showZero) {
            out.Put(w.zero);
            if (showCurrency) out.Put(w.euro);
        }
        return out.Finish();
    }
    if (amount.negative) out.Put(w.minus);
    for (int i = amount.groupCount - 1; i >= 0; --i) {
        PutGroup(out, w, amount.groups[i].value, amount.groups[i].index, showCurrency);
    }
    if (amount.cents >= 1) {
        if (amount.groupCount > 0) out.Put(w.conjunction);
        PutGroup(out, w, amount.cents, 0, showCurrency);
    }
    return out.Finish();
}

// Takes the next group of the whole part, lowest first; false past the last
// group word.
bool TakeGroup(ExactAmount& amount, int& groupIndex, int value) noexcept {
    if (++groupIndex > kMaxGroupIndex) return false;
    // The euro group is always spelled, for its currency word; other zero groups
    // are left out.
    if (groupIndex <= 1 || value != 0) amount.groups[amount.groupCount++] = {value, groupIndex};
    return true;
}

// An amount from the digits of its whole cents, most significant first, the
// first not zero; at most 44 of them.
void FromCentDigits(const char* digits, int n, ExactAmount& out) noexcept {
    out.cents = n >= 2 ? (digits[n - 2] - '0') * 10 + (digits[n - 1] - '0') : n == 1 ? digits[0] - '0' : 0;
    int groupIndex = 0;
    for (int last = n - 2; last > 0; last -= 3) {
        int value = 0;
        for (int i = last >= 3 ? last - 3 : 0; i < last; ++i) value = value * 10 + (digits[i] - '0');
        TakeGroup(out, groupIndex, value);
    }
}

// Takes the groups of whole euros that remain, lowest first; false past the
// last group word.
bool TakeEuros(ExactAmount& amount, int& groupIndex, std::uint64_t euros) noexcept {
    for (; euros > 0; euros /= 1000) {
        if (!TakeGroup(amount, groupIndex, static_cast<int>(euros % 1000))) return false;
    }
    return true;
}

// An amount from its whole cents.
void FromCents(bool negative, std::uint64_t cents, ExactAmount& out) noexcept {
    out = ExactAmount{};
    out.negative = negative;
    out.cents = static_cast<int>(cents % 100);
    int groupIndex = 0;
    TakeEuros(out, groupIndex, cents / 100);
}

// The legacy functions' arithmetic on a double.
bool LegacyAmount(double amount, ExactAmount& out) noexcept {
    if (!std::isfinite(amount)) return false;
    out.negative = !(amount >= 0);  // -0.0 is not negative
    if (out.negative) amount = -amount;

    if (std::floor(amount) != amount) {
        // Each product is rounded to a double before the whole euros are taken
        // away: 1.005 has no cent left, 2.675 has 68.
        const double scaled = amount * 100.0;
        const double wholeScaled = std::floor(amount) * 100.0;
        out.cents = static_cast<int>(RoundHalfAwayFromZero(scaled - wholeScaled));
        if (out.cents >= 100) {  // 0.995 rounds up into a whole euro
            amount = amount + 1;
            out.cents -= 100;
        }
        amount = std::floor(amount);
    }

    int groupIndex = 0;
    // From 10^17 on, groups are peeled off three digits at a time at the
    // precision of a double; what remains is taken as an integer below.
    while (amount >= 1e17) {
        const double shifted = amount * 0.001;
        const double whole = std::floor(shifted);
        const int value = static_cast<int>((shifted - whole) * 1000.0);
        amount = whole;
        if (!TakeGroup(out, groupIndex, value)) return false;
    }
    return TakeEuros(out, groupIndex, static_cast<std::uint64_t>(amount));
}

template <Encoding E>
std::size_t Compose(char* buf, double amount, bool showZero, bool showCurrency) noexcept {
    ExactAmount exact;
    if (!LegacyAmount(amount, exact)) return WriteBadNumber<E>(buf);
    return PutAmount(buf, g_legacyWords<E>, exact, showZero, showCurrency);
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

}  // namespace

std::size_t GroupToWords(int value, int groupIndex, bool showCurrency, char* dst, Encoding encoding) noexcept {
    if (value < 0 || value > 999 || groupIndex < 0 || groupIndex > kMaxGroupIndex) {
        dst[0] = '\0';
        return 0;
    }
    if (encoding == Encoding::Utf8) {
        TextWriter<Encoding::Utf8> out(dst);
        PutGroup(out, g_legacyWords<Encoding::Utf8>, value, groupIndex, showCurrency);
        return out.Finish();
    }
    TextWriter<Encoding::Cp1253> out(dst);
    PutGroup(out, g_legacyWords<Encoding::Cp1253>, value, groupIndex, showCurrency);
    return out.Finish();
}

std::size_t AmountToWords(char* buf, double amount, bool showZero, bool showCurrency, Encoding encoding) noexcept {
    return encoding == Encoding::Utf8 ? Compose<Encoding::Utf8>(buf, amount, showZero, showCurrency)
                                      : Compose<Encoding::Cp1253>(buf, amount, showZero, showCurrency);
}

AmountError ParseDecimal(const char* text, std::size_t length, ExactAmount* out) noexcept {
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

    *out = ExactAmount{};
    out->negative = negative;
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

AmountError ExactOfDouble(double amount, ExactAmount* out) noexcept {
    if (!std::isfinite(amount)) return AmountError::NotFinite;
    // The common amount, a whole number of cents below 2^44: when the decimal of
    // those cents reads back as the double, it is the double's shortest decimal
    // (the doubles there are less than a cent apart, so no other decimal with
    // two places, nor any shorter one, reads back as it) and needs no rounding.
    const double magnitude = std::fabs(amount);
    if (magnitude < 17592186044416.0) {
        const double cents = std::nearbyint(magnitude * 100.0);
        if (cents / 100.0 == magnitude) {
            FromCents(amount < 0, static_cast<std::uint64_t>(cents), *out);
            return AmountError::None;
        }
    }
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, amount, std::chars_format::scientific);
    return ParseDecimal(text, static_cast<std::size_t>(result.ptr - text), out);
}

void ExactOfInteger(std::int64_t euros, ExactAmount* out) noexcept {
    *out = ExactAmount{};
    out->negative = euros < 0;
    int groupIndex = 0;
    TakeEuros(*out, groupIndex, out->negative ? 0 - static_cast<std::uint64_t>(euros) : static_cast<std::uint64_t>(euros));
}

Spelled SpellAmount(char* buf, const ExactAmount& amount, GrammaticalCase grammaticalCase, Letters letters,
                    bool showZero, bool showCurrency, Encoding encoding) noexcept {
    const int genitive = grammaticalCase == GrammaticalCase::Genitive ? 1 : 0;
    const int lower = letters == Letters::Upper ? 0 : 1;
    const std::size_t length =
        encoding == Encoding::Utf8
            ? PutAmount(buf, *g_formWords<Encoding::Utf8>[genitive][lower], amount, showZero, showCurrency)
            : PutAmount(buf, *g_formWords<Encoding::Cp1253>[genitive][lower], amount, showZero, showCurrency);
    // Every word came with a space before it.
    if (length == 0) return {buf, 0};
    if (letters == Letters::Sentence) CapitalizeFirst(buf + 1, encoding);
    return {buf + 1, length - 1};
}

}  // namespace verbasum

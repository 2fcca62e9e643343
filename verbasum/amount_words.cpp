#include "amount_words.h"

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
    char* End() noexcept { return dst_ + length_; }
    void Advance(std::size_t length) noexcept { length_ += length; }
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

// One group, for arguments in range (the public function checks them).
template <Encoding E>
std::size_t Group(int value, int groupIndex, bool showCurrency, char* dst) noexcept {
    const Vocabulary<E>& w = g_words<E>;
    TextWriter<E> out(dst);
    const bool thousands = groupIndex == 2;  // "ΧΙΛΙΑΔΕΣ" is feminine
    if (thousands && value == 1) {
        out.Put(w.oneThousand);
        return out.Finish();
    }

    if (value == 100) {
        out.Put(w.oneHundred);
    } else if (value >= 200) {
        out.Put((thousands ? w.hundredsFem : w.hundreds)[value / 100]);
    } else if (value > 100) {
        out.Put(w.hundredPrefix);
    }
    const int rest = value % 100;
    const bool wholeWord = rest >= 10 && rest <= 12;  // "ΔΕΚΑ", "ΕΝΤΕΚΑ", "ΔΩΔΕΚΑ"
    const int unit = wholeWord ? 0 : rest % 10;
    if (wholeWord) {
        out.Put(w.units[rest]);
    } else {
        out.Put(w.tens[rest / 10]);
        out.Put(thousands && (unit == 1 || unit == 3 || unit == 4) ? w.unitsFem[unit] : w.units[unit]);
    }

    // A zero group writes nothing, except the euro group, whose currency word
    // closes the euro part.
    if (out.End() == dst && groupIndex != 1) return out.Finish();

    switch (groupIndex) {
        case 0:
            if (showCurrency) out.Put(value == 1 ? w.oneCent : w.groupNames[0]);
            break;
        case 1:
            if (showCurrency) out.Put(w.groupNames[1]);
            break;
        case 2:
            out.Put(w.groupNames[2]);
            break;
        default:
            out.Put(w.groupNames[groupIndex]);
            if (groupIndex > 5) out.Put(w.times);
            if (groupIndex > 3) out.Put(w.groupNames[3]);
            out.Put(value > 1 ? w.endMany : w.endOne);
            break;
    }
    return out.Finish();
}

// The whole text of an amount.
template <Encoding E>
std::size_t Compose(char* buf, double amount, bool showZero, bool showCurrency) noexcept {
    const Vocabulary<E>& w = g_words<E>;
    if (!std::isfinite(amount)) return WriteBadNumber<E>(buf);

    const bool negative = !(amount >= 0);  // -0.0 is not negative
    if (negative) amount = -amount;
    bool nothingWritten = true;

    // The cents, which close the text: 0 for none.
    int cents = 0;
    if (std::floor(amount) != amount) {
        // Each product is rounded to a double before the whole euros are taken
        // away: 1.005 has no cent left, 2.675 has 68.
        const double scaled = amount * 100.0;
        const double wholeScaled = std::floor(amount) * 100.0;
        cents = static_cast<int>(RoundHalfAwayFromZero(scaled - wholeScaled));
        if (cents >= 100) {  // 0.995 rounds up into a whole euro
            amount = amount + 1;
            cents -= 100;
        }
        amount = std::floor(amount);
        if (cents >= 1) nothingWritten = false;
    }
    const bool centsAfterEuros = cents >= 1 && amount >= 1;

    // The groups of the whole part, lowest first, as (value, group index).
    struct Digits {
        int value;
        int index;
    };
    Digits groups[kMaxGroupIndex];
    int groupCount = 0;
    int groupIndex = 0;
    auto take = [&](int value) noexcept {
        if (++groupIndex > kMaxGroupIndex) return false;
        // The euro group is always spelled, for its currency word; other zero
        // groups are left out.
        if (groupIndex <= 1 || value != 0) groups[groupCount++] = {value, groupIndex};
        return true;
    };

    // From 10^17 on, groups are peeled off three digits at a time at the
    // precision of a double; what remains is taken as an integer below.
    if (amount >= 1e17) {
        nothingWritten = false;
        while (amount >= 1e17) {
            const double shifted = amount * 0.001;
            const double whole = std::floor(shifted);
            const int value = static_cast<int>((shifted - whole) * 1000.0);
            amount = whole;
            if (!take(value)) return WriteBadNumber<E>(buf);
        }
    }

    TextWriter<E> out(buf);
    auto whole = static_cast<std::int64_t>(amount);
    if (whole <= 0 && nothingWritten) {
        // Zero, or an amount that rounds to no cents: never with the minus word.
        if (showZero) {
            out.Put(w.zero);
            if (showCurrency) out.Put(w.groupNames[1]);
        }
        return out.Finish();
    }
    while (whole > 0) {
        const auto value = static_cast<int>(whole % 1000);
        whole /= 1000;
        if (!take(value)) return WriteBadNumber<E>(buf);
    }

    if (negative) out.Put(w.minus);
    for (int i = groupCount - 1; i >= 0; --i) {
        out.Advance(Group<E>(groups[i].value, groups[i].index, showCurrency, out.End()));
    }
    if (centsAfterEuros) out.Put(w.conjunction);
    if (cents >= 1) out.Advance(Group<E>(cents, 0, showCurrency, out.End()));
    return out.Finish();
}

}  // namespace

std::size_t GroupToWords(int value, int groupIndex, bool showCurrency, char* dst, Encoding encoding) noexcept {
    if (value < 0 || value > 999 || groupIndex < 0 || groupIndex > kMaxGroupIndex) {
        dst[0] = '\0';
        return 0;
    }
    return encoding == Encoding::Utf8 ? Group<Encoding::Utf8>(value, groupIndex, showCurrency, dst)
                                      : Group<Encoding::Cp1253>(value, groupIndex, showCurrency, dst);
}

std::size_t AmountToWords(char* buf, double amount, bool showZero, bool showCurrency, Encoding encoding) noexcept {
    return encoding == Encoding::Utf8 ? Compose<Encoding::Utf8>(buf, amount, showZero, showCurrency)
                                      : Compose<Encoding::Cp1253>(buf, amount, showZero, showCurrency);
}

}  // namespace verbasum

#include "amount_words.h"

#include <cmath>
#include <cstring>

#include "greek_words.h"

namespace verbasum {
namespace {

// Appends table entries to a text under construction.
class TextWriter {
public:
    explicit TextWriter(char* dst) noexcept : dst_(dst) {}
    void Put(const Word& word) noexcept {
        std::memcpy(dst_ + length_, word.text, word.length);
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

std::size_t WriteBadNumber(char* buf) noexcept {
    std::memcpy(buf, g_msgBadNumber.bytes, g_msgBadNumber.length + 1);
    return g_msgBadNumber.length;
}

// Rounds to a whole number, half away from zero.
double RoundHalfAwayFromZero(double value) noexcept {
    return value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

}  // namespace

std::size_t GroupToWords(int value, int groupIndex, bool showCurrency, char* dst) noexcept {
    TextWriter out(dst);
    if (value < 0 || value > 999 || groupIndex < 0 || groupIndex > kMaxGroupIndex) return out.Finish();
    const bool thousands = groupIndex == 2;  // "ΧΙΛΙΑΔΕΣ" is feminine
    if (thousands && value == 1) {
        out.Put(g_strOneThousand);
        return out.Finish();
    }

    if (value == 100) {
        out.Put(g_strOneHundred);
    } else if (value >= 200) {
        out.Put((thousands ? g_hundredsFem : g_hundreds)[value / 100]);
    } else if (value > 100) {
        out.Put(g_strHundredPrefix);
    }
    const int rest = value % 100;
    const bool wholeWord = rest >= 10 && rest <= 12;  // "ΔΕΚΑ", "ΕΝΤΕΚΑ", "ΔΩΔΕΚΑ"
    const int unit = wholeWord ? 0 : rest % 10;
    if (wholeWord) {
        out.Put(g_units[rest]);
    } else {
        out.Put(g_tens[rest / 10]);
        out.Put(thousands && (unit == 1 || unit == 3 || unit == 4) ? g_unitsFem[unit] : g_units[unit]);
    }

    // A zero group writes nothing, except the euro group, whose currency word
    // closes the euro part.
    if (out.End() == dst && groupIndex != 1) return out.Finish();

    switch (groupIndex) {
        case 0:
            if (showCurrency) out.Put(value == 1 ? g_strOneCent : g_groupNames[0]);
            break;
        case 1:
            if (showCurrency) out.Put(g_groupNames[1]);
            break;
        case 2:
            out.Put(g_groupNames[2]);
            break;
        default:
            out.Put(g_groupNames[groupIndex]);
            if (groupIndex > 5) out.Put(g_strTimes);
            if (groupIndex > 3) out.Put(g_groupNames[3]);
            out.Put(value > 1 ? g_strEndMany : g_strEndOne);
            break;
    }
    return out.Finish();
}

std::size_t AmountToWords(char* buf, double amount, bool showZero, bool showCurrency) noexcept {
    if (!std::isfinite(amount)) return WriteBadNumber(buf);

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
    struct Group {
        int value;
        int index;
    };
    Group groups[kMaxGroupIndex];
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
            if (!take(value)) return WriteBadNumber(buf);
        }
    }

    TextWriter out(buf);
    auto whole = static_cast<std::int64_t>(amount);
    if (whole <= 0 && nothingWritten) {
        // Zero, or an amount that rounds to no cents: never with the minus word.
        if (showZero) {
            out.Put(g_strZero);
            if (showCurrency) out.Put(g_groupNames[1]);
        }
        return out.Finish();
    }
    while (whole > 0) {
        const auto value = static_cast<int>(whole % 1000);
        whole /= 1000;
        if (!take(value)) return WriteBadNumber(buf);
    }

    if (negative) out.Put(g_strMinus);
    for (int i = groupCount - 1; i >= 0; --i) {
        out.Advance(GroupToWords(groups[i].value, groups[i].index, showCurrency, out.End()));
    }
    if (centsAfterEuros) out.Put(g_strAnd);
    if (cents >= 1) out.Advance(GroupToWords(cents, 0, showCurrency, out.End()));
    return out.Finish();
}

}  // namespace verbasum

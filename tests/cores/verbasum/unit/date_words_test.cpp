// The date in words on its own: the few texts that show each rule, then every
// date of the years with the longest words in every form, each within its
// buffer and the same text in both encodings.
#include "date_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "civil_date.h"
#include "cp1253_iconv.h"

namespace {

using verbasum::DateForm;
using verbasum::DayForm;
using verbasum::GrammaticalCase;
using verbasum::Letters;
using verbasum::YearForm;

std::string Date(int year, int month, int day, const DateForm& form) {
    char buf[verbasum::kDateBufferSize];
    const verbasum::Spelled text = verbasum::SpellDate(buf, year, month, day, form);
    return std::string(text.text, text.length);
}

TEST(SpellDate, EachRule) {
    DateForm cardinal;
    cardinal.day = DayForm::Cardinal;
    DateForm figures = cardinal;
    figures.figures = true;
    figures.weekday = true;
    DateForm digits;
    digits.day = DayForm::Digits;
    digits.year = YearForm::Digits;
    digits.grammaticalCase = GrammaticalCase::Genitive;
    DateForm upper;
    upper.letters = Letters::Upper;
    upper.year = YearForm::None;
    const struct {
        int year, month, day;
        DateForm form;
        const char* text;
    } kCases[] = {
        {2026, 12, 25, DateForm{}, "εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι"},
        {2022, 3, 25, figures, "είκοσι πέντε (25) Μαρτίου του έτους δύο χιλιάδες είκοσι δύο (2022), ημέρα Παρασκευή"},
        {2021, 1, 1, figures, "πρώτη (1η) Ιανουαρίου του έτους δύο χιλιάδες είκοσι ένα (2021), ημέρα Παρασκευή"},
        {2021, 1, 21, cardinal, "είκοσι μία Ιανουαρίου του έτους δύο χιλιάδες είκοσι ένα"},
        {2026, 5, 1, digits, "1ης Μαΐου 2026"},
        {2026, 5, 1, upper, "ΠΡΩΤΗ ΜΑΪΟΥ"},
        {1, 1, 1, figures, "πρώτη (1η) Ιανουαρίου του έτους ένα (1), ημέρα Δευτέρα"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Date(c.year, c.month, c.day, c.form), c.text);
}

TEST(SpellDate, OnlyDatesOfTheYearsOneTo9999) {
    const int kNoDates[][3] = {{0, 1, 1}, {10000, 1, 1}, {2026, 2, 29}, {2026, 13, 1}, {2026, 4, 31}, {2026, 1, 0}};
    for (const auto& d : kNoDates) {
        EXPECT_FALSE(verbasum::IsWrittenDate(d[0], d[1], d[2])) << d[0] << '-' << d[1] << '-' << d[2];
        EXPECT_EQ(Date(d[0], d[1], d[2], DateForm{}), "");
    }
    EXPECT_TRUE(verbasum::IsWrittenDate(2024, 2, 29));
    EXPECT_TRUE(verbasum::IsWrittenDate(9999, 12, 31));
}

TEST(SpellDate, EveryFormWithinItsBufferInBothEncodings) {
    std::size_t longest = 0;
    for (int year : {1888, 7777, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= civil::DaysInMonth(year, month); ++day) {
                for (int form = 0; form < 3 * 3 * 3 * 2 * 2 * 3; ++form) {
                    DateForm f;
                    int rest = form;
                    f.grammaticalCase = static_cast<GrammaticalCase>(rest % 3), rest /= 3;
                    f.day = static_cast<DayForm>(rest % 3), rest /= 3;
                    f.year = static_cast<YearForm>(rest % 3), rest /= 3;
                    f.figures = rest % 2 != 0, rest /= 2;
                    f.weekday = rest % 2 != 0, rest /= 2;
                    f.letters = static_cast<Letters>(rest % 3);
                    const std::string utf8 = Date(year, month, day, f);
                    f.encoding = verbasum::Encoding::Cp1253;
                    const std::string cp1253 = Date(year, month, day, f);
                    ASSERT_EQ(cp1253, testing_cp1253::Iconv("UTF-8", "CP1253", utf8)) << utf8;
                    longest = std::max(longest, utf8.size());
                }
            }
        }
    }
    EXPECT_LT(longest, verbasum::kDateBufferSize);
}

TEST(SpellOrdinalDigits, TheEndingOfEachGenderAndCase) {
    char buf[verbasum::kSpellBufferSize];
    const char* kWant[3][3] = {{"3ος", "3ου", "3ο"}, {"3η", "3ης", "3η"}, {"3ο", "3ου", "3ο"}};
    for (int g = 0; g < 3; ++g) {
        for (int c = 0; c < 3; ++c) {
            const auto text = verbasum::SpellOrdinalDigits(buf, 3, static_cast<verbasum::Gender>(g), static_cast<GrammaticalCase>(c),
                                                           Letters::Lower, verbasum::Encoding::Utf8);
            EXPECT_EQ(std::string(text.text, text.length), kWant[g][c]);
        }
    }
    auto upper = verbasum::SpellOrdinalDigits(buf, 9999, verbasum::kMasculine, GrammaticalCase::Genitive, Letters::Upper,
                                              verbasum::Encoding::Utf8);
    EXPECT_EQ(std::string(upper.text, upper.length), "9999ΟΥ");
    for (int outside : {0, 10000, -1}) {
        EXPECT_EQ(verbasum::SpellOrdinalDigits(buf, outside, verbasum::kMasculine, GrammaticalCase::Nominative, Letters::Lower,
                                               verbasum::Encoding::Utf8).length, 0u);
    }
}

}  // namespace

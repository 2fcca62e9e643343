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

// Spells into a buffer local to the call and copies the text out by pointer and length, so the
// result outlives the buffer. A date that cannot be written comes back as an empty string.
std::string Date(int year, int month, int day, const DateForm& form) {
    char buf[verbasum::kDateBufferSize];
    const verbasum::Spelled text = verbasum::SpellDate(buf, year, month, day, form);
    return std::string(text.text, text.length);
}

TEST(SpellDate, EachRule) {
    // The forms build on one another by copying, so their order matters: figures starts from
    // cardinal, deed from figures, titled from deed. A setting changed in one of them reaches
    // every form copied from it further down.
    DateForm cardinal;
    cardinal.day = DayForm::Cardinal;
    DateForm figures = cardinal;
    figures.figure = true;
    figures.weekday = true;
    DateForm deed = figures;  // a deed's: "του μηνός", the case the sentence gives
    deed.ofTheMonth = true;
    deed.grammaticalCase = GrammaticalCase::Accusative;
    DateForm number;          // a decree's: the day's number alone
    number.day = DayForm::Number;
    number.year = YearForm::Digits;
    number.grammaticalCase = GrammaticalCase::Genitive;
    // Asking for the figure adds no bracket when day and year are already numerals: the expected
    // text has "1" and "2015" once each.
    DateForm numberFigure = number;
    numberFigure.figure = true;
    numberFigure.letters = Letters::Upper;
    numberFigure.ofTheMonth = true;
    DateForm titled = deed;
    titled.letters = Letters::Title;
    DateForm digits;
    digits.day = DayForm::Digits;
    digits.year = YearForm::Digits;
    digits.grammaticalCase = GrammaticalCase::Genitive;
    // The day is left at its default, the ordinal. Dropping the year drops "ΤΟΥ ΕΤΟΥΣ" with it,
    // and capitals lose the accent but keep the diaeresis, as in "ΜΑΪΟΥ".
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
        {2025, 6, 30, digits, "30ής Ιουνίου 2025"},
        {2023, 5, 20, deed, "είκοσι (20) του μηνός Μαΐου του έτους δύο χιλιάδες είκοσι τρία (2023), ημέρα Σάββατο"},
        {2023, 5, 20, titled, "Είκοσι (20) του Μηνός Μαΐου του Έτους Δύο Χιλιάδες Είκοσι Τρία (2023), Ημέρα Σάββατο"},
        {2023, 3, 1, deed, "πρώτη (1η) του μηνός Μαρτίου του έτους δύο χιλιάδες είκοσι τρία (2023), ημέρα Τετάρτη"},
        {2002, 8, 29, number, "29 Αυγούστου 2002"},
        {2015, 1, 1, numberFigure, "1 ΤΟΥ ΜΗΝΟΣ ΙΑΝΟΥΑΡΙΟΥ 2015"},
        {2026, 5, 1, upper, "ΠΡΩΤΗ ΜΑΪΟΥ"},
        {1, 1, 1, figures, "πρώτη (1η) Ιανουαρίου του έτους ένα (1), ημέρα Δευτέρα"},
    };
    // The rows on the first of the month hold the exception to the cardinal day: day 1 stays the
    // ordinal "πρώτη" with the figure "1η", while day 21 is the cardinal "είκοσι μία", feminine,
    // beside a year ending in the neuter "ένα". The day as digits takes an ending that follows the
    // case, "1ης", where the bare number is just "1".
    for (const auto& c : kCases) EXPECT_EQ(Date(c.year, c.month, c.day, c.form), c.text);
}

TEST(SpellDate, OnlyDatesOfTheYearsOneTo9999) {
    // One row for each way to fail: a year below and above the range, 29 February in a common
    // year, month 13, the 31st of a 30-day month, and day 0.
    const int kNoDates[][3] = {{0, 1, 1}, {10000, 1, 1}, {2026, 2, 29}, {2026, 13, 1}, {2026, 4, 31}, {2026, 1, 0}};
    for (const auto& d : kNoDates) {
        // The predicate and the speller must refuse the same dates: a refused date gives empty
        // text, not a partial one.
        EXPECT_FALSE(verbasum::IsWrittenDate(d[0], d[1], d[2])) << d[0] << '-' << d[1] << '-' << d[2];
        EXPECT_EQ(Date(d[0], d[1], d[2], DateForm{}), "");
    }
    // The accepted side of the same limits: 29 February in a leap year and the last day of the
    // last year.
    EXPECT_TRUE(verbasum::IsWrittenDate(2024, 2, 29));
    EXPECT_TRUE(verbasum::IsWrittenDate(9999, 12, 31));
}

TEST(SpellDate, EveryFormWithinItsBufferInBothEncodings) {
    std::size_t longest = 0;
    // 1888 is a leap year, so 29 February is covered too: 366 + 365 + 365 = 1096 dates, each in
    // 1728 forms.
    for (int year : {1888, 7777, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= civil::DaysInMonth(year, month); ++day) {
                for (int form = 0; form < 3 * 4 * 3 * 2 * 2 * 2 * 4; ++form) {
                    DateForm f;
                    // Reads the form number as mixed-radix digits, one for each setting, so the
                    // loop meets each combination once. Form 100 gives case 1 (rest 33), day 1
                    // (rest 8), year 2 (rest 2), no figure (rest 1), weekday on (rest 0), and zero
                    // for the others. The divisors must match the factors in the loop's bound; a
                    // new enumerator needs both changed, or it goes untested.
                    int rest = form;
                    f.grammaticalCase = static_cast<GrammaticalCase>(rest % 3), rest /= 3;
                    f.day = static_cast<DayForm>(rest % 4), rest /= 4;
                    f.year = static_cast<YearForm>(rest % 3), rest /= 3;
                    f.figure = rest % 2 != 0, rest /= 2;
                    f.weekday = rest % 2 != 0, rest /= 2;
                    f.ofTheMonth = rest % 2 != 0, rest /= 2;
                    f.letters = static_cast<Letters>(rest % 4);
                    // Spelled before the encoding is switched, so this is the default UTF-8 text;
                    // the same form is then reused for code page 1253.
                    const std::string utf8 = Date(year, month, day, f);
                    f.encoding = verbasum::Encoding::Cp1253;
                    const std::string cp1253 = Date(year, month, day, f);
                    // A failed conversion returns a marker such as "<not convertible>", which
                    // matches no date, so a character outside the code page fails here too. The
                    // assertion ends the test at the first mismatch instead of repeating it for
                    // thousands of forms.
                    ASSERT_EQ(cp1253, testing_cp1253::Iconv("UTF-8", "CP1253", utf8)) << utf8;
                    // The UTF-8 length is the one to track, since a Greek letter takes two bytes
                    // there and one in code page 1253.
                    longest = std::max(longest, utf8.size());
                }
            }
        }
    }
    // Strictly less, so that at least one byte is left for a terminating NUL.
    EXPECT_LT(longest, verbasum::kDateBufferSize);
}

TEST(SpellOrdinalDigits, TheEndingOfEachGenderAndCase) {
    char buf[verbasum::kSpellBufferSize];
    // Indexed by gender, then case, through casts from 0 to 2, so the table relies on the
    // enumerators' order: masculine, feminine, neuter, and nominative, genitive, accusative.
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
    // Numbers just outside the range, and a negative one, give a text of length zero.
    for (int outside : {0, 10000, -1}) {
        EXPECT_EQ(verbasum::SpellOrdinalDigits(buf, outside, verbasum::kMasculine, GrammaticalCase::Nominative, Letters::Lower,
                                               verbasum::Encoding::Utf8).length, 0u);
    }
    // Accented where the last word is a tens, hundreds or thousands ordinal,
    // stressed on its ending; not after units and teens; never in capitals.
    const struct {
        int number;
        verbasum::Gender gender;
        GrammaticalCase grammaticalCase;
        Letters letters;
        const char* text;
    } kAccents[] = {
        {20, verbasum::kMasculine, GrammaticalCase::Nominative, Letters::Lower, "20ός"},
        {20, verbasum::kMasculine, GrammaticalCase::Genitive, Letters::Lower, "20ού"},
        {20, verbasum::kFeminine, GrammaticalCase::Genitive, Letters::Lower, "20ής"},
        {30, verbasum::kFeminine, GrammaticalCase::Accusative, Letters::Lower, "30ή"},
        {20, verbasum::kNeuter, GrammaticalCase::Accusative, Letters::Title, "20ό"},
        {100, verbasum::kFeminine, GrammaticalCase::Nominative, Letters::Lower, "100ή"},
        {1000, verbasum::kMasculine, GrammaticalCase::Nominative, Letters::Lower, "1000ός"},
        {2020, verbasum::kFeminine, GrammaticalCase::Nominative, Letters::Lower, "2020ή"},
        {20, verbasum::kFeminine, GrammaticalCase::Nominative, Letters::Upper, "20Η"},
        {10, verbasum::kFeminine, GrammaticalCase::Nominative, Letters::Lower, "10η"},
        {11, verbasum::kMasculine, GrammaticalCase::Nominative, Letters::Lower, "11ος"},
        {13, verbasum::kFeminine, GrammaticalCase::Nominative, Letters::Lower, "13η"},
        {21, verbasum::kFeminine, GrammaticalCase::Nominative, Letters::Lower, "21η"},
        {25, verbasum::kFeminine, GrammaticalCase::Genitive, Letters::Lower, "25ης"},
        {101, verbasum::kFeminine, GrammaticalCase::Nominative, Letters::Lower, "101η"},
        {110, verbasum::kFeminine, GrammaticalCase::Nominative, Letters::Lower, "110η"},
    };
    // Neighbouring rows show that the last word decides: 20 is accented but 21 is not, as it ends
    // in a units word, and 100 is accented but 101 and 110 are not.
    for (const auto& a : kAccents) {
        const auto text = verbasum::SpellOrdinalDigits(buf, a.number, a.gender, a.grammaticalCase, a.letters, verbasum::Encoding::Utf8);
        EXPECT_EQ(std::string(text.text, text.length), a.text) << a.number;
    }
    // The accent as the words place it: on the ending where the last word's
    // ending is, for every ordinal.
    for (int n = verbasum::kMinOrdinal; n <= verbasum::kMaxOrdinal; ++n) {
        // A second buffer, because both texts are still read after the second call; sharing one
        // would overwrite the words with the digits.
        char words[verbasum::kSpellBufferSize];
        const auto spelled = verbasum::SpellOrdinal(words, n, verbasum::kMasculine, GrammaticalCase::Nominative, Letters::Lower,
                                                    verbasum::Encoding::Utf8);
        const auto digits = verbasum::SpellOrdinalDigits(buf, n, verbasum::kMasculine, GrammaticalCase::Nominative, Letters::Lower,
                                                         verbasum::Encoding::Utf8);
        // Four bytes are two Greek letters in UTF-8, the whole ending "ός" or "ος". The shortest
        // text, a digit and its ending, has five bytes, so the subtraction stays in range; an
        // empty result would make it wrap and substr throw.
        const bool wordAccented = std::string(spelled.text, spelled.length).substr(spelled.length - 4) == "ός";
        const bool digitsAccented = std::string(digits.text, digits.length).substr(digits.length - 4) == "ός";
        ASSERT_EQ(digitsAccented, wordAccented) << n;
    }
}

TEST(SpellDuration, EveryUnitInItsGenderAndCase) {
    const auto duration = [](std::initializer_list<std::pair<verbasum::DurationPart, std::int64_t>> given,
                             GrammaticalCase grammaticalCase, bool figure = true) {
        // Units not listed stay zero, and the expected texts show that zero units are left out.
        std::int64_t parts[verbasum::kDurationParts] = {};
        for (const auto& [part, value] : given) parts[part] = value;
        verbasum::DurationForm form;
        form.grammaticalCase = grammaticalCase;
        form.figure = figure;
        char buf[verbasum::kDurationBufferSize];
        const auto text = verbasum::SpellDuration(buf, parts, form);
        return std::string(text.text, text.length);
    };
    EXPECT_EQ(duration({{verbasum::kHourPart, 24}}, GrammaticalCase::Genitive), "είκοσι τεσσάρων (24) ωρών");
    EXPECT_EQ(duration({{verbasum::kWeekPart, 16}}, GrammaticalCase::Genitive), "δεκαέξι (16) εβδομάδων");
    EXPECT_EQ(duration({{verbasum::kDayPart, 1}, {verbasum::kHourPart, 12}}, GrammaticalCase::Nominative),
              "μία (1) ημέρα και δώδεκα (12) ώρες");
    // With several units, commas separate them and "και" stands only before the last. The value 1
    // shows the agreement in gender: "ενός" for the masculine month and the neuter year, "μίας"
    // for the feminine week, day and hour.
    EXPECT_EQ(duration({{verbasum::kYearPart, 1}, {verbasum::kMonthPart, 1}, {verbasum::kWeekPart, 1}, {verbasum::kDayPart, 1},
                        {verbasum::kHourPart, 1}, {verbasum::kMinutePart, 1}, {verbasum::kSecondPart, 1}},
                       GrammaticalCase::Genitive, false),
              "ενός έτους, ενός μηνός, μίας εβδομάδας, μίας ημέρας, μίας ώρας, ενός λεπτού και ενός δευτερολέπτου");
    EXPECT_EQ(duration({{verbasum::kMinutePart, 3}, {verbasum::kSecondPart, 4}}, GrammaticalCase::Accusative, false),
              "τρία λεπτά και τέσσερα δευτερόλεπτα");
    // With no unit given the text is zero days, not empty.
    EXPECT_EQ(duration({}, GrammaticalCase::Nominative), "μηδέν (0) ημέρες");
}

}  // namespace

/*
 * Checks how euro amounts are read and spelled in Greek words, from one three-digit group up to
 * whole amounts just under 10^42. Small helpers call the composers or the parser with a local
 * buffer or amount and return a string, so that a case is one row of input and expected text.
 * Expected words are written in UTF-8 and converted where the code page text is wanted. The exact
 * path is tested in two halves: parsing is compared as digits, without any words, and spelling
 * then starts from parsed input. The random tests start from fixed seeds, so a failure comes back
 * on the next run.
 */
#include "amount_words.h"
#include "amount_words_internal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "cp1253_iconv.h"
#include "greek_words.h"

namespace {

using testing_cp1253::ToCp1253;
using verbasum::Encoding;

// The buffers are exactly the sizes the header promises, so that the sanitizers
// catch a store past them.
std::string Group(int value, int groupIndex, bool showCurrency, Encoding encoding = Encoding::Cp1253) {
    char dst[verbasum::kGroupWordsBufferSize];
    // The string is built from the returned length and not up to a NUL, so a wrong length or a NUL
    // inside the text makes the comparison fail.
    const std::size_t length = verbasum::GroupToWords(value, groupIndex, showCurrency, dst, encoding);
    EXPECT_EQ(dst[length], '\0');
    return std::string(dst, length);
}

// The defaults show both the zero and the currency words in code page 1253; cases that need other
// flags pass them.
std::string Words(double amount, bool showZero = true, bool showCurrency = true, Encoding encoding = Encoding::Cp1253) {
    char buf[verbasum::kSpellBufferSize];
    const std::size_t length = verbasum::AmountToWords(buf, amount, showZero, showCurrency, encoding);
    EXPECT_EQ(buf[length], '\0');
    return std::string(buf, length);
}

// The code page form of the error text, for the tests that must tell words from a refusal.
const std::string kBadNumber = ToCp1253("ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ");

// A seeded xorshift step, for the tests over many amounts.
void Next(std::uint64_t& state) {
    // The state must not start at zero, since zero maps to itself. From any other seed the steps
    // can't reach zero, because each of them can be undone.
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
}

// One group of up to three digits and its place: 0 is the cents, 1 the euros, 2 the thousands, 3
// the millions and so on upwards. The expected text includes its trailing space, where there is
// one.
struct GroupCase {
    int value, groupIndex;
    bool showCurrency;
    const char* utf8;
};

// Thousands take the feminine (ΤΡΕΙΣ, ΔΙΑΚΟΣΙΕΣ) and the other groups the neuter (ΤΡΙΑ, ΔΙΑΚΟΣΙΑ).
// One thousand is a word of its own without a numeral, and a hundred gains its final Ν when more
// follows, as in 101.
TEST(GroupToWords, GendersHundredsAndGroupWords) {
    // A zero group gives no text, except that the euro group still gives its currency word. 21000
    // depends on that: its thousands group ends in a space and the empty euro group adds ΕΥΡΩ.
    const GroupCase kCases[] = {
        {1, 2, true, "ΧΙΛΙΑ "},
        {1, 2, false, "ΧΙΛΙΑ "},
        {2, 2, true, "ΔΥΟ ΧΙΛΙΑΔΕΣ "},
        {3, 2, true, "ΤΡΕΙΣ ΧΙΛΙΑΔΕΣ "},
        {4, 2, false, "ΤΕΣΣΕΡΙΣ ΧΙΛΙΑΔΕΣ "},
        {12, 2, true, "ΔΩΔΕΚΑ ΧΙΛΙΑΔΕΣ "},
        {13, 2, true, "ΔΕΚΑΤΡΕΙΣ ΧΙΛΙΑΔΕΣ "},
        {14, 2, true, "ΔΕΚΑΤΕΣΣΕΡΙΣ ΧΙΛΙΑΔΕΣ "},
        {21, 2, true, "ΕΙΚΟΣΙ ΜΙΑ ΧΙΛΙΑΔΕΣ "},
        {100, 2, true, "ΕΚΑΤΟ ΧΙΛΙΑΔΕΣ "},
        {101, 2, true, "ΕΚΑΤΟΝ ΜΙΑ ΧΙΛΙΑΔΕΣ "},
        {111, 2, true, "ΕΚΑΤΟΝ ΕΝΤΕΚΑ ΧΙΛΙΑΔΕΣ "},
        {200, 2, true, "ΔΙΑΚΟΣΙΕΣ ΧΙΛΙΑΔΕΣ "},
        {999, 2, true, "ΕΝΝΙΑΚΟΣΙΕΣ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΧΙΛΙΑΔΕΣ "},
        {0, 2, true, ""},
        {0, 1, true, "ΕΥΡΩ"},
        {0, 1, false, ""},
        {1, 1, true, "ΕΝΑ ΕΥΡΩ"},
        {3, 1, true, "ΤΡΙΑ ΕΥΡΩ"},
        {16, 1, true, "ΔΕΚΑΕΞΙ ΕΥΡΩ"},
        {100, 1, true, "ΕΚΑΤΟ ΕΥΡΩ"},
        {101, 1, true, "ΕΚΑΤΟΝ ΕΝΑ ΕΥΡΩ"},
        {234, 1, true, "ΔΙΑΚΟΣΙΑ ΤΡΙΑΝΤΑ ΤΕΣΣΕΡΑ ΕΥΡΩ"},
        {1, 0, true, "ΕΝΑ ΛΕΠΤΟ"},
        {1, 0, false, "ΕΝΑ "},
        {10, 0, true, "ΔΕΚΑ ΛΕΠΤΑ"},
        {99, 0, false, "ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ "},
        {0, 0, true, ""},
        {0, 3, true, ""},
        {1, 3, true, "ΕΝΑ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {2, 3, false, "ΔΥΟ ΕΚΑΤΟΜΜΥΡΙΑ "},
        {1, 4, true, "ΕΝΑ ΔΙΣΕΚΑΤΟΜΜΥΡΙΟ "},
        {1, 5, true, "ΕΝΑ ΤΡΙΣΕΚΑΤΟΜΜΥΡΙΟ "},
        {1, 6, true, "ΕΝΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {5, 6, true, "ΠΕΝΤΕ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ "},
        {1, 7, true, "ΕΝΑ ΠΕΝΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {1, 8, true, "ΕΝΑ ΕΞΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {1, 9, true, "ΕΝΑ ΕΠΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {1, 10, true, "ΕΝΑ ΟΚΤΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {1, 11, true, "ΕΝΑ ΕΝΝΕΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {1, 12, true, "ΕΝΑ ΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {1, 13, true, "ΕΝΑ ΕΝΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ "},
        {3, 13, true, "ΤΡΙΑ ΕΝΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ "},
        {474, 14, true, "ΤΕΤΡΑΚΟΣΙΑ ΕΒΔΟΜΗΝΤΑ ΤΕΣΣΕΡΑ ΔΩΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ "},
        // Outside the tables: nothing rather than a read past them.
        {-1, 1, true, ""},
        {1000, 1, true, ""},
        {5, 15, true, ""},
        {5, -1, true, ""},
    };
    for (const GroupCase& c : kCases) {
        // The trace names the row, since a bare text mismatch would not tell which value and group
        // it came from.
        SCOPED_TRACE(std::to_string(c.value) + " in group " + std::to_string(c.groupIndex) + ": " + c.utf8);
        EXPECT_EQ(Group(c.value, c.groupIndex, c.showCurrency), ToCp1253(c.utf8));
        EXPECT_EQ(Group(c.value, c.groupIndex, c.showCurrency, Encoding::Utf8), c.utf8);
    }
}

// Tries all values in all groups instead of trusting one example. The longest is reached by 474 in
// group 14: 46 letters and 5 spaces make 51 bytes, and with two bytes to a letter in UTF-8, 92 + 5
// = 97.
TEST(GroupToWords, LongestTextLeavesRoomForAWholeEntry) {
    std::size_t longest = 0;
    std::size_t longestUtf8 = 0;
    for (int groupIndex = 0; groupIndex <= verbasum::kMaxGroupIndex; ++groupIndex) {
        for (int value = 0; value <= 999; ++value) {
            longest = std::max(longest, Group(value, groupIndex, true).size());
            longestUtf8 = std::max(longestUtf8, Group(value, groupIndex, true, Encoding::Utf8).size());
        }
    }
    EXPECT_EQ(longest, 51u);
    EXPECT_EQ(longestUtf8, 97u);
    // The margin is a whole table entry beyond the longest text, so that storing an entry at full
    // size, and not just its used bytes, stays inside the buffer.
    EXPECT_LE(longestUtf8 + sizeof(verbasum::Word<Encoding::Utf8>), verbasum::kGroupWordsBufferSize);
}

// A whole amount with its two flags. The text is compared byte for byte, so doubled and trailing
// spaces in a row count.
struct AmountCase {
    double amount;
    bool showZero, showCurrency;
    const char* utf8;
};

// Rounding comes before the split into groups, so 0.995 becomes one euro and 999.995 carries into
// the thousands. An amount that rounds to zero loses its minus. 1.005 gives no cents here, as the
// double lies just below it, while the exact path further down reads it as 1.005 and gives one
// cent.
TEST(AmountToWords, SignsCentsEurosAndFlags) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    const AmountCase kCases[] = {
        {0, true, true, "ΜΗΔΕΝ ΕΥΡΩ"},
        {0, true, false, "ΜΗΔΕΝ "},
        {0, false, true, ""},
        {0.5, true, true, "ΠΕΝΗΝΤΑ ΛΕΠΤΑ"},
        {0.5, false, true, "ΠΕΝΗΝΤΑ ΛΕΠΤΑ"},
        {0.5, false, false, "ΠΕΝΗΝΤΑ "},
        {0.01, true, true, "ΕΝΑ ΛΕΠΤΟ"},
        {0.015, true, true, "ΔΥΟ ΛΕΠΤΑ"},
        {0.125, true, true, "ΔΕΚΑΤΡΙΑ ΛΕΠΤΑ"},
        {0.994, true, true, "ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΛΕΠΤΑ"},
        {0.995, true, true, "ΕΝΑ ΕΥΡΩ"},
        {1, true, true, "ΕΝΑ ΕΥΡΩ"},
        {1.005, true, true, "ΕΝΑ ΕΥΡΩ"},
        {1.01, true, true, "ΕΝΑ ΕΥΡΩ ΚΑΙ ΕΝΑ ΛΕΠΤΟ"},
        {1.01, true, false, "ΕΝΑ  ΚΑΙ ΕΝΑ "},
        {2.675, true, true, "ΔΥΟ ΕΥΡΩ ΚΑΙ ΕΞΗΝΤΑ ΟΚΤΩ ΛΕΠΤΑ"},
        {2.999, true, true, "ΤΡΙΑ ΕΥΡΩ"},
        {5.25, true, true, "ΠΕΝΤΕ ΕΥΡΩ ΚΑΙ ΕΙΚΟΣΙ ΠΕΝΤΕ ΛΕΠΤΑ"},
        {5.25, true, false, "ΠΕΝΤΕ  ΚΑΙ ΕΙΚΟΣΙ ΠΕΝΤΕ "},
        {-5.25, true, true, "MEION ΠΕΝΤΕ ΕΥΡΩ ΚΑΙ ΕΙΚΟΣΙ ΠΕΝΤΕ ΛΕΠΤΑ"},
        {-0.5, true, true, "MEION ΠΕΝΗΝΤΑ ΛΕΠΤΑ"},
        {-1, true, true, "MEION ΕΝΑ ΕΥΡΩ"},
        {-0.001, true, true, "ΜΗΔΕΝ ΕΥΡΩ"},
        {-0.0, true, true, "ΜΗΔΕΝ ΕΥΡΩ"},
        {-0.001, false, true, ""},
        {13, true, true, "ΔΕΚΑΤΡΙΑ ΕΥΡΩ"},
        {19.999, true, true, "ΕΙΚΟΣΙ ΕΥΡΩ"},
        {101, true, true, "ΕΚΑΤΟΝ ΕΝΑ ΕΥΡΩ"},
        {999.995, true, true, "ΧΙΛΙΑ ΕΥΡΩ"},
        {1000, true, true, "ΧΙΛΙΑ ΕΥΡΩ"},
        {1000, true, false, "ΧΙΛΙΑ "},
        {1001, true, true, "ΧΙΛΙΑ ΕΝΑ ΕΥΡΩ"},
        {1000.5, true, true, "ΧΙΛΙΑ ΕΥΡΩ ΚΑΙ ΠΕΝΗΝΤΑ ΛΕΠΤΑ"},
        {21000, true, true, "ΕΙΚΟΣΙ ΜΙΑ ΧΙΛΙΑΔΕΣ ΕΥΡΩ"},
        {100000, true, true, "ΕΚΑΤΟ ΧΙΛΙΑΔΕΣ ΕΥΡΩ"},
        {101000, true, true, "ΕΚΑΤΟΝ ΜΙΑ ΧΙΛΙΑΔΕΣ ΕΥΡΩ"},
        {1000000, true, true, "ΕΝΑ ΕΚΑΤΟΜΜΥΡΙΟ ΕΥΡΩ"},
        {2000000, true, true, "ΔΥΟ ΕΚΑΤΟΜΜΥΡΙΑ ΕΥΡΩ"},
        {1000000.01, true, true, "ΕΝΑ ΕΚΑΤΟΜΜΥΡΙΟ ΕΥΡΩ ΚΑΙ ΕΝΑ ΛΕΠΤΟ"},
        {1234567.89, true, true,
         "ΕΝΑ ΕΚΑΤΟΜΜΥΡΙΟ ΔΙΑΚΟΣΙΕΣ ΤΡΙΑΝΤΑ ΤΕΣΣΕΡΙΣ ΧΙΛΙΑΔΕΣ ΠΕΝΤΑΚΟΣΙΑ ΕΞΗΝΤΑ ΕΠΤΑ ΕΥΡΩ ΚΑΙ ΟΓΔΟΝΤΑ ΕΝΝΕΑ ΛΕΠΤΑ"},
        {1e9, true, true, "ΕΝΑ ΔΙΣΕΚΑΤΟΜΜΥΡΙΟ ΕΥΡΩ"},
        {1e15, true, true, "ΕΝΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ ΕΥΡΩ"},
        {1e17, true, true, "ΕΚΑΤΟ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΥΡΩ"},
        {1e17, true, false, "ΕΚΑΤΟ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ "},
        {1e33, true, true, "ΕΝΑ ΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΟ ΕΥΡΩ"},
        {-1e17, true, true, "MEION ΕΚΑΤΟ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΥΡΩ"},
        {99999999999999990.0, true, true,  // held as 99999999999999984
         "ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΤΡΙΣΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ "
         "ΔΙΣΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΕΚΑΤΟΜΜΥΡΙΑ ΕΝΝΙΑΚΟΣΙΕΣ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΧΙΛΙΑΔΕΣ ΕΝΝΙΑΚΟΣΙΑ "
         "ΟΓΔΟΝΤΑ ΤΕΣΣΕΡΑ ΕΥΡΩ"},
        {4503599627370495.5, true, true,
         "ΤΕΣΣΕΡΑ ΤΕΤΡΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ΠΕΝΤΑΚΟΣΙΑ ΤΡΙΑ ΤΡΙΣΕΚΑΤΟΜΜΥΡΙΑ ΠΕΝΤΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΕΝΝΕΑ ΔΙΣΕΚΑΤΟΜΜΥΡΙΑ "
         "ΕΞΑΚΟΣΙΑ ΕΙΚΟΣΙ ΕΠΤΑ ΕΚΑΤΟΜΜΥΡΙΑ ΤΡΙΑΚΟΣΙΕΣ ΕΒΔΟΜΗΝΤΑ ΧΙΛΙΑΔΕΣ ΤΕΤΡΑΚΟΣΙΑ ΕΝΕΝΗΝΤΑ ΠΕΝΤΕ ΕΥΡΩ "
         "ΚΑΙ ΕΞΗΝΤΑ ΤΕΣΣΕΡΑ ΛΕΠΤΑ"},
        // Nothing to spell: the error text, never "ΜΗΔΕΝ ΕΥΡΩ" or a loop without end.
        {kNaN, true, true, "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"},
        {-kNaN, false, false, "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"},
        {kInf, true, true, "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"},
        {-kInf, true, true, "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"},
        {1e42, true, true, "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"},
        {-1e42, true, true, "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"},
        {9.999999999999999e41, true, true, "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"},
        {std::numeric_limits<double>::max(), true, true, "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"},
    };
    for (const AmountCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.amount) + (c.showZero ? " zero" : "") + (c.showCurrency ? " currency" : "") +
                     ": " + c.utf8);
        // Both encodings are held to the same row, so a slip in one set of tables can't hide
        // behind the other.
        EXPECT_EQ(Words(c.amount, c.showZero, c.showCurrency), ToCp1253(c.utf8));
        EXPECT_EQ(Words(c.amount, c.showZero, c.showCurrency, Encoding::Utf8), c.utf8);
    }
}

TEST(AmountToWords, Utf8IsTheCodePageTextConverted) {
    // Amounts of every size, signs, cents and flags: the UTF-8 text is byte for
    // byte what converting the code page 1253 text gives.
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    for (int i = 0; i < 200000; ++i) {
        Next(state);
        // Gives 0 to 43, and so a scale from 10^-2 to 10^41: from amounts below a cent up to the
        // highest group.
        const int digits = static_cast<int>(state % 44);
        // The top 53 bits over 2^53 give a fraction below 1, so the amount stays under 10^41 and
        // within range. The sign and the flags come from bits 8 to 10, which the shift by 11
        // drops, so they don't depend on the fraction.
        const double amount = static_cast<double>(state >> 11) / 9007199254740992.0 * std::pow(10.0, digits - 2) *
                              ((state & 0x400) != 0 ? -1 : 1);
        const bool showZero = (state & 0x100) != 0;
        const bool showCurrency = (state & 0x200) != 0;
        const std::string cp1253 = Words(amount, showZero, showCurrency);
        // The expected text comes from iconv and not from the project's own tables. The assertion
        // ends the test at the first difference, which spares the log thousands of repeats.
        ASSERT_EQ(Words(amount, showZero, showCurrency, Encoding::Utf8), testing_cp1253::Iconv("CP1253", "UTF-8", cp1253))
            << amount;
    }
}

TEST(AmountToWords, LargeAmountsAtThePrecisionOfADouble) {
    // 123456789012345678 is held as 123456789012345680; one division by 1000
    // leaves 123456789012345.6875, whose fraction is the group 687.
    const std::string text = Words(123456789012345678.0);
    // Only the two ends of the text are compared: the tail for the group that precision affects,
    // the head for the leading 123.
    const std::string tail = ToCp1253("ΧΙΛΙΑΔΕΣ ΕΞΑΚΟΣΙΑ ΟΓΔΟΝΤΑ ΕΠΤΑ ΕΥΡΩ");
    // Must come before the subtraction below, which would wrap around on a shorter text.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Seven bytes are six letters and a space in the code page. The final Ν is there because 23
    // follows the hundred.
    EXPECT_EQ(text.substr(0, 7), ToCp1253("ΕΚΑΤΟΝ "));
}

// The last group with words is index 14, which counts units of 10^39. So 1e39 is its smallest
// amount, 4.74e41 puts 474 in it and 9.99e41 puts 999.
TEST(AmountToWords, RangeEndsJustBelowTheFifteenthGroup) {
    // The largest amounts with words for every group.
    const double below = std::nextafter(9.999999999999999e41, 0.0);
    for (double amount : {below, -below, 4.74e41, 1e39, 9.99e41}) {
        SCOPED_TRACE(amount);
        const std::string text = Words(amount);
        EXPECT_NE(text, kBadNumber);
        EXPECT_LE(text.size(), 357u);
        // The same margin as for a single group: the longest text plus one entry stored whole.
        EXPECT_LE(Words(amount, true, true, Encoding::Utf8).size() + sizeof(verbasum::Word<Encoding::Utf8>),
                  verbasum::kSpellBufferSize);
        const std::string euro = ToCp1253("ΕΥΡΩ");
        // Doubles of this size have no fraction, so the text must end in the currency word with no
        // cents after it.
        EXPECT_EQ(text.substr(text.size() - euro.size()), euro);
    }
    // 474 in the top group has the longest group text, which makes it a good test of the start of
    // the buffer.
    const std::string top = Words(4.74e41);
    const std::string head = ToCp1253("ΤΕΤΡΑΚΟΣΙΑ ΕΒΔΟΜΗΝΤΑ ΤΕΣΣΕΡΑ ΔΩΔΕΚΑΚΙΣ ΕΚΑΤΟΜΜΥΡΙΑ ");
    EXPECT_EQ(top.substr(0, head.size()), head);
}

// An exact amount as "-1 234 567|89": the sign, the euro groups from the highest,
// the cents.
std::string Shown(const verbasum::ExactAmount& a) {
    // Groups are stored lowest first, so the loop runs down from groupCount - 1. An amount under
    // one euro has no groups and shows as "|50".
    std::string text = a.negative ? "-" : "";
    for (int i = a.groupCount - 1; i >= 0; --i) {
        const int value = a.groups[i];
        // Lower groups are padded to three digits by adding 1000 and dropping the leading 1: 7
        // becomes 1007 and then "007". The highest group stays as it is.
        text += (i == a.groupCount - 1 ? std::to_string(value) : " " + std::to_string(1000 + value).substr(1));
    }
    // The cents are not padded, so "1|1" is one euro and one cent, not ten.
    return text + "|" + std::to_string(a.cents);
}

// Turns a result or an error into one string, so that accepted and refused inputs share a table.
// The amount is read only when the parser reports no error.
std::string Parsed(const std::string& input) {
    verbasum::ExactAmount amount;
    switch (verbasum::ParseDecimal(input.data(), input.size(), &amount)) {
        case verbasum::AmountError::None: return Shown(amount);
        case verbasum::AmountError::NotADecimal: return "not a decimal";
        case verbasum::AmountError::NotFinite: return "not finite";
        case verbasum::AmountError::OutOfRange: return "out of range";
    }
    // Reached only by a value outside the four enumerators, and matches no expected text.
    return "?";
}

TEST(ParseDecimal, ExactDigitsRoundedToTheCent) {
    // The range is judged after rounding: 42 nines with .994 fit, with .995 they reach 10^42 and
    // are refused. Zero stays zero under any exponent. The parser keeps the sign of a negative
    // zero, and it honours the given length, so a trailing NUL is a bad character; that row needs
    // a sized string, as a plain literal would end early.
    const std::pair<std::string, std::string> kCases[] = {
        {"1234567.89", "1 234 567|89"},
        {"12345678901234567.89", "12 345 678 901 234 567|89"},  // 19 digits: the digits' own number
        {"1234567890123456.789", "1 234 567 890 123 456|79"},   // 20 digits, the cents from 18 of them
        {"000000000000000000001.5", "1|50"},                    // 22 digits, 2 of them significant
        {"99999999999999999.995", "100 000 000 000 000 000|0"},  // rounds up to 10^19 cents
        {"123456789012345678.9", "123 456 789 012 345 678|90"},  // 20 places of cents: digit by digit
        {"99999999999999999", "99 999 999 999 999 999|0"},     // 17 digits: the most the plain numeral takes
        {"999999999999999999", "999 999 999 999 999 999|0"},   // 18: the general path
        {"12.345", "12|35"},
        {"+5", "5|0"},
        {"-0.00", "-|0"},
        {" \t\n\r\v\f+1.005 \f", "1|1"},  // exactly: half a cent rounds away from zero
        {"999.995", "1 000|0"},
        {"-999.995", "-1 000|0"},
        {"2.675", "2|68"},
        {".5", "|50"},
        {"5.", "5|0"},
        {"-0.004", "-|0"},  // rounds to zero: spelled without the minus
        {"0.005", "|1"},
        {"0.00499999999999999999999999", "|0"},
        {"1e3", "1 000|0"},
        {"1E-2", "|1"},
        {"12.5e-1", "1|25"},
        {"00000.00001e5", "1|0"},
        {"1e-99999999999999999999", "|0"},
        {"1000000000000000000000000000000000000000.01", "1 000 000 000 000 000 000 000 000 000 000 000 000 000|1"},
        {"999999999999999999999999999999999999999999.994", "999 999 999 999 999 999 999 999 999 999 999 999 999 999|99"},
        {"1e41", "100 000 000 000 000 000 000 000 000 000 000 000 000 000|0"},
        {"999999999999999999999999999999999999999999.995", "out of range"},  // rounds to 10^42
        {"1e42", "out of range"},
        {"-1e99999999999999999999", "out of range"},
        {"0e99999999999999999999", "|0"},
        {"", "not a decimal"},     {" ", "not a decimal"},     {"+", "not a decimal"},
        {".", "not a decimal"},    {"-.", "not a decimal"},    {"e3", "not a decimal"},
        {"1e", "not a decimal"},   {"1e+", "not a decimal"},   {"1,5", "not a decimal"},
        {"0x1A", "not a decimal"}, {"12 34", "not a decimal"}, {"1.2.3", "not a decimal"},
        {"--1", "not a decimal"},  {"1e3.5", "not a decimal"}, {"INF", "not a decimal"},
        {std::string("1\0", 2), "not a decimal"},
    };
    // The input is printed in quotes, so that blanks and an empty string can be seen in a failure.
    for (const auto& [input, expected] : kCases) EXPECT_EQ(Parsed(input), expected) << '"' << input << '"';
    // Forty and more digits, every one of them counted.
    EXPECT_EQ(Parsed(std::string(41, '9') + "." + std::string(200, '9')), "100 000 000 000 000 000 000 000 000 000 000 000 000 000|0");
    // The 1 stands 5001 places after the point, and the exponent moves it 5002 places up, which
    // leaves 10. Neither the zeros nor the exponent may be judged alone.
    EXPECT_EQ(Parsed("0." + std::string(5000, '0') + "1e5002"), "10|0");
}

// A double stands for the shortest decimal that reads back as the same double, not for its exact
// binary value. So 1.005 rounds up to one cent, and digits beyond the shortest ones become zeros.
TEST(ParseDecimal, FloatsAsTheirShortestDecimalAndIntegersWhole) {
    verbasum::ExactAmount amount;
    const std::pair<double, std::string> kCases[] = {
        {1.005, "1|1"},
        {0.1 + 0.2, "|30"},  // 0.30000000000000004
        {1.2345678901234568e17, "123 456 789 012 345 680|0"},
        {7.842501396239968e18, "7 842 501 396 239 968 000|0"},  // not its exact value, ...256
        {-0.0, "|0"},
        {5e-324, "|0"},
        {9.999999999999999e41, "999 999 999 999 999 900 000 000 000 000 000 000 000 000|0"},
    };
    for (const auto& [value, expected] : kCases) {
        // One amount serves all the rows, so a field left over from the row before would show in
        // the text.
        ASSERT_EQ(verbasum::ExactOfDouble(value, &amount), verbasum::AmountError::None) << value;
        EXPECT_EQ(Shown(amount), expected) << value;
    }
    // NaN and the infinities have their own error, apart from finite amounts that are too large.
    EXPECT_EQ(verbasum::ExactOfDouble(std::nan(""), &amount), verbasum::AmountError::NotFinite);
    EXPECT_EQ(verbasum::ExactOfDouble(-HUGE_VAL, &amount), verbasum::AmountError::NotFinite);
    EXPECT_EQ(verbasum::ExactOfDouble(1e42, &amount), verbasum::AmountError::OutOfRange);
    // The smallest integer is the edge case: its magnitude, 2^63, does not fit the signed type, so
    // it can't be had by plain negation.
    verbasum::ExactOfInteger(std::numeric_limits<std::int64_t>::min(), &amount);
    EXPECT_EQ(Shown(amount), "-9 223 372 036 854 775 808|0");
    verbasum::ExactOfInteger(0, &amount);
    EXPECT_EQ(Shown(amount), "|0");
}

TEST(ParseDecimal, FloatsTakeTheShortcutOnlyWhereItIsTheShortestDecimal) {
    // Whole cents below 2^46 skip the shortest-decimal text, which every other
    // double reads; every double gives what its shortest decimal in scientific
    // notation gives, on both sides of the bound and of 2^53 (ties between two
    // nearest decimals included: the fractions of case 4 have few bits).
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 300000; ++i) {
        Next(state);
        double value;
        // Steps from 2048 below the given power to 2047 above it, divided by step. With 128 that
        // is about 16 to either side of 2^46 in steps of 1/128, which is the spacing of doubles
        // just below that power.
        const auto around = [&](double power, int step) {
            return power + static_cast<double>(static_cast<std::int64_t>(state % 4096) - 2048) / step;
        };
        // Rotating through six kinds gives each of them 50000 values, so the narrow bands around
        // the two powers are covered as densely as the wide ranges.
        switch (i % 6) {
            // Below 2^51 / 100, about 2.25e13, and so under the bound: these are the values meant
            // for the shortcut.
            case 0: value = static_cast<double>(state % (1ULL << 51)) / 100.0; break;                // cents
            case 1: value = static_cast<double>(state % 100000000000ULL) / 1000.0 + 0.0005; break;  // half cents
            // Shifts of 0 to 59 spread a 53-bit number from nearly 2^53 down to small fractions of
            // a cent.
            case 2: value = std::ldexp(static_cast<double>(state >> 11), -static_cast<int>(state % 60)); break;
            case 3: value = around(70368744177664.0, 128); break;                                      // 2^46
            case 4: value = std::ldexp(static_cast<double>(state >> 11), -static_cast<int>(state % 9)); break;
            default: value = around(9007199254740992.0, 1); break;                                     // 2^53
        }
        if ((state & 0x100) != 0) value = -value;
        char text[64];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // value. It adds no NUL, so the length is taken from the end pointer, here and in the
        // failure message.
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
        verbasum::ExactAmount viaText;
        verbasum::ExactAmount direct;
        ASSERT_EQ(verbasum::ParseDecimal(text, static_cast<std::size_t>(end - text), &viaText), verbasum::AmountError::None);
        ASSERT_EQ(verbasum::ExactOfDouble(value, &direct), verbasum::AmountError::None);
        // Zero is spelled without its sign.
        auto unsigned_zero = [](std::string shown) { return shown == "-|0" ? std::string("|0") : shown; };
        // The two paths differ on this one point: "-0e+00" keeps its sign as text, while a double
        // of -0.0 comes back without one. Both sides are mapped, so any other difference still
        // fails.
        ASSERT_EQ(unsigned_zero(Shown(direct)), unsigned_zero(Shown(viaText))) << std::string(text, end);
    }
}

// Parses and spells in one call. The default here is UTF-8, unlike in the helpers above, so
// results compare directly with literals.
std::string Spell(const std::string& input, verbasum::GrammaticalCase c, verbasum::Letters letters,
                  Encoding encoding = Encoding::Utf8, bool showZero = true, bool showCurrency = true) {
    verbasum::ExactAmount amount;
    EXPECT_EQ(verbasum::ParseDecimal(input.data(), input.size(), &amount), verbasum::AmountError::None);
    char buf[verbasum::kSpellBufferSize];
    // The text is read through the returned pointer and length, not from the start of buf, and is
    // copied into a string before buf goes out of scope.
    const verbasum::Spelled s = verbasum::SpellAmount(buf, amount, c, letters, showZero, showCurrency, encoding);
    EXPECT_EQ(s.text[s.length], '\0');
    return std::string(s.text, s.length);
}

TEST(SpellAmount, EveryFormOneComposer) {
    using verbasum::GrammaticalCase;
    using verbasum::Letters;
    // The genitive changes the numerals and the word for cents, while ευρώ stays the same.
    EXPECT_EQ(Spell("1500.50", GrammaticalCase::Genitive, Letters::Lower), "χιλίων πεντακοσίων ευρώ και πενήντα λεπτών");
    // The minus word is in Greek letters here, unlike in the legacy text above.
    EXPECT_EQ(Spell("-1", GrammaticalCase::Nominative, Letters::Upper), "ΜΕΙΟΝ ΕΝΑ ΕΥΡΩ");
    // Sentence case must raise an accented letter with its accent: έ becomes Έ, which is a single
    // byte in the code page.
    EXPECT_EQ(Spell("1", GrammaticalCase::Nominative, Letters::Sentence), "Ένα ευρώ");
    EXPECT_EQ(Spell("1", GrammaticalCase::Nominative, Letters::Sentence, Encoding::Cp1253), ToCp1253("Ένα ευρώ"));
    // Without currency words there is one space before ΚΑΙ and none at the end, where the legacy
    // composer gives two and one for the same 5.25.
    EXPECT_EQ(Spell("5.25", GrammaticalCase::Nominative, Letters::Upper, Encoding::Utf8, true, false),
              "ΠΕΝΤΕ ΚΑΙ ΕΙΚΟΣΙ ΠΕΝΤΕ");
    EXPECT_EQ(Spell("0", GrammaticalCase::Genitive, Letters::Sentence), "Μηδενός ευρώ");
    EXPECT_EQ(Spell("0", GrammaticalCase::Genitive, Letters::Sentence, Encoding::Utf8, false), "");
    // The longest text fits the buffer with room for a whole entry's store.
    const std::string longest = Spell(std::string(14, '7') + std::string(28, '4') + ".44", GrammaticalCase::Genitive,
                                      Letters::Lower);
    EXPECT_LE(longest.size() + sizeof(verbasum::Word<Encoding::Utf8>), verbasum::kSpellBufferSize);
}

}  // namespace

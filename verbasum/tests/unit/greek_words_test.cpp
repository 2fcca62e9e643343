#include "greek_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using verbasum::Word;

std::string Hex(const char* bytes, std::size_t length) {
    std::string hex;
    char pair[3];
    for (std::size_t i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(bytes[i]));
        hex += pair;
    }
    return hex;
}

struct Entry {
    const char* name;
    const Word& word;
    const char* hex;  // the code page 1253 bytes, worked out apart from the code
};

// Every entry of every table, with its bytes.
const Entry kEntries[] = {
    {"g_units[0]", verbasum::g_units[0], ""},  // ""
    {"g_units[1]", verbasum::g_units[1], "c5cdc120"},  // "ΕΝΑ "
    {"g_units[2]", verbasum::g_units[2], "c4d5cf20"},  // "ΔΥΟ "
    {"g_units[3]", verbasum::g_units[3], "d4d1c9c120"},  // "ΤΡΙΑ "
    {"g_units[4]", verbasum::g_units[4], "d4c5d3d3c5d1c120"},  // "ΤΕΣΣΕΡΑ "
    {"g_units[5]", verbasum::g_units[5], "d0c5cdd4c520"},  // "ΠΕΝΤΕ "
    {"g_units[6]", verbasum::g_units[6], "c5cec920"},  // "ΕΞΙ "
    {"g_units[7]", verbasum::g_units[7], "c5d0d4c120"},  // "ΕΠΤΑ "
    {"g_units[8]", verbasum::g_units[8], "cfcad4d920"},  // "ΟΚΤΩ "
    {"g_units[9]", verbasum::g_units[9], "c5cdcdc5c120"},  // "ΕΝΝΕΑ "
    {"g_units[10]", verbasum::g_units[10], "c4c5cac120"},  // "ΔΕΚΑ "
    {"g_units[11]", verbasum::g_units[11], "c5cdd4c5cac120"},  // "ΕΝΤΕΚΑ "
    {"g_units[12]", verbasum::g_units[12], "c4d9c4c5cac120"},  // "ΔΩΔΕΚΑ "
    {"g_unitsFem[0]", verbasum::g_unitsFem[0], ""},  // ""
    {"g_unitsFem[1]", verbasum::g_unitsFem[1], "ccc9c120"},  // "ΜΙΑ "
    {"g_unitsFem[2]", verbasum::g_unitsFem[2], ""},  // ""
    {"g_unitsFem[3]", verbasum::g_unitsFem[3], "d4d1c5c9d320"},  // "ΤΡΕΙΣ "
    {"g_unitsFem[4]", verbasum::g_unitsFem[4], "d4c5d3d3c5d1c9d320"},  // "ΤΕΣΣΕΡΙΣ "
    {"g_tens[0]", verbasum::g_tens[0], ""},  // ""
    {"g_tens[1]", verbasum::g_tens[1], "c4c5cac1"},  // "ΔΕΚΑ"
    {"g_tens[2]", verbasum::g_tens[2], "c5c9cacfd3c920"},  // "ΕΙΚΟΣΙ "
    {"g_tens[3]", verbasum::g_tens[3], "d4d1c9c1cdd4c120"},  // "ΤΡΙΑΝΤΑ "
    {"g_tens[4]", verbasum::g_tens[4], "d3c1d1c1cdd4c120"},  // "ΣΑΡΑΝΤΑ "
    {"g_tens[5]", verbasum::g_tens[5], "d0c5cdc7cdd4c120"},  // "ΠΕΝΗΝΤΑ "
    {"g_tens[6]", verbasum::g_tens[6], "c5cec7cdd4c120"},  // "ΕΞΗΝΤΑ "
    {"g_tens[7]", verbasum::g_tens[7], "c5c2c4cfccc7cdd4c120"},  // "ΕΒΔΟΜΗΝΤΑ "
    {"g_tens[8]", verbasum::g_tens[8], "cfc3c4cfcdd4c120"},  // "ΟΓΔΟΝΤΑ "
    {"g_tens[9]", verbasum::g_tens[9], "c5cdc5cdc7cdd4c120"},  // "ΕΝΕΝΗΝΤΑ "
    {"g_hundreds[0]", verbasum::g_hundreds[0], ""},  // ""
    {"g_hundreds[1]", verbasum::g_hundreds[1], "c5cac1d4cf"},  // "ΕΚΑΤΟ"
    {"g_hundreds[2]", verbasum::g_hundreds[2], "c4c9c1cacfd3c9c120"},  // "ΔΙΑΚΟΣΙΑ "
    {"g_hundreds[3]", verbasum::g_hundreds[3], "d4d1c9c1cacfd3c9c120"},  // "ΤΡΙΑΚΟΣΙΑ "
    {"g_hundreds[4]", verbasum::g_hundreds[4], "d4c5d4d1c1cacfd3c9c120"},  // "ΤΕΤΡΑΚΟΣΙΑ "
    {"g_hundreds[5]", verbasum::g_hundreds[5], "d0c5cdd4c1cacfd3c9c120"},  // "ΠΕΝΤΑΚΟΣΙΑ "
    {"g_hundreds[6]", verbasum::g_hundreds[6], "c5cec1cacfd3c9c120"},  // "ΕΞΑΚΟΣΙΑ "
    {"g_hundreds[7]", verbasum::g_hundreds[7], "c5d0d4c1cacfd3c9c120"},  // "ΕΠΤΑΚΟΣΙΑ "
    {"g_hundreds[8]", verbasum::g_hundreds[8], "cfcad4c1cacfd3c9c120"},  // "ΟΚΤΑΚΟΣΙΑ "
    {"g_hundreds[9]", verbasum::g_hundreds[9], "c5cdcdc9c1cacfd3c9c120"},  // "ΕΝΝΙΑΚΟΣΙΑ "
    {"g_hundredsFem[0]", verbasum::g_hundredsFem[0], ""},  // ""
    {"g_hundredsFem[1]", verbasum::g_hundredsFem[1], "c5cac1d4cf"},  // "ΕΚΑΤΟ"
    {"g_hundredsFem[2]", verbasum::g_hundredsFem[2], "c4c9c1cacfd3c9c5d320"},  // "ΔΙΑΚΟΣΙΕΣ "
    {"g_hundredsFem[3]", verbasum::g_hundredsFem[3], "d4d1c9c1cacfd3c9c5d320"},  // "ΤΡΙΑΚΟΣΙΕΣ "
    {"g_hundredsFem[4]", verbasum::g_hundredsFem[4], "d4c5d4d1c1cacfd3c9c5d320"},  // "ΤΕΤΡΑΚΟΣΙΕΣ "
    {"g_hundredsFem[5]", verbasum::g_hundredsFem[5], "d0c5cdd4c1cacfd3c9c5d320"},  // "ΠΕΝΤΑΚΟΣΙΕΣ "
    {"g_hundredsFem[6]", verbasum::g_hundredsFem[6], "c5cec1cacfd3c9c5d320"},  // "ΕΞΑΚΟΣΙΕΣ "
    {"g_hundredsFem[7]", verbasum::g_hundredsFem[7], "c5d0d4c1cacfd3c9c5d320"},  // "ΕΠΤΑΚΟΣΙΕΣ "
    {"g_hundredsFem[8]", verbasum::g_hundredsFem[8], "cfcad4c1cacfd3c9c5d320"},  // "ΟΚΤΑΚΟΣΙΕΣ "
    {"g_hundredsFem[9]", verbasum::g_hundredsFem[9], "c5cdcdc9c1cacfd3c9c5d320"},  // "ΕΝΝΙΑΚΟΣΙΕΣ "
    {"g_groupNames[0]", verbasum::g_groupNames[0], "cbc5d0d4c1"},  // "ΛΕΠΤΑ"
    {"g_groupNames[1]", verbasum::g_groupNames[1], "c5d5d1d9"},  // "ΕΥΡΩ"
    {"g_groupNames[2]", verbasum::g_groupNames[2], "d7c9cbc9c1c4c5d320"},  // "ΧΙΛΙΑΔΕΣ "
    {"g_groupNames[3]", verbasum::g_groupNames[3], "c5cac1d4cfccccd5d1c9"},  // "ΕΚΑΤΟΜΜΥΡΙ"
    {"g_groupNames[4]", verbasum::g_groupNames[4], "c4c9d3"},  // "ΔΙΣ"
    {"g_groupNames[5]", verbasum::g_groupNames[5], "d4d1c9d3"},  // "ΤΡΙΣ"
    {"g_groupNames[6]", verbasum::g_groupNames[6], "d4c5d4d1c1"},  // "ΤΕΤΡΑ"
    {"g_groupNames[7]", verbasum::g_groupNames[7], "d0c5cdd4c1"},  // "ΠΕΝΤΑ"
    {"g_groupNames[8]", verbasum::g_groupNames[8], "c5cec1"},  // "ΕΞΑ"
    {"g_groupNames[9]", verbasum::g_groupNames[9], "c5d0d4c1"},  // "ΕΠΤΑ"
    {"g_groupNames[10]", verbasum::g_groupNames[10], "cfcad4c1"},  // "ΟΚΤΑ"
    {"g_groupNames[11]", verbasum::g_groupNames[11], "c5cdcdc5c1"},  // "ΕΝΝΕΑ"
    {"g_groupNames[12]", verbasum::g_groupNames[12], "c4c5cac1"},  // "ΔΕΚΑ"
    {"g_groupNames[13]", verbasum::g_groupNames[13], "c5cdc4c5cac1"},  // "ΕΝΔΕΚΑ"
    {"g_groupNames[14]", verbasum::g_groupNames[14], "c4d9c4c5cac1"},  // "ΔΩΔΕΚΑ"
    {"g_strOneCent", verbasum::g_strOneCent, "cbc5d0d4cf"},  // "ΛΕΠΤΟ"
    {"g_strOneHundred", verbasum::g_strOneHundred, "c5cac1d4cf20"},  // "ΕΚΑΤΟ "
    {"g_strHundredPrefix", verbasum::g_strHundredPrefix, "c5cac1d4cfcd20"},  // "ΕΚΑΤΟΝ "
    {"g_strOneThousand", verbasum::g_strOneThousand, "d7c9cbc9c120"},  // "ΧΙΛΙΑ "
    {"g_strTimes", verbasum::g_strTimes, "cac9d320"},  // "ΚΙΣ "
    {"g_strMinus", verbasum::g_strMinus, "4d45494f4e20"},  // "MEION "
    {"g_strZero", verbasum::g_strZero, "ccc7c4c5cd20"},  // "ΜΗΔΕΝ "
    {"g_strAnd", verbasum::g_strAnd, "20cac1c920"},  // " ΚΑΙ "
    {"g_strEndOne", verbasum::g_strEndOne, "cf20"},  // "Ο "
    {"g_strEndMany", verbasum::g_strEndMany, "c120"},  // "Α "
};

TEST(GreekWords, EveryEntryHoldsItsCodePage1253Bytes) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(Hex(e.word.text, e.word.length), e.hex);
        EXPECT_EQ(e.word.text[e.word.length], '\0');
    }
}

TEST(GreekWords, MinusWordIsLatinAndErrorTextIsGreek) {
    EXPECT_EQ(Hex(verbasum::g_strMinus.text, verbasum::g_strMinus.length), "4d45494f4e20");
    EXPECT_EQ(Hex(verbasum::g_msgBadNumber.bytes, verbasum::g_msgBadNumber.length), "ccc720c1d0cfc4c5cad4cfd320c1d1c9c8cccfd3");  // "ΜΗ ΑΠΟΔΕΚΤΟΣ ΑΡΙΘΜΟΣ"
    EXPECT_EQ(verbasum::g_msgBadNumber.length, 20u);
}

TEST(GreekWords, TenJoinsTheUnitThatFollows) {
    const char* const kExpected[] = {"ΔΕΚΑΤΡΙΑ ", "ΔΕΚΑΤΕΣΣΕΡΑ ", "ΔΕΚΑΠΕΝΤΕ ", "ΔΕΚΑΕΞΙ ", "ΔΕΚΑΕΠΤΑ ", "ΔΕΚΑΟΚΤΩ ", "ΔΕΚΑΕΝΝΕΑ "};
    const char* const kExpectedHex[] = {"c4c5cac1d4d1c9c120", "c4c5cac1d4c5d3d3c5d1c120", "c4c5cac1d0c5cdd4c520", "c4c5cac1c5cec920", "c4c5cac1c5d0d4c120", "c4c5cac1cfcad4d920", "c4c5cac1c5cdcdc5c120"};
    for (int unit = 3; unit <= 9; ++unit) {
        SCOPED_TRACE(kExpected[unit - 3]);
        const std::string joined = std::string(verbasum::g_tens[1].text) + verbasum::g_units[unit].text;
        EXPECT_EQ(Hex(joined.data(), joined.size()), kExpectedHex[unit - 3]);
    }
}

}  // namespace

// A calendar date in Greek words, as contracts, deeds and certificates write
// it: "εικοστή πέμπτη Δεκεμβρίου του έτους δύο χιλιάδες είκοσι έξι, ημέρα
// Παρασκευή". Plain C++ with no PHP in it; verbasum.cpp is its PHP face, and
// the day's and the year's words are amount_words.h's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "amount_words.h"

namespace verbasum {

// How the day of the month is written: an ordinal ("εικοστή πέμπτη"), a
// cardinal ("είκοσι πέντε", but the first of the month the ordinal "πρώτη"),
// digits with the ordinal's ending ("25η"), or the number alone, as decrees
// and courts write it ("29 Αυγούστου 2002").
enum class DayForm { Ordinal, Cardinal, Digits, Number };

// How the year is written: "του έτους" and its words ("δύο χιλιάδες είκοσι
// έξι"), its digits alone ("2026"), or not at all.
enum class YearForm { Words, Digits, None };

struct DateForm {
    GrammaticalCase grammaticalCase = GrammaticalCase::Nominative;  // of the day, feminine as "ημέρα" is
    DayForm day = DayForm::Ordinal;
    YearForm year = YearForm::Words;
    bool figure = false;   // each part in words followed by its figure in brackets: "(25η)", "(25)", "(2026)"
    bool weekday = false;  // then ", ημέρα" and the day of the week
    bool ofTheMonth = false;  // "του μηνός" before the month, as deeds write it
    Letters letters = Letters::Lower;  // lower: the month and the weekday keep their capital
    Encoding encoding = Encoding::Utf8;
};

// Room that SpellDate() needs in its buffer.
inline constexpr std::size_t kDateBufferSize = 2 * kSpellBufferSize;

// Whether year, month and day make a date of the years 1 to 9999.
bool IsWrittenDate(int year, int month, int day) noexcept;

// The text of such a date in a form, into `buf` (kDateBufferSize bytes),
// NUL-terminated.
Spelled SpellDate(char* buf, int year, int month, int day, const DateForm& form) noexcept;

// A span as certificates and deadlines write it: "πέντε (5) έτη, τρεις (3)
// μήνες και δώδεκα (12) ημέρες", "εντός είκοσι τεσσάρων (24) ωρών". Each part
// that is not zero, a cardinal agreeing with its noun (έτος, λεπτό and
// δευτερόλεπτο neuter, μήνας masculine, εβδομάδα, ημέρα and ώρα feminine) in
// the case, its figure after it with `figure`, joined by ", " and a last
// " και "; all zero is "μηδέν ημέρες".
struct DurationForm {
    GrammaticalCase grammaticalCase = GrammaticalCase::Nominative;
    bool figure = true;
    Letters letters = Letters::Lower;
    Encoding encoding = Encoding::Utf8;
};

// The parts of a duration, in the order it is written (and kDurationNouns').
enum DurationPart { kYearPart, kMonthPart, kWeekPart, kDayPart, kHourPart, kMinutePart, kSecondPart };

// Room that SpellDuration() needs: seven numbers of any size, their figures
// and nouns.
inline constexpr std::size_t kDurationBufferSize = kDurationParts * (kSpellBufferSize + kFigureBufferSize) + 512;

// The duration of `parts` (by DurationPart, none negative), into `buf`
// (kDurationBufferSize bytes).
Spelled SpellDuration(char* buf, const std::int64_t parts[kDurationParts], const DurationForm& form) noexcept;

}  // namespace verbasum

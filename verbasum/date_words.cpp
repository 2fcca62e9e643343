/*
 * Spells calendar dates and time spans in Greek words into a buffer the caller provides. The
 * public functions turn the encoding chosen at run time into a template argument, then hand over
 * to a composer that picks its word table by letter form and appends the pieces in reading order.
 * Numbers are spelled into a scratch buffer first and copied from there, while fixed words come
 * from tables whose entries already carry their leading space. Dates are validated before
 * composing; the parts of a duration are taken as given.
 */
#include "date_words.h"

#include "civil_date.h"
#include "text_writer.h"

namespace verbasum {
namespace {

template <Encoding E>
Spelled PutDate(char* buf, int year, int month, int day, const DateForm& form) noexcept {
    // The day's words in the letters asked for (in sentence case its first
    // letter, the text's, a capital), the year's in the same but for that.
    const Letters dayLetters = form.letters;
    const Letters wordLetters = form.letters == Letters::Sentence ? Letters::Lower : form.letters;
    const DateWords<E>& words = g_dateWords<E>[FormOf(form.letters)];
    char part[kSpellBufferSize];
    TextWriter out(buf);
    // The day, feminine as "ημέρα" is; the first of the month an ordinal
    // even where the others are cardinals, as Greek writes it.
    const bool ordinal = form.day != DayForm::Cardinal || day == 1;
    if (form.day == DayForm::Number) {
        out.PutNumber(day);  // digits already: no figure after them
    } else if (form.day == DayForm::Digits) {
        out.Put(SpellOrdinalDigits(part, day, kFeminine, form.grammaticalCase, wordLetters, E));
    } else {
        // Day 1 in the Cardinal form comes here too, so its figure below also takes the ordinal's
        // ending: "(1η)", where day 25 gets "(25)".
        if (ordinal) {
            out.Put(SpellOrdinal(part, day, kFeminine, form.grammaticalCase, dayLetters, E));
        } else {
            ExactAmount number;
            ExactOfInteger(day, &number);
            out.Put(SpellNumber(part, number, kFeminine, form.grammaticalCase, dayLetters, E));
        }
        if (form.figure) {
            out.PutBytes(" (", 2);
            if (ordinal) {
                out.Put(SpellOrdinalDigits(part, day, kFeminine, form.grammaticalCase, wordLetters, E));
            } else {
                out.PutNumber(day);
            }
            out.PutBytes(")", 1);
        }
    }
    if (form.ofTheMonth) out.Put(words.ofTheMonth);
    // The table counts from 0, so December (12) is entry 11; SpellDate has already refused a month
    // outside 1 to 12.
    out.Put(words.months[month - 1]);
    if (form.year == YearForm::Words) {
        out.Put(words.ofTheYear);
        ExactAmount number;
        ExactOfInteger(year, &number);
        out.PutBytes(" ", 1);
        // The year stays neuter nominative whatever case the form asks for: that case declines the
        // day only.
        out.Put(SpellNumber(part, number, kNeuter, GrammaticalCase::Nominative, wordLetters, E));
        if (form.figure) {
            out.PutBytes(" (", 2);
            out.PutNumber(year);
            out.PutBytes(")", 1);
        }
    } else if (form.year == YearForm::Digits) {
        out.PutBytes(" ", 1);
        out.PutNumber(year);
    }
    if (form.weekday) {
        out.Put(words.day);
        // The table starts with Monday, so the weekday number must be 0 for Monday.
        out.Put(words.weekdays[civil::WeekdayOf(civil::DaysFromCivil(year, month, day))]);
    }
    return {buf, out.Finish()};
}

// The digits of a part of a duration, a dot between thousands: "(1.000)".
void PutFigure(TextWriter& out, std::int64_t value) noexcept {
    ExactAmount number;
    ExactOfInteger(value, &number);
    char figure[kFigureBufferSize];
    out.PutBytes(" ", 1);
    out.PutBytes(figure, NumberFigure(figure, number));
}

template <Encoding E>
Spelled PutDuration(char* buf, const std::int64_t parts[kDurationParts], const DurationForm& form) noexcept {
    const DurationWords<E>& words = g_durationWords<E>[FormOf(form.letters)];
    const int grammaticalCase = static_cast<int>(form.grammaticalCase);
    int shown[kDurationParts];
    int count = 0;
    // The parts to write are collected first because the joiner depends on which is last: {5, 3,
    // 0, 12, 0, 0, 0} gives indexes 0, 1, 3, so ", " precedes the months and " και " the days.
    for (int p = 0; p < kDurationParts; ++p) {
        if (parts[p] != 0) shown[count++] = p;
    }
    if (count == 0) shown[count++] = kDayPart;  // none at all: "μηδέν ημέρες"
    char part[kSpellBufferSize];
    TextWriter out(buf);
    for (int i = 0; i < count; ++i) {
        const int p = shown[i];
        if (i > 0) {
            if (i + 1 == count) {
                out.Put(words.conjunction);
            } else {
                out.PutBytes(", ", 2);
            }
        }
        ExactAmount number;
        ExactOfInteger(parts[p], &number);
        // Each number is a text of its own, so sentence case here would capitalize every part's
        // first word; the one capital is set at the end.
        const Letters letters = form.letters == Letters::Sentence ? Letters::Lower : form.letters;
        out.Put(SpellNumber(part, number, kDurationGenders[p], form.grammaticalCase, letters, E));
        if (form.figure) PutFigure(out, parts[p]);
        // Only exactly 1 takes the singular; zero takes the plural.
        out.Put(words.nouns[p][parts[p] == 1 ? 0 : 1][grammaticalCase]);
    }
    const Spelled text{buf, out.Finish()};
    ApplyLetters(buf, text.length, form.letters, E);  // sentence case: its first letter a capital
    return text;
}

}  // namespace

bool IsWrittenDate(int year, int month, int day) noexcept {
    // The month is tested before DaysInMonth is asked about it, so that call gets only 1 to 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= civil::DaysInMonth(year, month);
}

Spelled SpellDuration(char* buf, const std::int64_t parts[kDurationParts], const DurationForm& form) noexcept {
    return InEncoding(form.encoding, [&](auto e) { return PutDuration<decltype(e)::value>(buf, parts, form); });
}

Spelled SpellDate(char* buf, int year, int month, int day, const DateForm& form) noexcept {
    // An impossible date, such as 31 April, yields the empty text with length 0.
    if (!IsWrittenDate(year, month, day)) {
        buf[0] = '\0';
        return {buf, 0};
    }
    return InEncoding(form.encoding, [&](auto e) { return PutDate<decltype(e)::value>(buf, year, month, day, form); });
}

}  // namespace verbasum

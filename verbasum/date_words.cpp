#include "date_words.h"

#include <charconv>
#include <cstring>

#include "civil_date.h"

namespace verbasum {
namespace {

// Appends the parts of a date to a buffer of kDateBufferSize bytes, which holds
// the longest date with room to spare.
class DateText {
public:
    explicit DateText(char* buf) noexcept : buf_(buf), end_(buf) {}
    void Put(const char* text, std::size_t length) noexcept {
        std::memcpy(end_, text, length);
        end_ += length;
    }
    void Put(const Spelled& words) noexcept { Put(words.text, words.length); }
    template <Encoding E>
    void Put(const Word<E>& word) noexcept {
        Put(word.text, word.length);
    }
    void PutNumber(int value) noexcept { end_ = std::to_chars(end_, end_ + 8, value).ptr; }
    Spelled Finish() noexcept {
        *end_ = '\0';
        return {buf_, static_cast<std::size_t>(end_ - buf_)};
    }

private:
    char* buf_;
    char* end_;
};

template <Encoding E>
Spelled PutDate(char* buf, int year, int month, int day, const DateForm& form) noexcept {
    // The words of the day and the year are spelled in lower or upper case; in
    // sentence case the day's first letter, the text's, is a capital.
    // The day's words in the letters asked for (in sentence case its first
    // letter, the text's, a capital), the year's in the same but for that.
    const Letters dayLetters = form.letters;
    const Letters wordLetters = form.letters == Letters::Sentence ? Letters::Lower : form.letters;
    const DateWords<E>& words = g_dateWords<E>[FormOf(form.letters)];
    char part[kSpellBufferSize];
    DateText out(buf);
    // The day, feminine as "ημέρα" is; the first of the month an ordinal
    // even where the others are cardinals, as Greek writes it.
    const bool ordinal = form.day != DayForm::Cardinal || day == 1;
    if (form.day == DayForm::Digits) {
        out.Put(SpellOrdinalDigits(part, day, kFeminine, form.grammaticalCase, wordLetters, E));
    } else {
        if (ordinal) {
            out.Put(SpellOrdinal(part, day, kFeminine, form.grammaticalCase, dayLetters, E));
        } else {
            ExactAmount number;
            ExactOfInteger(day, &number);
            out.Put(SpellNumber(part, number, kFeminine, form.grammaticalCase, dayLetters, E));
        }
        if (form.figures) {
            out.Put(" (", 2);
            if (ordinal) {
                out.Put(SpellOrdinalDigits(part, day, kFeminine, form.grammaticalCase, wordLetters, E));
            } else {
                out.PutNumber(day);
            }
            out.Put(")", 1);
        }
    }
    out.Put(words.months[month - 1]);
    if (form.year == YearForm::Words) {
        out.Put(words.ofTheYear);
        ExactAmount number;
        ExactOfInteger(year, &number);
        out.Put(" ", 1);
        out.Put(SpellNumber(part, number, kNeuter, GrammaticalCase::Nominative, wordLetters, E));
        if (form.figures) {
            out.Put(" (", 2);
            out.PutNumber(year);
            out.Put(")", 1);
        }
    } else if (form.year == YearForm::Digits) {
        out.Put(" ", 1);
        out.PutNumber(year);
    }
    if (form.weekday) {
        out.Put(words.day);
        out.Put(words.weekdays[civil::WeekdayOf(civil::DaysFromCivil(year, month, day))]);
    }
    return out.Finish();
}

// The digits of a part of a duration, a dot between thousands: "(1.000)".
void PutFigure(DateText& out, std::int64_t value) noexcept {
    ExactAmount number;
    ExactOfInteger(value, &number);
    char figure[kFigureBufferSize];
    out.Put(" ", 1);
    out.Put(figure, NumberFigure(figure, number));
}

template <Encoding E>
Spelled PutDuration(char* buf, const std::int64_t parts[3], const DurationForm& form) noexcept {
    const DurationWords<E>& words = g_durationWords<E>[FormOf(form.letters)];
    const int grammaticalCase = static_cast<int>(form.grammaticalCase);
    int shown[3];
    int count = 0;
    for (int p = 0; p < 3; ++p) {
        if (parts[p] != 0) shown[count++] = p;
    }
    if (count == 0) shown[count++] = 2;  // none at all: "μηδέν ημέρες"
    char part[kSpellBufferSize];
    DateText out(buf);
    for (int i = 0; i < count; ++i) {
        const int p = shown[i];
        if (i > 0) {
            if (i + 1 == count) {
                out.Put(words.conjunction);
            } else {
                out.Put(", ", 2);
            }
        }
        ExactAmount number;
        ExactOfInteger(parts[p], &number);
        const Letters letters = form.letters == Letters::Sentence ? Letters::Lower : form.letters;
        out.Put(SpellNumber(part, number, kDurationGenders[p], form.grammaticalCase, letters, E));
        if (form.figures) PutFigure(out, parts[p]);
        out.Put(words.nouns[p][parts[p] == 1 ? 0 : 1][grammaticalCase]);
    }
    const Spelled text = out.Finish();
    ApplyLetters(buf, text.length, form.letters, E);  // sentence case: its first letter a capital
    return text;
}

}  // namespace

bool IsWrittenDate(int year, int month, int day) noexcept {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= civil::DaysInMonth(year, month);
}

Spelled SpellDuration(char* buf, const std::int64_t parts[3], const DurationForm& form) noexcept {
    return form.encoding == Encoding::Utf8 ? PutDuration<Encoding::Utf8>(buf, parts, form)
                                           : PutDuration<Encoding::Cp1253>(buf, parts, form);
}

Spelled SpellDate(char* buf, int year, int month, int day, const DateForm& form) noexcept {
    if (!IsWrittenDate(year, month, day)) {
        buf[0] = '\0';
        return {buf, 0};
    }
    return form.encoding == Encoding::Utf8 ? PutDate<Encoding::Utf8>(buf, year, month, day, form)
                                           : PutDate<Encoding::Cp1253>(buf, year, month, day, form);
}

}  // namespace verbasum

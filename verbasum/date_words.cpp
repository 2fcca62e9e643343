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
    const Letters wordLetters = form.letters == Letters::Upper ? Letters::Upper : Letters::Lower;
    const DateWords<E>& words = g_dateWords<E>[form.letters == Letters::Upper ? 0 : 1];
    char part[kSpellBufferSize];
    DateText out(buf);
    // The day, feminine as "ημέρα" is; the first of the month an ordinal
    // even where the others are cardinals, as Greek writes it.
    const bool ordinal = form.day != DayForm::Cardinal || day == 1;
    if (form.day == DayForm::Digits) {
        out.Put(SpellOrdinalDigits(part, day, kFeminine, form.grammaticalCase, wordLetters, E));
    } else {
        if (ordinal) {
            out.Put(SpellOrdinal(part, day, kFeminine, form.grammaticalCase, form.letters, E));
        } else {
            ExactAmount number;
            ExactOfInteger(day, &number);
            out.Put(SpellNumber(part, number, kFeminine, form.grammaticalCase, form.letters, E));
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

}  // namespace

bool IsWrittenDate(int year, int month, int day) noexcept {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= civil::DaysInMonth(year, month);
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

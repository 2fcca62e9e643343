// The PHP face of verbaSum: module descriptor, function table, phpinfo section,
// verbaSum() with its forms and exact amounts, the two legacy functions that
// return an amount in words from a float, verbaNumber() and verbaOrdinal()
// for whole numbers, and verbaDecimal() and verbaPercent() for numbers with
// their digits after the point. The words themselves come from
// amount_words.cpp, which knows nothing of PHP.
#ifdef HAVE_CONFIG_H
#include "config.h"  // phpize's configure results
#endif

extern "C" {
#include "php.h"
#include "ext/date/php_date.h"
#include "ext/standard/info.h"
#include "zend_exceptions.h"
#include "zend_system_id.h"
}

#include "php_verbasum.h"
#include "verbasum_arginfo.h"

#include "amount_words.h"
#include "civil_date.h"
#include "date_words.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

using verbasum::Encoding;

// The text of an amount as a PHP string of exactly its length.
zend_string* NewLegacyWords(double amount, bool showZero, bool showCurrency, Encoding encoding) {
    char text[verbasum::kSpellBufferSize];
    return zend_string_init(text, verbasum::AmountToWords(text, amount, showZero, showCurrency, encoding), 0);
}

void ReturnLegacyWords(Encoding encoding, INTERNAL_FUNCTION_PARAMETERS) {
    double amount = 0;
    bool showZero = true;
    bool showCurrency = true;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_DOUBLE(amount)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(showZero)
        Z_PARAM_BOOL(showCurrency)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_NEW_STR(NewLegacyWords(amount, showZero, showCurrency, encoding));
}

// What PHP 8.3 and later name a value in a TypeError ("true given"); 8.2 names
// its type.
const char* ValueName(zval* value) {
#if PHP_VERSION_ID >= 80300
    return zend_zval_value_name(value);
#else
    return zend_zval_type_name(value);
#endif
}

// The string of an object with __toString(), as PHP's coercion makes it (it also
// takes the argument's place, which owns it); null for any other object. PHP 8.6
// returns it where earlier versions fill it in.
zend_string* StringOfObject(zval* arg, uint32_t argNum) {
#if PHP_VERSION_ID >= 80600
    return zend_parse_arg_str_weak(arg, argNum);
#else
    zend_string* text = nullptr;
    return zend_parse_arg_str_weak(arg, &text, argNum) ? text : nullptr;
#endif
}

// verbaSum()'s amount (and verbaDecimal()'s and verbaPercent()'s number, `name`
// the parameter's), int|float|string, taken as PHP takes such a parameter of
// an internal function: in coercive mode null is 0 with a deprecation, a bool is
// an int and an object with __toString() its string; anything else, and under
// strict_types (the calling code's, looked up only for another type) anything
// but the three, is a TypeError. `frameless`: called from a frameless form,
// whose caller's frame is the current one.
bool TakeAmount(zval* arg, uint32_t argNum, zval* amount, bool frameless, const char* name = "amount") {
    switch (Z_TYPE_P(arg)) {
        case IS_LONG:
        case IS_DOUBLE:
        case IS_STRING:
            ZVAL_COPY_VALUE(amount, arg);
            return true;
        default:
            break;
    }
#if PHP_VERSION_ID >= 80400
    const bool strict = frameless ? ZEND_FLF_ARG_USES_STRICT_TYPES() : ZEND_ARG_USES_STRICT_TYPES();
#else
    const bool strict = ZEND_ARG_USES_STRICT_TYPES();
    (void)frameless;
#endif
    if (!strict) {
        if (Z_TYPE_P(arg) == IS_NULL) {
            zend_error(E_DEPRECATED, "%s(): Passing null to parameter #%u ($%s) of type string|int|float is deprecated",
                       ZSTR_VAL(get_active_function_or_method_name()), argNum, name);
            ZVAL_LONG(amount, 0);
            return !EG(exception);
        }
        if (Z_TYPE_P(arg) == IS_TRUE || Z_TYPE_P(arg) == IS_FALSE) {
            ZVAL_LONG(amount, Z_TYPE_P(arg) == IS_TRUE);
            return true;
        }
        if (Z_TYPE_P(arg) == IS_OBJECT) {
            if (zend_string* text = StringOfObject(arg, argNum)) {
                ZVAL_STR(amount, text);
                return true;
            }
        }
        if (EG(exception)) return false;
    }
    zend_argument_type_error(argNum, "must be of type string|int|float, %s given", ValueName(arg));
    return false;
}

// Where verbaSum() puts the figure; Invalid a string that is none of the
// names, its ValueError thrown when the options before it are checked.
enum class FigurePlace { None, After, Before, Invalid };

// verbaSum()'s $figure as its parameter bool|string takes it: a bool, a string
// ("after", "before"), and in coercive mode an int, a float or an object with
// __toString() as its string, a null false with PHP's deprecation; anything
// else, and under strict_types anything but the two, a TypeError (false).
bool TakeFigurePlace(zval* arg, uint32_t argNum, FigurePlace* place) {
    const auto named = [](const zend_string* name) {
        return zend_string_equals_literal(name, "after")    ? FigurePlace::After
               : zend_string_equals_literal(name, "before") ? FigurePlace::Before
                                                            : FigurePlace::Invalid;
    };
    switch (Z_TYPE_P(arg)) {
        case IS_TRUE:
            *place = FigurePlace::After;
            return true;
        case IS_FALSE:
            *place = FigurePlace::None;
            return true;
        case IS_STRING:
            *place = named(Z_STR_P(arg));
            return true;
        default:
            break;
    }
    if (!ZEND_ARG_USES_STRICT_TYPES()) {
        if (Z_TYPE_P(arg) == IS_NULL) {
            zend_error(E_DEPRECATED, "%s(): Passing null to parameter #%u ($figure) of type string|bool is deprecated",
                       ZSTR_VAL(get_active_function_or_method_name()), argNum);
            *place = FigurePlace::None;
            return !EG(exception);
        }
        if (Z_TYPE_P(arg) == IS_LONG || Z_TYPE_P(arg) == IS_DOUBLE || Z_TYPE_P(arg) == IS_OBJECT) {
            if (zend_string* text = StringOfObject(arg, argNum)) {
                *place = named(text);
                return true;
            }
        }
        if (EG(exception)) return false;
    }
    zend_argument_type_error(argNum, "must be of type string|bool, %s given", ValueName(arg));
    return false;
}

// The string options of every function: each value's name as the
// documentation spells it, the default first, and whether it is also taken in
// other letter case (the encodings' names are).
template <typename T>
struct OptionValue {
    std::string_view name;
    T value;
    bool anyCase;
};

template <typename T, std::size_t N>
struct Option {
    OptionValue<T> values[N];
    const char* mustBe;  // the ValueError's words
};

using verbasum::GrammaticalCase;
using verbasum::Letters;

constexpr Option<GrammaticalCase, 3> kCaseOptions{{{"nominative", GrammaticalCase::Nominative, false},
                                             {"genitive", GrammaticalCase::Genitive, false},
                                             {"accusative", GrammaticalCase::Accusative, false}},
                                            "must be \"nominative\", \"genitive\" or \"accusative\""};
// verbaSum()'s amounts have no accusative of their own.
// An amount's accusative is its nominative: its numbers are neuter, its
// thousands feminine, and both decline alike in the two ("πλήρωσε χίλια ευρώ").
constexpr Option<GrammaticalCase, 3> kAmountCases{{{"nominative", GrammaticalCase::Nominative, false},
                                                   {"genitive", GrammaticalCase::Genitive, false},
                                                   {"accusative", GrammaticalCase::Nominative, false}},
                                                  "must be \"nominative\", \"genitive\" or \"accusative\""};
constexpr Option<Letters, 4> kLetters{{{"upper", Letters::Upper, false},
                                        {"lower", Letters::Lower, false},
                                        {"sentence", Letters::Sentence, false},
                                        {"title", Letters::Title, false}},
                                       "must be \"upper\", \"lower\", \"sentence\" or \"title\""};
constexpr Option<verbasum::CentsForm, 3> kCentsForms{{{"words", verbasum::CentsForm::Words, false},
                                                      {"figure", verbasum::CentsForm::Figure, false},
                                                      {"fraction", verbasum::CentsForm::Fraction, false}},
                                                     "must be \"words\", \"figure\" or \"fraction\""};

// The words, then, with a figure, a space and the figure in brackets; placed
// `at` a byte of the words (before the space of a word after it), else after
// them all.
void ReturnWords(zval* return_value, const verbasum::Spelled& words, const char* figure = nullptr, std::size_t figureLength = 0,
                 std::size_t at = SIZE_MAX) {
    if (figure == nullptr) {
        RETURN_STRINGL(words.text, words.length);
    }
    if (at > words.length) at = words.length;
    // No words before it (a zero amount without its zero): no space before the figure.
    const std::size_t space = at > 0 ? 1 : 0;
    zend_string* text = zend_string_alloc(words.length + space + figureLength, 0);
    char* out = ZSTR_VAL(text);
    std::memcpy(out, words.text, at);
    out += at;
    if (space != 0) *out++ = ' ';
    std::memcpy(out, figure, figureLength);
    out += figureLength;
    std::memcpy(out, words.text + at, words.length - at);
    ZSTR_VAL(text)[ZSTR_LEN(text)] = '\0';
    RETURN_NEW_STR(text);
}
constexpr Option<Encoding, 3> kEncodings{
    {{"UTF-8", Encoding::Utf8, true}, {"Windows-1253", Encoding::Cp1253, true}, {"CP1253", Encoding::Cp1253, true}},
    "must be \"UTF-8\" or \"Windows-1253\""};
constexpr Option<verbasum::Gender, 3> kGenders{
    {{"masculine", verbasum::kMasculine, false}, {"feminine", verbasum::kFeminine, false}, {"neuter", verbasum::kNeuter, false}},
    "must be \"masculine\", \"feminine\" or \"neuter\""};

// One option (argument argNum): a null keeps the default the caller set; a name
// as spelled is compared byte for byte, then, where its value allows, in any
// letter case; anything else is a ValueError naming the parameter (false).
template <typename T, std::size_t N>
VERBASUM_INLINE bool TakeOption(zend_string* name, uint32_t argNum, const Option<T, N>& option, T* out) {
    if (name == nullptr) return true;
    for (const OptionValue<T>& v : option.values) {
        if (ZSTR_LEN(name) == v.name.size() && std::memcmp(ZSTR_VAL(name), v.name.data(), v.name.size()) == 0) {
            *out = v.value;
            return true;
        }
    }
    for (const OptionValue<T>& v : option.values) {
        if (v.anyCase && zend_binary_strcasecmp(ZSTR_VAL(name), ZSTR_LEN(name), v.name.data(), v.name.size()) == 0) {
            *out = v.value;
            return true;
        }
    }
    zend_argument_value_error(argNum, "%s", option.mustBe);
    return false;
}

// Whether the number (argument 1) was read; else the ValueError that names it,
// in the words of the function's own limits.
VERBASUM_INLINE bool NumberTaken(verbasum::AmountError error, const char* notADecimal, const char* outOfRange) {
    switch (error) {
        case verbasum::AmountError::None:
            return true;
        case verbasum::AmountError::NotADecimal:
            zend_argument_value_error(1, "%s", notADecimal);
            return false;
        case verbasum::AmountError::NotFinite:
            zend_argument_value_error(1, "must be a finite number");
            return false;
        case verbasum::AmountError::OutOfRange:
            zend_argument_value_error(1, "%s", outOfRange);
            return false;
    }
    return false;
}

// verbaNumber()'s and verbaOrdinal()'s work once their arguments are taken:
// the number a string (numberText) or an int; a null option is its default;
// `digits`: verbaOrdinal()'s number in digits with its ending.
void ReturnNumberWords(zval* return_value, bool ordinal, zend_string* numberText, zend_long numberValue, zend_string* genderName,
                       zend_string* caseName, zend_string* lettersName, zend_string* encodingName, bool digits = false,
                       bool figure = false) {
    // PHP takes the number as an int|string parameter: a float with a fraction
    // is its int, with PHP's deprecation, as for any such parameter.
    verbasum::ExactAmount number;
    verbasum::AmountError error = verbasum::AmountError::None;
    if (numberText != nullptr) {
        error = verbasum::ParseWholeNumber(ZSTR_VAL(numberText), ZSTR_LEN(numberText), &number);
    } else {
        verbasum::ExactOfInteger(numberValue, &number);
    }
    if (error == verbasum::AmountError::NotADecimal) {
        zend_argument_value_error(1, "must be a whole number");
        RETURN_THROWS();
    }
    int ordinalValue = 0;
    if (ordinal) {
        if (error == verbasum::AmountError::None && !number.negative && number.groupCount <= 2) {
            ordinalValue = (number.groupCount == 2 ? number.groups[1] * 1000 : 0) + (number.groupCount > 0 ? number.groups[0] : 0);
        }
        if (ordinalValue < verbasum::kMinOrdinal || ordinalValue > verbasum::kMaxOrdinal) {
            zend_argument_value_error(1, "must be between 1 and 9999");
            RETURN_THROWS();
        }
    } else if (error == verbasum::AmountError::OutOfRange) {
        zend_argument_value_error(1, "must be less than 10^42 in magnitude");
        RETURN_THROWS();
    }

    verbasum::Gender gender = ordinal ? verbasum::kMasculine : verbasum::kNeuter;
    auto grammaticalCase = verbasum::GrammaticalCase::Nominative;
    auto letters = verbasum::Letters::Lower;
    auto encoding = Encoding::Utf8;
    if (!TakeOption(genderName, 2, kGenders, &gender) || !TakeOption(caseName, 3, kCaseOptions, &grammaticalCase) ||
        !TakeOption(lettersName, 4, kLetters, &letters) || !TakeOption(encodingName, 5, kEncodings, &encoding)) {
        RETURN_THROWS();
    }
    char text[verbasum::kSpellBufferSize];
    const verbasum::Spelled words =
        !ordinal ? verbasum::SpellNumber(text, number, gender, grammaticalCase, letters, encoding)
        : digits ? verbasum::SpellOrdinalDigits(text, ordinalValue, gender, grammaticalCase, letters, encoding)
                 : verbasum::SpellOrdinal(text, ordinalValue, gender, grammaticalCase, letters, encoding);
    if (!figure || digits) {  // a number already in digits gets no figure
        RETURN_STRINGL(words.text, words.length);
    }
    // The figure: an ordinal's digits with its ending ("(25η)"), a cardinal's
    // with a dot between thousands ("(1.234)").
    char figureText[verbasum::kFigureBufferSize];
    std::size_t figureLength = 0;
    if (ordinal) {
        char ending[verbasum::kSpellBufferSize];
        const verbasum::Spelled digitsText =
            verbasum::SpellOrdinalDigits(ending, ordinalValue, gender, grammaticalCase, letters, encoding);
        figureText[0] = '(';
        std::memcpy(figureText + 1, digitsText.text, digitsText.length);
        figureText[digitsText.length + 1] = ')';
        figureLength = digitsText.length + 2;
    } else {
        figureLength = verbasum::NumberFigure(figureText, number);
    }
    ReturnWords(return_value, words, figureText, figureLength);
}

// verbaNumber() and verbaOrdinal(): the number, then its options.
void ReturnNumber(bool ordinal, INTERNAL_FUNCTION_PARAMETERS) {
    zend_string* numberText = nullptr;
    zend_long numberValue = 0;
    zend_string* gender = nullptr;
    zend_string* grammaticalCase = nullptr;
    zend_string* letters = nullptr;
    zend_string* encoding = nullptr;
    bool digits = false;
    bool figure = false;
    ZEND_PARSE_PARAMETERS_START(1, ordinal ? 7 : 6)
        Z_PARAM_STR_OR_LONG(numberText, numberValue)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR(gender)
        Z_PARAM_STR(grammaticalCase)
        Z_PARAM_STR(letters)
        Z_PARAM_STR(encoding)
        if (ordinal) {
            Z_PARAM_BOOL(digits)
        }
        Z_PARAM_BOOL(figure)
    ZEND_PARSE_PARAMETERS_END();
    ReturnNumberWords(return_value, ordinal, numberText, numberValue, gender, grammaticalCase, letters, encoding, digits, figure);
}

// verbaDecimal()'s and verbaPercent()'s work once their arguments are taken
// (the number an int, a float or a string, as TakeAmount() leaves it); a null
// option is its default. verbaPercent() has no gender: its options come one
// place earlier.
// verbaDecimal()'s and verbaPercent()'s string options by meaning, from the
// function's string arguments in their order (null: not given). A percentage
// has no gender: verbaPercent()'s options come one place earlier, which only
// this knows.
struct DecimalOptions {
    zend_string* gender = nullptr;
    zend_string* grammaticalCase = nullptr;
    zend_string* letters = nullptr;
    zend_string* encoding = nullptr;
    uint32_t caseArgument = 3;  // the argument number of the case
};

DecimalOptions DecimalOptionsOf(bool percent, zend_string* const given[4]) {
    zend_string* named[4] = {nullptr, nullptr, nullptr, nullptr};
    const int shift = percent ? 1 : 0;
    for (int i = 0; i + shift < 4; ++i) named[i + shift] = given[i];
    return DecimalOptions{named[0], named[1], named[2], named[3], percent ? 2u : 3u};
}

void ReturnDecimalWords(zval* return_value, const zval* number, bool percent, const DecimalOptions& options, bool figure = false,
                        bool half = false, bool perMille = false) {
    verbasum::DecimalNumber decimal;
    verbasum::AmountError error = verbasum::AmountError::None;
    switch (Z_TYPE_P(number)) {
        case IS_LONG:
            verbasum::DecimalOfInteger(Z_LVAL_P(number), &decimal);
            break;
        case IS_DOUBLE:
            error = verbasum::DecimalOfDouble(Z_DVAL_P(number), &decimal);
            break;
        default:
            error = verbasum::ParseDecimalNumber(Z_STRVAL_P(number), Z_STRLEN_P(number), &decimal);
            break;
    }
    if (!NumberTaken(error, "must be a decimal number without exponent",
                     "must have at most 42 digits before the point and 42 after it")) {
        RETURN_THROWS();
    }
    const uint32_t first = options.caseArgument;
    verbasum::Gender gender = verbasum::kNeuter;  // of the whole part
    auto grammaticalCase = verbasum::GrammaticalCase::Nominative;
    auto letters = verbasum::Letters::Lower;
    auto encoding = Encoding::Utf8;
    if (!TakeOption(options.gender, 2, kGenders, &gender) || !TakeOption(options.grammaticalCase, first, kCaseOptions, &grammaticalCase) ||
        !TakeOption(options.letters, first + 1, kLetters, &letters) || !TakeOption(options.encoding, first + 2, kEncodings, &encoding)) {
        RETURN_THROWS();
    }
    char text[verbasum::kDecimalBufferSize];
    const auto unit = !percent ? verbasum::DecimalUnit::None : perMille ? verbasum::DecimalUnit::PerMille : verbasum::DecimalUnit::Percent;
    const verbasum::Spelled words = verbasum::SpellDecimal(text, decimal, gender, grammaticalCase, letters, encoding, unit, half);
    if (!figure) {
        RETURN_STRINGL(words.text, words.length);
    }
    char figureText[verbasum::kFigureBufferSize];
    ReturnWords(return_value, words, figureText, verbasum::DecimalFigure(figureText, decimal, unit, encoding));
}

// verbaDecimal() and verbaPercent(): the number, then their options.
void ReturnDecimal(bool percent, INTERNAL_FUNCTION_PARAMETERS) {
    zval number;
    zval* numberArg;
    zend_string* given[4] = {nullptr, nullptr, nullptr, nullptr};
    bool figure = false;
    bool half = false;
    bool perMille = false;
    ZEND_PARSE_PARAMETERS_START(1, 7)
        Z_PARAM_ZVAL(numberArg)
        if (UNEXPECTED(!TakeAmount(numberArg, 1, &number, false, "number"))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_OPTIONAL
        Z_PARAM_STR(given[0])
        Z_PARAM_STR(given[1])
        Z_PARAM_STR(given[2])
        if (!percent) {  // verbaPercent() has one string option fewer, and $perMille
            Z_PARAM_STR(given[3])
        }
        Z_PARAM_BOOL(figure)
        Z_PARAM_BOOL(half)
        if (percent) {
            Z_PARAM_BOOL(perMille)
        }
    ZEND_PARSE_PARAMETERS_END();
    ReturnDecimalWords(return_value, &number, percent, DecimalOptionsOf(percent, given), figure, half, perMille);
}

// verbaSum()'s work once its arguments are taken (the amount an int, a float
// or a string, as TakeAmount() leaves it); a null option is its default.
void ReturnSpelled(zval* return_value, zval* amount, zend_string* caseName, zend_string* lettersName, bool showZero,
                   bool showCurrency, zend_string* encodingName, FigurePlace figure = FigurePlace::None,
                   zend_string* centsName = nullptr) {
    verbasum::ExactAmount exact;
    verbasum::AmountError error = verbasum::AmountError::None;
    switch (Z_TYPE_P(amount)) {
        case IS_LONG:
            verbasum::ExactOfInteger(Z_LVAL_P(amount), &exact);
            break;
        case IS_DOUBLE:
            error = verbasum::ExactOfDouble(Z_DVAL_P(amount), &exact);
            break;
        default:
            error = verbasum::ParseDecimal(Z_STRVAL_P(amount), Z_STRLEN_P(amount), &exact);
            break;
    }
    if (!NumberTaken(error, "must be a decimal number", "must be less than 10^42 in magnitude")) RETURN_THROWS();

    auto grammaticalCase = verbasum::GrammaticalCase::Nominative;
    auto letters = verbasum::Letters::Upper;
    auto encoding = Encoding::Utf8;
    auto cents = verbasum::CentsForm::Words;
    if (!TakeOption(caseName, 2, kAmountCases, &grammaticalCase) || !TakeOption(lettersName, 3, kLetters, &letters) ||
        !TakeOption(encodingName, 6, kEncodings, &encoding) || !TakeOption(centsName, 8, kCentsForms, &cents)) {
        RETURN_THROWS();
    }
    if (figure == FigurePlace::Invalid) {
        zend_argument_value_error(7, "must be true, false, \"after\" or \"before\"");
        RETURN_THROWS();
    }

    char text[verbasum::kSpellBufferSize];
    const verbasum::Spelled words = verbasum::SpellAmount(text, exact, grammaticalCase, letters, showZero, showCurrency, encoding, cents);
    if (figure == FigurePlace::None) {
        RETURN_STRINGL(words.text, words.length);
    }
    char figureText[verbasum::kFigureBufferSize];
    if (figure == FigurePlace::Before) {
        // A whole amount's euros between its words and its currency, no cents, no sign.
        const std::size_t at = verbasum::CurrencyWordAt(words, exact, letters, encoding);
        if (at < words.length) {
            ReturnWords(return_value, words, figureText, verbasum::NumberFigure(figureText, exact), at);
            return;
        }
    }
    ReturnWords(return_value, words, figureText, verbasum::AmountFigure(figureText, exact, encoding));
}

using verbasum::DayForm;
using verbasum::YearForm;

constexpr Option<DayForm, 4> kDayForms{
    {{"ordinal", DayForm::Ordinal, false}, {"cardinal", DayForm::Cardinal, false}, {"digits", DayForm::Digits, false},
     {"number", DayForm::Number, false}},
    "must be \"ordinal\", \"cardinal\", \"digits\" or \"number\""};
constexpr Option<YearForm, 3> kYearForms{
    {{"words", YearForm::Words, false}, {"digits", YearForm::Digits, false}, {"none", YearForm::None, false}},
    "must be \"words\", \"digits\" or \"none\""};

// verbaDate()'s date argument as its parameter int|string|DateTimeInterface
// takes it: an object of DateTimeInterface, or a string or an int as PHP
// coerces any other value to one (else a TypeError).
struct DateArgument {
    const php_date_obj* object = nullptr;
    zend_string* text = nullptr;
    zend_long timestamp = 0;
};

// False with the TypeError thrown (or the exception a deprecation became).
bool TakeDateArgument(zval* arg, DateArgument* out) {
    if (Z_TYPE_P(arg) == IS_OBJECT && instanceof_function(Z_OBJCE_P(arg), php_date_get_interface_ce())) {
        out->object = php_date_obj_from_obj(Z_OBJ_P(arg));
        return true;
    }
    bool isNull = false;
    if (!zend_parse_arg_str_or_long(arg, &out->text, &out->timestamp, &isNull, false, 1)) {
        if (!EG(exception)) zend_argument_type_error(1, "must be of type DateTimeInterface|string|int, %s given", ValueName(arg));
        return false;
    }
    return !EG(exception);
}

// The calendar date of verbaDate()'s argument: a DateTimeInterface's own date
// (the one it holds, whatever a subclass's format() says), an int's (a Unix
// timestamp) as date() gives it in PHP's default zone, a string's as YYYY-MM-DD
// exactly. False with the ValueError thrown.
bool DateOf(const DateArgument& arg, zend_long* year, int* month, int* day) {
    if (arg.object != nullptr) {
        if (arg.object->time == nullptr) {
            zend_argument_value_error(1, "must be an initialized DateTimeInterface");
            return false;
        }
        *year = static_cast<zend_long>(arg.object->time->y);
        *month = static_cast<int>(arg.object->time->m);
        *day = static_cast<int>(arg.object->time->d);
    } else if (arg.text != nullptr) {
        int y = 0;
        const civil::IsoDate read = civil::ReadIsoDate(ZSTR_VAL(arg.text), ZSTR_LEN(arg.text), &y, month, day);
        if (read != civil::IsoDate::Ok) {
            zend_argument_value_error(1, read == civil::IsoDate::NotIso ? "must be a date written YYYY-MM-DD" : "must be a real date");
            return false;
        }
        *year = y;
    } else {
        // A year of more than four digits, or before year 0, reads as none.
        zend_string* formatted = php_format_date("Y-m-d", 5, static_cast<time_t>(arg.timestamp), true);
        int y = 0;
        if (civil::ReadIsoDate(ZSTR_VAL(formatted), ZSTR_LEN(formatted), &y, month, day) != civil::IsoDate::Ok) y = 0;
        *year = y;
        zend_string_release(formatted);
    }
    if (*year < 1 || *year > 9999) {
        zend_argument_value_error(1, "must be a date of the years 1 to 9999");
        return false;
    }
    return true;
}

#if PHP_VERSION_ID >= 80400
// PHP 8.4 and later call a function whose arguments are all given by position,
// at most three, through its frameless form where it has one: the same work
// with no call frame. The arguments are the caller's own values, so one that
// coercion would change is copied first (php-src's Z_FLF_PARAM_* macros do so,
// and jump to flf_clean on an error), and the calling code's strictness is its
// own frame's. php-src has no such macro for a float.

bool FramelessDouble(zval* arg, uint32_t argNum, double* dest) {
    if (EXPECTED(Z_TYPE_P(arg) == IS_DOUBLE)) {
        *dest = Z_DVAL_P(arg);
        return true;
    }
    if (Z_TYPE_P(arg) == IS_LONG) {  // an int is a float under strict_types too
        *dest = static_cast<double>(Z_LVAL_P(arg));
        return true;
    }
    if (!ZEND_FLF_ARG_USES_STRICT_TYPES()) {
#if PHP_VERSION_ID >= 80600
        *dest = zend_parse_arg_double_weak(arg, argNum);
        if (!zend_isnan(*dest)) return true;
#else
        if (zend_parse_arg_double_weak(arg, dest, argNum)) return true;
#endif
    }
    if (!EG(exception)) zend_wrong_parameter_type_error(argNum, Z_EXPECTED_DOUBLE, arg);
    return false;
}

// The legacy functions' frameless forms; a missing argument (nullptr) is its default.
void FramelessLegacyWords(zval* return_value, Encoding encoding, zval* arg1, zval* arg2, zval* arg3) {
    double amount;
    bool showZero = true;
    bool showCurrency = true;
    if (!FramelessDouble(arg1, 1, &amount)) return;
    if (arg2 != nullptr) {
        Z_FLF_PARAM_BOOL(2, showZero);
    }
    if (arg3 != nullptr) {
        Z_FLF_PARAM_BOOL(3, showCurrency);
    }
    RETURN_NEW_STR(NewLegacyWords(amount, showZero, showCurrency, encoding));
flf_clean:;
}

// verbaSum()'s frameless forms, of one to three arguments.
void FramelessSpelled(zval* return_value, zval* arg1, zval* arg2, zval* arg3) {
    zval amount;
    zval amountTmp, caseTmp, lettersTmp;
    zend_string* grammaticalCase = nullptr;
    zend_string* letters = nullptr;
    if (UNEXPECTED(Z_TYPE_P(arg1) == IS_OBJECT)) {  // becomes its string
        ZVAL_COPY(&amountTmp, arg1);
        arg1 = &amountTmp;
    }
    if (!TakeAmount(arg1, 1, &amount, true)) goto flf_clean;
    if (arg2 != nullptr) {
        Z_FLF_PARAM_STR(2, grammaticalCase, caseTmp);
    }
    if (arg3 != nullptr) {
        Z_FLF_PARAM_STR(3, letters, lettersTmp);
    }
    ReturnSpelled(return_value, &amount, grammaticalCase, letters, true, true, nullptr);
flf_clean:
    if (arg1 == &amountTmp) zval_ptr_dtor(&amountTmp);
    Z_FLF_PARAM_FREE_STR(2, caseTmp);
    Z_FLF_PARAM_FREE_STR(3, lettersTmp);
}

// verbaNumber()'s and verbaOrdinal()'s frameless forms: the common call, a
// number of its own types and options that are strings, straight to the work;
// any other argument through the function itself, which takes it (or refuses
// it) as its framed call does, with the calling code's strictness.
zend_function* g_numberFunctions[2];  // verbaNumber(), verbaOrdinal(): found at start-up

// A frameless form's uncommon call: the function itself, with the arguments
// given (nullptr: not given).
void CallFramed(zend_function* function, zval* return_value, zval* arg1, zval* arg2, zval* arg3) {
    zval args[3];
    uint32_t count = 0;
    zval* const given[] = {arg1, arg2, arg3};
    for (zval* arg : given) {
        if (arg != nullptr) ZVAL_COPY_VALUE(&args[count++], arg);
    }
    zend_call_known_function(function, nullptr, nullptr, return_value, count, args, nullptr);
}

void FramelessNumber(zval* return_value, bool ordinal, zval* arg1, zval* arg2, zval* arg3) {
    if (EXPECTED(Z_TYPE_P(arg1) == IS_LONG || Z_TYPE_P(arg1) == IS_STRING) && (arg2 == nullptr || Z_TYPE_P(arg2) == IS_STRING) &&
        (arg3 == nullptr || Z_TYPE_P(arg3) == IS_STRING)) {
        ReturnNumberWords(return_value, ordinal, Z_TYPE_P(arg1) == IS_STRING ? Z_STR_P(arg1) : nullptr,
                          Z_TYPE_P(arg1) == IS_LONG ? Z_LVAL_P(arg1) : 0, arg2 != nullptr ? Z_STR_P(arg2) : nullptr,
                          arg3 != nullptr ? Z_STR_P(arg3) : nullptr, nullptr, nullptr);
        return;
    }
    CallFramed(g_numberFunctions[ordinal ? 1 : 0], return_value, arg1, arg2, arg3);
}

// verbaDecimal()'s and verbaPercent()'s frameless forms, the same way: the
// common call straight to the work, any other through the function itself.
zend_function* g_decimalFunctions[2];  // verbaDecimal(), verbaPercent(): found at start-up

void FramelessDecimal(zval* return_value, bool percent, zval* arg1, zval* arg2, zval* arg3) {
    if (EXPECTED(Z_TYPE_P(arg1) == IS_LONG || Z_TYPE_P(arg1) == IS_DOUBLE || Z_TYPE_P(arg1) == IS_STRING) &&
        (arg2 == nullptr || Z_TYPE_P(arg2) == IS_STRING) && (arg3 == nullptr || Z_TYPE_P(arg3) == IS_STRING)) {
        zend_string* const given[4] = {arg2 != nullptr ? Z_STR_P(arg2) : nullptr, arg3 != nullptr ? Z_STR_P(arg3) : nullptr, nullptr,
                                       nullptr};
        ReturnDecimalWords(return_value, arg1, percent, DecimalOptionsOf(percent, given));
        return;
    }
    CallFramed(g_decimalFunctions[percent ? 1 : 0], return_value, arg1, arg2, arg3);
}

ZEND_FRAMELESS_FUNCTION(verbaSum_UTF8_el, 1) { FramelessLegacyWords(return_value, Encoding::Utf8, arg1, nullptr, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaSum_UTF8_el, 2) { FramelessLegacyWords(return_value, Encoding::Utf8, arg1, arg2, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaSum_UTF8_el, 3) { FramelessLegacyWords(return_value, Encoding::Utf8, arg1, arg2, arg3); }
ZEND_FRAMELESS_FUNCTION(verbaSum_ANSI_el, 1) { FramelessLegacyWords(return_value, Encoding::Cp1253, arg1, nullptr, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaSum_ANSI_el, 2) { FramelessLegacyWords(return_value, Encoding::Cp1253, arg1, arg2, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaSum_ANSI_el, 3) { FramelessLegacyWords(return_value, Encoding::Cp1253, arg1, arg2, arg3); }
ZEND_FRAMELESS_FUNCTION(verbaSum, 1) { FramelessSpelled(return_value, arg1, nullptr, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaSum, 2) { FramelessSpelled(return_value, arg1, arg2, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaSum, 3) { FramelessSpelled(return_value, arg1, arg2, arg3); }
ZEND_FRAMELESS_FUNCTION(verbaNumber, 1) { FramelessNumber(return_value, false, arg1, nullptr, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaNumber, 2) { FramelessNumber(return_value, false, arg1, arg2, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaNumber, 3) { FramelessNumber(return_value, false, arg1, arg2, arg3); }
ZEND_FRAMELESS_FUNCTION(verbaOrdinal, 1) { FramelessNumber(return_value, true, arg1, nullptr, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaOrdinal, 2) { FramelessNumber(return_value, true, arg1, arg2, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaOrdinal, 3) { FramelessNumber(return_value, true, arg1, arg2, arg3); }
ZEND_FRAMELESS_FUNCTION(verbaDecimal, 1) { FramelessDecimal(return_value, false, arg1, nullptr, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaDecimal, 2) { FramelessDecimal(return_value, false, arg1, arg2, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaDecimal, 3) { FramelessDecimal(return_value, false, arg1, arg2, arg3); }
ZEND_FRAMELESS_FUNCTION(verbaPercent, 1) { FramelessDecimal(return_value, true, arg1, nullptr, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaPercent, 2) { FramelessDecimal(return_value, true, arg1, arg2, nullptr); }
ZEND_FRAMELESS_FUNCTION(verbaPercent, 3) { FramelessDecimal(return_value, true, arg1, arg2, arg3); }

// The frameless rows are written here, not by gen_stub.php: PHP 8.4's
// gen_stub.php writes them from @frameless-function tags, but as C, whose rows
// give each form's address as the void* of zend_frameless_function_info, which
// C++ does not convert implicitly (tried with 8.4's gen_stub.php and
// "@generate-legacy-arginfo 80200": one header for 8.2 on, that g++ rejects).
// The forms stay on their gain, small but measured (docs/benchmarks.md), more
// where no argument needs coercion.
#define VERBASUM_FRAMELESS(name)                                                       \
    const zend_frameless_function_info kFrameless_##name[] = {                        \
        {reinterpret_cast<void*>(ZEND_FRAMELESS_FUNCTION_NAME(name, 1)), 1},          \
        {reinterpret_cast<void*>(ZEND_FRAMELESS_FUNCTION_NAME(name, 2)), 2},          \
        {reinterpret_cast<void*>(ZEND_FRAMELESS_FUNCTION_NAME(name, 3)), 3},          \
        {nullptr, 0},                                                                 \
    };
VERBASUM_FRAMELESS(verbaSum_UTF8_el)
VERBASUM_FRAMELESS(verbaSum_ANSI_el)
VERBASUM_FRAMELESS(verbaSum)
VERBASUM_FRAMELESS(verbaNumber)
VERBASUM_FRAMELESS(verbaOrdinal)
VERBASUM_FRAMELESS(verbaDecimal)
VERBASUM_FRAMELESS(verbaPercent)
#undef VERBASUM_FRAMELESS
#endif

}  // namespace

// verbaSum(int|float|string $amount, string $case = 'nominative', string $letters = 'upper',
//          bool $showZero = true, bool $showCurrency = true, string $encoding = 'UTF-8'): string
PHP_FUNCTION(verbaSum) {
    zval amount;
    zend_string* grammaticalCase = nullptr;
    zend_string* letters = nullptr;
    zend_string* encoding = nullptr;
    bool showZero = true;
    bool showCurrency = true;
    auto figure = FigurePlace::None;
    zval* figureArg = nullptr;
    zend_string* cents = nullptr;
    zval* amountArg;
    ZEND_PARSE_PARAMETERS_START(1, 8)
        Z_PARAM_ZVAL(amountArg)
        // The amount's type is checked in its turn, before the parameters after it.
        if (UNEXPECTED(!TakeAmount(amountArg, 1, &amount, false))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_OPTIONAL
        Z_PARAM_STR(grammaticalCase)
        Z_PARAM_STR(letters)
        Z_PARAM_BOOL(showZero)
        Z_PARAM_BOOL(showCurrency)
        Z_PARAM_STR(encoding)
        Z_PARAM_ZVAL(figureArg)
        if (UNEXPECTED(!TakeFigurePlace(figureArg, 7, &figure))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_STR(cents)
    ZEND_PARSE_PARAMETERS_END();
    ReturnSpelled(return_value, &amount, grammaticalCase, letters, showZero, showCurrency, encoding, figure, cents);
}

// verbaNumber(int|string $number, string $gender = 'neuter', string $case = 'nominative',
//             string $letters = 'lower', string $encoding = 'UTF-8'): string
PHP_FUNCTION(verbaNumber) { ReturnNumber(false, INTERNAL_FUNCTION_PARAM_PASSTHRU); }

// verbaOrdinal(int|string $number, string $gender = 'masculine', string $case = 'nominative',
//              string $letters = 'lower', string $encoding = 'UTF-8'): string
PHP_FUNCTION(verbaOrdinal) { ReturnNumber(true, INTERNAL_FUNCTION_PARAM_PASSTHRU); }

// verbaDecimal(int|float|string $number, string $gender = 'neuter', string $case = 'nominative',
//              string $letters = 'lower', string $encoding = 'UTF-8'): string
PHP_FUNCTION(verbaDecimal) { ReturnDecimal(false, INTERNAL_FUNCTION_PARAM_PASSTHRU); }

// verbaPercent(int|float|string $number, string $case = 'nominative', string $letters = 'lower',
//              string $encoding = 'UTF-8'): string
PHP_FUNCTION(verbaPercent) { ReturnDecimal(true, INTERNAL_FUNCTION_PARAM_PASSTHRU); }

// verbaDate(int|string|DateTimeInterface $date, string $case = 'nominative', string $day = 'ordinal',
//           string $year = 'words', bool $figure = false, bool $weekday = false, string $letters = 'lower',
//           string $encoding = 'UTF-8', bool $ofTheMonth = false): string
PHP_FUNCTION(verbaDate) {
    zval* dateArg = nullptr;
    DateArgument date;
    zend_string* caseName = nullptr;
    zend_string* dayName = nullptr;
    zend_string* yearName = nullptr;
    zend_string* lettersName = nullptr;
    zend_string* encodingName = nullptr;
    verbasum::DateForm form;
    ZEND_PARSE_PARAMETERS_START(1, 9)
        Z_PARAM_ZVAL(dateArg)
        // The date's type is checked in its turn, before the parameters after it.
        if (UNEXPECTED(!TakeDateArgument(dateArg, &date))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_OPTIONAL
        Z_PARAM_STR(caseName)
        Z_PARAM_STR(dayName)
        Z_PARAM_STR(yearName)
        Z_PARAM_BOOL(form.figure)
        Z_PARAM_BOOL(form.weekday)
        Z_PARAM_STR(lettersName)
        Z_PARAM_STR(encodingName)
        Z_PARAM_BOOL(form.ofTheMonth)
    ZEND_PARSE_PARAMETERS_END();
    zend_long year = 0;
    int month = 0;
    int day = 0;
    if (!DateOf(date, &year, &month, &day) || !TakeOption(caseName, 2, kCaseOptions, &form.grammaticalCase) ||
        !TakeOption(dayName, 3, kDayForms, &form.day) || !TakeOption(yearName, 4, kYearForms, &form.year) ||
        !TakeOption(lettersName, 7, kLetters, &form.letters) || !TakeOption(encodingName, 8, kEncodings, &form.encoding)) {
        RETURN_THROWS();
    }
    char text[verbasum::kDateBufferSize];
    const verbasum::Spelled words = verbasum::SpellDate(text, static_cast<int>(year), month, day, form);
    RETURN_STRINGL(words.text, words.length);
}

// verbaDuration()'s parts under their keys, in the order it writes them
// (verbasum::DurationPart's).
constexpr std::string_view kDurationKeys[verbasum::kDurationParts] = {"y", "m", "w", "d", "h", "i", "s"};

// The parts of an array, each an int not below zero under one of the keys, a
// missing one 0; "days" (calService()'s total) is not looked at, any other key
// is a ValueError naming it. False with the error thrown.
bool TakeDurationArray(HashTable* span, std::int64_t parts[verbasum::kDurationParts]) {
    zend_ulong index = 0;
    zend_string* key = nullptr;
    zval* value = nullptr;
    ZEND_HASH_FOREACH_KEY_VAL(span, index, key, value) {
        int part = -1;
        if (key != nullptr) {
            if (zend_string_equals_literal(key, "days")) continue;
            for (int p = 0; p < verbasum::kDurationParts; ++p) {
                if (ZSTR_LEN(key) == kDurationKeys[p].size() && std::memcmp(ZSTR_VAL(key), kDurationKeys[p].data(), ZSTR_LEN(key)) == 0) {
                    part = p;
                }
            }
        }
        if (part < 0) {
            if (key != nullptr) {
                zend_argument_value_error(1, "key \"%s\" must be y, m, w, d, h, i or s", ZSTR_VAL(key));
            } else {
                zend_argument_value_error(1, "key " ZEND_LONG_FMT " must be y, m, w, d, h, i or s", static_cast<zend_long>(index));
            }
            return false;
        }
        ZVAL_DEREF(value);
        const char* name = kDurationKeys[part].data();
        if (Z_TYPE_P(value) != IS_LONG) {
            zend_argument_type_error(1, "key \"%s\" must be of type int, %s given", name, ValueName(value));
            return false;
        }
        if (Z_LVAL_P(value) < 0) {
            zend_argument_value_error(1, "key \"%s\" must not be negative", name);
            return false;
        }
        parts[part] = Z_LVAL_P(value);
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// The parts of a DateInterval: its y, m, d, h, i and s (not its days, the
// total a diff() gives). False with the ValueError thrown for one made from a
// date string, uninitialized, inverted (negative) or with a negative part.
bool TakeDurationInterval(zend_object* object, std::int64_t parts[verbasum::kDurationParts]) {
    const php_interval_obj* interval = php_interval_obj_from_obj(object);
    if (interval->from_string) {  // "next weekday": no parts of its own
        zend_argument_value_error(1, "must not be a DateInterval made from a date string");
        return false;
    }
    if (!interval->initialized || interval->diff == nullptr) {
        zend_argument_value_error(1, "must be an initialized DateInterval");
        return false;
    }
    const timelib_rel_time& diff = *interval->diff;
    if (diff.invert) {
        zend_argument_value_error(1, "must not be an inverted (negative) DateInterval");
        return false;
    }
    const struct {
        verbasum::DurationPart part;
        timelib_sll value;
    } kFields[] = {{verbasum::kYearPart, diff.y},  {verbasum::kMonthPart, diff.m},  {verbasum::kDayPart, diff.d},
                   {verbasum::kHourPart, diff.h},  {verbasum::kMinutePart, diff.i}, {verbasum::kSecondPart, diff.s}};
    for (const auto& field : kFields) {
        if (field.value < 0) {
            zend_argument_value_error(1, "must not have a negative %s", kDurationKeys[field.part].data());
            return false;
        }
        parts[field.part] = field.value;
    }
    return true;
}

// verbaDuration(array|DateInterval $span, string $case = 'nominative', bool $figure = true, string $letters = 'lower',
//               string $encoding = 'UTF-8'): string
PHP_FUNCTION(verbaDuration) {
    zval* span = nullptr;
    zend_string* caseName = nullptr;
    zend_string* lettersName = nullptr;
    zend_string* encodingName = nullptr;
    verbasum::DurationForm form;
    ZEND_PARSE_PARAMETERS_START(1, 5)
        Z_PARAM_ZVAL(span)
        // array|DateInterval, in either strict_types mode (neither is coerced to).
        if (UNEXPECTED(Z_TYPE_P(span) != IS_ARRAY &&
                       !(Z_TYPE_P(span) == IS_OBJECT && instanceof_function(Z_OBJCE_P(span), php_date_get_interval_ce())))) {
            zend_argument_type_error(1, "must be of type DateInterval|array, %s given", ValueName(span));
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_OPTIONAL
        Z_PARAM_STR(caseName)
        Z_PARAM_BOOL(form.figure)
        Z_PARAM_STR(lettersName)
        Z_PARAM_STR(encodingName)
    ZEND_PARSE_PARAMETERS_END();
    std::int64_t parts[verbasum::kDurationParts] = {};
    if (!(Z_TYPE_P(span) == IS_ARRAY ? TakeDurationArray(Z_ARRVAL_P(span), parts) : TakeDurationInterval(Z_OBJ_P(span), parts)) ||
        !TakeOption(caseName, 2, kCaseOptions, &form.grammaticalCase) || !TakeOption(lettersName, 4, kLetters, &form.letters) ||
        !TakeOption(encodingName, 5, kEncodings, &form.encoding)) {
        RETURN_THROWS();
    }
    char text[verbasum::kDurationBufferSize];
    ReturnWords(return_value, verbasum::SpellDuration(text, parts, form));
}

PHP_FUNCTION(verbaSum_version) {
    // Takes no arguments and, as it always has, ignores any it is given.
    RETURN_STRINGL(PHP_VERBASUM_VERSION, sizeof(PHP_VERBASUM_VERSION) - 1);
}

PHP_FUNCTION(verbaSum_UTF8_el) { ReturnLegacyWords(Encoding::Utf8, INTERNAL_FUNCTION_PARAM_PASSTHRU); }
PHP_FUNCTION(verbaSum_ANSI_el) { ReturnLegacyWords(Encoding::Cp1253, INTERNAL_FUNCTION_PARAM_PASSTHRU); }

PHP_MINFO_FUNCTION(verbaSum) {
    php_info_print_table_start();
    php_info_print_table_row(2, "verbaSum support", "enabled");
    php_info_print_table_row(2, "Version", PHP_VERBASUM_VERSION);
    php_info_print_table_row(2, "verbaSum Extension", "Show Currency values in Greek Verbal");
    php_info_print_table_row(2, "verbaSum_UTF8_el", "Show values in UTF8");
    php_info_print_table_row(2, "verbaSum_ANSI_el", "Show values in ANSI");
    php_info_print_table_row(2, "verbaDecimal", "Show decimal numbers in Greek words");
    php_info_print_table_row(2, "verbaPercent", "Show percentages in Greek words");
    php_info_print_table_row(2, "verbaDate", "Show dates in Greek words");
    php_info_print_table_row(2, "verbaDuration", "Show durations in Greek words");
    php_info_print_table_end();
}

// opcache keys its file cache by the system id alone: a script compiled while
// this module was loaded must not be read by a run without it, nor by one with
// another build of it. From PHP 8.4 on a compiled call of a frameless form holds
// that form's position in the engine's table of frameless handlers, which
// depends on the modules registered before this one: the positions are part of
// the id too, so a cached call never reaches another module's handler. A module
// loaded by dl() comes after the id is made and cannot take part.
static PHP_MINIT_FUNCTION(verbaSum) {
    static const char identity[] = "verbaSum " PHP_VERBASUM_VERSION " " ZEND_MODULE_BUILD_ID;
    zend_add_system_entropy("verbaSum", "identity", identity, sizeof identity - 1);
#if PHP_VERSION_ID >= 80400
    const zend_frameless_function_info* const forms[] = {kFrameless_verbaSum_UTF8_el, kFrameless_verbaSum_ANSI_el,
                                                         kFrameless_verbaSum, kFrameless_verbaNumber,
                                                         kFrameless_verbaOrdinal, kFrameless_verbaDecimal,
                                                         kFrameless_verbaPercent};
    std::uint32_t positions[7 * 3];  // seven functions, each of one to three arguments
    std::size_t count = 0;
    for (const zend_frameless_function_info* form : forms) {
        for (; form->handler != nullptr; ++form) {
            // Registered with the function, before this start-up: always found.
            std::uint32_t position = 0;
            while (zend_flf_handlers[position] != form->handler) ++position;
            positions[count++] = position;
        }
    }
    zend_add_system_entropy("verbaSum", "frameless", positions, count * sizeof positions[0]);
    g_numberFunctions[0] = static_cast<zend_function*>(zend_hash_str_find_ptr(CG(function_table), ZEND_STRL("verbanumber")));
    g_numberFunctions[1] = static_cast<zend_function*>(zend_hash_str_find_ptr(CG(function_table), ZEND_STRL("verbaordinal")));
    g_decimalFunctions[0] = static_cast<zend_function*>(zend_hash_str_find_ptr(CG(function_table), ZEND_STRL("verbadecimal")));
    g_decimalFunctions[1] = static_cast<zend_function*>(zend_hash_str_find_ptr(CG(function_table), ZEND_STRL("verbapercent")));
#endif
    return SUCCESS;
}

#if defined(ZTS) && defined(COMPILE_DL_VERBASUM)
ZEND_TSRMLS_CACHE_DEFINE()

// A thread-safe PHP gives each request thread its own globals; the module's
// cached pointer to them is refreshed on the thread that runs the request.
static PHP_RINIT_FUNCTION(verbaSum) {
    ZEND_TSRMLS_CACHE_UPDATE();
    return SUCCESS;
}
#define VERBASUM_RINIT PHP_RINIT(verbaSum)
#else
#define VERBASUM_RINIT nullptr
#endif

// The function rows, in the order the stub gives, come from verbasum_arginfo.h.
// From PHP 8.4 on the same rows also name the frameless forms: written here by
// hand, since the arginfo is generated by PHP 8.2's gen_stub.php (the oldest PHP
// supported, whose header serves every later one), which writes no frameless
// rows.
#if PHP_VERSION_ID >= 80400
static const zend_function_entry verbaSum_functions[] = {
    ZEND_FE(verbaSum_version, arginfo_verbaSum_version)
    ZEND_FRAMELESS_FE(verbaSum_UTF8_el, arginfo_verbaSum_UTF8_el, 0, kFrameless_verbaSum_UTF8_el, nullptr)
    ZEND_FRAMELESS_FE(verbaSum_ANSI_el, arginfo_verbaSum_ANSI_el, 0, kFrameless_verbaSum_ANSI_el, nullptr)
    ZEND_FRAMELESS_FE(verbaSum, arginfo_verbaSum, 0, kFrameless_verbaSum, nullptr)
    ZEND_FRAMELESS_FE(verbaNumber, arginfo_verbaNumber, 0, kFrameless_verbaNumber, nullptr)
    ZEND_FRAMELESS_FE(verbaOrdinal, arginfo_verbaOrdinal, 0, kFrameless_verbaOrdinal, nullptr)
    ZEND_FRAMELESS_FE(verbaDecimal, arginfo_verbaDecimal, 0, kFrameless_verbaDecimal, nullptr)
    ZEND_FRAMELESS_FE(verbaPercent, arginfo_verbaPercent, 0, kFrameless_verbaPercent, nullptr)
    ZEND_FE(verbaDate, arginfo_verbaDate)
    ZEND_FE(verbaDuration, arginfo_verbaDuration)
    ZEND_FE_END
};
static_assert(sizeof verbaSum_functions == sizeof ext_functions, "a row for each function of the stub");
#else
static const zend_function_entry* const verbaSum_functions = ext_functions;
#endif

zend_module_entry verbaSum_module_entry = {
    STANDARD_MODULE_HEADER,
    "verbaSum",
    verbaSum_functions,
    PHP_MINIT(verbaSum),
    nullptr,  // module shut-down
    VERBASUM_RINIT,
    nullptr,  // request shut-down
    PHP_MINFO(verbaSum),
    PHP_VERBASUM_VERSION,
    STANDARD_MODULE_PROPERTIES,
};

#ifdef COMPILE_DL_VERBASUM
ZEND_GET_MODULE(verbaSum)
#endif

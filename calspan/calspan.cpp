// The PHP face of calSpan: module descriptor, function table, phpinfo section,
// the frame shared by calGap_D, calGap_M and calGap_Y, calGap() and
// calService(). The calendar rules live in date_gap.cpp and the service count
// in service_time.cpp, which know nothing of PHP.
#ifdef HAVE_CONFIG_H
#include "config.h"  // phpize's configure results
#endif

extern "C" {
#include "php.h"
#include "php_ini.h"
#include "ext/standard/info.h"
#include "ext/date/php_date.h"
#include "zend_exceptions.h"
#include "zend_system_id.h"
#include "zend_smart_str.h"
}

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "php_calspan.h"
#include "calspan_arginfo.h"

#include "cp1253.h"
#include "date_gap.h"
#include "php_zone.h"
#include "process_zone.h"
#include "service_time.h"
#include "workdays.h"

ZEND_BEGIN_MODULE_GLOBALS(calspan)
    bool use_php_timezone;  // count in PHP's default zone instead of the process's
    bool utf8_warnings;     // warnings in UTF-8 instead of code page 1253
    HashTable* zones;       // this request's DateTimeZones made from names, by name
    HashTable* tables;      // this request's PHP zones as tables of offsets, by their data
ZEND_END_MODULE_GLOBALS(calspan)

ZEND_DECLARE_MODULE_GLOBALS(calspan)
#define CALSPAN_G(v) ZEND_MODULE_GLOBALS_ACCESSOR(calspan, v)

PHP_INI_BEGIN()
    STD_PHP_INI_BOOLEAN("calspan.use_php_timezone", "0", PHP_INI_ALL, OnUpdateBool, use_php_timezone,
                        zend_calspan_globals, calspan_globals)
    STD_PHP_INI_BOOLEAN("calspan.utf8_warnings", "0", PHP_INI_ALL, OnUpdateBool, utf8_warnings,
                        zend_calspan_globals, calspan_globals)
PHP_INI_END()

namespace {

// Warnings reach PHP as code page 1253 bytes on every platform, or as the same
// text in UTF-8 when calspan.utf8_warnings is on. Twin: the polyfill's
// CalSpan::NO_VALID_DATES and CANNOT_COMPUTE (its src/CalSpan.php).
#define CALSPAN_NO_VALID_DATES "ΔΕΝ ΕΧΟΥΝ ΔΩΘΕΙ ΕΓΚΥΡΕΣ ΗΜΕΡΟΜΗΝΙΕΣ"
#define CALSPAN_CANNOT_COMPUTE "ΔΕΝ ΜΠΟΡΕΙ ΝΑ ΥΠΟΛΟΓΙΣΤΕΙ Η ΔΙΑΦΟΡΑ"
constexpr auto g_msgNoValidDates = cp1253::FromUtf8(CALSPAN_NO_VALID_DATES);
constexpr auto g_msgCannotCompute = cp1253::FromUtf8(CALSPAN_CANNOT_COMPUTE);

// The warning of a failed computation, and false.
void ReturnFailure(calspan::GapStatus status, zval* return_value) {
    const bool utf8 = CALSPAN_G(utf8_warnings);
    const char* text = nullptr;
    if (status == calspan::GapStatus::EndBeforeStart) {
        text = utf8 ? CALSPAN_CANNOT_COMPUTE : g_msgCannotCompute.bytes;
    } else {
        text = utf8 ? CALSPAN_NO_VALID_DATES : g_msgNoValidDates.bytes;
    }
    php_error_docref(nullptr, E_WARNING, "%s", text);
    RETVAL_FALSE;
}

// One of the request's tables (kept zones, zone tables), made at its first
// use; the request's end frees it.
HashTable* RequestTable(HashTable** kept, dtor_func_t destructor) {
    if (*kept == nullptr) {
        ALLOC_HASHTABLE(*kept);
        zend_hash_init(*kept, 8, nullptr, destructor, 0);
    }
    return *kept;
}

// A PHP zone's offsets as a table (php_zone.h), made once the request has
// counted kTableAfter dates in the zone: making it costs about as much as that
// many calls without it. At most kKeptTables zones a request. Without it,
// ext/date's rule is worked out at every call past a zone's last transition
// (docs/benchmarks.md, "The shortcuts and their figures").
constexpr uint32_t kTableAfter = 64;
constexpr uint32_t kKeptTables = 64;

struct ZoneTable {
    const void* transitions;  // the zone data's, to tell another zone at the same address
    std::uint64_t count;
    uint32_t uses;
    calspan::ZoneOffsets* offsets;
};

void FreeZoneTable(zval* entry) {
    auto* kept = static_cast<ZoneTable*>(Z_PTR_P(entry));
    calspan::ZoneOffsets::Free(kept->offsets);
    efree(kept);
}

// Gives a named PHP zone its table, made once it has been used enough.
// ext/date keeps a zone's data for the whole request, so its address names it.
void UseTable(calspan_php::PhpZone* zone) {
    const timelib_tzinfo* tz = zone->Named();
    if (tz == nullptr || tz->bit64.timecnt < 2) return;
    HashTable* tables = RequestTable(&CALSPAN_G(tables), FreeZoneTable);
    const auto key = static_cast<zend_ulong>(reinterpret_cast<std::uintptr_t>(tz));
    auto* kept = static_cast<ZoneTable*>(zend_hash_index_find_ptr(tables, key));
    if (kept == nullptr || kept->transitions != tz->trans || kept->count != tz->bit64.timecnt) {
        if (kept == nullptr && zend_hash_num_elements(tables) >= kKeptTables) return;
        if (kept == nullptr) {
            kept = static_cast<ZoneTable*>(emalloc(sizeof(ZoneTable)));
            kept->offsets = nullptr;
            zend_hash_index_add_new_ptr(tables, key, kept);
        }
        calspan::ZoneOffsets::Free(kept->offsets);
        *kept = ZoneTable{tz->trans, tz->bit64.timecnt, 0, nullptr};
    }
    if (kept->uses < kTableAfter && ++kept->uses == kTableAfter) kept->offsets = calspan_php::OffsetsOf(tz);
    zone->Use(kept->offsets);
}

// The zones a call may count in, made only when chosen.
struct CallZones {
    calspan_php::PhpZone php;
    std::optional<calspan::ProcessZone> process;
};

// The zone the settings choose: PHP's default zone with calspan.use_php_timezone,
// else the process's. Null with an exception thrown (ext/date has no default
// zone to give).
const calspan::Zone* SettingsZone(CallZones* zones) {
    if (CALSPAN_G(use_php_timezone)) {
        if (!calspan_php::DefaultZone(&zones->php)) return nullptr;
        UseTable(&zones->php);
        return &zones->php;
    }
    zones->process.emplace();
    return &*zones->process;
}

// The whole difference in that zone, into `status` and `gap`; false with an
// exception thrown (ext/date has no default zone to give).
bool GapInSettingsZone(zend_long startDate, zend_long endDate, calspan::GapStatus* status, calspan::GapYmd* gap) {
    CallZones zones;
    const calspan::Zone* zone = SettingsZone(&zones);
    if (zone == nullptr) return false;
    *status = calspan::ComputeGap(*zone, startDate, endDate, gap);
    return true;
}

// The zones made from names are kept for the request: making one (an object,
// its constructor, the name looked up) costs as much as the rest of a calGap()
// call (docs/benchmarks.md). A request naming more zones than this makes the
// others at each call.
constexpr uint32_t kKeptZones = 64;

// The zone of a call's $timezone argument (argument `argNum`) when it is given: a
// DateTimeZone, or a name that new DateTimeZone() makes into one, kept for the
// request or, past kKeptZones, in `named`, which the caller releases after
// the computation. False with the ValueError thrown.
bool ZoneOfArgument(zend_object* timezone, zend_string* timezoneName, zval* named, calspan_php::PhpZone* zone,
                    uint32_t argNum = 3) {
    if (timezoneName != nullptr) {
        HashTable* kept = CALSPAN_G(zones);
        zval* known = kept != nullptr ? zend_hash_find(kept, timezoneName) : nullptr;
        if (known != nullptr) {
            timezone = Z_OBJ_P(known);
        } else {
            if (ZSTR_LEN(timezoneName) != strlen(ZSTR_VAL(timezoneName))) {
                zend_argument_value_error(argNum, "must not contain any null bytes");
                return false;
            }
            object_init_ex(named, php_date_get_timezone_ce());
            zval arg;
            ZVAL_STR(&arg, timezoneName);
            zend_call_known_instance_method_with_1_params(Z_OBJCE_P(named)->constructor, Z_OBJ_P(named), nullptr, &arg);
            if (EG(exception)) {
                zend_clear_exception();
                zend_argument_value_error(argNum, "must be a valid time zone, \"%s\" given", ZSTR_VAL(timezoneName));
                return false;
            }
            timezone = Z_OBJ_P(named);
            kept = RequestTable(&CALSPAN_G(zones), ZVAL_PTR_DTOR);
            if (zend_hash_num_elements(kept) < kKeptZones) {
                zend_hash_add_new(kept, timezoneName, named);  // the table holds the object from here
                ZVAL_UNDEF(named);
            }
        }
    }
    if (!calspan_php::ZoneOfObject(timezone, zone)) {
        zend_argument_value_error(argNum, "must be an initialized DateTimeZone");
        return false;
    }
    UseTable(zone);
    return true;
}

// calGap()'s and calService()'s arrays (y, m, d; then days), each made once
// with its keys and copied whole at a call, which then sets the numbers,
// cheaper than adding the keys one by one (docs/benchmarks.md).
HashTable g_gapShape;
HashTable g_serviceShape;

void MakeShape(HashTable* shape, std::initializer_list<zend_string*> keys) {
    zend_hash_init(shape, static_cast<uint32_t>(keys.size()), nullptr, nullptr, 1);
    zval zero;
    ZVAL_LONG(&zero, 0);
    for (zend_string* key : keys) zend_hash_add_new(shape, key, &zero);
    GC_ADD_FLAGS(shape, IS_ARRAY_IMMUTABLE);  // copied by one memcpy
}

void ReturnShape(zval* return_value, HashTable* shape, std::initializer_list<std::int64_t> numbers) {
    HashTable* result = zend_array_dup(shape);
    Bucket* bucket = result->arData;
    for (std::int64_t n : numbers) ZVAL_LONG(&(bucket++)->val, static_cast<zend_long>(n));
    RETVAL_ARR(result);
}

// calGap_Y, calGap_M and calGap_D: one number of the whole difference.
void ReturnGap(std::int64_t calspan::GapYmd::*part, INTERNAL_FUNCTION_PARAMETERS) {
    zend_long startDate = 0;
    zend_long endDate = 0;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_LONG(startDate)
        Z_PARAM_LONG(endDate)
    ZEND_PARSE_PARAMETERS_END();

    calspan::GapYmd gap{};
    calspan::GapStatus status = calspan::GapStatus::Ok;
    if (!GapInSettingsZone(startDate, endDate, &status, &gap)) RETURN_THROWS();
    if (status != calspan::GapStatus::Ok) {
        ReturnFailure(status, return_value);
        return;
    }
    RETURN_LONG(static_cast<zend_long>(gap.*part));
}

}  // namespace

PHP_FUNCTION(calSpan_version) {
    // Takes no arguments and, as it always has, ignores any it is given.
    RETURN_STRINGL(PHP_CALSPAN_VERSION, sizeof(PHP_CALSPAN_VERSION) - 1);
}

PHP_FUNCTION(calGap_D) { ReturnGap(&calspan::GapYmd::days, INTERNAL_FUNCTION_PARAM_PASSTHRU); }
PHP_FUNCTION(calGap_M) { ReturnGap(&calspan::GapYmd::months, INTERNAL_FUNCTION_PARAM_PASSTHRU); }
PHP_FUNCTION(calGap_Y) { ReturnGap(&calspan::GapYmd::years, INTERNAL_FUNCTION_PARAM_PASSTHRU); }

namespace {

// What a TypeError names a value by (PHP 8.3 and later: "true given").
const char* ValueName(zval* value) {
#if PHP_VERSION_ID >= 80300
    return zend_zval_value_name(value);
#else
    return zend_zval_type_name(value);
#endif
}

// Whether a year is one a tm holds (1900 + an int), as the dates of calGap()
// and calService() must be.
bool TmHoldsYear(std::int64_t year) { return year >= INT_MIN + 1900LL && year <= INT_MAX + 1900LL; }

// One end of calGap()'s span: a timestamp, whose local date the call's zone
// gives, or a DateTimeInterface, its instant and its own date.
struct GapEnd {
    zend_long instant = 0;
    const php_date_obj* object = nullptr;
};

// An end that is no int, as the parameter int|DateTimeInterface takes it: an
// object, and in coercive mode what PHP coerces to an int (a numeric string, a
// bool; a null with PHP's deprecation). False with the TypeError thrown.
bool TakeOtherGapEnd(zval* arg, uint32_t argNum, GapEnd* end) {
    if (Z_TYPE_P(arg) == IS_OBJECT && instanceof_function(Z_OBJCE_P(arg), php_date_get_interface_ce())) {
        end->object = php_date_obj_from_obj(Z_OBJ_P(arg));
        return true;
    }
    if (Z_TYPE_P(arg) == IS_NULL && !ZEND_ARG_USES_STRICT_TYPES()) {
        zend_error(E_DEPRECATED, "calGap(): Passing null to parameter #%u ($%s) of type DateTimeInterface|int is deprecated",
                   argNum, argNum == 1 ? "startDate" : "endDate");
        return !EG(exception);
    }
    zend_object* object = nullptr;
    if (zend_parse_arg_obj_or_long(arg, &object, php_date_get_interface_ce(), &end->instant, nullptr, false, argNum)) return true;
    if (!EG(exception)) zend_argument_type_error(argNum, "must be of type DateTimeInterface|int, %s given", ValueName(arg));
    return false;
}

// An end of any kind; a timestamp, the common call, read in place.
zend_always_inline bool TakeGapEnd(zval* arg, uint32_t argNum, GapEnd* end) {
    if (EXPECTED(Z_TYPE_P(arg) == IS_LONG)) {
        end->instant = Z_LVAL_P(arg);
        return true;
    }
    return TakeOtherGapEnd(arg, argNum, end);
}

// An object end's instant and date, or a timestamp's local date in `zone`.
// False where a date has no year a tm holds (as calGap() counts dates).
bool EndDate(const GapEnd& end, const calspan::Zone* zone, calspan::CivilDate* date) {
    if (end.object == nullptr) return zone->LocalDate(end.instant, date);
    const timelib_time* time = end.object->time;
    if (!TmHoldsYear(time->y)) return false;
    *date = calspan::CivilDate{time->y, static_cast<int>(time->m), static_cast<int>(time->d)};
    return true;
}

// calGap() of ends of which one or both are objects: the order by instant (PHP
// keeps an object's up to date with each change), the dates each its own or
// the local date in `zone`, then the rules.
calspan::GapStatus GapOfEnds(const GapEnd& start, const GapEnd& end, const calspan::Zone* zone, calspan::GapYmd* gap) {
    const auto instant = [](const GapEnd& e) { return e.object != nullptr ? static_cast<zend_long>(e.object->time->sse) : e.instant; };
    if (instant(end) < instant(start)) return calspan::GapStatus::EndBeforeStart;
    calspan::CivilDate startDate{};
    calspan::CivilDate endDate{};
    if (!EndDate(start, zone, &startDate) || !EndDate(end, zone, &endDate)) return calspan::GapStatus::NotRepresentable;
    *gap = calspan::GapOfLocalDates(startDate, endDate);
    return calspan::GapStatus::Ok;
}

}  // namespace

// calGap(int|DateTimeInterface $startDate, int|DateTimeInterface $endDate,
//        DateTimeZone|string|null $timezone = null): array|false
PHP_FUNCTION(calGap) {
    zval* startArg = nullptr;
    zval* endArg = nullptr;
    GapEnd start;
    GapEnd end;
    zend_object* timezone = nullptr;
    zend_string* timezoneName = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        Z_PARAM_ZVAL(startArg)
        if (UNEXPECTED(!TakeGapEnd(startArg, 1, &start))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_ZVAL(endArg)
        if (UNEXPECTED(!TakeGapEnd(endArg, 2, &end))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_OPTIONAL
        Z_PARAM_OBJ_OF_CLASS_OR_STR_OR_NULL(timezone, php_date_get_timezone_ce(), timezoneName)
    ZEND_PARSE_PARAMETERS_END();
    const bool own = start.object != nullptr || end.object != nullptr;
    if (UNEXPECTED(own)) {
        for (const GapEnd* e : {&start, &end}) {
            if (e->object != nullptr && e->object->time == nullptr) {
                zend_argument_value_error(e == &start ? 1 : 2, "must be an initialized DateTimeInterface");
                RETURN_THROWS();
            }
        }
    }

    calspan::GapYmd gap{};
    calspan::GapStatus status = calspan::GapStatus::Ok;
    if (timezone != nullptr || timezoneName != nullptr) {
        // A zone by name is whatever new DateTimeZone() makes of it.
        zval named;
        ZVAL_UNDEF(&named);
        calspan_php::PhpZone zone;
        const bool known = ZoneOfArgument(timezone, timezoneName, &named, &zone);
        if (known) {
            status = own ? GapOfEnds(start, end, &zone, &gap) : calspan::ComputeGap(zone, start.instant, end.instant, &gap);
        }
        zval_ptr_dtor(&named);
        if (!known) RETURN_THROWS();
    } else if (own) {
        // The settings' zone, for a timestamp among the ends.
        CallZones zones;
        const calspan::Zone* zone = nullptr;
        if (start.object == nullptr || end.object == nullptr) {
            zone = SettingsZone(&zones);
            if (zone == nullptr) RETURN_THROWS();
        }
        status = GapOfEnds(start, end, zone, &gap);
    } else {
        if (!GapInSettingsZone(start.instant, end.instant, &status, &gap)) RETURN_THROWS();
    }
    if (status != calspan::GapStatus::Ok) {
        ReturnFailure(status, return_value);
        return;
    }
    ReturnShape(return_value, &g_gapShape, {gap.years, gap.months, gap.days});
}

namespace {

// Where a period stands in $periods; its name is written only for a message
// (writing it for every period cost much of a calService() call:
// docs/benchmarks.md).
struct ItemKey {
    zend_ulong index;
    zend_string* key;
};

// A period's name in calService()'s messages: its key as PHP writes it, an
// int key signed, a string key's first 20 bytes in quotes, a NUL byte included.
void AppendKey(smart_str* message, const ItemKey& at) {
    if (at.key != nullptr) {
        smart_str_appendc(message, '"');
        smart_str_appendl(message, ZSTR_VAL(at.key), std::min<size_t>(ZSTR_LEN(at.key), 20));
        smart_str_appendc(message, '"');
    } else {
        smart_str_append_long(message, static_cast<zend_long>(at.index));
    }
}

// Throws calService()'s error about its periods with `message` set as it is,
// as a string (a formatted message would end at a key's NUL byte).
ZEND_COLD void ThrowMessage(zend_class_entry* errorClass, smart_str* message) {
    zend_throw_exception(errorClass, "", 0);
    zval text;
    ZVAL_STR(&text, smart_str_extract(message));
    zend_update_property_ex(zend_ce_error, EG(exception), ZSTR_KNOWN(ZEND_STR_MESSAGE), &text);
    zval_ptr_dtor(&text);
}

// The same, `format` and its arguments after `message`.
ZEND_COLD void ThrowMessage(zend_class_entry* errorClass, smart_str* message, const char* format, va_list args) {
    zend_string* rest = zend_vstrpprintf(0, format, args);
    smart_str_append(message, rest);
    zend_string_release(rest);
    ThrowMessage(errorClass, message);
}

constexpr char kPeriodsArgument[] = "calService(): Argument #1 ($periods) ";

// Throws calService()'s error about one period, which it names.
ZEND_COLD void ThrowPeriodError(zend_class_entry* errorClass, const ItemKey& at, const char* format, ...) {
    smart_str message = {};
    smart_str_appends(&message, kPeriodsArgument);
    smart_str_appends(&message, "period ");
    AppendKey(&message, at);
    smart_str_appendc(&message, ' ');
    va_list args;
    va_start(args, format);
    ThrowMessage(errorClass, &message, format, args);
    va_end(args);
}

// Throws the ValueError of two periods that share a day, the places
// FindOverlap() gives, named by their keys.
ZEND_COLD void ThrowOverlap(HashTable* periods, std::size_t first, std::size_t second) {
    ItemKey keys[2] = {};
    std::size_t place = 0;
    zend_ulong index = 0;
    zend_string* key = nullptr;
    ZEND_HASH_FOREACH_KEY(periods, index, key) {
        if (place == first) keys[0] = ItemKey{index, key};
        if (place == second) keys[1] = ItemKey{index, key};
        ++place;
    }
    ZEND_HASH_FOREACH_END();
    smart_str message = {};
    smart_str_appends(&message, kPeriodsArgument);
    smart_str_appends(&message, "periods ");
    AppendKey(&message, keys[0]);
    smart_str_appends(&message, " and ");
    AppendKey(&message, keys[1]);
    smart_str_appends(&message, " overlap");
    ThrowMessage(zend_ce_value_error, &message);
}

// A period's first or last day as days since 1970-01-01: a timestamp's local
// date in `zone`, an ISO date YYYY-MM-DD, a DateTimeInterface's own date, as
// the working-day functions take a day. False with the error thrown.
bool TakeDay(zval* value, const calspan::Zone& zone, const ItemKey& at, const char* which, std::int64_t* day) {
    ZVAL_DEREF(value);
    if (Z_TYPE_P(value) == IS_LONG) {
        if (zone.LocalDay(Z_LVAL_P(value), day)) return true;
        ThrowPeriodError(zend_ce_value_error, at, "has a %s day with no local date", which);
        return false;
    }
    if (Z_TYPE_P(value) == IS_STRING) {
        int year = 0;
        int month = 0;
        int dayOfMonth = 0;
        const civil::IsoDate read = civil::ReadIsoDate(Z_STRVAL_P(value), Z_STRLEN_P(value), &year, &month, &dayOfMonth);
        if (read == civil::IsoDate::Ok) {
            *day = civil::DaysFromCivil(year, month, dayOfMonth);
            return true;
        }
        ThrowPeriodError(zend_ce_value_error, at, read == civil::IsoDate::NotIso ? "has a %s day not written YYYY-MM-DD"
                                                                                 : "has a %s day that is not a real date", which);
        return false;
    }
    if (Z_TYPE_P(value) == IS_OBJECT && instanceof_function(Z_OBJCE_P(value), php_date_get_interface_ce())) {
        const php_date_obj* date = php_date_obj_from_obj(Z_OBJ_P(value));
        if (date->time == nullptr) {
            ThrowPeriodError(zend_ce_value_error, at, "has a %s day that is an uninitialized DateTimeInterface", which);
            return false;
        }
        if (!TmHoldsYear(date->time->y)) {
            ThrowPeriodError(zend_ce_value_error, at, "has a %s day with no local date", which);
            return false;
        }
        *day = calspan::DaysFromCivil(date->time->y, static_cast<int>(date->time->m), static_cast<int>(date->time->d));
        return true;
    }
    ThrowPeriodError(zend_ce_type_error, at, "must have a %s day of type DateTimeInterface|string|int, %s given", which,
                             ValueName(value));
    return false;
}

// calService()'s periods read into `out`, in the order given. False with the
// error thrown.
bool TakePeriods(HashTable* periods, const calspan::Zone& zone, calspan::ServicePeriod* out) {
    zend_ulong index = 0;
    zend_string* key = nullptr;
    zval* value = nullptr;
    std::size_t count = 0;
    ZEND_HASH_FOREACH_KEY_VAL(periods, index, key, value) {
        const ItemKey at{index, key};
        ZVAL_DEREF(value);
        if (Z_TYPE_P(value) != IS_ARRAY) {
            ThrowPeriodError(zend_ce_type_error, at, "must be of type array, %s given", ValueName(value));
            return false;
        }
        HashTable* period = Z_ARRVAL_P(value);
        const uint32_t items = zend_hash_num_elements(period);
        if ((items != 2 && items != 3) || !zend_array_is_list(period)) {
            ThrowPeriodError(zend_ce_value_error, at, "must be a list of two or three items");
            return false;
        }
        calspan::ServicePeriod& p = out[count++];
        zval* first = zend_hash_index_find(period, 0);
        zval* last = zend_hash_index_find(period, 1);
        if (!TakeDay(first, zone, at, "first", &p.first) || !TakeDay(last, zone, at, "last", &p.last)) return false;
        ZVAL_DEREF(first);
        ZVAL_DEREF(last);
        if (p.last < p.first && Z_TYPE_P(first) == IS_LONG && Z_TYPE_P(last) == IS_LONG && Z_LVAL_P(last) >= Z_LVAL_P(first)) {
            // A later instant on an earlier local date (a clock set back over
            // midnight): the period is its first day, as calGap() counts it.
            p.last = p.first;
        }
        if (p.last < p.first) {
            ThrowPeriodError(zend_ce_value_error, at, "must not end before it starts");
            return false;
        }
        double share = 1;
        if (items == 3) {
            zval* given = zend_hash_index_find(period, 2);
            ZVAL_DEREF(given);
            if (Z_TYPE_P(given) == IS_LONG) {
                share = static_cast<double>(Z_LVAL_P(given));
            } else if (Z_TYPE_P(given) == IS_DOUBLE) {
                share = Z_DVAL_P(given);
            } else {
                ThrowPeriodError(zend_ce_type_error, at, "must have a share of type int|float, %s given",
                                         ValueName(given));
                return false;
            }
            if (!(share > 0 && share <= 1)) {  // NaN too
                ThrowPeriodError(zend_ce_value_error, at, "must have a share greater than 0 and at most 1");
                return false;
            }
        }
        p.share = calspan::ShareUnits(share);
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// A day as an ISO date, "YYYY-MM-DD" (years 1583 to 9999 here), its ten
// bytes written in place: a formatted string cost ten times the rest of a
// calEaster() call (docs/benchmarks.md).
zend_string* IsoText(int y, int month, int dayOfMonth) {
    zend_string* text = zend_string_alloc(10, 0);
    char* out = ZSTR_VAL(text);
    const auto digit = [](int value) { return static_cast<char>('0' + value); };
    const char iso[10] = {digit(y / 1000 % 10), digit(y / 100 % 10), digit(y / 10 % 10), digit(y % 10), '-',
                          digit(month / 10),    digit(month % 10),   '-',                 digit(dayOfMonth / 10),
                          digit(dayOfMonth % 10)};
    std::memcpy(out, iso, sizeof iso);
    out[10] = '\0';
    return text;
}

zend_string* IsoText(std::int64_t day) {
    const civil::CivilDate date = civil::CivilFromDays(day);
    return IsoText(static_cast<int>(date.year), date.month, date.day);
}

// Throws the error of an item of $extra or $except (argument argNum, `name`),
// named by its key as PHP writes it, `part` after it ("'s first day").
ZEND_COLD void ThrowItemError(zend_class_entry* errorClass, uint32_t argNum, const char* name, const ItemKey& at,
                              const char* part, const char* format, ...) {
    smart_str message = {};
    smart_str_append_printf(&message, "%s(): Argument #%u ($%s) item ", get_active_function_name(), argNum, name);
    AppendKey(&message, at);
    smart_str_appends(&message, part);
    smart_str_appendc(&message, ' ');
    va_list args;
    va_start(args, format);
    ThrowMessage(errorClass, &message, format, args);
    va_end(args);
}

}  // namespace

// calService(array $periods, string $basis = '30/360', DateTimeZone|string|null $timezone = null,
//            string $rounding = 'total'): array
PHP_FUNCTION(calService) {
    HashTable* periods = nullptr;
    zend_string* basisName = nullptr;
    zend_object* timezone = nullptr;
    zend_string* timezoneName = nullptr;
    zend_string* roundingName = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_ARRAY_HT(periods)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR(basisName)
        Z_PARAM_OBJ_OF_CLASS_OR_STR_OR_NULL(timezone, php_date_get_timezone_ce(), timezoneName)
        Z_PARAM_STR(roundingName)
    ZEND_PARSE_PARAMETERS_END();

    auto basis = calspan::ServiceBasis::Thirty360;
    if (basisName == nullptr || zend_string_equals_literal(basisName, "30/360")) {
    } else if (zend_string_equals_literal(basisName, "calendar")) {
        basis = calspan::ServiceBasis::Calendar;
    } else if (zend_string_equals_literal(basisName, "actual")) {
        basis = calspan::ServiceBasis::Actual;
    } else {
        zend_argument_value_error(2, "must be \"30/360\", \"calendar\" or \"actual\"");
        RETURN_THROWS();
    }
    bool byPeriod = false;
    if (roundingName == nullptr || zend_string_equals_literal(roundingName, "total")) {
    } else if (zend_string_equals_literal(roundingName, "period")) {
        byPeriod = true;
    } else {
        zend_argument_value_error(4, "must be \"total\" or \"period\"");
        RETURN_THROWS();
    }

    // The zone of the timestamps: the one given, else the one the settings
    // choose, looked up once for all of them.
    zval named;
    ZVAL_UNDEF(&named);
    CallZones zones;
    const calspan::Zone* zone = &zones.php;
    if (timezone != nullptr || timezoneName != nullptr) {
        if (!ZoneOfArgument(timezone, timezoneName, &named, &zones.php)) {
            zval_ptr_dtor(&named);
            RETURN_THROWS();
        }
    } else {
        zone = SettingsZone(&zones);
        if (zone == nullptr) RETURN_THROWS();
    }

    const uint32_t count = zend_hash_num_elements(periods);
    calspan::ServicePeriod small[16];
    calspan::ServiceEvent smallScratch[32];
    std::size_t smallOrder[16];
    calspan::ServicePeriod* in = small;
    calspan::ServiceEvent* scratch = smallScratch;
    std::size_t* order = smallOrder;
    if (count > 16) {
        in = static_cast<calspan::ServicePeriod*>(safe_emalloc(count, sizeof *in, 0));
        if (byPeriod) {
            order = static_cast<std::size_t*>(safe_emalloc(count, sizeof *order, 0));
        } else {
            scratch = static_cast<calspan::ServiceEvent*>(safe_emalloc(count, 2 * sizeof *scratch, 0));
        }
    }
    bool taken = TakePeriods(periods, *zone, in);
    zval_ptr_dtor(&named);
    calspan::ServiceTotal total{};
    if (taken && byPeriod) {
        std::size_t first = 0;
        std::size_t second = 0;
        if (calspan::FindOverlap(in, count, order, &first, &second)) {
            ThrowOverlap(periods, first, second);
            taken = false;
        } else {
            total = calspan::SumServiceByPeriod(in, count, basis);
        }
    } else if (taken) {
        total = calspan::SumService(in, count, basis, scratch);
    }
    if (in != small) efree(in);
    if (scratch != smallScratch) efree(scratch);
    if (order != smallOrder) efree(order);
    if (!taken) RETURN_THROWS();

    ReturnShape(return_value, &g_serviceShape, {total.years, total.months, total.days, total.totalDays});
}

// Whether a year's holidays are known; else the ValueError of argument #1.
bool CheckHolidayYear(zend_long year) {
    if (year >= calspan::kFirstHolidayYear && year <= calspan::kLastHolidayYear) return true;
    zend_argument_value_error(1, "must be between %d and %d", calspan::kFirstHolidayYear, calspan::kLastHolidayYear);
    return false;
}

// A $calendar (argument argNum) as written, "public" or "private"; a null
// keeps the public one. False with the ValueError thrown.
bool TakeCalendar(zend_string* name, uint32_t argNum, calspan::HolidayCalendar* calendar) {
    if (name == nullptr || zend_string_equals_literal(name, "public")) {
        *calendar = calspan::HolidayCalendar::Public;
        return true;
    }
    if (zend_string_equals_literal(name, "private")) {
        *calendar = calspan::HolidayCalendar::Private;
        return true;
    }
    zend_argument_value_error(argNum, "must be \"public\" or \"private\"");
    return false;
}

// calEaster(int $year): string
PHP_FUNCTION(calEaster) {
    zend_long year = 0;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(year)
    ZEND_PARSE_PARAMETERS_END();
    if (!CheckHolidayYear(year)) RETURN_THROWS();
    int month = 0;
    int day = 0;
    calspan::OrthodoxEasterDate(static_cast<int>(year), &month, &day);
    RETURN_NEW_STR(IsoText(static_cast<int>(year), month, day));
}

// calHolidays(int $year, string $calendar = 'public'): array
PHP_FUNCTION(calHolidays) {
    zend_long year = 0;
    zend_string* calendarName = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_LONG(year)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR(calendarName)
    ZEND_PARSE_PARAMETERS_END();
    auto calendar = calspan::HolidayCalendar::Public;
    if (!CheckHolidayYear(year) || !TakeCalendar(calendarName, 2, &calendar)) RETURN_THROWS();
    calspan::Holiday holidays[calspan::kHolidayNames];
    const std::size_t count = calspan::HolidaysOf(static_cast<int>(year), calendar, holidays);
    array_init_size(return_value, static_cast<uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        smart_str names = {};
        for (int name = 0; name < calspan::kHolidayNames; ++name) {
            if ((holidays[i].names & (1u << name)) == 0) continue;
            if (names.s != nullptr) smart_str_appends(&names, " / ");
            smart_str_appends(&names, calspan::kHolidayNameText[name]);
        }
        zval text;
        ZVAL_STR(&text, smart_str_extract(&names));
        zend_string* key = IsoText(holidays[i].day);
        zend_hash_add_new(Z_ARRVAL_P(return_value), key, &text);
        zend_string_release(key);
    }
}

namespace {

// calWorkdays()'s and calAddWorkdays()'s days (their first arguments, and the
// items of $extra and $except): an int is a Unix timestamp, its local date
// taken in the call's zone as calGap() takes it; a string an ISO date
// YYYY-MM-DD; a DateTimeInterface its own date; of the years 1583 to 9999.
class DayReader {
public:
    DayReader(zend_object* timezone, zend_string* timezoneName) : timezone_(timezone), timezoneName_(timezoneName) {
        ZVAL_UNDEF(&named_);
    }
    ~DayReader() { zval_ptr_dtor(&named_); }
    DayReader(const DayReader&) = delete;
    DayReader& operator=(const DayReader&) = delete;

    // The zone given as argument 6, looked up now: false with the error thrown.
    bool TakeZone() {
        if (timezone_ == nullptr && timezoneName_ == nullptr) return true;
        zone_ = &zones_.php;
        return ZoneOfArgument(timezone_, timezoneName_, &named_, &zones_.php, 6);
    }

    // The day of `value`, or the error it is: what the message says after its
    // subject, and its class.
    const char* Read(zval* value, std::int64_t* day, zend_class_entry** errorClass) {
        *errorClass = zend_ce_value_error;
        ZVAL_DEREF(value);
        int year = 0;
        int month = 0;
        int dayOfMonth = 0;
        switch (Z_TYPE_P(value)) {
            case IS_LONG: {
                const calspan::Zone* zone = Zone();
                if (zone == nullptr) return "";  // the exception thrown
                if (!zone->LocalDay(Z_LVAL_P(value), day)) return kOutOfRange;
                break;
            }
            case IS_STRING: {
                const civil::IsoDate read = civil::ReadIsoDate(Z_STRVAL_P(value), Z_STRLEN_P(value), &year, &month, &dayOfMonth);
                if (read != civil::IsoDate::Ok) {
                    return read == civil::IsoDate::NotIso ? "must be a date written YYYY-MM-DD" : "must be a real date";
                }
                *day = civil::DaysFromCivil(year, month, dayOfMonth);
                break;
            }
            case IS_OBJECT:
                if (instanceof_function(Z_OBJCE_P(value), php_date_get_interface_ce())) {
                    const php_date_obj* date = php_date_obj_from_obj(Z_OBJ_P(value));
                    if (date->time == nullptr) return "must be an initialized DateTimeInterface";
                    if (date->time->y < calspan::kFirstHolidayYear || date->time->y > calspan::kLastHolidayYear) return kOutOfRange;
                    *day = civil::DaysFromCivil(date->time->y, static_cast<int>(date->time->m), static_cast<int>(date->time->d));
                    break;
                }
                [[fallthrough]];
            default:
                *errorClass = zend_ce_type_error;
                return nullptr;  // of the wrong type
        }
        if (*day < calspan::kFirstHolidayDay || *day > calspan::kLastHolidayDay) return kOutOfRange;
        return "";
    }

    static constexpr const char* kOutOfRange = "must be a date of the years 1583 to 9999";

private:
    // The zone of the timestamps: the one given, else the settings' (made at
    // the first timestamp). Null with the exception thrown.
    const calspan::Zone* Zone() {
        if (zone_ == nullptr) zone_ = SettingsZone(&zones_);
        return zone_;
    }

    zend_object* timezone_;
    zend_string* timezoneName_;
    zval named_;
    CallZones zones_;
    const calspan::Zone* zone_ = nullptr;
};

// One of the functions' day arguments (argument argNum): false with the error thrown.
bool TakeDayArgument(DayReader& reader, zval* value, uint32_t argNum, std::int64_t* day) {
    zend_class_entry* errorClass = nullptr;
    const char* error = reader.Read(value, day, &errorClass);
    if (error == nullptr) {
        zend_argument_type_error(argNum, "must be of type DateTimeInterface|string|int, %s given", ValueName(value));
        return false;
    }
    if (error[0] != '\0') zend_argument_value_error(argNum, "%s", error);
    return error[0] == '\0' && !EG(exception);
}

// A day argument's type, checked in its turn among the parameters: a
// DateTimeInterface, else an int or a string as PHP coerces the value to one.
// False with the TypeError thrown.
bool CoerceDayArgument(zval* arg, uint32_t argNum) {
    if (Z_TYPE_P(arg) == IS_OBJECT && instanceof_function(Z_OBJCE_P(arg), php_date_get_interface_ce())) return true;
    zend_string* text = nullptr;
    zend_long value = 0;
    bool isNull = false;
    if (!zend_parse_arg_str_or_long(arg, &text, &value, &isNull, false, argNum)) {
        if (!EG(exception)) zend_argument_type_error(argNum, "must be of type DateTimeInterface|string|int, %s given", ValueName(arg));
        return false;
    }
    if (EG(exception)) return false;
    if (text == nullptr) {  // the int it became, in place of what was given
        zval_ptr_dtor(arg);
        ZVAL_LONG(arg, value);
    }
    return true;
}

// The days of $extra or $except (argument argNum, `name`): each item a day or
// a list [first, last] of two, appended to `ranges`. False with the error thrown.
bool TakeRanges(DayReader& reader, HashTable* items, uint32_t argNum, const char* name, calspan::DayRange* ranges,
                std::size_t* count) {
    zend_ulong index = 0;
    zend_string* key = nullptr;
    zval* item = nullptr;
    ZEND_HASH_FOREACH_KEY_VAL(items, index, key, item) {
        const ItemKey at{index, key};
        ZVAL_DEREF(item);
        zval* days[2] = {item, item};
        const bool range = Z_TYPE_P(item) == IS_ARRAY;
        if (range) {
            HashTable* pair = Z_ARRVAL_P(item);
            if (zend_hash_num_elements(pair) != 2 || !zend_array_is_list(pair)) {
                ThrowItemError(zend_ce_value_error, argNum, name, at, "", "must be a list of two days");
                return false;
            }
            days[0] = zend_hash_index_find(pair, 0);
            days[1] = zend_hash_index_find(pair, 1);
        }
        calspan::DayRange& r = ranges[(*count)++];
        std::int64_t* ends[2] = {&r.first, &r.last};
        for (int end = 0; end < (range ? 2 : 1); ++end) {
            zend_class_entry* errorClass = nullptr;
            const char* error = reader.Read(days[end], ends[end], &errorClass);
            if (error != nullptr && error[0] == '\0') continue;
            if (EG(exception)) return false;
            const char* part = !range ? "" : end == 0 ? "'s first day" : "'s last day";
            if (error == nullptr) {
                zval* wrong = days[end];
                ZVAL_DEREF(wrong);
                ThrowItemError(errorClass, argNum, name, at, part, range ? "must be of type DateTimeInterface|string|int, %s given"
                                                                         : "must be of type DateTimeInterface|string|int|array, %s given",
                               ValueName(wrong));
            } else {
                ThrowItemError(errorClass, argNum, name, at, part, "%s", error);
            }
            return false;
        }
        if (!range) r.last = r.first;
        if (r.last < r.first) {
            ThrowItemError(zend_ce_value_error, argNum, name, at, "", "must not end before it starts");
            return false;
        }
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// $week (argument 5): a five-day or a six-day week. False with the ValueError thrown.
bool CheckWeek(zend_long week) {
    if (week == 5 || week == 6) return true;
    zend_argument_value_error(5, "must be 5 or 6");
    return false;
}

// The rules of a call: $extra, $except and $week (arguments 3 to 5), read
// into buffers of their own. False with the error thrown.
class CallRules {
public:
    CallRules() = default;
    ~CallRules() {
        if (ranges_ != small_) efree(ranges_);
    }
    CallRules(const CallRules&) = delete;
    CallRules& operator=(const CallRules&) = delete;

    // The ranges of $extra and $except; `week` is 5 or 6 (CheckWeek()).
    bool Take(DayReader& reader, HashTable* extra, HashTable* except, zend_long week, calspan::HolidayCalendar calendar) {
        const std::size_t extraItems = extra != nullptr ? zend_hash_num_elements(extra) : 0;
        const std::size_t exceptItems = except != nullptr ? zend_hash_num_elements(except) : 0;
        if (extraItems + exceptItems > sizeof small_ / sizeof small_[0]) {
            ranges_ = static_cast<calspan::DayRange*>(safe_emalloc(extraItems + exceptItems, sizeof *ranges_, 0));
        }
        std::size_t extraCount = 0;
        std::size_t exceptCount = 0;
        if ((extra != nullptr && !TakeRanges(reader, extra, 3, "extra", ranges_, &extraCount)) ||
            (except != nullptr && !TakeRanges(reader, except, 4, "except", ranges_ + extraCount, &exceptCount))) {
            return false;
        }
        rules_.extraCount = calspan::MergeRanges(ranges_, extraCount);
        rules_.extra = ranges_;
        rules_.exceptCount = calspan::MergeRanges(ranges_ + extraCount, exceptCount);
        rules_.except = ranges_ + extraCount;
        rules_.saturdays = week == 6;
        rules_.calendar = calendar;
        return true;
    }

    const calspan::WorkRules& Rules() const { return rules_; }

private:
    calspan::DayRange small_[16];
    calspan::DayRange* ranges_ = small_;
    calspan::WorkRules rules_;
};

// The arguments the working-day pair shares after its first two: $extra,
// $except, $week, $timezone and $calendar (arguments 3 to 7), read by
// CALSPAN_PARAM_WORK_OPTIONS and checked by Check() in the order both take.
struct WorkOptions {
    HashTable* extra = nullptr;
    HashTable* except = nullptr;
    zend_long week = 5;
    zend_object* timezone = nullptr;
    zend_string* timezoneName = nullptr;
    zend_string* calendarName = nullptr;
    calspan::HolidayCalendar calendar = calspan::HolidayCalendar::Public;

    // $week, the zone (looked up by `reader`) and $calendar: false with the error thrown.
    bool Check(DayReader& reader) {
        return CheckWeek(week) && reader.TakeZone() && TakeCalendar(calendarName, 7, &calendar);
    }
};

#define CALSPAN_PARAM_WORK_OPTIONS(o)                                                      \
    Z_PARAM_ARRAY_HT((o).extra)                                                            \
    Z_PARAM_ARRAY_HT((o).except)                                                           \
    Z_PARAM_LONG((o).week)                                                                 \
    Z_PARAM_OBJ_OF_CLASS_OR_STR_OR_NULL((o).timezone, php_date_get_timezone_ce(), (o).timezoneName) \
    Z_PARAM_STR((o).calendarName)

}  // namespace

// calWorkdays(int|string|DateTimeInterface $first, int|string|DateTimeInterface $last, array $extra = [],
//             array $except = [], int $week = 5, DateTimeZone|string|null $timezone = null,
//             string $calendar = 'public'): int
PHP_FUNCTION(calWorkdays) {
    zval* firstArg = nullptr;
    zval* lastArg = nullptr;
    WorkOptions options;
    ZEND_PARSE_PARAMETERS_START(2, 7)
        Z_PARAM_ZVAL(firstArg)
        if (UNEXPECTED(!CoerceDayArgument(firstArg, 1))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_ZVAL(lastArg)
        if (UNEXPECTED(!CoerceDayArgument(lastArg, 2))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_OPTIONAL
        CALSPAN_PARAM_WORK_OPTIONS(options)
    ZEND_PARSE_PARAMETERS_END();

    DayReader reader(options.timezone, options.timezoneName);
    CallRules rules;
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (!options.Check(reader) || !TakeDayArgument(reader, firstArg, 1, &first) || !TakeDayArgument(reader, lastArg, 2, &last)) {
        RETURN_THROWS();
    }
    if (last < first) {
        zend_argument_value_error(2, "must not be before argument #1 ($first)");
        RETURN_THROWS();
    }
    if (!rules.Take(reader, options.extra, options.except, options.week, options.calendar)) RETURN_THROWS();
    RETURN_LONG(static_cast<zend_long>(calspan::CountWorkdays(rules.Rules(), first, last)));
}

// calAddWorkdays(int|string|DateTimeInterface $from, int $days, array $extra = [], array $except = [],
//                int $week = 5, DateTimeZone|string|null $timezone = null, string $calendar = 'public'): string
PHP_FUNCTION(calAddWorkdays) {
    zval* fromArg = nullptr;
    zend_long days = 0;
    WorkOptions options;
    ZEND_PARSE_PARAMETERS_START(2, 7)
        Z_PARAM_ZVAL(fromArg)
        if (UNEXPECTED(!CoerceDayArgument(fromArg, 1))) {
            _error_code = ZPP_ERROR_FAILURE;
            break;
        }
        Z_PARAM_LONG(days)
        Z_PARAM_OPTIONAL
        CALSPAN_PARAM_WORK_OPTIONS(options)
    ZEND_PARSE_PARAMETERS_END();

    DayReader reader(options.timezone, options.timezoneName);
    CallRules rules;
    std::int64_t from = 0;
    if (!options.Check(reader) || !TakeDayArgument(reader, fromArg, 1, &from) ||
        !rules.Take(reader, options.extra, options.except, options.week, options.calendar)) {
        RETURN_THROWS();
    }
    std::int64_t day = 0;
    if (!calspan::AddWorkdays(rules.Rules(), from, days, &day)) {
        zend_argument_value_error(2, "must not count past the years 1583 to 9999");
        RETURN_THROWS();
    }
    RETURN_NEW_STR(IsoText(day));
}

PHP_MINFO_FUNCTION(calSpan) {
    php_info_print_table_start();
    php_info_print_table_row(2, "calSpan support", "enabled");
    php_info_print_table_row(2, "Version", PHP_CALSPAN_VERSION);
    php_info_print_table_row(2, "calGap", "Dates Difference in Days, Months, Years");
    php_info_print_table_row(2, "calGap_D", "Show Date Difference in DMY - Days");
    php_info_print_table_row(2, "calGap_M", "Show Date Difference in DMY - Months");
    php_info_print_table_row(2, "calGap_Y", "Show Date Difference in DMY - Years");
    php_info_print_table_row(2, "calService", "Service Time in Years, Months, Days");
    php_info_print_table_row(2, "calEaster", "Orthodox Easter Sunday");
    php_info_print_table_row(2, "calHolidays", "Official Holidays of Greece");
    php_info_print_table_row(2, "calWorkdays", "Working Days between Dates");
    php_info_print_table_row(2, "calAddWorkdays", "Date after Working Days");
    php_info_print_table_end();
    DISPLAY_INI_ENTRIES();
}

static PHP_GINIT_FUNCTION(calspan) {
#if defined(ZTS) && defined(COMPILE_DL_CALSPAN)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    calspan_globals->use_php_timezone = false;
    calspan_globals->utf8_warnings = false;
    calspan_globals->zones = nullptr;
    calspan_globals->tables = nullptr;
}

// opcache keys its file cache by the system id alone: a script compiled while
// this module was loaded must not be read by a run without it (its calls would
// reach a function that is not there), nor by one with another build of it.
// A module loaded by dl() comes after the id is made and cannot take part.
static void AddToSystemId() {
    static const char identity[] = "calSpan " PHP_CALSPAN_VERSION " " ZEND_MODULE_BUILD_ID;
    zend_add_system_entropy("calSpan", "identity", identity, sizeof identity - 1);
}

static PHP_MINIT_FUNCTION(calSpan) {
    REGISTER_INI_ENTRIES();
    MakeShape(&g_gapShape, {ZSTR_CHAR('y'), ZSTR_CHAR('m'), ZSTR_CHAR('d')});
    MakeShape(&g_serviceShape,
              {ZSTR_CHAR('y'), ZSTR_CHAR('m'), ZSTR_CHAR('d'), zend_string_init_interned("days", sizeof "days" - 1, 1)});
    AddToSystemId();
    return SUCCESS;
}

static PHP_MSHUTDOWN_FUNCTION(calSpan) {
    UNREGISTER_INI_ENTRIES();
    zend_hash_destroy(&g_gapShape);
    zend_hash_destroy(&g_serviceShape);
    calspan::ReleaseZoneFiles();
    return SUCCESS;
}

#if defined(ZTS) && defined(COMPILE_DL_CALSPAN)
ZEND_TSRMLS_CACHE_DEFINE()
#endif

static PHP_RINIT_FUNCTION(calSpan) {
#if defined(ZTS) && defined(COMPILE_DL_CALSPAN)
    // A thread-safe PHP gives each request thread its own globals; the module's
    // cached pointer to them is refreshed on the thread that runs the request.
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    // TZ is looked up afresh, and with TZ unset the system zone checked again,
    // at the request's first call.
    calspan::StartRequest();
    return SUCCESS;
}

static PHP_RSHUTDOWN_FUNCTION(calSpan) {
    for (HashTable** kept : {&CALSPAN_G(zones), &CALSPAN_G(tables)}) {
        if (*kept != nullptr) {
            zend_hash_destroy(*kept);
            FREE_HASHTABLE(*kept);
            *kept = nullptr;
        }
    }
    return SUCCESS;
}

// The function rows, in the order the stub gives, come from calspan_arginfo.h.
static const zend_function_entry* const calSpan_functions = ext_functions;

// The zones of calGap() and of calspan.use_php_timezone are ext/date's.
static const zend_module_dep calSpan_deps[] = {
    ZEND_MOD_REQUIRED("date")
    ZEND_MOD_END
};

zend_module_entry calSpan_module_entry = {
    STANDARD_MODULE_HEADER_EX,
    nullptr,
    calSpan_deps,
    "calSpan",
    calSpan_functions,
    PHP_MINIT(calSpan),
    PHP_MSHUTDOWN(calSpan),
    PHP_RINIT(calSpan),
    PHP_RSHUTDOWN(calSpan),
    PHP_MINFO(calSpan),
    PHP_CALSPAN_VERSION,
    PHP_MODULE_GLOBALS(calspan),
    PHP_GINIT(calspan),
    nullptr,  // globals destructor
    nullptr,  // post-deactivate
    STANDARD_MODULE_PROPERTIES_EX,
};

#ifdef COMPILE_DL_CALSPAN
ZEND_GET_MODULE(calSpan)
#endif

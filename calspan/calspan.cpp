// The PHP face of calSpan: module descriptor, function table, phpinfo section and
// the frame shared by calGap_D, calGap_M and calGap_Y. The calendar rules live in
// date_gap.cpp, which knows nothing of PHP.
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
}

#include "php_calspan.h"
#include "calspan_arginfo.h"

#include "cp1253.h"
#include "date_gap.h"
#include "php_zone.h"

ZEND_BEGIN_MODULE_GLOBALS(calspan)
    bool use_php_timezone;  // count in PHP's default zone instead of the process's
    bool utf8_warnings;     // warnings in UTF-8 instead of code page 1253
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

// The whole difference in the zone the settings choose: PHP's default zone with
// calspan.use_php_timezone, else the process's. With an exception thrown (ext/date
// has no default zone to give) the status is meaningless.
calspan::GapStatus GapInSetZone(zend_long startDate, zend_long endDate, calspan::GapYmd* gap) {
    if (!CALSPAN_G(use_php_timezone)) return calspan::ComputeGap({}, startDate, endDate, gap);
    calspan_php::PhpZone zone;
    if (!calspan_php::DefaultZone(&zone)) return calspan::GapStatus::NotRepresentable;
    return calspan::ComputeGap({calspan_php::BreakDownInZone, &zone}, startDate, endDate, gap);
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
    const calspan::GapStatus status = GapInSetZone(startDate, endDate, &gap);
    if (EG(exception)) RETURN_THROWS();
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

// calGap(int $startDate, int $endDate, DateTimeZone|string|null $timezone = null): array|false
PHP_FUNCTION(calGap) {
    zend_long startDate = 0;
    zend_long endDate = 0;
    zend_object* timezone = nullptr;
    zend_string* timezoneName = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        Z_PARAM_LONG(startDate)
        Z_PARAM_LONG(endDate)
        Z_PARAM_OPTIONAL
        Z_PARAM_OBJ_OF_CLASS_OR_STR_OR_NULL(timezone, php_date_get_timezone_ce(), timezoneName)
    ZEND_PARSE_PARAMETERS_END();

    // A zone by name is whatever new DateTimeZone() makes of it.
    zval named;
    ZVAL_UNDEF(&named);
    if (timezoneName != nullptr) {
        if (ZSTR_LEN(timezoneName) != strlen(ZSTR_VAL(timezoneName))) {
            zend_argument_value_error(3, "must not contain any null bytes");
            RETURN_THROWS();
        }
        object_init_ex(&named, php_date_get_timezone_ce());
        zval arg;
        ZVAL_STR(&arg, timezoneName);
        zend_call_known_instance_method_with_1_params(Z_OBJCE(named)->constructor, Z_OBJ(named), nullptr, &arg);
        if (EG(exception)) {
            zend_clear_exception();
            zval_ptr_dtor(&named);
            zend_argument_value_error(3, "must be a valid time zone, \"%s\" given", ZSTR_VAL(timezoneName));
            RETURN_THROWS();
        }
        timezone = Z_OBJ(named);
    }

    calspan::GapYmd gap{};
    calspan::GapStatus status;
    if (timezone != nullptr) {
        calspan_php::PhpZone zone;
        if (!calspan_php::ZoneOfObject(timezone, &zone)) {
            zval_ptr_dtor(&named);
            zend_argument_value_error(3, "must be an initialized DateTimeZone");
            RETURN_THROWS();
        }
        status = calspan::ComputeGap({calspan_php::BreakDownInZone, &zone}, startDate, endDate, &gap);
        zval_ptr_dtor(&named);
    } else {
        status = GapInSetZone(startDate, endDate, &gap);
        if (EG(exception)) RETURN_THROWS();
    }
    if (status != calspan::GapStatus::Ok) {
        ReturnFailure(status, return_value);
        return;
    }
    array_init_size(return_value, 3);
    HashTable* result = Z_ARRVAL_P(return_value);
    zval number;
    ZVAL_LONG(&number, static_cast<zend_long>(gap.years));
    zend_hash_add_new(result, ZSTR_CHAR('y'), &number);
    ZVAL_LONG(&number, static_cast<zend_long>(gap.months));
    zend_hash_add_new(result, ZSTR_CHAR('m'), &number);
    ZVAL_LONG(&number, static_cast<zend_long>(gap.days));
    zend_hash_add_new(result, ZSTR_CHAR('d'), &number);
}

PHP_MINFO_FUNCTION(calSpan) {
    php_info_print_table_start();
    php_info_print_table_row(2, "calSpan support", "enabled");
    php_info_print_table_row(2, "Version", PHP_CALSPAN_VERSION);
    php_info_print_table_row(2, "calGap", "Dates Difference in Days, Months, Years");
    php_info_print_table_row(2, "calGap_D", "Show Date Difference in DMY - Days");
    php_info_print_table_row(2, "calGap_M", "Show Date Difference in DMY - Months");
    php_info_print_table_row(2, "calGap_Y", "Show Date Difference in DMY - Years");
    php_info_print_table_end();
    DISPLAY_INI_ENTRIES();
}

static PHP_GINIT_FUNCTION(calspan) {
#if defined(ZTS) && defined(COMPILE_DL_CALSPAN)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    calspan_globals->use_php_timezone = false;
    calspan_globals->utf8_warnings = false;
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
    AddToSystemId();
    return SUCCESS;
}

static PHP_MSHUTDOWN_FUNCTION(calSpan) {
    UNREGISTER_INI_ENTRIES();
    return SUCCESS;
}

#if defined(ZTS) && defined(COMPILE_DL_CALSPAN)
ZEND_TSRMLS_CACHE_DEFINE()

// A thread-safe PHP gives each request thread its own globals; the module's
// cached pointer to them is refreshed on the thread that runs the request.
static PHP_RINIT_FUNCTION(calSpan) {
    ZEND_TSRMLS_CACHE_UPDATE();
    return SUCCESS;
}
#define CALSPAN_RINIT PHP_RINIT(calSpan)
#else
#define CALSPAN_RINIT nullptr
#endif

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
    CALSPAN_RINIT,
    nullptr,  // request shut-down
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

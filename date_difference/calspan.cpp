// The PHP face of calSpan: module descriptor, function table, phpinfo section and
// the frame shared by calGap_D, calGap_M and calGap_Y. The calendar rules live in
// date_gap.cpp, which knows nothing of PHP.
#ifdef HAVE_CONFIG_H
#include "config.h"  // phpize's configure results
#endif

extern "C" {
#include "php.h"
#include "ext/standard/info.h"
}

#include "php_calspan.h"
#include "calspan_arginfo.h"

#include "cp1253.h"
#include "date_gap.h"

namespace {

// Warnings reach PHP as code page 1253 bytes on every platform.
constexpr auto g_msgNoValidDates = cp1253::FromUtf8("ΔΕΝ ΕΧΟΥΝ ΔΩΘΕΙ ΕΓΚΥΡΕΣ ΗΜΕΡΟΜΗΝΙΕΣ");
constexpr auto g_msgCannotCompute = cp1253::FromUtf8("ΔΕΝ ΜΠΟΡΕΙ ΝΑ ΥΠΟΛΟΓΙΣΤΕΙ Η ΔΙΑΦΟΡΑ");

void ReturnGap(calspan::GapPart part, INTERNAL_FUNCTION_PARAMETERS) {
    zend_long startDate = 0;
    zend_long endDate = 0;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_LONG(startDate)
        Z_PARAM_LONG(endDate)
    ZEND_PARSE_PARAMETERS_END();

    std::int64_t diff = 0;
    switch (calspan::ComputeGap(part, startDate, endDate, &diff)) {
        case calspan::GapStatus::Ok:
            RETURN_LONG(static_cast<zend_long>(diff));
        case calspan::GapStatus::EndBeforeStart:
            php_error_docref(nullptr, E_WARNING, "%s", g_msgCannotCompute.bytes);
            RETURN_FALSE;
        case calspan::GapStatus::NotRepresentable:
            break;
    }
    php_error_docref(nullptr, E_WARNING, "%s", g_msgNoValidDates.bytes);
    RETURN_FALSE;
}

}  // namespace

PHP_FUNCTION(calSpan_version) {
    // Takes no arguments and, as it always has, ignores any it is given.
    RETURN_STRINGL(PHP_CALSPAN_VERSION, sizeof(PHP_CALSPAN_VERSION) - 1);
}

PHP_FUNCTION(calGap_D) { ReturnGap(calspan::GapPart::Days, INTERNAL_FUNCTION_PARAM_PASSTHRU); }
PHP_FUNCTION(calGap_M) { ReturnGap(calspan::GapPart::Months, INTERNAL_FUNCTION_PARAM_PASSTHRU); }
PHP_FUNCTION(calGap_Y) { ReturnGap(calspan::GapPart::Years, INTERNAL_FUNCTION_PARAM_PASSTHRU); }

PHP_MINFO_FUNCTION(calSpan) {
    php_info_print_table_start();
    php_info_print_table_row(2, "calSpan support", "enabled");
    php_info_print_table_row(2, "Version", PHP_CALSPAN_VERSION);
    php_info_print_table_row(2, "calGap", "Dates Difference in Days, Months, Years");
    php_info_print_table_row(2, "calGap_D", "Show Date Difference in DMY - Days");
    php_info_print_table_row(2, "calGap_M", "Show Date Difference in DMY - Months");
    php_info_print_table_row(2, "calGap_Y", "Show Date Difference in DMY - Years");
    php_info_print_table_end();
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

zend_module_entry calSpan_module_entry = {
    STANDARD_MODULE_HEADER,
    "calSpan",
    calSpan_functions,
    nullptr,  // module start-up
    nullptr,  // module shut-down
    CALSPAN_RINIT,
    nullptr,  // request shut-down
    PHP_MINFO(calSpan),
    PHP_CALSPAN_VERSION,
    STANDARD_MODULE_PROPERTIES,
};

#ifdef COMPILE_DL_CALSPAN
ZEND_GET_MODULE(calSpan)
#endif

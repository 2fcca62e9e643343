// The PHP face of verbaSum: module descriptor, function table, phpinfo section and
// the two functions that return an amount in words, in code page 1253 or UTF-8.
// The words themselves come from amount_words.cpp, which knows nothing of PHP.
#ifdef HAVE_CONFIG_H
#include "config.h"  // phpize's configure results
#endif

extern "C" {
#include "php.h"
#include "ext/standard/info.h"
}

#include "php_verbasum.h"
#include "verbasum_arginfo.h"

#include "amount_words.h"

namespace {

using verbasum::Encoding;

// The text of an amount as a PHP string of exactly its length.
zend_string* NewAmountWords(double amount, bool showZero, bool showCurrency, Encoding encoding) {
    char text[verbasum::kAmountWordsBufferSize];
    return zend_string_init(text, verbasum::AmountToWords(text, amount, showZero, showCurrency, encoding), 0);
}

void ReturnAmountWords(Encoding encoding, INTERNAL_FUNCTION_PARAMETERS) {
    double amount = 0;
    bool showZero = true;
    bool showCurrency = true;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_DOUBLE(amount)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(showZero)
        Z_PARAM_BOOL(showCurrency)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_NEW_STR(NewAmountWords(amount, showZero, showCurrency, encoding));
}

}  // namespace

PHP_FUNCTION(verbaSum_version) {
    // Takes no arguments and, as it always has, ignores any it is given.
    RETURN_STRINGL(PHP_VERBASUM_VERSION, sizeof(PHP_VERBASUM_VERSION) - 1);
}

PHP_FUNCTION(verbaSum_UTF8_el) { ReturnAmountWords(Encoding::Utf8, INTERNAL_FUNCTION_PARAM_PASSTHRU); }
PHP_FUNCTION(verbaSum_ANSI_el) { ReturnAmountWords(Encoding::Cp1253, INTERNAL_FUNCTION_PARAM_PASSTHRU); }

PHP_MINFO_FUNCTION(verbaSum) {
    php_info_print_table_start();
    php_info_print_table_row(2, "verbaSum support", "enabled");
    php_info_print_table_row(2, "Version", PHP_VERBASUM_VERSION);
    php_info_print_table_row(2, "verbaSum Extension", "Show Currency values in Greek Verbal");
    php_info_print_table_row(2, "verbaSum_UTF8_el", "Show values in UTF8");
    php_info_print_table_row(2, "verbaSum_ANSI_el", "Show values in ANSI");
    php_info_print_table_end();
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
static const zend_function_entry* const verbaSum_functions = ext_functions;

zend_module_entry verbaSum_module_entry = {
    STANDARD_MODULE_HEADER,
    "verbaSum",
    verbaSum_functions,
    nullptr,  // module start-up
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

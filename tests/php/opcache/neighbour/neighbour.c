/* A module of the file-cache test (tests/php/opcache/file_cache.sh): one
 * function, neighbour_text(), with frameless forms of one to three arguments
 * from PHP 8.4 on, as verbaSum's functions have. Loaded before verbaSum it
 * moves verbaSum's frameless handlers along the engine's table; a cached call
 * that still held the old position would reach this module and print its text. */
#ifdef HAVE_CONFIG_H
#include "config.h"
#endif
#include "php.h"

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_neighbour_text, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, a, IS_MIXED, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, b, IS_MIXED, 0, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, c, IS_MIXED, 0, "null")
ZEND_END_ARG_INFO()

PHP_FUNCTION(neighbour_text) { RETURN_STRING("neighbour"); }

#if PHP_VERSION_ID >= 80400
ZEND_FRAMELESS_FUNCTION(neighbour_text, 1) { RETURN_STRING("neighbour"); }
ZEND_FRAMELESS_FUNCTION(neighbour_text, 2) { RETURN_STRING("neighbour"); }
ZEND_FRAMELESS_FUNCTION(neighbour_text, 3) { RETURN_STRING("neighbour"); }
static const zend_frameless_function_info frameless_neighbour_text[] = {
	{ ZEND_FRAMELESS_FUNCTION_NAME(neighbour_text, 1), 1 },
	{ ZEND_FRAMELESS_FUNCTION_NAME(neighbour_text, 2), 2 },
	{ ZEND_FRAMELESS_FUNCTION_NAME(neighbour_text, 3), 3 },
	{ 0 },
};
#endif

static const zend_function_entry neighbour_functions[] = {
#if PHP_VERSION_ID >= 80400
	ZEND_FRAMELESS_FE(neighbour_text, arginfo_neighbour_text, 0, frameless_neighbour_text, NULL)
#else
	ZEND_FE(neighbour_text, arginfo_neighbour_text)
#endif
	ZEND_FE_END
};

zend_module_entry neighbour_module_entry = {
	STANDARD_MODULE_HEADER, "neighbour", neighbour_functions,
	NULL, NULL, NULL, NULL, NULL, "1.0", STANDARD_MODULE_PROPERTIES
};

#ifdef COMPILE_DL_NEIGHBOUR
ZEND_GET_MODULE(neighbour)
#endif

/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c262ab5941a2cf931b930bee00421aaf2474925e */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_verbaSum_version, 0, 0, IS_STRING, 0)
	ZEND_ARG_VARIADIC_TYPE_INFO(0, ignored, IS_MIXED, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_verbaSum_UTF8_el, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, amount, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, showZero, _IS_BOOL, 0, "true")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, showCurrency, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

#define arginfo_verbaSum_ANSI_el arginfo_verbaSum_UTF8_el

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_verbaSum, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, amount, MAY_BE_LONG|MAY_BE_DOUBLE|MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, case, IS_STRING, 0, "\'nominative\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, letters, IS_STRING, 0, "\'upper\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, showZero, _IS_BOOL, 0, "true")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, showCurrency, _IS_BOOL, 0, "true")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, encoding, IS_STRING, 0, "\'UTF-8\'")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_verbaNumber, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, number, MAY_BE_LONG|MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, gender, IS_STRING, 0, "\'neuter\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, case, IS_STRING, 0, "\'nominative\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, letters, IS_STRING, 0, "\'lower\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, encoding, IS_STRING, 0, "\'UTF-8\'")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_verbaOrdinal, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, number, MAY_BE_LONG|MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, gender, IS_STRING, 0, "\'masculine\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, case, IS_STRING, 0, "\'nominative\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, letters, IS_STRING, 0, "\'lower\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, encoding, IS_STRING, 0, "\'UTF-8\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, digits, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_verbaDecimal, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, number, MAY_BE_LONG|MAY_BE_DOUBLE|MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, gender, IS_STRING, 0, "\'neuter\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, case, IS_STRING, 0, "\'nominative\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, letters, IS_STRING, 0, "\'lower\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, encoding, IS_STRING, 0, "\'UTF-8\'")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_verbaPercent, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, number, MAY_BE_LONG|MAY_BE_DOUBLE|MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, case, IS_STRING, 0, "\'nominative\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, letters, IS_STRING, 0, "\'lower\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, encoding, IS_STRING, 0, "\'UTF-8\'")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_verbaDate, 0, 1, IS_STRING, 0)
	ZEND_ARG_OBJ_TYPE_MASK(0, date, DateTimeInterface, MAY_BE_LONG|MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, case, IS_STRING, 0, "\'nominative\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, day, IS_STRING, 0, "\'ordinal\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, year, IS_STRING, 0, "\'words\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, figures, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, weekday, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, letters, IS_STRING, 0, "\'lower\'")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, encoding, IS_STRING, 0, "\'UTF-8\'")
ZEND_END_ARG_INFO()


ZEND_FUNCTION(verbaSum_version);
/* ZEND_FUNCTION followed by a semicolon only declares the handler zif_verbaSum_UTF8_el. A body
   must be linked in for each of these names, because the table below takes their addresses. */
ZEND_FUNCTION(verbaSum_UTF8_el);
/* Shares its signature with the UTF8 variant through the #define above, so changing a parameter or
   default there changes what both functions report. */
ZEND_FUNCTION(verbaSum_ANSI_el);
/* The letters default is 'upper' here but 'lower' in the functions declared below. The default
   strings are more than documentation: in verbaSum(5, showZero: false) the engine fills the
   skipped case and letters from arginfo, so they must agree with the defaults set in the C body. */
ZEND_FUNCTION(verbaSum);
/* The declared type is int|string with no float, unlike verbaDecimal and verbaPercent. */
ZEND_FUNCTION(verbaNumber);
/* digits comes after encoding, so a positional call must spell out every earlier argument, while
   verbaOrdinal(3, digits: true) reaches it by name. Renaming a parameter therefore breaks such
   callers. */
ZEND_FUNCTION(verbaOrdinal);
ZEND_FUNCTION(verbaDecimal);
/* There is no gender parameter, so case is the second argument here but the third in verbaDecimal.
   A positional 'nominative' in second place would land in gender there. */
ZEND_FUNCTION(verbaPercent);
/* The first argument may be a DateTimeInterface object as well as an int or string. */
ZEND_FUNCTION(verbaDate);


/* Ties each PHP-visible name to its handler and arginfo. The engine walks the entries until the
   empty one from ZEND_FE_END, so that must stay last. A new function needs its arginfo, a
   declaration and a row here; without the row, scripts cannot call it. */
static const zend_function_entry ext_functions[] = {
	ZEND_FE(verbaSum_version, arginfo_verbaSum_version)
	ZEND_FE(verbaSum_UTF8_el, arginfo_verbaSum_UTF8_el)
	ZEND_FE(verbaSum_ANSI_el, arginfo_verbaSum_ANSI_el)
	ZEND_FE(verbaSum, arginfo_verbaSum)
	ZEND_FE(verbaNumber, arginfo_verbaNumber)
	ZEND_FE(verbaOrdinal, arginfo_verbaOrdinal)
	ZEND_FE(verbaDecimal, arginfo_verbaDecimal)
	ZEND_FE(verbaPercent, arginfo_verbaPercent)
	ZEND_FE(verbaDate, arginfo_verbaDate)
	ZEND_FE_END
};

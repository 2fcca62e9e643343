/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 9e1b6f2613e61533f09a51e27b404fde761655a0 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_calSpan_version, 0, 0, IS_STRING, 0)
	ZEND_ARG_VARIADIC_TYPE_INFO(0, ignored, IS_MIXED, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_calGap_D, 0, 2, MAY_BE_LONG|MAY_BE_FALSE)
	ZEND_ARG_TYPE_INFO(0, startDate, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, endDate, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_calGap_M arginfo_calGap_D

#define arginfo_calGap_Y arginfo_calGap_D

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_calGap, 0, 2, MAY_BE_ARRAY|MAY_BE_FALSE)
	ZEND_ARG_OBJ_TYPE_MASK(0, startDate, DateTimeInterface, MAY_BE_LONG, NULL)
	ZEND_ARG_OBJ_TYPE_MASK(0, endDate, DateTimeInterface, MAY_BE_LONG, NULL)
	ZEND_ARG_OBJ_TYPE_MASK(0, timezone, DateTimeZone, MAY_BE_STRING|MAY_BE_NULL, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_calService, 0, 1, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO(0, periods, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, basis, IS_STRING, 0, "\'30/360\'")
	ZEND_ARG_OBJ_TYPE_MASK(0, timezone, DateTimeZone, MAY_BE_STRING|MAY_BE_NULL, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, rounding, IS_STRING, 0, "\'total\'")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_calEaster, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, year, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_calHolidays, 0, 1, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO(0, year, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, calendar, IS_STRING, 0, "\'public\'")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_calWorkdays, 0, 2, IS_LONG, 0)
	ZEND_ARG_OBJ_TYPE_MASK(0, first, DateTimeInterface, MAY_BE_LONG|MAY_BE_STRING, NULL)
	ZEND_ARG_OBJ_TYPE_MASK(0, last, DateTimeInterface, MAY_BE_LONG|MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, extra, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, except, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, week, IS_LONG, 0, "5")
	ZEND_ARG_OBJ_TYPE_MASK(0, timezone, DateTimeZone, MAY_BE_STRING|MAY_BE_NULL, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, calendar, IS_STRING, 0, "\'public\'")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_calAddWorkdays, 0, 2, IS_STRING, 0)
	ZEND_ARG_OBJ_TYPE_MASK(0, from, DateTimeInterface, MAY_BE_LONG|MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO(0, days, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, extra, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, except, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, week, IS_LONG, 0, "5")
	ZEND_ARG_OBJ_TYPE_MASK(0, timezone, DateTimeZone, MAY_BE_STRING|MAY_BE_NULL, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, calendar, IS_STRING, 0, "\'public\'")
ZEND_END_ARG_INFO()


ZEND_FUNCTION(calSpan_version);
ZEND_FUNCTION(calGap_D);
ZEND_FUNCTION(calGap_M);
ZEND_FUNCTION(calGap_Y);
ZEND_FUNCTION(calGap);
ZEND_FUNCTION(calService);
ZEND_FUNCTION(calEaster);
ZEND_FUNCTION(calHolidays);
ZEND_FUNCTION(calWorkdays);
ZEND_FUNCTION(calAddWorkdays);


static const zend_function_entry ext_functions[] = {
	ZEND_FE(calSpan_version, arginfo_calSpan_version)
	ZEND_FE(calGap_D, arginfo_calGap_D)
	ZEND_FE(calGap_M, arginfo_calGap_M)
	ZEND_FE(calGap_Y, arginfo_calGap_Y)
	ZEND_FE(calGap, arginfo_calGap)
	ZEND_FE(calService, arginfo_calService)
	ZEND_FE(calEaster, arginfo_calEaster)
	ZEND_FE(calHolidays, arginfo_calHolidays)
	ZEND_FE(calWorkdays, arginfo_calWorkdays)
	ZEND_FE(calAddWorkdays, arginfo_calAddWorkdays)
	ZEND_FE_END
};

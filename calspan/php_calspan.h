/*
 * Declares the extension's module entry, its alias and version.
 */
#ifndef PHP_CALSPAN_H
#define PHP_CALSPAN_H

extern zend_module_entry calSpan_module_entry;
#define phpext_calspan_ptr &calSpan_module_entry

#define PHP_CALSPAN_VERSION "1.0.0"

#if defined(ZTS) && defined(COMPILE_DL_CALSPAN)
/* Only a thread-safe shared build keeps its own TSRM cache pointer. */
ZEND_TSRMLS_CACHE_EXTERN()
#endif

#endif

/*
 * Declares the module entry that PHP loads and the version it reports.
 */
#ifndef PHP_VERBASUM_H
#define PHP_VERBASUM_H

extern zend_module_entry verbaSum_module_entry;
#define phpext_verbasum_ptr &verbaSum_module_entry

#define PHP_VERBASUM_VERSION "1.1.3"

#if defined(ZTS) && defined(COMPILE_DL_VERBASUM)
ZEND_TSRMLS_CACHE_EXTERN()
#endif

#endif

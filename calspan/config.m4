dnl calSpan: years, months and days between two Unix timestamps.
dnl   phpize && ./configure && make && make test && make install

PHP_ARG_ENABLE([calspan],
  [whether to enable calSpan],
  [AS_HELP_STRING([--enable-calspan],
    [Build calSpan, years, months and days between two timestamps (the default)])],
  [yes])

if test "$PHP_CALSPAN" != "no"; then
  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([17], [mandatory], [CALSPAN_STDCXX])
  dnl Every floating-point step rounds on its own (no contraction into fused
  dnl multiply-adds, no fast-math); the module exports get_module only; nothing
  dnl in it throws.
  CALSPAN_CXXFLAGS="$CALSPAN_STDCXX -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 -ffp-contract=off -fno-fast-math -fvisibility=hidden -fvisibility-inlines-hidden -fno-exceptions -fno-rtti"
  PHP_NEW_EXTENSION([calspan], [calspan.cpp c_library_zone.cpp date_gap.cpp php_zone.cpp process_zone.cpp service_time.cpp transitions.cpp workdays.cpp zone_file.cpp], [$ext_shared], [], [$CALSPAN_CXXFLAGS], [cxx])
fi

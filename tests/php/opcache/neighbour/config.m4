dnl A module of the file-cache test: frameless functions registered beside ours.
PHP_ARG_ENABLE([neighbour], [whether to enable neighbour], [AS_HELP_STRING([--enable-neighbour], [Build neighbour])], [yes])
if test "$PHP_NEIGHBOUR" != "no"; then
  PHP_NEW_EXTENSION([neighbour], [neighbour.c], [$ext_shared])
fi

<?php
// The polyfill without Composer (a plain require, or auto_prepend_file): its
// classes loaded as Composer's PSR-4 mapping in composer.json loads them, after
// any other loader, then the functions declared.

spl_autoload_register(static function (string $class): void {
    $prefix = 'GreekPhpModules\\Polyfill\\';
    if (strncmp($class, $prefix, strlen($prefix)) !== 0) return;
    $file = __DIR__ . '/src/' . substr($class, strlen($prefix)) . '.php';
    if (is_file($file)) require $file;
});

require __DIR__ . '/bootstrap.php';

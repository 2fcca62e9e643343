<?php
// What the file-cache test runs: every kind of call of both modules, each
// module's calls in a file of their own, so that a run without one module
// still runs the other's and prints PHP's own error for the missing one.
foreach (['calls_verbasum.inc', 'calls_calspan.inc'] as $part) {
    try {
        include __DIR__ . '/' . $part;
    } catch (Error $e) {
        echo get_class($e), ': ', $e->getMessage(), "\n";
    }
}

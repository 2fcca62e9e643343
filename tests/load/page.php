<?php
require __DIR__ . '/render.inc';
header('Content-Type: text/plain; charset=utf-8');
echo renderCase($_GET);

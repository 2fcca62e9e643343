<?php

/** @generate-function-entries */

function verbaSum_version(mixed ...$ignored): string {}

function verbaSum_UTF8_el(float $amount, bool $showZero = true, bool $showCurrency = true): string {}

function verbaSum_ANSI_el(float $amount, bool $showZero = true, bool $showCurrency = true): string {}

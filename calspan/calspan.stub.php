<?php

/** @generate-function-entries */

function calSpan_version(mixed ...$ignored): string {}

function calGap_D(int $startDate, int $endDate): int|false {}

function calGap_M(int $startDate, int $endDate): int|false {}

function calGap_Y(int $startDate, int $endDate): int|false {}

function calGap(int $startDate, int $endDate, DateTimeZone|string|null $timezone = null): array|false {}

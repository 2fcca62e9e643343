// Local dates in PHP's own time zones: the zone data ext/date holds (the database
// DateTime uses) and the rules it applies to them, so that a date here is the one
// (new DateTime('@' . $ts))->setTimezone($zone)->format('Y-m-d') gives.
#pragma once

extern "C" {
#include "php.h"
#include "ext/date/php_date.h"
}

#include <cstdint>
#include <ctime>

namespace calspan_php {

// A zone as a DateTimeZone holds it: a named zone of the database, or a fixed
// offset east of UTC (an offset such as "+02:00", or an abbreviation with its
// summer-time hour).
struct PhpZone {
    const timelib_tzinfo* named = nullptr;
    std::int64_t fixedOffset = 0;
};

// The zone of a DateTimeZone object; false when the object holds none (a
// subclass whose constructor did not run).
bool ZoneOfObject(zend_object* timezone, PhpZone* zone) noexcept;

// PHP's current default zone (date_default_timezone_get()); false when ext/date
// has none to give (it has then thrown).
bool DefaultZone(PhpZone* zone) noexcept;

// The local breakdown of a timestamp in `zone` (a PhpZone): calspan::BreakDownFn.
bool BreakDownInZone(std::int64_t timestamp, const void* zone, std::tm* out) noexcept;

}  // namespace calspan_php

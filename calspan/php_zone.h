// Local dates in PHP's own time zones: the zone data ext/date holds (the database
// DateTime uses) and the rules it applies to them, so that a date here is the one
// (new DateTime('@' . $ts))->setTimezone($zone)->format('Y-m-d') gives.
#pragma once

extern "C" {
#include "php.h"
#include "ext/date/php_date.h"
}

#include <cstdint>

#include "date_gap.h"
#include "transitions.h"

namespace calspan_php {

// A zone as a DateTimeZone holds it: a named zone of the database, or a fixed
// offset east of UTC (an offset such as "+02:00", or an abbreviation with its
// summer-time hour).
class PhpZone final : public calspan::Zone {
public:
    PhpZone() noexcept = default;
    PhpZone(const timelib_tzinfo* named, std::int64_t fixedOffset) noexcept : named_(named), fixedOffset_(fixedOffset) {}
    bool LocalDate(std::int64_t timestamp, calspan::CivilDate* date) const noexcept override;
    bool LocalDay(std::int64_t timestamp, std::int64_t* day) const noexcept override;
    // Offsets looked up in those made from this zone's data (OffsetsOf()).
    void Use(const calspan::ZoneOffsets* offsets) noexcept { offsets_ = offsets; }
    const timelib_tzinfo* Named() const noexcept { return named_; }

private:
    // The local clock's seconds at a timestamp; false where it has no date.
    bool LocalSeconds(std::int64_t timestamp, std::int64_t* local) const noexcept;

    const timelib_tzinfo* named_ = nullptr;
    std::int64_t fixedOffset_ = 0;
    const calspan::ZoneOffsets* offsets_ = nullptr;
};

// A named zone's offsets made from its data, for a zone a request counts in
// again and again: its transitions and its rule in timelib's reading, the
// rule's next years worked out (the same offsets PhpZone finds in the data in
// place). Null when the zone has no transitions.
calspan::ZoneOffsets* OffsetsOf(const timelib_tzinfo* tz) noexcept;

// The zone of a DateTimeZone object; false when the object holds none (a
// subclass whose constructor did not run).
bool ZoneOfObject(zend_object* timezone, PhpZone* zone) noexcept;

// PHP's current default zone (date_default_timezone_get()); false when ext/date
// has none to give (it has then thrown).
bool DefaultZone(PhpZone* zone) noexcept;

}  // namespace calspan_php

#include "php_zone.h"

#include <cstdlib>

#include "date_gap.h"

namespace calspan_php {
namespace {

// The offsets are looked up here rather than through timelib's own functions
// because Debian's PHP exports no timelib_* symbol: a module calling one would
// fail to load there.
//
// timelib's local time type. ext/date keeps the struct private while its zone data
// point to arrays of it; this is its layout (timelib_private.h, unchanged from
// timelib 2017 to 2022, and in 2026.02), of which only the offset is read. A
// build against a timelib whose layout has not been checked stops here rather
// than read its zone data wrongly: PHP 8.2 has timelib 2022.12, 8.4 2022.17,
// 8.5 2022.15 and 8.6 2026.02, each built in the suite.
#if !defined(TIMELIB_VERSION) || !((TIMELIB_VERSION >= 202201 && TIMELIB_VERSION <= 202299) || TIMELIB_VERSION == 202602)
#error "calSpan: the local time type of this PHP's timelib (TIMELIB_VERSION) has not been checked against php_zone.cpp's copy of it"
#endif
struct LocalTimeType {
    std::int32_t offset;  // seconds east of UTC
    int isdst;
    unsigned int abbr_idx;
    unsigned int isstdcnt;
    unsigned int isgmtcnt;
};

const LocalTimeType* Types(const timelib_tzinfo* tz) noexcept {
    return reinterpret_cast<const LocalTimeType*>(tz->type);
}

// A change of timelib's rule as the core's rule reads it; timelib's time of
// day is its own field, in seconds.
calspan::RuleChange ChangeOf(const timelib_posix_trans_info& rule) noexcept {
    calspan::RuleChange change{};
    switch (rule.type) {
        case TIMELIB_POSIX_TRANS_TYPE_JULIAN_NO_FEB29:
            change.kind = calspan::RuleChange::Julian1;
            change.day = rule.days;
            break;
        case TIMELIB_POSIX_TRANS_TYPE_MWD:
            change.kind = calspan::RuleChange::MonthWeekDay;
            change.month = rule.mwd.month;
            change.week = rule.mwd.week;
            change.weekday = rule.mwd.dow;
            break;
        default:  // timelib's n, and January 1st for what it does not know
            change.kind = calspan::RuleChange::Julian0;
            change.day = rule.type == TIMELIB_POSIX_TRANS_TYPE_JULIAN_FEB29 ? rule.days : 0;
            break;
    }
    change.seconds = rule.hour;
    return change;
}

// The zone's POSIX TZ rule in timelib's reading. Its changes are placed on the
// rule string's offsets, and give the offsets of the types timelib matched to
// them.
calspan::ZoneRule RuleOf(const timelib_tzinfo* tz) noexcept {
    const timelib_posix_str& posix = *tz->posix_info;
    calspan::ZoneRule rule{};
    rule.years = calspan::RuleYears::AroundUtcYear;
    rule.standardOffset = Types(tz)[posix.type_index_std_type].offset;
    rule.summerOffset = rule.standardOffset;
    rule.hasSummer = posix.dst_begin != nullptr && posix.dst_end != nullptr;
    if (rule.hasSummer) {
        rule.summerOffset = Types(tz)[posix.type_index_dst_type].offset;
        rule.start = ChangeOf(*posix.dst_begin);
        rule.end = ChangeOf(*posix.dst_end);
        rule.startClock = posix.std_offset;
        rule.endClock = posix.dst_offset;
    }
    return rule;
}

// The offset at `timestamp` as ext/date picks it, read from the zone's data in
// place: type 0 before the first transition, the transition table up to its
// last entry, the POSIX rule after it; false (UTC) when the data have nothing to
// say. Twin: the polyfill's CalSpan::offsetAt() and transitions() (its
// src/CalSpan.php), which read the same data through DateTimeZone.
bool OffsetIn(const timelib_tzinfo* tz, std::int64_t timestamp, std::int32_t* offset) noexcept {
    const std::uint64_t count = tz->bit64.timecnt;
    if (count == 0 || tz->trans == nullptr) {
        if (tz->posix_info != nullptr) return calspan::RuleOffset(RuleOf(tz), timestamp, offset);
        if (tz->bit64.typecnt != 1) return false;
        *offset = Types(tz)[0].offset;
        return true;
    }
    if (timestamp < tz->trans[0]) {
        *offset = Types(tz)[0].offset;
        return true;
    }
    if (timestamp >= tz->trans[count - 1]) {
        if (tz->posix_info != nullptr) return calspan::RuleOffset(RuleOf(tz), timestamp, offset);
        *offset = Types(tz)[tz->trans_idx[count - 1]].offset;
        return true;
    }
    std::uint64_t left = 0;
    std::uint64_t right = count - 1;
    while (right - left > 1) {
        const std::uint64_t mid = (left + right) / 2;
        if (timestamp < tz->trans[mid]) {
            right = mid;
        } else {
            left = mid;
        }
    }
    *offset = Types(tz)[tz->trans_idx[left]].offset;
    return true;
}

}  // namespace

bool ZoneOfObject(zend_object* timezone, PhpZone* zone) noexcept {
    const php_timezone_obj* tzobj = php_timezone_obj_from_obj(timezone);
    if (!tzobj->initialized) return false;
    switch (tzobj->type) {
        case TIMELIB_ZONETYPE_ID:
            if (tzobj->tzi.tz == nullptr) return false;
            *zone = PhpZone(tzobj->tzi.tz, 0);
            return true;
        case TIMELIB_ZONETYPE_OFFSET:
            *zone = PhpZone(nullptr, tzobj->tzi.utc_offset);
            return true;
        case TIMELIB_ZONETYPE_ABBR:
            *zone = PhpZone(nullptr, tzobj->tzi.z.utc_offset + tzobj->tzi.z.dst * 3600LL);
            return true;
        default:
            return false;
    }
}

bool DefaultZone(PhpZone* zone) noexcept {
    const timelib_tzinfo* tz = get_timezone_info();
    if (tz == nullptr) return false;
    *zone = PhpZone(tz, 0);
    return true;
}

bool PhpZone::LocalSeconds(std::int64_t timestamp, std::int64_t* local) const noexcept {
    if (!calspan::HasOffsetMargin(timestamp)) return false;
    std::int64_t offset = fixedOffset_;
    if (named_ != nullptr) {
        std::int32_t named = 0;
        const bool known = offsets_ != nullptr ? offsets_->At(timestamp, &named) : OffsetIn(named_, timestamp, &named);
        offset = known ? named : 0;
    }
    *local = timestamp + offset;
    return true;
}

bool PhpZone::LocalDate(std::int64_t timestamp, calspan::CivilDate* date) const noexcept {
    std::int64_t local = 0;
    return LocalSeconds(timestamp, &local) && civil::DateOfLocalSeconds(local, date);
}

bool PhpZone::LocalDay(std::int64_t timestamp, std::int64_t* day) const noexcept {
    std::int64_t local = 0;
    return LocalSeconds(timestamp, &local) && civil::DayOfLocalSeconds(local, day);
}

calspan::ZoneOffsets* OffsetsOf(const timelib_tzinfo* tz) noexcept {
    const std::uint64_t count = tz->bit64.timecnt;
    if (count == 0 || count > (std::uint64_t{1} << 20) || tz->trans == nullptr) return nullptr;
    auto* offsets = static_cast<std::int32_t*>(std::malloc(count * sizeof(std::int32_t)));
    if (offsets == nullptr) return nullptr;
    for (std::uint64_t i = 0; i < count; ++i) offsets[i] = Types(tz)[tz->trans_idx[i]].offset;
    calspan::ZoneRule rule{};
    if (tz->posix_info != nullptr) rule = RuleOf(tz);
    calspan::ZoneOffsets* made = calspan::ZoneOffsets::Make(tz->trans, offsets, count, Types(tz)[0].offset,
                                                            tz->posix_info != nullptr ? &rule : nullptr);
    std::free(offsets);
    return made;
}

}  // namespace calspan_php

#include "php_zone.h"

#include <cstdlib>
#include <limits>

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

// The years of a zone's rule a table holds after its last transition.
constexpr int kTableRuleYears = 100;

// The day of a change of timelib's rule as the core's rule reads it; its time
// of day stays with timelib's, as wide as its offsets.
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
    return change;
}

// A year's two transitions of a POSIX TZ rule, in time order, each with the type
// it starts.
struct YearTransitions {
    std::int64_t time[2];
    int type[2];
};

// timelib asks for the timestamp's UTC year and the years on either side, of
// any year a tm holds (glibc only for its UTC year, from 1971).
YearTransitions ChangesIn(const timelib_posix_str& posix, int year) noexcept {
    const std::int64_t begin = calspan::ChangeIn(ChangeOf(*posix.dst_begin), year, posix.std_offset) + posix.dst_begin->hour;
    const std::int64_t end = calspan::ChangeIn(ChangeOf(*posix.dst_end), year, posix.dst_offset) + posix.dst_end->hour;
    if (begin < end) return YearTransitions{{begin, end}, {posix.type_index_dst_type, posix.type_index_std_type}};
    return YearTransitions{{end, begin}, {posix.type_index_std_type, posix.type_index_dst_type}};
}

// The offset after the zone's last transition, from its POSIX TZ rule: among the
// transitions of the timestamp's UTC year and the years on either side, the last
// one at or before it (the first one's type before all of them, none after).
const LocalTimeType* PosixType(const timelib_tzinfo* tz, std::int64_t timestamp) noexcept {
    const timelib_posix_str& posix = *tz->posix_info;
    if (posix.dst_end == nullptr) return &Types(tz)[posix.type_index_std_type];
    calspan::CivilDate utc{};
    if (!calspan::DateOfLocalSeconds(timestamp, &utc) || utc.year > std::numeric_limits<int>::max() - 1 ||
        utc.year < std::numeric_limits<int>::min() + 1) {
        return nullptr;
    }
    const int year = static_cast<int>(utc.year);
    // Only the years the timestamp can reach are worked out.
    const YearTransitions now = ChangesIn(posix, year);
    if (timestamp >= now.time[0]) {
        if (timestamp < now.time[1]) return &Types(tz)[now.type[0]];
        const YearTransitions next = ChangesIn(posix, year + 1);
        if (timestamp < next.time[0]) return &Types(tz)[now.type[1]];
        return timestamp < next.time[1] ? &Types(tz)[next.type[0]] : nullptr;
    }
    const YearTransitions before = ChangesIn(posix, year - 1);
    return &Types(tz)[timestamp >= before.time[1] ? before.type[1] : before.type[0]];
}

// The local time type in force at `timestamp`, as ext/date picks it: type 0
// before the first transition, the transition table up to its last entry, the
// POSIX rule after it; none (UTC) when the data have nothing to say. Twin: the
// polyfill's CalSpan::offsetAt() and transitions() (its src/CalSpan.php),
// which read the same data through DateTimeZone.
const LocalTimeType* TypeAt(const timelib_tzinfo* tz, std::int64_t timestamp) noexcept {
    const std::uint64_t count = tz->bit64.timecnt;
    if (count == 0 || tz->trans == nullptr) {
        if (tz->posix_info != nullptr) return PosixType(tz, timestamp);
        return tz->bit64.typecnt == 1 ? &Types(tz)[0] : nullptr;
    }
    if (timestamp < tz->trans[0]) return &Types(tz)[0];
    if (timestamp >= tz->trans[count - 1]) {
        if (tz->posix_info != nullptr) return PosixType(tz, timestamp);
        return &Types(tz)[tz->trans_idx[count - 1]];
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
    return &Types(tz)[tz->trans_idx[left]];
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
    if (table_ != nullptr && timestamp >= table_->First() && timestamp < table_->Last()) {
        offset = table_->Between(timestamp);
    } else if (named_ != nullptr) {
        const LocalTimeType* type = TypeAt(named_, timestamp);
        offset = type != nullptr ? type->offset : 0;
    }
    *local = timestamp + offset;
    return true;
}

bool PhpZone::LocalDate(std::int64_t timestamp, calspan::CivilDate* date) const noexcept {
    std::int64_t local = 0;
    return LocalSeconds(timestamp, &local) && calspan::DateOfLocalSeconds(local, date);
}

bool PhpZone::LocalDay(std::int64_t timestamp, std::int64_t* day) const noexcept {
    std::int64_t local = 0;
    return LocalSeconds(timestamp, &local) && calspan::DayOfLocalSeconds(local, day);
}

calspan::Transitions* TransitionsOf(const timelib_tzinfo* tz) noexcept {
    const std::uint64_t count = tz->bit64.timecnt;
    if (count == 0 || count > (std::uint64_t{1} << 20) || tz->trans == nullptr) return nullptr;
    const bool rule = tz->posix_info != nullptr && tz->posix_info->dst_end != nullptr;
    const std::size_t capacity = count + (rule ? 2 * (kTableRuleYears + 1) : 0);
    auto* times = static_cast<std::int64_t*>(std::malloc(capacity * sizeof(std::int64_t)));
    auto* offsets = static_cast<std::int32_t*>(std::malloc(capacity * sizeof(std::int32_t)));
    calspan::Transitions* table = nullptr;
    std::size_t n = 0;
    bool valid = times != nullptr && offsets != nullptr;
    for (; valid && n < count; ++n) {
        times[n] = tz->trans[n];
        offsets[n] = Types(tz)[tz->trans_idx[n]].offset;
    }
    if (valid && rule) {
        // From the last transition on, the rule's offsets: PosixType() there, then
        // at each of the rule's transitions the type it starts, which is what
        // PosixType() finds while the transitions keep their order (the table
        // refuses them out of order). The first few and the last are checked.
        const std::int64_t last = times[n - 1];
        const LocalTimeType* type = PosixType(tz, last);
        calspan::CivilDate utc{};
        valid = type != nullptr && calspan::DateOfLocalSeconds(last, &utc) && utc.year < 1000000;
        if (valid) offsets[n - 1] = type->offset;
        const std::size_t firstRule = n;
        for (int year = static_cast<int>(utc.year); valid && year <= utc.year + kTableRuleYears; ++year) {
            const YearTransitions each = ChangesIn(*tz->posix_info, year);
            for (int k = 0; k < 2; ++k) {
                if (each.time[k] <= times[n - 1]) continue;
                times[n] = each.time[k];
                offsets[n] = Types(tz)[each.type[k]].offset;
                ++n;
            }
        }
        for (std::size_t i = firstRule; valid && i < n; ++i) {
            if (i >= firstRule + 4 && i + 2 < n) i = n - 2;
            const LocalTimeType* before = PosixType(tz, times[i] - 1);
            const LocalTimeType* from = PosixType(tz, times[i]);
            valid = before != nullptr && from != nullptr && before->offset == offsets[i - 1] && from->offset == offsets[i];
        }
    }
    if (valid && n >= 2) table = calspan::Transitions::Make(times, offsets, n);
    std::free(times);
    std::free(offsets);
    return table;
}

}  // namespace calspan_php

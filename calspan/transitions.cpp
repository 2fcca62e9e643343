#include "transitions.h"

#include <climits>
#include <cstdlib>
#include <limits>
#include <new>

#include "civil_date.h"

namespace calspan {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Buckets of 2^kBucketShift seconds (about 97 days) each: a timestamp's bucket
// leads to its transition in a step or two, where halving the table takes seven
// or eight dependent loads (docs/benchmarks.md). Transitions that would need
// more than kMaxBuckets buckets, or put more than kMaxInBucket in one, are
// halved.
constexpr std::size_t kMaxBuckets = 8192;
constexpr std::size_t kMaxInBucket = 8;
// Buckets start at the first transition from 1900 on: the earlier ones (and
// zone files' first at the dawn of time) are halved.
constexpr std::int64_t kBucketedFrom = -2208988800;

}  // namespace

Transitions* Transitions::Make(const std::int64_t* times, const std::int32_t* offsets, std::size_t count) noexcept {
    if (count < 2 || count > std::numeric_limits<std::uint32_t>::max()) return nullptr;
    for (std::size_t i = 1; i < count; ++i) {
        if (times[i] <= times[i - 1]) return nullptr;
    }
    std::size_t firstBucketed = 0;
    while (firstBucketed < count - 1 && times[firstBucketed] < kBucketedFrom) ++firstBucketed;
    std::size_t buckets = 0;
    if (firstBucketed < count - 1) {
        // Differences of later times from earlier ones, taken unsigned: exact
        // for any two times, where the signed difference could overflow.
        const std::uint64_t span = Distance(times[firstBucketed], times[count - 1]) >> kBucketShift;
        if (span < kMaxBuckets) buckets = static_cast<std::size_t>(span) + 1;
    }

    // One block: the object, the times, the buckets, the offsets.
    const std::size_t size = sizeof(Transitions) + count * sizeof(std::int64_t) + buckets * sizeof(std::uint32_t) +
                             count * sizeof(std::int32_t);
    void* block = ::operator new(size, std::nothrow);
    if (block == nullptr) return nullptr;
    auto* made = new (block) Transitions();
    auto* ownTimes = reinterpret_cast<std::int64_t*>(made + 1);
    auto* bucketFirst = reinterpret_cast<std::uint32_t*>(ownTimes + count);
    auto* ownOffsets = reinterpret_cast<std::int32_t*>(bucketFirst + buckets);
    for (std::size_t i = 0; i < count; ++i) {
        ownTimes[i] = times[i];
        ownOffsets[i] = offsets[i];
    }
    const std::int64_t bucketStart = times[firstBucketed];
    std::size_t at = firstBucketed;
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::int64_t from = bucketStart + (static_cast<std::int64_t>(b) << kBucketShift);
        while (at + 1 < count && times[at + 1] <= from) ++at;
        bucketFirst[b] = static_cast<std::uint32_t>(at);
        std::size_t in = 0;
        for (std::size_t i = at + 1; i < count && Distance(from, times[i]) < (std::uint64_t{1} << kBucketShift); ++i) ++in;
        if (in > kMaxInBucket) {
            buckets = 0;
            break;
        }
    }
    made->count_ = count;
    made->bytes_ = size;
    made->times_ = ownTimes;
    made->offsets_ = ownOffsets;
    made->bucketStart_ = bucketStart;
    made->buckets_ = buckets;
    made->bucketFirst_ = bucketFirst;
    return made;
}

void Transitions::Free(Transitions* transitions) noexcept {
    if (transitions == nullptr) return;
    transitions->~Transitions();
    ::operator delete(transitions);
}

std::int32_t Transitions::Halving(std::int64_t timestamp) const noexcept {
    // The last transition at or before the timestamp.
    const std::int64_t* first = times_;  // first[0] <= timestamp < first[length]
    std::size_t length = count_ - 1;
    while (length > 1) {
        const std::size_t half = length / 2;
        if (first[half] <= timestamp) first += half;
        length -= half;
    }
    return offsets_[first - times_];
}

std::int64_t ChangeIn(const RuleChange& change, std::int64_t year, std::int64_t offsetBefore) noexcept {
    std::int64_t day = civil::DaysFromCivil(year, 1, 1);
    switch (change.kind) {
        case RuleChange::Julian1:
            day += change.day - 1 + (change.day >= 60 && civil::DaysInMonth(year, 2) == 29 ? 1 : 0);
            break;
        case RuleChange::Julian0:
            day += change.day;
            break;
        case RuleChange::MonthWeekDay: {
            // The rule's week of its weekday in the month, week 5 being the last.
            const std::int64_t first = civil::DaysFromCivil(year, change.month, 1);
            const int sundayFirst = (civil::WeekdayOf(first) + 1) % 7;  // the rule counts from Sunday
            int inMonth = change.weekday - sundayFirst;
            if (inMonth < 0) inMonth += 7;
            const int length = civil::DaysInMonth(year, change.month);
            for (int week = 1; week < change.week && inMonth + 7 < length; ++week) inMonth += 7;
            day = first + inMonth;
            break;
        }
    }
    return day * kSecondsPerDay - offsetBefore + change.seconds;
}

// ---------------------------------------------------------------------------
// A rule's offsets, in either reading.

namespace {

// The years glibc works a rule's changes out in as the rule says: after 1970
// (it counts from January 1st, 1970 for any year before) and within the range
// its int arithmetic keeps exact.
constexpr std::int64_t kFirstGlibcYear = 1971;
constexpr std::int64_t kLastGlibcYear = 1000000;

// A year's two changes of a rule: into summer time, and back.
struct YearChanges {
    std::int64_t start;
    std::int64_t end;
};

YearChanges ChangesIn(const ZoneRule& rule, std::int64_t year) noexcept {
    return YearChanges{ChangeIn(rule.start, year, rule.startClock), ChangeIn(rule.end, year, rule.endClock)};
}

// The UTC year of a timestamp, of any size.
std::int64_t UtcYear(std::int64_t timestamp) noexcept {
    std::int64_t days = timestamp / kSecondsPerDay;
    if (timestamp % kSecondsPerDay < 0) --days;
    return civil::CivilFromDays(days).year;
}

// timelib's reading: a year's changes in time order, each with whether summer
// time follows it (on a tie, the end first), and the last of those of the
// year and the years on either side at or before the instant. Only the years
// the instant can reach are worked out.
template <typename ChangesOf>
bool SummerAroundUtcYear(std::int64_t timestamp, std::int64_t year, const ChangesOf& changesOf, bool* summer) noexcept {
    struct Ordered {
        std::int64_t time[2];
        bool summer[2];
    };
    auto ordered = [&changesOf](std::int64_t y) {
        const YearChanges c = changesOf(y);
        if (c.start < c.end) return Ordered{{c.start, c.end}, {true, false}};
        return Ordered{{c.end, c.start}, {false, true}};
    };
    const Ordered now = ordered(year);
    if (timestamp >= now.time[0]) {
        if (timestamp < now.time[1]) {
            *summer = now.summer[0];
            return true;
        }
        const Ordered next = ordered(year + 1);
        if (timestamp < next.time[0]) {
            *summer = now.summer[1];
            return true;
        }
        if (timestamp >= next.time[1]) return false;
        *summer = next.summer[0];
        return true;
    }
    const Ordered before = ordered(year - 1);
    *summer = timestamp >= before.time[1] ? before.summer[1] : before.summer[0];
    return true;
}

// The offset a rule gives at an instant of a UTC year in its reading, with
// each year's changes from `changesOf`: worked out at the call, or from a
// table of them.
template <typename ChangesOf>
bool OffsetInYear(const ZoneRule& rule, std::int64_t timestamp, std::int64_t year, const ChangesOf& changesOf,
                  std::int32_t* offset) noexcept {
    bool summer = false;
    if (rule.years == RuleYears::UtcYear) {
        if (year > kLastGlibcYear || (rule.hasSummer && year < kFirstGlibcYear)) return false;
        if (rule.hasSummer) {
            const YearChanges c = changesOf(year);
            // Summer time spans the new year where it starts later in the year than it ends.
            summer = c.start > c.end ? (timestamp < c.end || timestamp >= c.start)
                                     : (timestamp >= c.start && timestamp < c.end);
        }
    } else if (rule.hasSummer) {
        if (year > INT_MAX - 1 || year < INT_MIN + 1) return false;
        if (!SummerAroundUtcYear(timestamp, year, changesOf, &summer)) return false;
    }
    *offset = summer ? rule.summerOffset : rule.standardOffset;
    return true;
}

// The rule's offsets worked out ahead go no further than a year this far
// from 1970 either way, which keeps every instant of them within int64.
constexpr std::int64_t kTableYearBound = 100000000;

// The times after `last` at which the rule's offset can change, up to the
// start of the UTC year kRuleTableYears after last's: each year's start
// (timelib's reading moves on to other years there) and the changes of the
// years from the one before to the one after. Between two of them no
// comparison the readings make changes, so the offset at each holds to the
// next. In order into `times`, which has room for 3 * (kRuleTableYears + 3);
// returns how many.
std::size_t RuleTimes(const YearChanges* changes, std::int64_t firstYear, std::int64_t last, std::int64_t end,
                      std::int64_t* times) noexcept {
    std::size_t n = 0;
    auto add = [&](std::int64_t t) {
        if (t <= last || t > end) return;
        std::size_t i = n++;  // nearly in order already: a step or two back at most
        while (i > 0 && times[i - 1] > t) {
            times[i] = times[i - 1];
            --i;
        }
        times[i] = t;
    };
    for (std::int64_t k = 0; k <= kRuleTableYears + 1; ++k) {
        if (k >= 1) add(civil::DaysFromCivil(firstYear + k - 1, 1, 1) * kSecondsPerDay);
        add(changes[k].start);
        add(changes[k].end);
    }
    std::size_t unique = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (unique == 0 || times[unique - 1] != times[i]) times[unique++] = times[i];
    }
    return unique;
}

}  // namespace

bool RuleOffset(const ZoneRule& rule, std::int64_t timestamp, std::int32_t* offset) noexcept {
    // timelib has no year for an instant past those a tm holds.
    std::int64_t day = 0;
    if (rule.years == RuleYears::AroundUtcYear && rule.hasSummer && !civil::DayOfLocalSeconds(timestamp, &day)) return false;
    return OffsetInYear(rule, timestamp, UtcYear(timestamp), [&rule](std::int64_t year) { return ChangesIn(rule, year); },
                        offset);
}

// ---------------------------------------------------------------------------
// A zone's offsets.

ZoneOffsets* ZoneOffsets::Make(const std::int64_t* times, const std::int32_t* offsets, std::size_t count,
                               std::int32_t before, const ZoneRule* rule) noexcept {
    void* block = ::operator new(sizeof(ZoneOffsets), std::nothrow);
    if (block == nullptr) return nullptr;
    auto* made = new (block) ZoneOffsets();
    made->hasTransitions_ = count > 0;
    made->hasRule_ = rule != nullptr;
    if (rule != nullptr) made->rule_ = *rule;
    made->before_ = before;
    made->bytes_ = sizeof(ZoneOffsets);
    if (count == 0) return made;
    made->first_ = times[0];
    made->ruleFrom_ = times[count - 1];
    made->last_ = offsets[count - 1];

    // The transitions, then the rule's offsets for its next years: one table.
    // They are worked out from the UTC year of the last transition, where the
    // rule gives an offset from it on.
    std::int32_t atLast = 0;
    std::int64_t firstYear = 0;
    bool ruleYears = rule != nullptr && RuleOffset(*rule, made->ruleFrom_, &atLast);
    if (ruleYears) {
        firstYear = UtcYear(made->ruleFrom_);
        ruleYears = firstYear <= kTableYearBound && firstYear >= -kTableYearBound;
    }
    const std::size_t room = count + (ruleYears ? 3 * (kRuleTableYears + 3) : 0);
    auto* allTimes = static_cast<std::int64_t*>(std::malloc(room * sizeof(std::int64_t)));
    auto* allOffsets = static_cast<std::int32_t*>(std::malloc(room * sizeof(std::int32_t)));
    bool valid = allTimes != nullptr && allOffsets != nullptr;
    std::size_t n = count;
    for (std::size_t i = 0; valid && i < count; ++i) {
        allTimes[i] = times[i];
        allOffsets[i] = offsets[i];
    }
    if (valid && ruleYears) {
        allOffsets[count - 1] = atLast;
        // Each year's changes once, from the year before the first to the one
        // after the last.
        YearChanges changes[kRuleTableYears + 2];
        for (std::int64_t k = 0; k <= kRuleTableYears + 1; ++k) changes[k] = ChangesIn(*rule, firstYear - 1 + k);
        auto changesOf = [&changes, firstYear](std::int64_t year) { return changes[year - firstYear + 1]; };
        const std::int64_t end = civil::DaysFromCivil(firstYear + kRuleTableYears, 1, 1) * kSecondsPerDay;
        const std::int64_t* candidates = allTimes + count;  // overwritten behind the one read
        const std::size_t found = RuleTimes(changes, firstYear, made->ruleFrom_, end, allTimes + count);
        std::int32_t previous = atLast;
        std::int64_t year = firstYear;  // of each in turn: every year start is among them
        std::int64_t nextYear = civil::DaysFromCivil(year + 1, 1, 1) * kSecondsPerDay;
        // The end is the last of them. The table stops there, or sooner where
        // the reading gives no offset: past it the rule is looked up at the call.
        for (std::size_t i = 0; i < found; ++i) {
            const std::int64_t t = candidates[i];
            if (t >= nextYear) {
                ++year;
                nextYear = civil::DaysFromCivil(year + 1, 1, 1) * kSecondsPerDay;
            }
            std::int32_t offset = previous;
            const bool known = t < end && OffsetInYear(*rule, t, year, changesOf, &offset);
            if (known && offset == previous) continue;
            allTimes[n] = t;
            allOffsets[n] = offset;
            ++n;
            previous = offset;
            if (!known) break;
        }
    }
    if (valid && n >= 2) {
        made->table_ = Transitions::Make(allTimes, allOffsets, n);  // null out of order
        valid = made->table_ != nullptr;
    }
    std::free(allTimes);
    std::free(allOffsets);
    if (!valid) {
        Free(made);
        return nullptr;
    }
    if (made->table_ != nullptr) made->bytes_ += made->table_->Bytes();
    return made;
}

void ZoneOffsets::Free(ZoneOffsets* offsets) noexcept {
    if (offsets == nullptr) return;
    Transitions::Free(const_cast<Transitions*>(offsets->table_));
    offsets->~ZoneOffsets();
    ::operator delete(offsets);
}

bool ZoneOffsets::Outside(std::int64_t timestamp, std::int32_t* offset) const noexcept {
    if (hasTransitions_ && timestamp < first_) {
        *offset = before_;
        return true;
    }
    if (hasRule_ && (!hasTransitions_ || timestamp >= ruleFrom_)) return RuleOffset(rule_, timestamp, offset);
    *offset = hasTransitions_ ? last_ : before_;
    return true;
}

}  // namespace calspan

#include "transitions.h"

#include "civil_date.h"

#include <limits>
#include <new>

namespace calspan {

namespace {

// Buckets of about 97 days each: a timestamp's bucket leads to its transition in
// a step or two, where halving the table takes seven or eight dependent loads
// (docs/benchmarks.md). Transitions that would need more than kMaxBuckets
// buckets, or put more than kMaxInBucket in one, are halved.
constexpr int kBucketShift = 23;
constexpr std::size_t kMaxBuckets = 8192;
constexpr std::size_t kMaxInBucket = 8;
// Buckets start at the first transition from 1900 on: the earlier ones (and
// zone files' first at the dawn of time) are halved.
constexpr std::int64_t kBucketedFrom = -2208988800;

// How far `later` lies after `earlier` (later >= earlier), without overflow.
constexpr std::uint64_t Distance(std::int64_t earlier, std::int64_t later) noexcept {
    return static_cast<std::uint64_t>(later) - static_cast<std::uint64_t>(earlier);
}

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

std::int32_t Transitions::Between(std::int64_t timestamp) const noexcept {
    if (timestamp >= bucketStart_) {
        const auto bucket = static_cast<std::size_t>(Distance(bucketStart_, timestamp) >> kBucketShift);
        if (bucket < buckets_) {
            std::size_t i = bucketFirst_[bucket];  // a few steps at most
            while (times_[i + 1] <= timestamp) ++i;
            return offsets_[i];
        }
    }
    // The last transition at or before the timestamp, by halving.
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
    constexpr std::int64_t kSecondsPerDay = 86400;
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

}  // namespace calspan

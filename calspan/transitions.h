// A zone's offsets between its transitions, found from an instant in a step or
// two, and the changes of a POSIX TZ rule after them: the process's zone files
// (process_zone.cpp) and PHP's zones named in a call (php_zone.cpp) both look
// offsets up here. Plain C++ with no PHP in it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace calspan {

// Offsets are within a day or so: a timestamp closer than this to the limits of
// int64 has no local time to look up (and no date anyway).
constexpr bool HasOffsetMargin(std::int64_t timestamp) noexcept {
    constexpr std::int64_t kMargin = std::int64_t{1} << 32;
    return timestamp <= INT64_MAX - kMargin && timestamp >= INT64_MIN + kMargin;
}

// One change of a POSIX TZ rule ("M3.5.0/3"): its day, and its time of that day
// on the clock in force before it.
struct RuleChange {
    enum Kind : unsigned char { Julian1, Julian0, MonthWeekDay } kind;  // Jn (1..365, no Feb 29), n (0..365), Mm.w.d
    int day;      // Jn, n
    int month;    // Mm.w.d: 1..12
    int week;     // 1..5, 5 the last
    int weekday;  // 0..6, 0 Sunday
    std::int32_t seconds;
};

// The instant of a rule's change in a year, from January 1st of the year, 00:00
// UTC, with the offset east of UTC in force before it. glibc and ext/date's
// timelib agree on this; where they differ is in the years they ask it for
// (each adapter says which).
std::int64_t ChangeIn(const RuleChange& change, std::int64_t year, std::int64_t offsetBefore) noexcept;

class Transitions {
public:
    // From `count` (two or more) strictly increasing times, each with the offset
    // east of UTC from it on; null when they are not in order or memory runs
    // out. Free with Free().
    static Transitions* Make(const std::int64_t* times, const std::int32_t* offsets, std::size_t count) noexcept;
    static void Free(Transitions* transitions) noexcept;

    std::int64_t First() const noexcept { return times_[0]; }
    // What the table takes in memory.
    std::size_t Bytes() const noexcept { return bytes_; }
    std::int64_t Last() const noexcept { return times_[count_ - 1]; }

    // The offset from the last transition at or before a timestamp of
    // First() <= timestamp < Last().
    std::int32_t Between(std::int64_t timestamp) const noexcept;

private:
    Transitions() = default;

    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
    const std::int64_t* times_ = nullptr;
    const std::int32_t* offsets_ = nullptr;
    // Buckets of 2^kBucketShift seconds from bucketStart_: the last transition at
    // or before each bucket's start. None where the transitions spread too far
    // or lie too thick for them.
    std::int64_t bucketStart_ = 0;
    std::size_t buckets_ = 0;
    const std::uint32_t* bucketFirst_ = nullptr;
};

}  // namespace calspan

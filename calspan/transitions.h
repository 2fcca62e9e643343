// A zone's offsets at any instant: before its first transition, between its
// transitions (found from an instant in a step or two), and from its POSIX TZ
// rule after the last, the rule's next years worked out ahead. One core for
// both kinds of zone: the process's zone files (zone_file.cpp fills it as glibc
// reads a file) and PHP's named zones (php_zone.cpp, as ext/date's timelib
// reads its data). Plain C++ with no PHP in it.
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

// How far `later` lies after `earlier` (later >= earlier), without overflow.
constexpr std::uint64_t Distance(std::int64_t earlier, std::int64_t later) noexcept {
    return static_cast<std::uint64_t>(later) - static_cast<std::uint64_t>(earlier);
}

// One change of a POSIX TZ rule ("M3.5.0/3"): its day, and its time of that day
// on the clock in force before it.
struct RuleChange {
    enum Kind : unsigned char { Julian1, Julian0, MonthWeekDay } kind;  // Jn (1..365, no Feb 29), n (0..365), Mm.w.d
    int day;      // Jn, n
    int month;    // Mm.w.d: 1..12
    int week;     // 1..5, 5 the last
    int weekday;  // 0..6, 0 Sunday
    std::int64_t seconds;
};

// The instant of a rule's change in a year, from January 1st of the year, 00:00
// UTC, with the offset east of UTC in force before it.
std::int64_t ChangeIn(const RuleChange& change, std::int64_t year, std::int64_t offsetBefore) noexcept;

// Where glibc and timelib read the same rule differently: which years' changes
// decide an instant, and in which years the rule applies at all.
enum class RuleYears : unsigned char {
    // glibc: the two changes of the instant's UTC year only, in years 1971 to
    // 1,000,000 (those its int arithmetic keeps exact); other years are none.
    UtcYear,
    // timelib: the last change at or before the instant among those of its UTC
    // year and the years on either side, in any year an int holds; an instant
    // past all of them is none (UTC).
    AroundUtcYear,
};

// A POSIX TZ rule as zone data give it for the instants after their last
// transition: standard time, or summer time between the two changes.
struct ZoneRule {
    RuleYears years;
    bool hasSummer;
    std::int32_t standardOffset;  // the offsets the rule gives, east of UTC
    std::int32_t summerOffset;
    RuleChange start;  // into summer time
    RuleChange end;    // back to standard time
    // The offsets the changes' times of day are read on: those in force before
    // each (the rule string's own, which timelib keeps apart from the offsets
    // its types give).
    std::int64_t startClock;
    std::int64_t endClock;
};

// The offset a rule gives at an instant; false where its reading gives none.
bool RuleOffset(const ZoneRule& rule, std::int64_t timestamp, std::int32_t* offset) noexcept;

// Strictly increasing times, each with the offset east of UTC from it on, with
// a bucket index over them.
class Transitions {
public:
    // From `count` (two or more) times; null when they are not in order or
    // memory runs out. Free with Free().
    static Transitions* Make(const std::int64_t* times, const std::int32_t* offsets, std::size_t count) noexcept;
    static void Free(Transitions* transitions) noexcept;

    std::int64_t First() const noexcept { return times_[0]; }
    std::int64_t Last() const noexcept { return times_[count_ - 1]; }
    // What the table takes in memory.
    std::size_t Bytes() const noexcept { return bytes_; }

    // The offset from the last transition at or before a timestamp of
    // First() <= timestamp < Last().
    std::int32_t Between(std::int64_t timestamp) const noexcept {
        if (timestamp >= bucketStart_) {
            const auto bucket = static_cast<std::size_t>(Distance(bucketStart_, timestamp) >> kBucketShift);
            if (bucket < buckets_) {
                std::size_t i = bucketFirst_[bucket];  // a few steps at most
                while (times_[i + 1] <= timestamp) ++i;
                return offsets_[i];
            }
        }
        return Halving(timestamp);
    }

    // Buckets of about 97 days each (transitions.cpp says why).
    static constexpr int kBucketShift = 23;

private:
    Transitions() = default;
    std::int32_t Halving(std::int64_t timestamp) const noexcept;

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

// The years after a zone's last transition whose changes a ZoneOffsets works out
// when it is made (12 bytes a change): past them, at every lookup.
constexpr std::int64_t kRuleTableYears = 100;

// A zone's offsets at every instant, made from its data: what each kind of zone
// fills from its own, and looks offsets up in.
class ZoneOffsets {
public:
    // From `count` strictly increasing transition times, each with the offset
    // from it on; `before` is the offset before the first. From the last on, the
    // rule's offsets when there is one (with no transitions, the rule's at every
    // instant), else the last transition's (with none, `before`). Null when the
    // times are not in order or memory runs out. Free with Free().
    static ZoneOffsets* Make(const std::int64_t* times, const std::int32_t* offsets, std::size_t count,
                             std::int32_t before, const ZoneRule* rule) noexcept;
    static void Free(ZoneOffsets* offsets) noexcept;

    // What it takes in memory, its table included.
    std::size_t Bytes() const noexcept { return bytes_; }

    // The offset at a timestamp; false where the rule's reading gives none.
    bool At(std::int64_t timestamp, std::int32_t* offset) const noexcept {
        if (table_ != nullptr && timestamp >= table_->First() && timestamp < table_->Last()) {
            *offset = table_->Between(timestamp);
            return true;
        }
        return Outside(timestamp, offset);
    }

private:
    ZoneOffsets() = default;
    // Where the table does not reach: before it, and past it.
    bool Outside(std::int64_t timestamp, std::int32_t* offset) const noexcept;

    const Transitions* table_ = nullptr;  // the transitions, then the rule's worked out; null with fewer than two
    bool hasTransitions_ = false;
    bool hasRule_ = false;
    std::int64_t first_ = 0;  // the first transition, with any
    std::int32_t before_ = 0;
    std::int32_t last_ = 0;    // the last transition's offset, with no rule
    std::int64_t ruleFrom_ = 0;  // the last transition: the rule from here on
    ZoneRule rule_{};
    std::size_t bytes_ = 0;
};

}  // namespace calspan

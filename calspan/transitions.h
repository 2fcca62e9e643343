// A zone's offsets between its transitions, found from an instant in a step or
// two: the process's zone files (process_zone.cpp) and PHP's zones named in a
// call (php_zone.cpp) both look offsets up here. Plain C++ with no PHP in it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace calspan {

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

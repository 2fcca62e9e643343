// Zone files (RFC 8536), read as glibc reads them.
#include "zone_file.h"

#include <cstdlib>
#include <cstring>

namespace calspan {

namespace {

std::uint32_t Be32(const unsigned char* p) noexcept {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::int64_t Be64(const unsigned char* p) noexcept {
    return static_cast<std::int64_t>((std::uint64_t{Be32(p)} << 32) | Be32(p + 4));
}

// The rule strings the module reads itself are those of the tz database's
// footers; anything looser is left to the C library, so that a reading here never
// has to guess how glibc's more forgiving parser takes it. The grammar read
// (POSIX TZ, as the footers write it):
//   rule    = name offset [ name [ offset ] "," change "," change ]
//   name    = 3*ALPHA / "<" 3*( ALPHA / DIGIT / "+" / "-" ) ">"
//   offset  = [ "+" / "-" ] clock                           ; west of UTC, 0 to 24 hours
//   change  = ( "J" day / day / "M" month "." week "." weekday ) [ "/" [ "-" ] clock ]
//                                                           ; J1-365, 0-365, M1-12.1-5.0-6; 0 to 167 hours
//   clock   = 1*DIGIT [ ":" 1*DIGIT [ ":" 1*DIGIT ] ]       ; hours, minutes and seconds to 59
class RuleParser {
public:
    RuleParser(const char* text, const char* end) noexcept : p_(text), end_(end) {}

    bool Parse(ZoneRule* rule) noexcept {
        if (!Name() || !Offset(&rule->standardOffset)) return false;
        rule->hasSummer = false;
        rule->summerOffset = rule->standardOffset;
        if (p_ == end_) return true;
        if (!Name()) return false;
        rule->hasSummer = true;
        rule->summerOffset = rule->standardOffset + 3600;  // the default: an hour ahead
        if (p_ != end_ && *p_ != ',' && !Offset(&rule->summerOffset)) return false;
        // Without its two changes the C library takes them from another file.
        return Take(',') && Change(&rule->start) && Take(',') && Change(&rule->end) && p_ == end_;
    }

private:
    static bool Alpha(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool Digit(char c) noexcept { return c >= '0' && c <= '9'; }

    bool Take(char c) noexcept {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // A zone abbreviation: three letters or more, or <...> of letters, digits and signs.
    bool Name() noexcept {
        const char* start = p_;
        while (p_ != end_ && Alpha(*p_)) ++p_;
        if (p_ - start >= 3) return true;
        p_ = start;
        if (!Take('<')) return false;
        start = p_;
        while (p_ != end_ && (Alpha(*p_) || Digit(*p_) || *p_ == '+' || *p_ == '-')) ++p_;
        return p_ - start >= 3 && Take('>');
    }

    bool Number(int max, int* value) noexcept {
        if (p_ == end_ || !Digit(*p_)) return false;
        int n = 0;
        while (p_ != end_ && Digit(*p_)) {
            n = n * 10 + (*p_++ - '0');
            if (n > max) return false;
        }
        *value = n;
        return true;
    }

    // hh[:mm[:ss]], hours up to `maxHours`.
    bool Clock(int maxHours, std::int32_t* seconds) noexcept {
        int hours = 0;
        int minutes = 0;
        int secs = 0;
        if (!Number(maxHours, &hours)) return false;
        if (p_ != end_ && *p_ == ':') {
            ++p_;
            if (!Number(59, &minutes)) return false;
            if (p_ != end_ && *p_ == ':') {
                ++p_;
                if (!Number(59, &secs)) return false;
            }
        }
        *seconds = hours * 3600 + minutes * 60 + secs;
        return true;
    }

    // An offset as the string writes it, west of UTC, stored east of it.
    bool Offset(std::int32_t* east) noexcept {
        bool west = true;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) west = *p_++ == '+';
        std::int32_t seconds = 0;
        if (!Clock(24, &seconds)) return false;
        *east = west ? -seconds : seconds;
        return true;
    }

    bool Change(RuleChange* change) noexcept {
        *change = RuleChange{};
        if (Take('J')) {
            change->kind = RuleChange::Julian1;
            if (!Number(365, &change->day) || change->day == 0) return false;
        } else if (Take('M')) {
            change->kind = RuleChange::MonthWeekDay;
            if (!Number(12, &change->month) || change->month == 0 || !Take('.') || !Number(5, &change->week) ||
                change->week == 0 || !Take('.') || !Number(6, &change->weekday)) {
                return false;
            }
        } else {
            change->kind = RuleChange::Julian0;
            if (!Number(365, &change->day)) return false;
        }
        std::int32_t seconds = 2 * 3600;  // the default: 02:00
        if (Take('/')) {
            const bool negative = Take('-');
            if (!Clock(167, &seconds)) return false;
            if (negative) seconds = -seconds;
        }
        change->seconds = seconds;
        return true;
    }

    const char* p_;
    const char* end_;
};

// The header's six counts, in the file's order.
struct Counts {
    std::uint32_t isUt, isStd, leap, time, type, chars;
};

Counts CountsAt(const unsigned char* header) noexcept {
    return Counts{Be32(header + 20), Be32(header + 24), Be32(header + 28),
                  Be32(header + 32), Be32(header + 36), Be32(header + 40)};
}

constexpr std::size_t kHeaderSize = 44;
constexpr std::uint32_t kMaxTransitions = 1u << 20;
constexpr std::uint32_t kMaxTypes = 256;  // a transition's type is one byte

}  // namespace

// A zone file (RFC 8536, TZif versions 2 to 4), big-endian throughout:
//   file    = header v1-data header v2-data footer
//   header  = "TZif" version 15OCTET isutcnt isstdcnt leapcnt timecnt typecnt charcnt  ; six 32-bit counts
//   v2-data = timecnt*time64 timecnt*OCTET typecnt*( utoff32 isdst idx ) charcnt*OCTET
//             leapcnt*( time64 corr32 ) isstdcnt*OCTET isutcnt*OCTET
//   footer  = LF rule LF                                    ; a POSIX TZ rule, or none
ZoneOffsets* ReadZoneFile(const unsigned char* bytes, std::size_t size) noexcept {
    // Version 2 or later, whose 64-bit data follow the 32-bit ones.
    if (size < kHeaderSize || std::memcmp(bytes, "TZif", 4) != 0 || bytes[4] < '2' || bytes[4] > '4') return nullptr;
    const Counts v1 = CountsAt(bytes);
    if (v1.time > kMaxTransitions || v1.type > kMaxTypes || v1.chars > 65536 || v1.leap > 65536 ||
        v1.isStd > v1.type || v1.isUt > v1.type) {  // glibc refuses the file for these, in either header
        return nullptr;
    }
    const std::size_t skip = std::size_t{v1.time} * 5 + std::size_t{v1.type} * 6 + v1.chars + std::size_t{v1.leap} * 8 +
                             v1.isStd + v1.isUt;
    if (size - kHeaderSize < skip + kHeaderSize) return nullptr;
    const unsigned char* header = bytes + kHeaderSize + skip;
    if (std::memcmp(header, "TZif", 4) != 0) return nullptr;
    const Counts c = CountsAt(header);
    // Leap seconds (the right/ zones) shift the clock itself: the C library's.
    if (c.leap != 0 || c.time > kMaxTransitions || c.type == 0 || c.type > kMaxTypes || c.chars == 0 ||
        c.chars > 65536 || c.isStd > c.type || c.isUt > c.type) {
        return nullptr;
    }
    const unsigned char* times = header + kHeaderSize;
    const unsigned char* indices = times + std::size_t{c.time} * 8;
    const unsigned char* types = indices + c.time;
    const unsigned char* footer = types + std::size_t{c.type} * 6 + c.chars + c.isStd + c.isUt;
    const unsigned char* end = bytes + size;
    if (footer > end || footer < times) return nullptr;
    // The footer: a newline, the rule string, a newline, and nothing after.
    if (end - footer < 3 || footer[0] != '\n' || end[-1] != '\n') return nullptr;
    const char* ruleText = reinterpret_cast<const char*>(footer + 1);
    const char* ruleEnd = reinterpret_cast<const char*>(end - 1);
    if (std::memchr(ruleText, '\n', static_cast<std::size_t>(ruleEnd - ruleText)) != nullptr) return nullptr;
    ZoneRule rule{};
    rule.years = RuleYears::UtcYear;
    if (!RuleParser(ruleText, ruleEnd).Parse(&rule)) return nullptr;
    rule.startClock = rule.standardOffset;
    rule.endClock = rule.summerOffset;

    std::int32_t typeOffset[kMaxTypes];
    std::int32_t firstOffset = 0;
    bool firstFound = false;
    for (std::uint32_t i = 0; i < c.type; ++i) {
        const unsigned char* t = types + std::size_t{i} * 6;
        if (t[4] > 1 || t[5] >= c.chars) return nullptr;
        typeOffset[i] = static_cast<std::int32_t>(Be32(t));
        if (!firstFound && t[4] == 0) {
            firstOffset = typeOffset[i];
            firstFound = true;
        }
    }
    if (!firstFound) firstOffset = typeOffset[0];

    // The transitions with their offsets: glibc takes the footer rule from the
    // last of them on, and with none never.
    const std::size_t count = c.time;
    // One more than the count, so that a file with none still gets its arrays.
    auto* ownTimes = static_cast<std::int64_t*>(std::malloc((count + 1) * sizeof(std::int64_t)));
    auto* ownOffsets = static_cast<std::int32_t*>(std::malloc((count + 1) * sizeof(std::int32_t)));
    bool valid = ownTimes != nullptr && ownOffsets != nullptr;
    for (std::size_t i = 0; valid && i < count; ++i) {
        ownTimes[i] = Be64(times + i * 8);
        valid = indices[i] < c.type;
        if (valid) ownOffsets[i] = typeOffset[indices[i]];
    }
    ZoneOffsets* offsets = nullptr;
    if (valid) offsets = ZoneOffsets::Make(ownTimes, ownOffsets, count, firstOffset, count > 0 ? &rule : nullptr);
    std::free(ownTimes);
    std::free(ownOffsets);
    return offsets;  // null out of order
}

}  // namespace calspan

// Zone files (RFC 8536), read as glibc reads them.
#include "zone_file.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "date_gap.h"
#include "transitions.h"

namespace calspan {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

// A footer rule string, as offsets east of UTC.
struct ZoneRule {
    std::int32_t standardOffset;
    std::int32_t summerOffset;
    bool hasSummer;
    RuleChange start;  // into summer time, on standard time
    RuleChange end;    // back, on summer time
};

class ZoneFile {
public:
    const Transitions* transitions;  // null with fewer than two
    std::size_t count;               // transitions
    std::int64_t first;              // the first transition's time, with one or more
    std::int32_t firstOffset;        // before the first (or with none): the first type without summer time
    ZoneRule rule;                   // past the last
    // The rule's changes worked out for the years after the last transition, from
    // ruleFirstYear on: each year's first instant (UTC), and its two changes.
    std::int64_t ruleFirstYear;
    std::size_t ruleYears;
    const std::int64_t* yearStarts;
    const std::int64_t* changes;  // start, end; start, end; ...
    std::size_t bytes;            // in memory, the transitions' included
};

namespace {

std::uint32_t Be32(const unsigned char* p) noexcept {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::int64_t Be64(const unsigned char* p) noexcept {
    return static_cast<std::int64_t>((std::uint64_t{Be32(p)} << 32) | Be32(p + 4));
}

// The rule strings the module reads itself are those of the tz database's
// footers; anything looser is left to the C library, so that a reading here never
// has to guess how glibc's more forgiving parser takes it.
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
        change->seconds = 2 * 3600;  // the default: 02:00
        if (Take('/')) {
            const bool negative = Take('-');
            if (!Clock(167, &change->seconds)) return false;
            if (negative) change->seconds = -change->seconds;
        }
        return true;
    }

    const char* p_;
    const char* end_;
};

// The UTC year of a timestamp, of any size.
std::int64_t UtcYear(std::int64_t timestamp) noexcept {
    std::int64_t days = timestamp / kSecondsPerDay;
    if (timestamp % kSecondsPerDay < 0) --days;
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(days, &year, &month, &day);
    return year;
}

// The years whose changes glibc computes as the rule says: after 1970 (it counts
// from January 1st, 1970 for any year before) and within the range its int
// arithmetic keeps exact.
constexpr std::int64_t kFirstRuleYear = 1971;
constexpr std::int64_t kLastRuleYear = 1000000;
// The years after a file's last transition whose changes are worked out when it
// is read (24 bytes a year): past them, at every call.
constexpr std::int64_t kRuleTableYears = 200;

// Whether a rule's summer time holds at a timestamp of a year with these
// changes: between them, or outside them where summer time spans the new year.
bool InSummer(std::int64_t timestamp, std::int64_t start, std::int64_t end) noexcept {
    return start > end ? (timestamp < end || timestamp >= start) : (timestamp >= start && timestamp < end);
}

// The offset the footer rule gives: glibc takes the two changes of the
// timestamp's UTC year only.
bool RuleOffsetAt(const ZoneFile& file, std::int64_t timestamp, std::int32_t* offset) noexcept {
    const ZoneRule& rule = file.rule;
    if (file.ruleYears > 0 && timestamp >= file.yearStarts[0] && timestamp < file.yearStarts[file.ruleYears]) {
        // The year from its average length is off by one at most.
        constexpr std::int64_t kAverageYear = 31556952;
        auto year = static_cast<std::size_t>((timestamp - file.yearStarts[0]) / kAverageYear);
        if (year >= file.ruleYears) year = file.ruleYears - 1;
        if (timestamp < file.yearStarts[year]) {
            --year;
        } else if (timestamp >= file.yearStarts[year + 1]) {
            ++year;
        }
        const bool summer = InSummer(timestamp, file.changes[2 * year], file.changes[2 * year + 1]);
        *offset = summer ? rule.summerOffset : rule.standardOffset;
        return true;
    }
    const std::int64_t year = UtcYear(timestamp);
    if (year > kLastRuleYear) return false;
    if (!rule.hasSummer) {
        *offset = rule.standardOffset;
        return true;
    }
    if (year < kFirstRuleYear) return false;
    const std::int64_t start = ChangeIn(rule.start, year, rule.standardOffset);
    const std::int64_t end = ChangeIn(rule.end, year, rule.summerOffset);
    *offset = InSummer(timestamp, start, end) ? rule.summerOffset : rule.standardOffset;
    return true;
}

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

ZoneFile* ReadZoneFile(const unsigned char* bytes, std::size_t size) noexcept {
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
    if (!RuleParser(ruleText, ruleEnd).Parse(&rule)) return nullptr;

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

    // The rule's years worked out once, from the UTC year of the last transition:
    // past it, glibc works out the year's two changes again at every call, and
    // so did this reader before the table (docs/benchmarks.md).
    std::int64_t ruleFirstYear = 0;
    std::size_t ruleYears = 0;
    if (rule.hasSummer) {
        ruleFirstYear = kFirstRuleYear;
        if (c.time > 0) {
            const std::int64_t year = UtcYear(Be64(times + (std::size_t{c.time} - 1) * 8));
            if (year > ruleFirstYear) ruleFirstYear = year;
        }
        if (ruleFirstYear < kLastRuleYear - kRuleTableYears) ruleYears = kRuleTableYears;
    }

    // The transitions with their offsets, then the file: one block with the
    // year starts and changes.
    const std::size_t count = c.time;
    Transitions* transitions = nullptr;
    if (count >= 2) {
        auto* ownTimes = static_cast<std::int64_t*>(std::malloc(count * sizeof(std::int64_t)));
        auto* ownOffsets = static_cast<std::int32_t*>(std::malloc(count * sizeof(std::int32_t)));
        bool valid = ownTimes != nullptr && ownOffsets != nullptr;
        for (std::size_t i = 0; valid && i < count; ++i) {
            ownTimes[i] = Be64(times + i * 8);
            valid = indices[i] < c.type;
            if (valid) ownOffsets[i] = typeOffset[indices[i]];
        }
        if (valid) transitions = Transitions::Make(ownTimes, ownOffsets, count);  // null out of order
        std::free(ownTimes);
        std::free(ownOffsets);
        if (transitions == nullptr) return nullptr;
    } else if (count == 1 && indices[0] >= c.type) {
        return nullptr;
    }
    const std::size_t bytesNeeded = sizeof(ZoneFile) + (ruleYears + 1 + 2 * ruleYears) * sizeof(std::int64_t);
    void* block = ::operator new(bytesNeeded, std::nothrow);
    if (block == nullptr) {
        Transitions::Free(transitions);
        return nullptr;
    }
    auto* file = new (block) ZoneFile{};
    auto* yearStarts = reinterpret_cast<std::int64_t*>(file + 1);
    auto* changes = yearStarts + ruleYears + 1;
    for (std::size_t i = 0; i <= ruleYears; ++i) {
        const std::int64_t year = ruleFirstYear + static_cast<std::int64_t>(i);
        yearStarts[i] = DaysFromCivil(year, 1, 1) * kSecondsPerDay;
        if (i == ruleYears) break;
        changes[2 * i] = ChangeIn(rule.start, year, rule.standardOffset);
        changes[2 * i + 1] = ChangeIn(rule.end, year, rule.summerOffset);
    }
    file->transitions = transitions;
    file->count = count;
    file->first = count > 0 ? Be64(times) : 0;
    file->firstOffset = firstOffset;
    file->rule = rule;
    file->ruleFirstYear = ruleFirstYear;
    file->ruleYears = ruleYears;
    file->yearStarts = yearStarts;
    file->changes = changes;
    file->bytes = bytesNeeded + (transitions != nullptr ? transitions->Bytes() : 0);
    return file;
}

std::size_t ZoneFileBytes(const ZoneFile& file) noexcept { return file.bytes; }

void FreeZoneFile(ZoneFile* file) noexcept {
    if (file == nullptr) return;
    Transitions::Free(const_cast<Transitions*>(file->transitions));
    file->~ZoneFile();
    ::operator delete(file);
}

bool OffsetAt(const ZoneFile& file, std::int64_t timestamp, std::int32_t* offset) noexcept {
    if (file.count == 0 || timestamp < file.first) {
        *offset = file.firstOffset;
        return true;
    }
    if (file.transitions == nullptr || timestamp >= file.transitions->Last()) {
        return RuleOffsetAt(file, timestamp, offset);
    }
    *offset = file.transitions->Between(timestamp);
    return true;
}

}  // namespace calspan

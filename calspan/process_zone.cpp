#include "process_zone.h"

#include "transitions.h"

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <new>

// The zone files are read by the module where the C library is glibc, whose
// reading of them the module matches instant for instant (the differential
// test); other C libraries (musl, the BSDs', Windows') keep their own path.
#if defined(__GLIBC__) && !defined(_WIN32)
#define CALSPAN_READS_ZONE_FILES 1
#else
#define CALSPAN_READS_ZONE_FILES 0
#endif

#if CALSPAN_READS_ZONE_FILES
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace calspan {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// The local date of a timestamp as the C library gives it, in the zone it last
// loaded; the callers load it.
bool CLibraryLocalDate(std::int64_t timestamp, CivilDate* date) noexcept {
    std::tm local{};
#ifdef _WIN32
    // The Windows runtime breaks down only 1970-01-01 to 3000-12-31 and applies
    // the same summer-time rule to every year; the Gregorian calendar repeats every
    // 400 years, weekdays included. So the timestamp is moved by whole 400-year
    // cycles into a range the runtime takes, and the year moved back after.
    constexpr std::int64_t kCycle = 146097LL * kSecondsPerDay;
    constexpr std::int64_t kLow = 2 * kSecondsPerDay;  // clear of the start in every zone
    std::int64_t cycles = 0;
    if (timestamp < kLow || timestamp >= kLow + kCycle) {
        const std::int64_t from = timestamp - kLow;
        cycles = from / kCycle - (from % kCycle < 0 ? 1 : 0);
    }
    const __time64_t t = timestamp - cycles * kCycle;
    if (_localtime64_s(&local, &t) != 0) return false;
    const std::int64_t year = 1900LL + local.tm_year + 400 * cycles;
    if (year - 1900 < std::numeric_limits<int>::min() || year - 1900 > std::numeric_limits<int>::max()) return false;
    *date = CivilDate{year, local.tm_mon + 1, local.tm_mday};
    return true;
#else
    if (timestamp < std::numeric_limits<std::time_t>::min() || timestamp > std::numeric_limits<std::time_t>::max()) {
        return false;
    }
    const auto t = static_cast<std::time_t>(timestamp);
    if (localtime_r(&t, &local) == nullptr) return false;
    *date = CivilDate{1900LL + local.tm_year, local.tm_mon + 1, local.tm_mday};
    return true;
#endif
}

// Makes the C library read TZ again: it reads it once unless told to, and a
// server may set TZ after the process has already used the zone.
void LoadCLibraryZone() noexcept {
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
}

}  // namespace

// ---------------------------------------------------------------------------
// Zone files (RFC 8536), read as glibc reads them.

// One change of a rule string (",M3.5.0/3"): the day, and the time of day on the
// clock in force before it.
struct RuleChange {
    enum Kind : unsigned char { Julian1, Julian0, MonthWeekDay } kind;  // Jn (1..365, no Feb 29), n (0..365), Mm.w.d
    int day;      // Jn, n
    int month;    // Mm.w.d: 1..12
    int week;     // 1..5, 5 the last
    int weekday;  // 0..6, 0 Sunday
    std::int32_t seconds;
};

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

// The instant of a rule's change in a year, as glibc's compute_change() works it
// out: from January 1st of the year, 00:00 UTC, with the offset in force before it.
std::int64_t ChangeIn(const RuleChange& change, std::int64_t year, std::int32_t offsetBefore) noexcept {
    std::int64_t day = DaysFromCivil(year, 1, 1);
    switch (change.kind) {
        case RuleChange::Julian1:
            day += change.day - 1 + (change.day >= 60 && DaysInMonth(year, 2) == 29 ? 1 : 0);
            break;
        case RuleChange::Julian0:
            day += change.day;
            break;
        case RuleChange::MonthWeekDay: {
            const std::int64_t first = DaysFromCivil(year, change.month, 1);
            const int weekdayOfFirst = static_cast<int>((first + 4) % 7);  // 1970-01-01 was a Thursday; first > 0 here
            int inMonth = change.weekday - weekdayOfFirst;
            if (inMonth < 0) inMonth += 7;
            const int length = DaysInMonth(year, change.month);
            for (int week = 1; week < change.week && inMonth + 7 < length; ++week) inMonth += 7;
            day = first + inMonth;
            break;
        }
    }
    return day * kSecondsPerDay - offsetBefore + change.seconds;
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

// ---------------------------------------------------------------------------
// The process's zone.

namespace {

#if CALSPAN_READS_ZONE_FILES

constexpr char kSystemZoneFile[] = "/etc/localtime";
constexpr char kZoneDirectory[] = "/usr/share/zoneinfo";
constexpr std::size_t kMaxTzLength = 255;  // a longer TZ goes through the C library every time
constexpr off_t kMaxFileSize = 1 << 20;
// What the kept zone files may hold at most, in files, paths and bytes (a
// tz database file takes some 5 to 15 KB here, so the bytes hold several
// hundred of them); a file that does not fit goes to the C library. Files no
// thread is using make room for it first.
constexpr std::size_t kMaxFiles = 1024;
constexpr std::size_t kMaxPaths = 1024;

// What says a file changed: glibc's device, inode and modification time, to
// the nanosecond, with the size and the change time, which a copy that keeps
// the modification time (cp -p, tar, rsync -t) still moves.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modified, modifiedNs, changed, changedNs;
    bool operator==(const FileIdentity& o) const noexcept {
        return device == o.device && inode == o.inode && size == o.size && modified == o.modified &&
               modifiedNs == o.modifiedNs && changed == o.changed && changedNs == o.changedNs;
    }
};

// A zone file read, with who uses it: the paths that name it, and the threads
// whose zone it is. It is freed once neither does (or at shutdown).
struct KeptFile {
    FileIdentity identity;
    ZoneFile* file;  // null: a free slot
    std::size_t bytes;
    std::uint32_t paths;
    std::uint32_t threads;
};

// A path and the file it named when last opened: one entry a path, which a
// changed file replaces.
struct KeptPath {
    char* path;  // null: a free slot
    std::size_t bytes;
    KeptFile* kept;
};

// Every zone file kept (a link and the file it names are one), and the paths
// naming them, under g_filesLock.
std::mutex g_filesLock;
KeptFile g_files[kMaxFiles];
KeptPath g_paths[kMaxPaths];
std::size_t g_keptBytes = 0;
// Bumped when the files are freed, so that no thread keeps a pointer to one.
std::atomic<std::uint32_t> g_generation{1};

// What this thread last found TZ to name. Plain data, so that a thread's copy
// needs no constructor and every new thread starts from zeros.
struct ThreadZone {
    std::uint32_t generation;  // of g_files; 0: nothing known
    bool unset;                // TZ was unset: the system zone
    bool requestStarted;       // the system zone is to be checked at the next call
    std::int64_t checkedAt;    // second (monotonic) of the last check of the system zone
    const ZoneFile* file;      // null: the C library
    KeptFile* kept;            // the file's entry, which this thread counts among its users
    char tz[kMaxTzLength + 1];
};

thread_local ThreadZone t_zone;

// Frees a kept file that nothing uses any more. Under g_filesLock.
void DropIfUnused(KeptFile* kept) noexcept {
    if (kept->paths != 0 || kept->threads != 0) return;
    g_keptBytes -= kept->bytes;
    FreeZoneFile(kept->file);
    *kept = KeptFile{};
}

void ForgetPath(KeptPath* entry) noexcept {
    g_keptBytes -= entry->bytes;
    std::free(entry->path);
    KeptFile* kept = entry->kept;
    *entry = KeptPath{};
    --kept->paths;
    DropIfUnused(kept);
}

// Room for `bytes` more: the paths of files no thread uses are forgotten
// (and those files freed) until they fit. Under g_filesLock.
bool MakeRoom(std::size_t bytes) noexcept {
    for (std::size_t i = 0; i < kMaxPaths && g_keptBytes + bytes > kMaxKeptZoneBytes; ++i) {
        if (g_paths[i].path != nullptr && g_paths[i].kept->threads == 0) ForgetPath(&g_paths[i]);
    }
    return g_keptBytes + bytes <= kMaxKeptZoneBytes;
}

// This thread no longer uses a file it took from FileAt() in this generation.
void Release(KeptFile* kept) noexcept {
    if (kept == nullptr) return;
    const std::lock_guard<std::mutex> lock(g_filesLock);
    --kept->threads;
    DropIfUnused(kept);
}

// At a thread's end, its zone's file is released (armed at the thread's first
// lookup, so that the calls themselves touch only plain data).
struct ThreadEnd {
    bool armed = false;
    ~ThreadEnd() {
        if (armed && t_zone.generation == g_generation.load(std::memory_order_acquire)) Release(t_zone.kept);
        t_zone.kept = nullptr;
        t_zone.file = nullptr;
    }
};
thread_local ThreadEnd t_end;

std::int64_t MonotonicSecond() noexcept {
    timespec now{};
#ifdef CLOCK_MONOTONIC_COARSE
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);  // read from memory, no system call
#else
    clock_gettime(CLOCK_MONOTONIC, &now);
#endif
    return now.tv_sec;
}

bool ReadWhole(int fd, unsigned char* into, std::size_t size) noexcept {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, into + done, size - done);
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// The kept file of an identity, or the file read from `fd` and kept now; null
// when it is not one to read here or does not fit. Under g_filesLock.
KeptFile* Keep(const FileIdentity& identity, int fd) noexcept {
    KeptFile* freeSlot = nullptr;
    for (KeptFile& kept : g_files) {
        if (kept.file != nullptr && kept.identity == identity) return &kept;
        if (kept.file == nullptr && freeSlot == nullptr) freeSlot = &kept;
    }
    ZoneFile* file = nullptr;
    const auto size = static_cast<std::size_t>(identity.size);
    auto* bytes = static_cast<unsigned char*>(std::malloc(size));
    if (bytes != nullptr && ReadWhole(fd, bytes, size)) file = ReadZoneFile(bytes, size);
    std::free(bytes);
    if (file == nullptr) return nullptr;
    const std::size_t footprint = ZoneFileBytes(*file);
    if (!MakeRoom(footprint)) {
        FreeZoneFile(file);
        return nullptr;
    }
    if (freeSlot == nullptr) {  // every slot in use: one freed by MakeRoom() will do
        for (KeptFile& kept : g_files) {
            if (kept.file == nullptr) freeSlot = &kept;
        }
        if (freeSlot == nullptr) {
            FreeZoneFile(file);
            return nullptr;
        }
    }
    *freeSlot = KeptFile{identity, file, footprint, 0, 0};
    g_keptBytes += footprint;
    return freeSlot;
}

// Notes that `path` names `kept` now. A path that cannot be kept is simply
// not remembered. Under g_filesLock.
void NamePath(const char* path, KeptFile* kept) noexcept {
    KeptPath* freeSlot = nullptr;
    for (KeptPath& entry : g_paths) {
        if (entry.path != nullptr && std::strcmp(entry.path, path) == 0) {
            if (entry.kept == kept) return;
            KeptFile* before = entry.kept;
            entry.kept = kept;
            ++kept->paths;
            --before->paths;
            DropIfUnused(before);
            return;
        }
        if (entry.path == nullptr && freeSlot == nullptr) freeSlot = &entry;
    }
    const std::size_t length = std::strlen(path) + 1;
    if (freeSlot == nullptr || !MakeRoom(length)) return;
    auto* copy = static_cast<char*>(std::malloc(length));
    if (copy == nullptr) return;
    std::memcpy(copy, path, length);
    *freeSlot = KeptPath{copy, length, kept};
    ++kept->paths;
    g_keptBytes += length;
}

// The zone file at `path`, kept or read now and counted as used by this
// thread; null when it is not one to read here.
KeptFile* FileAt(const char* path) noexcept {
    // Not blocking on a FIFO or a device: only a regular file can be a zone file.
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > kMaxFileSize) {
        close(fd);
        return nullptr;
    }
    const FileIdentity identity{st.st_dev,         st.st_ino,          st.st_size,         st.st_mtim.tv_sec,
                                st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
    const std::lock_guard<std::mutex> lock(g_filesLock);
    KeptFile* kept = Keep(identity, fd);
    close(fd);
    if (kept == nullptr) return nullptr;
    ++kept->threads;  // before NamePath(), which may drop the file it replaces
    NamePath(path, kept);
    return kept;
}

// The kept zone file TZ's value names (null: unset), as glibc's tzset() finds
// it, with the value noted in `zone`; null for every zone the C library must
// answer.
KeptFile* FileOfTz(const char* tz, ThreadZone* zone) noexcept {
    if (tz != nullptr) {
        const std::size_t length = std::strlen(tz);
        if (length > kMaxTzLength) {
            zone->generation = 0;  // not remembered: resolved again next time
            return nullptr;
        }
        std::memcpy(zone->tz, tz, length + 1);
    }
    // A setuid process names its zone by rules of its own.
    if (getauxval(AT_SECURE) != 0) return nullptr;
    if (tz == nullptr) return FileAt(kSystemZoneFile);
    const char* name = tz[0] == ':' ? tz + 1 : tz;
    if (name[0] == '\0') return nullptr;  // "" is the Universal file, ":" UTC: the C library's
    if (name[0] == '/') return FileAt(name);
    const char* directory = std::getenv("TZDIR");
    if (directory == nullptr || directory[0] == '\0') directory = kZoneDirectory;
    char path[PATH_MAX];
    const int written = std::snprintf(path, sizeof path, "%s/%s", directory, name);
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof path) return nullptr;
    return FileAt(path);
}

// Finds the zone file TZ's value names and notes it as this thread's, in
// place of the one it used before; it stays null for every zone the C
// library must answer.
void Resolve(const char* tz, std::uint32_t generation, ThreadZone* zone) noexcept {
    t_end.armed = true;
    KeptFile* const previous = zone->generation == generation ? zone->kept : nullptr;
    zone->generation = generation;
    zone->unset = tz == nullptr;
    zone->requestStarted = false;
    zone->checkedAt = MonotonicSecond();
    zone->file = nullptr;
    zone->kept = nullptr;
    zone->tz[0] = '\0';
    zone->kept = FileOfTz(tz, zone);
    if (zone->kept != nullptr) zone->file = zone->kept->file;
    Release(previous);  // after the new one is taken: the same file stays
}

#endif  // CALSPAN_READS_ZONE_FILES

}  // namespace

ProcessZone::ProcessZone() noexcept {
#if CALSPAN_READS_ZONE_FILES
    const char* tz = std::getenv("TZ");
    ThreadZone& zone = t_zone;
    const std::uint32_t generation = g_generation.load(std::memory_order_acquire);
    bool known = zone.generation == generation;
    if (known) {
        if (tz == nullptr) {
            known = zone.unset && !zone.requestStarted && MonotonicSecond() == zone.checkedAt;
        } else {
            known = !zone.unset && std::strcmp(tz, zone.tz) == 0;
        }
    }
    if (!known) Resolve(tz, generation, &zone);
    file_ = zone.file;
#endif
    if (file_ == nullptr) LoadCLibraryZone();
}

bool ProcessZone::FileOffset(std::int64_t timestamp, std::int32_t* offset) const noexcept {
    if (file_ == nullptr) return false;
    // Offsets are within a day or so; a timestamp that close to the limits has no
    // date anyway (and goes to the C library, which says so).
    constexpr std::int64_t kMargin = std::int64_t{1} << 32;
    if (timestamp > std::numeric_limits<std::int64_t>::max() - kMargin ||
        timestamp < std::numeric_limits<std::int64_t>::min() + kMargin) {
        return false;
    }
    if (OffsetAt(*file_, timestamp, offset)) return true;
    LoadCLibraryZone();  // an instant the C library computes its own way
    return false;
}

bool ProcessZone::LocalDate(std::int64_t timestamp, CivilDate* date) const noexcept {
    std::int32_t offset = 0;
    if (FileOffset(timestamp, &offset)) return DateOfLocalSeconds(timestamp + offset, date);
    return CLibraryLocalDate(timestamp, date);
}

bool ProcessZone::LocalDay(std::int64_t timestamp, std::int64_t* day) const noexcept {
    std::int32_t offset = 0;
    if (FileOffset(timestamp, &offset)) return DayOfLocalSeconds(timestamp + offset, day);
    return Zone::LocalDay(timestamp, day);
}

std::size_t KeptZoneFileBytes() noexcept {
#if CALSPAN_READS_ZONE_FILES
    const std::lock_guard<std::mutex> lock(g_filesLock);
    return g_keptBytes;
#else
    return 0;
#endif
}

void StartRequest() noexcept {
#if CALSPAN_READS_ZONE_FILES
    t_zone.requestStarted = true;
#endif
}

void ReleaseZoneFiles() noexcept {
#if CALSPAN_READS_ZONE_FILES
    const std::lock_guard<std::mutex> lock(g_filesLock);
    for (KeptPath& entry : g_paths) {
        std::free(entry.path);
        entry = KeptPath{};
    }
    for (KeptFile& kept : g_files) {
        FreeZoneFile(kept.file);
        kept = KeptFile{};
    }
    g_keptBytes = 0;
    std::uint32_t next = g_generation.load() + 1;
    if (next == 0) next = 1;
    g_generation.store(next, std::memory_order_release);
#endif
}

}  // namespace calspan

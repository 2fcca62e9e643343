// Local dates in the process's zone: the zone TZ names at the time of the call,
// else the system zone, with the C library as the reference.
//
// Where the zone is a zone file (a name under TZDIR or /usr/share/zoneinfo, the
// same after a colon, an absolute path, or with TZ unset /etc/localtime), the
// module reads the file itself, once, and answers from it: the C library checks
// /etc/localtime on every call and, past a file's last transition (2037 in
// Debian's files), parses the file's rule string again on every call, which
// together cost many times the rest of a calGap_Y call (docs/benchmarks.md).
// Every other zone (a rule string in TZ, an empty TZ, leap seconds, version-1
// data, a file that does not read whole, a setuid process) goes through
// tzset() and localtime_r(), as does every instant the file cannot answer
// exactly as the C library would.
// This holds where the C library is glibc; with any other (musl, the BSDs'),
// every zone goes through it. Windows keeps its runtime's own zone path
// (_tzset() and _localtime64_s()).
//
// When a change is seen: a changed TZ at the next call; a named file is looked
// at again whenever TZ changes to it (read again when it changed), as the C
// library does. With TZ unset, /etc/localtime is checked
// at the first call of each request (StartRequest()) and at most once a second
// within one, where the C library checks it on every call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "date_gap.h"
#include "zone_file.h"

namespace calspan {

// The process's zone, looked up when it is made: one per call.
class ProcessZone final : public Zone {
public:
    ProcessZone() noexcept;
    bool LocalDate(std::int64_t timestamp, CivilDate* date) const noexcept override;
    bool LocalDay(std::int64_t timestamp, std::int64_t* day) const noexcept override;
    // Whether the module answers from a zone file it read, rather than the C library.
    bool ReadsZoneFile() const noexcept { return file_ != nullptr; }

private:
    // The offset at a timestamp from the zone file; false for the C library's.
    bool FileOffset(std::int64_t timestamp, std::int32_t* offset) const noexcept;

    const ZoneOffsets* file_ = nullptr;
};

// A request starts on this thread: the next ProcessZone looks TZ up afresh
// and, with TZ unset, checks /etc/localtime again.
void StartRequest() noexcept;

// What the zone files kept take in memory, in bytes, with the paths naming
// them: at most kMaxKeptZoneBytes, however many files a process reads.
inline constexpr std::size_t kMaxKeptZoneBytes = std::size_t{8} << 20;
std::size_t KeptZoneFileBytes() noexcept;

// Frees every zone file read. Only when no call can be running or follow on a
// zone made before (the module's shutdown).
void ReleaseZoneFiles() noexcept;

}  // namespace calspan

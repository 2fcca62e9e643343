// A zone file's data (RFC 8536) read as glibc reads them, and the offset they
// give at an instant: the process's zone (process_zone.cpp) answers from them.
// Plain C++ with no PHP in it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace calspan {

// A zone file's data as the C library uses them to give a local time: its
// transitions (64-bit data), the offset before the first of them, and its footer
// rule for instants past the last.
class ZoneFile;

// The file's data, allocated; null when the file is not one the module reads
// itself (the caller then goes through the C library). Free with FreeZoneFile().
ZoneFile* ReadZoneFile(const unsigned char* bytes, std::size_t size) noexcept;
void FreeZoneFile(ZoneFile* file) noexcept;
// What a file's data take in memory, in bytes.
std::size_t ZoneFileBytes(const ZoneFile& file) noexcept;

// The offset east of UTC at a timestamp, as localtime_r() would give it with the
// file as the zone; false for an instant the C library must answer itself.
bool OffsetAt(const ZoneFile& file, std::int64_t timestamp, std::int32_t* offset) noexcept;

}  // namespace calspan

// A zone file's data (RFC 8536) read as glibc reads them, into the offsets
// they give at each instant: the process's zone (process_zone.cpp) answers from
// them. Plain C++ with no PHP in it.
#pragma once

#include <cstddef>

#include "transitions.h"

namespace calspan {

// The offsets a zone file gives as the C library uses them for a local time:
// its transitions (64-bit data), before the first of them the first type
// without summer time, and past the last its footer rule in glibc's reading
// (RuleYears::UtcYear; with no transitions, no rule). Null when the file is not
// one the module reads itself (the caller then goes through the C library).
// Free with ZoneOffsets::Free(). Where At() gives no offset, the instant is the
// C library's to answer.
ZoneOffsets* ReadZoneFile(const unsigned char* bytes, std::size_t size) noexcept;

}  // namespace calspan

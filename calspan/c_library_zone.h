// Local dates as the C library gives them, in the zone TZ names or the system
// zone: localtime_r() (Windows: _localtime64_s()). The process's zone answers
// through it wherever it does not read a zone file itself. Plain C++ with no
// PHP in it.
#pragma once

#include <cstdint>

#include "date_gap.h"

namespace calspan {

// The local date of a timestamp, in the zone the C library last loaded; false
// where it gives none. The callers load the zone first.
bool CLibraryLocalDate(std::int64_t timestamp, CivilDate* date) noexcept;

// Makes the C library read TZ again: it reads it once unless told to, and a
// server may set TZ after the process has already used the zone.
void LoadCLibraryZone() noexcept;

}  // namespace calspan

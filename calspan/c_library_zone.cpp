#include "c_library_zone.h"

#include <ctime>
#include <limits>

namespace calspan {

bool CLibraryLocalDate(std::int64_t timestamp, CivilDate* date) noexcept {
    std::tm local{};
#ifdef _WIN32
    // The Windows runtime breaks down only 1970-01-01 to 3000-12-31 and applies
    // the same summer-time rule to every year; the Gregorian calendar repeats every
    // 400 years, weekdays included. So the timestamp is moved by whole 400-year
    // cycles into a range the runtime takes, and the year moved back after.
    constexpr std::int64_t kSecondsPerDay = 86400;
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

void LoadCLibraryZone() noexcept {
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
}

}  // namespace calspan

#include "service_time.h"

#include <algorithm>
#include <cmath>

#include "civil_date.h"
#include "date_gap.h"

namespace calspan {
namespace {

// The length of the piece from day s to day e (the day after its last), in days
// of the basis.
std::int64_t PieceLength(std::int64_t s, std::int64_t e, ServiceBasis basis) noexcept {
    if (basis == ServiceBasis::Actual) return e - s;
    const civil::CivilDate first = civil::CivilFromDays(s);
    const civil::CivilDate after = civil::CivilFromDays(e);
    if (basis == ServiceBasis::Thirty360) {
        return 360 * (after.year - first.year) + 30 * (after.month - first.month) + std::min(after.day, 30) - std::min(first.day, 30);
    }
    const GapYmd gap = GapBetween(first, after);
    return 360 * gap.years + 30 * gap.months + gap.days;
}

// Half away from zero, for a value that is not negative: its whole part, and
// one more where what is left is a half or more (both steps exact). Twin: the
// polyfill's CalSpan::roundHalfUp().
double RoundHalfUp(double value) noexcept {
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

// Days as years of 360, months of 30 and days.
ServiceTotal TotalOf(std::int64_t days) noexcept { return ServiceTotal{days / 360, days % 360 / 30, days % 30, days}; }

}  // namespace

std::int64_t ShareUnits(double share) noexcept {
    return static_cast<std::int64_t>(RoundHalfUp(share * static_cast<double>(kFullTime)));
}

ServiceTotal SumService(const ServicePeriod* periods, std::size_t count, ServiceBasis basis,
                        ServiceEvent* scratch) noexcept {
    std::size_t events = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (periods[i].share <= 0) continue;
        scratch[events++] = {periods[i].first, periods[i].share, 1};
        scratch[events++] = {periods[i].last + 1, -periods[i].share, -1};
    }
    // By day; the order of the changes of one day does not matter, their sum does.
    std::sort(scratch, scratch + events,
              [](const ServiceEvent& a, const ServiceEvent& b) noexcept { return a.day < b.day; });

    double total = 0;
    std::int64_t covered = 0;     // the share units covering the days from `day` on
    std::int64_t coverers = 0;    // the periods that cover them
    std::int64_t pieceStart = 0;  // the first day of the piece under way, at `pieceShare`
    std::int64_t pieceShare = 0;  // 0: no piece under way
    for (std::size_t i = 0; i < events;) {
        const std::int64_t day = scratch[i].day;
        for (; i < events && scratch[i].day == day; ++i) {
            covered += scratch[i].change;
            coverers += scratch[i].periods;
        }
        const std::int64_t share = 2 * (kFullTime - covered) <= coverers ? kFullTime : covered;
        if (share == pieceShare) continue;  // the piece goes on
        if (pieceShare > 0) {
            total += static_cast<double>(PieceLength(pieceStart, day, basis)) *
                     (static_cast<double>(pieceShare) / static_cast<double>(kFullTime));
        }
        pieceStart = day;
        pieceShare = share;
    }
    return TotalOf(static_cast<std::int64_t>(RoundHalfUp(total)));
}

ServiceTotal SumServiceByPeriod(const ServicePeriod* periods, std::size_t count, ServiceBasis basis) noexcept {
    std::int64_t days = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ServicePeriod& p = periods[i];
        const double share = static_cast<double>(p.share) / static_cast<double>(kFullTime);
        days += static_cast<std::int64_t>(RoundHalfUp(static_cast<double>(PieceLength(p.first, p.last + 1, basis)) * share));
    }
    return TotalOf(days);
}

bool FindOverlap(const ServicePeriod* periods, std::size_t count, std::size_t* order, std::size_t* first,
                 std::size_t* second) noexcept {
    if (count < 2) return false;
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::sort(order, order + count, [periods](std::size_t a, std::size_t b) noexcept {
        return periods[a].first != periods[b].first ? periods[a].first < periods[b].first : a < b;
    });
    for (std::size_t i = 1, latest = order[0]; i < count; ++i) {
        const std::size_t next = order[i];
        if (periods[next].first <= periods[latest].last) {
            *first = std::min(latest, next);
            *second = std::max(latest, next);
            return true;
        }
        if (periods[next].last > periods[latest].last) latest = next;
    }
    return false;
}

}  // namespace calspan

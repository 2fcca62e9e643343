#include "service_time.h"

#include <algorithm>
#include <cmath>

#include "date_gap.h"

namespace calspan {
namespace {

// The length of the piece from day s to day e (the day after its last), in days
// of the basis.
std::int64_t PieceLength(std::int64_t s, std::int64_t e, ServiceBasis basis) noexcept {
    if (basis == ServiceBasis::Actual) return e - s;
    std::int64_t ys = 0, ye = 0;
    int ms = 0, ds = 0, me = 0, de = 0;
    CivilFromDays(s, &ys, &ms, &ds);
    CivilFromDays(e, &ye, &me, &de);
    if (basis == ServiceBasis::Thirty360) {
        return 360 * (ye - ys) + 30 * (me - ms) + std::min(de, 30) - std::min(ds, 30);
    }
    const GapYmd gap = GapBetween(CivilDate{ys, ms, ds}, CivilDate{ye, me, de});
    return 360 * gap.years + 30 * gap.months + gap.days;
}

// Half away from zero, for a value that is not negative: its whole part, and
// one more where what is left is a half or more (both steps exact). Twin: the
// polyfill's CalSpan::roundHalfUp().
double RoundHalfUp(double value) noexcept {
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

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
    const auto days = static_cast<std::int64_t>(RoundHalfUp(total));
    return ServiceTotal{days / 360, days % 360 / 30, days % 30, days};
}

}  // namespace calspan

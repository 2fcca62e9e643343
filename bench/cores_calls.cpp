// Calls one core function a given number of times, for instruction counts under
// callgrind (bench/instructions.sh): the count of a run with N calls less that
// of a run with none, divided by N, is the cost of one call.
//   cores_calls <case> <calls>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "amount_words.h"
#include "amount_words_internal.h"
#include "date_gap.h"
#include "process_zone.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const char* which = argv[1];
    const long calls = std::atol(argv[2]);
    tzset();
    char buf[verbasum::kSpellBufferSize];
    calspan::GapYmd gap{};
    // Warm up the zone and the code paths, so that N = 0 pays the same set-up.
    calspan::CivilDate date{};
    calspan::ProcessZone().LocalDate(0, &date);
    std::size_t sink = verbasum::AmountToWords(buf, 1.5, true, true);
    enum Kind { kCp1253, kUtf8, kSpell, kGap, kGroup, kNone };
    const auto is = [&](const char* name) { return std::strcmp(which, name) == 0; };
    const Kind kind = is("AmountToWords UTF-8")                 ? kUtf8
                      : std::strncmp(which, "AmountToWords", 13) == 0 ? kCp1253
                      : is("verbaSum() form")                   ? kSpell
                      : is("ComputeGap")                        ? kGap
                      : is("GroupToWords")                      ? kGroup
                                                                : kNone;
    volatile double amount = is("AmountToWords(1000)") ? 1000.0 : is("AmountToWords(123456789012345.67)") ? 123456789012345.67
                                                                                                         : 1234567.89;
    volatile std::int64_t start = 1264809600, end = 1268611200;  // 2010-01-30 .. 2010-03-15
    char spelled[verbasum::kSpellBufferSize];
    for (long i = 0; i < calls; ++i) {
        switch (kind) {
            case kUtf8: sink += verbasum::AmountToWords(buf, amount, true, true, verbasum::Encoding::Utf8); break;
            case kCp1253: sink += verbasum::AmountToWords(buf, amount, true, true); break;
            case kSpell: {
                verbasum::ExactAmount exact;
                verbasum::ExactOfDouble(amount, &exact);
                sink += verbasum::SpellAmount(spelled, exact, verbasum::GrammaticalCase::Genitive, verbasum::Letters::Lower,
                                              true, true, verbasum::Encoding::Utf8).length;
                break;
            }
            case kGap: sink += static_cast<std::size_t>(calspan::ComputeGap(calspan::ProcessZone(), start, end, &gap)); break;
            case kGroup: sink += verbasum::GroupToWords(474, 14, true, buf); break;
            case kNone: break;
        }
    }
    return static_cast<int>(sink & 1) + static_cast<int>(gap.days & 0);
}

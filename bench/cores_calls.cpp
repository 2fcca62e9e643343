// Calls one core function a given number of times, for instruction counts under
// callgrind (bench/instructions.sh): the count of a run with N calls less that
// of a run with none, divided by N, is the cost of one call.
//   cores_calls <case> <calls>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "amount_words.h"
#include "date_gap.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const char* which = argv[1];
    const long calls = std::atol(argv[2]);
    tzset();
    char buf[verbasum::kAmountWordsBufferSize];
    calspan::GapYmd gap{};
    std::tm tm{};
    // Warm up the zone and the code paths, so that N = 0 pays the same set-up.
    calspan::BreakDownLocal(0, &tm);
    std::size_t sink = verbasum::AmountToWords(buf, 1.5, true, true);
    volatile double amount = std::strcmp(which, "AmountToWords(1234567.89)") == 0 ||
                                     std::strcmp(which, "AmountToWords UTF-8") == 0
                                 ? 1234567.89
                             : std::strcmp(which, "AmountToWords(1000)") == 0      ? 1000.0
                                                                                    : 123456789012345.67;
    volatile std::int64_t start = 1264809600, end = 1268611200;  // 2010-01-30 .. 2010-03-15
    for (long i = 0; i < calls; ++i) {
        if (std::strcmp(which, "AmountToWords UTF-8") == 0) {
            sink += verbasum::AmountToWords(buf, amount, true, true, verbasum::Encoding::Utf8);
        } else if (std::strncmp(which, "AmountToWords", 13) == 0) {
            sink += verbasum::AmountToWords(buf, amount, true, true);
        } else if (std::strcmp(which, "ComputeGap") == 0) {
            sink += static_cast<std::size_t>(calspan::ComputeGap({}, start, end, &gap));
        } else if (std::strcmp(which, "GroupToWords") == 0) {
            sink += verbasum::GroupToWords(474, 14, true, buf);
        }
    }
    return static_cast<int>(sink & 1) + static_cast<int>(gap.days & 0);
}

// The cores on their own (Google Benchmark): one call of each function, how
// the cost grows with the amount's number of non-zero digit groups and with the
// span between two dates (which should not matter), and what reading a zone
// file costs once (its rule's next years worked out included).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "amount_words.h"
#include "date_gap.h"
#include "process_zone.h"
#include "zone_file.h"

namespace {

// An amount with `groups` non-zero three-digit groups: 123, 123123, ... (up to
// 10^17 exactly, beyond that at the precision of a double).
double AmountWithGroups(int groups, bool cents) {
    double amount = 0;
    for (int i = 0; i < groups; ++i) amount = amount * 1000 + 123;
    return cents ? amount + 0.45 : amount;
}

// Both encodings: utf8 = 0 for code page 1253, 1 for UTF-8.
verbasum::Encoding EncodingArg(std::int64_t utf8) {
    return utf8 != 0 ? verbasum::Encoding::Utf8 : verbasum::Encoding::Cp1253;
}

void BM_AmountToWords(benchmark::State& state) {
    const double amount = AmountWithGroups(static_cast<int>(state.range(0)), state.range(1) != 0);
    const verbasum::Encoding encoding = EncodingArg(state.range(2));
    char buf[verbasum::kSpellBufferSize];
    for (auto _ : state) {
        benchmark::DoNotOptimize(verbasum::AmountToWords(buf, amount, true, true, encoding));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AmountToWords)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 14, 1), {0, 1}, {0, 1}})
    ->ArgNames({"groups", "cents", "utf8"});

void BM_AmountToWords_1234567_89(benchmark::State& state) {
    const verbasum::Encoding encoding = EncodingArg(state.range(0));
    char buf[verbasum::kSpellBufferSize];
    for (auto _ : state) {
        benchmark::DoNotOptimize(verbasum::AmountToWords(buf, 1234567.89, true, true, encoding));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AmountToWords_1234567_89)->Arg(0)->Arg(1)->ArgName("utf8");

void BM_ComputeGap(benchmark::State& state) {
    const std::int64_t start = -2143324800;  // 1902-01-31: spans of up to a century stay before 2038
    const std::int64_t end = start + state.range(0) * 86400;
    calspan::GapYmd gap{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(calspan::ComputeGap(calspan::ProcessZone(), start, end, &gap));
        benchmark::DoNotOptimize(gap);
    }
}
// Spans of 1 day, 1 month, 1 year, 10, 100 and 1000 years.
BENCHMARK(BM_ComputeGap)->Arg(1)->Arg(31)->Arg(366)->Arg(3653)->Arg(36525)->Arg(365250)->ArgName("days");

void BM_LocalDate(benchmark::State& state) {
    calspan::CivilDate date{};
    const std::int64_t t = state.range(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calspan::ProcessZone().LocalDate(t, &date));
        benchmark::ClobberMemory();
    }
}
// 1990, 2010 and 2050.
BENCHMARK(BM_LocalDate)->Arg(631152000)->Arg(1264809600)->Arg(2524608000);

void BM_ReadZoneFile(benchmark::State& state) {
    std::ifstream in("/usr/share/zoneinfo/Europe/Athens", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (auto _ : state) {
        calspan::ZoneOffsets* offsets = calspan::ReadZoneFile(data, bytes.size());
        if (offsets == nullptr) {
            state.SkipWithError("Europe/Athens is not a zone file read here");
            break;
        }
        benchmark::DoNotOptimize(offsets);
        calspan::ZoneOffsets::Free(offsets);
    }
}
BENCHMARK(BM_ReadZoneFile);

}  // namespace

BENCHMARK_MAIN();

// Both cores called from several threads at once, each thread running the same
// sequence of calls as a single thread did first: the results must be identical.
// Built and run under ThreadSanitizer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "amount_words.h"
#include "date_gap.h"
#include "process_zone.h"
#include "service_time.h"

namespace {

constexpr int kThreads = 8;
// Run loops half this many times, 500000, and 31250 of those passes take the branch for every
// sixteenth.
constexpr int kCallsPerThread = 1000000;

// Folds n bytes into the running hash, one at a time. The multiplication after each xor makes the
// order of the bytes count, and the unsigned arithmetic simply wraps.
std::uint64_t Mix(std::uint64_t hash, const void* bytes, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 1099511628211ULL;
    return hash;
}

// One thread's work: half the calls spell amounts (both encodings), half count
// date gaps, and every sixteenth also spells a decimal and sums service time;
// returns a hash of every result.
std::uint64_t Run() {
    std::uint64_t hash = 1469598103934665603ULL;
    std::uint64_t x = 88172645463325252ULL;  // xorshift: the same sequence on every thread
    char text[verbasum::kSpellBufferSize];
    char utf8[verbasum::kSpellBufferSize];
    for (int i = 0; i < kCallsPerThread / 2; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Every third amount gets two decimals and every fifth is negative, so whole, fractional
        // and negative amounts all occur.
        const double amount = static_cast<double>(x % 100000000000000ULL) / (i % 3 == 0 ? 100.0 : 1.0) *
                              (i % 5 == 0 ? -1.0 : 1.0);
        const std::size_t length = verbasum::AmountToWords(text, amount, i % 2 == 0, i % 7 != 0);
        hash = Mix(hash, text, length);
        // The inner call fills utf8 and returns its length before Mix reads the buffer.
        hash = Mix(hash, utf8, verbasum::AmountToWords(utf8, amount, i % 2 == 0, i % 7 != 0, verbasum::Encoding::Utf8));

        const auto start = static_cast<std::int64_t>(x % 8000000000ULL) - 2000000000;
        // Never before start, so the gap is always asked for in the accepted order; it spans less
        // than 3000000000 seconds.
        const auto end = start + static_cast<std::int64_t>((x >> 20) % 3000000000ULL);
        // Set to known values, so the hash below has defined fields to read even if the call fails
        // and leaves them alone.
        calspan::GapYmd gap{-1, -1, -1};
        const auto status = calspan::ComputeGap(calspan::ProcessZone(), start, end, &gap);
        hash = Mix(hash, &status, sizeof status);
        hash = Mix(hash, &gap, sizeof gap);

        if (i % 16 == 0) {
            verbasum::DecimalNumber decimal;
            if (verbasum::DecimalOfDouble(amount / 1000, &decimal) == verbasum::AmountError::None) {
                char words[verbasum::kDecimalBufferSize];
                const verbasum::Spelled s = verbasum::SpellDecimal(words, decimal, verbasum::kFeminine,
                                                                   verbasum::GrammaticalCase::Genitive,
                                                                   verbasum::Letters::Lower, verbasum::Encoding::Utf8, i % 32 == 0);
                hash = Mix(hash, s.text, s.length);
            }
            // Whole days since 1970, truncated toward zero; as end is not before start, last is
            // not before first.
            const std::int64_t first = start / 86400;
            const std::int64_t last = end / 86400;
            // The shifted copies make periods with different shares overlap whenever the span is
            // long enough. The third always covers 351 days, whatever the gap.
            const calspan::ServicePeriod periods[3] = {{first, last, calspan::ShareUnits(0.5)},
                                                       {first + 100, last + 100, calspan::kFullTime},
                                                       {first + 50, first + 400, calspan::ShareUnits(14.0 / 24)}};
            // Two entries for each of the three periods, on this thread's own stack, so no two
            // threads share scratch space.
            calspan::ServiceEvent scratch[6];
            // Here i is a multiple of 16, and i % 3 still runs through 0, 1, 2 (for i = 0, 16,
            // 32), so the basis changes each time.
            const calspan::ServiceTotal total =
                calspan::SumService(periods, 3, static_cast<calspan::ServiceBasis>(i % 3), scratch);
            hash = Mix(hash, &total, sizeof total);
        }
    }
    return hash;
}

}  // namespace

int main() {
    // The zone is set before any thread starts, because setenv must not run while another thread
    // may be reading the environment.
    setenv("TZ", "Europe/Athens", 1);
    tzset();
    const std::uint64_t single = Run();
    // Sized up front, so the vector never reallocates and each thread writes only its own element.
    std::vector<std::uint64_t> results(kThreads);
    std::vector<std::thread> threads;
    // t is captured by value, since the loop goes on changing its own copy while the threads run.
    for (int t = 0; t < kThreads; ++t) threads.emplace_back([&results, t] { results[t] = Run(); });
    // The results may be read only after every thread has been joined.
    for (std::thread& thread : threads) thread.join();
    int differing = 0;
    for (int t = 0; t < kThreads; ++t) differing += results[t] != single;
    std::printf("%d threads x %d calls: %d of them differ from the single-threaded run\n", kThreads,
                kCallsPerThread, differing);
    return differing == 0 ? 0 : 1;
}

// A small host on PHP's thread-safe embed SAPI: runs the same PHP request on the
// main thread and then on 8 threads at once, each calling every function of
// both modules many times, and requires all of them to give the same digest.
// Each thread's requests set their own default time zone and count in it
// (calspan.use_php_timezone), so each must give the digest of its own zone, and
// the zones' digests must differ. The modules come from the php.ini that PHPRC
// points at.
extern "C" {
#include <sapi/embed/php_embed.h>
}

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 8;
constexpr int kRequestsPerThread = 2;
const char* const kZones[] = {"Europe/Athens", "America/New_York", "Pacific/Auckland", "Asia/Kolkata"};
constexpr int kZoneCount = sizeof kZones / sizeof kZones[0];

const char kScript[] = R"PHP(
$digest = calSpan_version() . verbaSum_version();
$text = '';
for ($i = 0; $i < 20000; $i++) {
    $amount = ($i * 7919 % 100000000) / ($i % 3 ? 1 : 100) * ($i % 5 ? 1 : -1);
    $text .= verbaSum_UTF8_el($amount) . verbaSum_ANSI_el($amount, $i % 2 == 0, $i % 7 != 0);
    $start = $i * 86413 - 900000000;
    $end = $start + $i * 40009;
    $text .= calGap_Y($start, $end) . '/' . calGap_M($start, $end) . '/' . calGap_D($start, $end);
    $text .= implode('/', calGap($start, $end)) . implode('/', calGap($start, $end, $i % 2 ? 'Asia/Tokyo' : $zone));
    if ($i % 1000 == 0) {
        $text .= var_export(@calGap_D($end + 1, $end), true) . verbaSum_UTF8_el(NAN);
    }
    if (strlen($text) > 65536) {
        $digest = md5($digest . $text);
        $text = '';
    }
}
$digest = md5($digest . $text);
)PHP";

// One request on the calling thread, which already has PHP's per-thread state,
// counting in `zone`.
std::string RunRequest(const char* zone) {
    std::string digest = "(request failed)";
    if (php_request_startup() == FAILURE) return digest;
    SG(headers_sent) = 1;
    SG(request_info).no_headers = 1;
    zend_first_try {
        // Evaluated as statements; the digest is left in the global $digest.
        std::string script = std::string("$zone = '") + zone + "'; date_default_timezone_set($zone);" +
                             " ini_set('calspan.use_php_timezone', '1');" + kScript;
        if (zend_eval_stringl(script.data(), script.size(), nullptr, "threads host") == SUCCESS) {
            const zval* result = zend_hash_str_find(&EG(symbol_table), "digest", sizeof "digest" - 1);
            if (result != nullptr && Z_TYPE_P(result) == IS_STRING) digest.assign(Z_STRVAL_P(result), Z_STRLEN_P(result));
        }
    }
    zend_end_try();
    php_request_shutdown(nullptr);
    return digest;
}

}  // namespace

int main(int argc, char** argv) {
    if (php_embed_init(argc, argv) == FAILURE) {
        std::fprintf(stderr, "embed start-up failed\n");
        return 1;
    }
    // The embed start-up opened a request on this thread; close it so that this
    // thread runs the reference request like any other.
    php_request_shutdown(nullptr);
    std::string references[kZoneCount];
    for (int z = 0; z < kZoneCount; ++z) references[z] = RunRequest(kZones[z]);

    std::vector<std::string> digests(kThreads * kRequestsPerThread);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &digests] {
            ts_resource(0);
            for (int r = 0; r < kRequestsPerThread; ++r) {
                digests[t * kRequestsPerThread + r] = RunRequest(kZones[t % kZoneCount]);
            }
            ts_free_thread();
        });
    }
    for (std::thread& thread : threads) thread.join();

    int differing = 0;
    for (int i = 0; i < kThreads * kRequestsPerThread; ++i) {
        differing += digests[i] != references[(i / kRequestsPerThread) % kZoneCount];
    }
    bool distinct = true;
    for (int z = 0; z < kZoneCount; ++z) {
        std::printf("%s: %s\n", kZones[z], references[z].c_str());
        distinct = distinct && references[z].size() == 32;
        for (int other = 0; other < z; ++other) distinct = distinct && references[z] != references[other];
    }
    std::printf("%d requests on %d threads, %d differ from their zone's; zones %s\n", kThreads * kRequestsPerThread,
                kThreads, differing, distinct ? "distinct" : "NOT DISTINCT");

    php_request_startup();  // php_embed_shutdown closes a request
    php_embed_shutdown();
    return differing == 0 && distinct ? 0 : 1;
}

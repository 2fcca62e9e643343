// A small host on PHP's thread-safe embed SAPI: runs the same PHP request on the
// main thread and then on 8 threads at once, each calling every function of
// both modules many times, and requires all of them to give the same digest.
// The modules come from the php.ini that PHPRC points at.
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

const char kScript[] = R"PHP(
$digest = calSpan_version() . verbaSum_version();
$text = '';
for ($i = 0; $i < 20000; $i++) {
    $amount = ($i * 7919 % 100000000) / ($i % 3 ? 1 : 100) * ($i % 5 ? 1 : -1);
    $text .= verbaSum_UTF8_el($amount) . verbaSum_ANSI_el($amount, $i % 2 == 0, $i % 7 != 0);
    $start = $i * 86413 - 900000000;
    $end = $start + $i * 40009;
    $text .= calGap_Y($start, $end) . '/' . calGap_M($start, $end) . '/' . calGap_D($start, $end);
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

// One request on the calling thread, which already has PHP's per-thread state.
std::string RunRequest() {
    std::string digest = "(request failed)";
    if (php_request_startup() == FAILURE) return digest;
    SG(headers_sent) = 1;
    SG(request_info).no_headers = 1;
    zend_first_try {
        // Evaluated as statements; the digest is left in the global $digest.
        if (zend_eval_stringl(const_cast<char*>(kScript), sizeof kScript - 1, nullptr, "threads host") == SUCCESS) {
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
    const std::string reference = RunRequest();

    std::vector<std::string> digests(kThreads * kRequestsPerThread);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &digests] {
            ts_resource(0);
            for (int r = 0; r < kRequestsPerThread; ++r) digests[t * kRequestsPerThread + r] = RunRequest();
            ts_free_thread();
        });
    }
    for (std::thread& thread : threads) thread.join();

    int differing = 0;
    for (const std::string& digest : digests) differing += digest != reference;
    std::printf("reference %s; %d requests on %d threads, %d differ\n", reference.c_str(),
                kThreads * kRequestsPerThread, kThreads, differing);

    php_request_startup();  // php_embed_shutdown closes a request
    php_embed_shutdown();
    return differing == 0 && reference.size() == 32 ? 0 : 1;
}

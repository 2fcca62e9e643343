// Test helper: sets the process's time zone (TZ) for a scope and restores it,
// on POSIX and on Windows alike. The cores re-read TZ themselves.
#pragma once

#include <cstdlib>
#include <string>

class ScopedZone {
public:
    explicit ScopedZone(const char* tz) {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        if (hadZone_) oldZone_ = old;
        Set(tz);
    }
    ~ScopedZone() { Set(hadZone_ ? oldZone_.c_str() : nullptr); }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

    // nullptr unsets TZ (the system's zone).
    static void Set(const char* tz) {
#ifdef _WIN32
        _putenv_s("TZ", tz != nullptr ? tz : "");
#else
        if (tz != nullptr) {
            setenv("TZ", tz, 1);
        } else {
            unsetenv("TZ");
        }
#endif
    }

private:
    bool hadZone_ = false;
    std::string oldZone_;
};

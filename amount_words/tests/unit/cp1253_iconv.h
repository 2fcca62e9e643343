// Test helpers: conversions done by the C library's iconv, an implementation of
// the code page independent of the module's own.
#pragma once

#include <iconv.h>

#include <string>

namespace testing_cp1253 {

inline std::string Iconv(const char* from, const char* to, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "<iconv_open failed>";
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) return "<not convertible>";
    out.resize(out.size() - dstLeft);
    return out;
}

// The code page 1253 bytes of a UTF-8 text.
inline std::string ToCp1253(const std::string& utf8) { return Iconv("UTF-8", "CP1253", utf8); }

}  // namespace testing_cp1253

// Test helpers: conversions done by the platform (the C library's iconv; on
// Windows, the system's code page tables), an implementation of the code page
// independent of the module's own.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <string>

namespace testing_cp1253 {

#ifdef _WIN32
// Between "UTF-8" and "CP1253" through UTF-16, as iconv would: a byte the code
// page leaves undefined (the system maps those to C1 controls or into the private
// use area) or a character it lacks is "<not convertible>".
inline std::string Iconv(const char* from, const char* to, const std::string& in) {
    auto page = [](const std::string& name) { return name == "UTF-8" ? CP_UTF8 : 1253u; };
    if (in.empty()) return "";
    const UINT source = page(from);
    const UINT target = page(to);
    const int wide = MultiByteToWideChar(source, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()), nullptr, 0);
    if (wide <= 0) return "<not convertible>";
    std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(source, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()), utf16.data(), wide);
    for (wchar_t c : utf16) {
        if ((c >= 0x80 && c <= 0x9F) || (c >= 0xE000 && c <= 0xF8FF)) return "<not convertible>";
    }
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultOut = target == CP_UTF8 ? nullptr : &usedDefault;
    const DWORD flags = target == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int bytes = WideCharToMultiByte(target, flags, utf16.data(), wide, nullptr, 0, nullptr, usedDefaultOut);
    if (bytes <= 0) return "<not convertible>";
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(target, flags, utf16.data(), wide, out.data(), bytes, nullptr, usedDefaultOut);
    if (usedDefault) return "<not convertible>";
    return out;
}
#else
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
#endif

// The code page 1253 bytes of a UTF-8 text.
inline std::string ToCp1253(const std::string& utf8) { return Iconv("UTF-8", "CP1253", utf8); }

}  // namespace testing_cp1253

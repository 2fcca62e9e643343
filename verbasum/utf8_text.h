// Code page 1253 text to UTF-8, the same on every platform. A byte the code page
// leaves undefined becomes U+FFFD.
#pragma once

#include <cstddef>

namespace verbasum {

// The number of UTF-8 bytes that Cp1253ToUtf8 writes for these `length` bytes.
std::size_t Utf8LengthOfCp1253(const char* text, std::size_t length) noexcept;

// Converts `length` bytes of code page 1253 into `dst`, which has room for
// `capacity` bytes; Utf8LengthOfCp1253(text, length) (at most three per byte)
// is enough for the whole text. Stops at the last whole character that fits;
// writes no NUL. Returns the number of bytes written.
std::size_t Cp1253ToUtf8(const char* text, std::size_t length, char* dst, std::size_t capacity) noexcept;

}  // namespace verbasum

// Writing a text into the caller's buffer, and the one place where the encoding
// asked for at run time picks the words of that encoding: the amounts' and the
// dates' spellers share both. Plain C++ with no PHP in it.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "amount_words.h"

namespace verbasum {

// Appends words to a text under construction: each word's entry is copied whole
// (a fixed size, so a few plain moves whatever the compiler) and the text then
// advances by the word's length. The bytes past it are overwritten by what
// follows and never returned; the buffer sizes leave room for them.
class TextWriter {
public:
    explicit TextWriter(char* dst) noexcept : dst_(dst), end_(dst) {}
    template <Encoding E>
    void Put(const Word<E>& word) noexcept {
        std::memcpy(end_, &word, sizeof word);
        end_ += word.length;
    }
    void Put(const Spelled& text) noexcept { PutBytes(text.text, text.length); }
    void PutBytes(const char* bytes, std::size_t length) noexcept {
        std::memcpy(end_, bytes, length);
        end_ += length;
    }
    // An int's digits, as C++ writes them.
    void PutNumber(int value) noexcept { end_ = std::to_chars(end_, end_ + 11, value).ptr; }
    std::size_t Finish() noexcept {
        *end_ = '\0';
        return static_cast<std::size_t>(end_ - dst_);
    }

private:
    char* dst_;
    char* end_;
};

// Calls `f` with the encoding as a compile-time constant.
template <class F>
auto InEncoding(Encoding encoding, F&& f) {
    return encoding == Encoding::Utf8 ? f(std::integral_constant<Encoding, Encoding::Utf8>{})
                                      : f(std::integral_constant<Encoding, Encoding::Cp1253>{});
}

}  // namespace verbasum

// The engine's one UTF-8 encoder and decoder, for the text conversions
// (Java's UTF-16, a measured label's lines, a log line on a terminal).
//
// Each code point is written in the shortest form its value needs (one to
// four bytes). Values are not judged here: a caller that may hold surrogates
// or values past U+10FFFF replaces them first if it wants valid UTF-8.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

void appendUtf8(std::string& out, char32_t codePoint);
std::string encodeUtf8(const std::u32string& text);

// The sequence that starts at a byte of a text. A well-formed one (shortest
// form, no surrogate, at most U+10FFFF) is `valid` with its code point;
// anything else is not, and `length` covers the longest start of a sequence
// found there (at least the one byte), the stretch a caller replaces.
struct Utf8Sequence {
    bool valid = false;
    char32_t codePoint = 0;
    std::size_t length = 1;
};
Utf8Sequence readUtf8Sequence(const std::string& text, std::size_t at);

}  // namespace engine

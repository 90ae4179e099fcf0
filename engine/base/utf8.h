// The engine's one UTF-8 encoder: code points to bytes, for the text
// conversions (Java's UTF-16, a measured label's lines).
//
// Each code point is written in the shortest form its value needs (one to
// four bytes). Values are not judged here: a caller that may hold surrogates
// or values past U+10FFFF replaces them first if it wants valid UTF-8.
#pragma once

#include <string>

namespace engine {

void appendUtf8(std::string& out, char32_t codePoint);
std::string encodeUtf8(const std::u32string& text);

}  // namespace engine

// Text conversion between the engine's UTF-8 and Java's UTF-16.
//
// Java strings are UTF-16: a character outside the Basic Multilingual Plane
// (an emoji) is a surrogate pair there and four bytes here. JNI's own "UTF"
// functions speak modified UTF-8, which encodes such a character as two
// three-byte halves and is not valid UTF-8, so the bridge converts through
// UTF-16 with these functions instead. Malformed input never stops a
// conversion: each bad sequence (stray byte, truncated or overlong sequence,
// encoded surrogate, lone surrogate) becomes U+FFFD and `hadErrors` is set.
#pragma once

#include <string>

namespace engine {

std::u16string utf8ToUtf16(const std::string& text, bool* hadErrors = nullptr);
std::string utf16ToUtf8(const std::u16string& text, bool* hadErrors = nullptr);

}  // namespace engine

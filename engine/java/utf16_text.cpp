#include "engine/java/utf16_text.h"

#include "engine/base/utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& text, bool* hadErrors) {
    std::u16string out;
    out.reserve(text.size());
    bool errors = false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const Utf8Sequence sequence = readUtf8Sequence(text, i);
        if (sequence.valid) {
            appendUtf16(out, sequence.codePoint);
        } else {
            // One replacement for the longest valid start of a sequence.
            out += static_cast<char16_t>(kReplacement);
            errors = true;
        }
        i += sequence.length;
    }
    if (hadErrors) *hadErrors = errors;
    return out;
}

std::string utf16ToUtf8(const std::u16string& text, bool* hadErrors) {
    std::string out;
    out.reserve(text.size());
    bool errors = false;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            const char32_t c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            appendUtf8(out, c);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
            errors = true;
        } else {
            appendUtf8(out, unit);
        }
    }
    if (hadErrors) *hadErrors = errors;
    return out;
}

}  // namespace engine

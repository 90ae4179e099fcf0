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
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte, which rules out
        // overlong forms, encoded surrogates and values past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out += static_cast<char16_t>(kReplacement);
            errors = true;
            ++i;
            continue;
        }
        std::size_t consumed = 1;
        bool valid = true;
        for (; consumed < length; ++consumed) {
            if (i + consumed >= n) {
                valid = false;
                break;
            }
            const unsigned char next = static_cast<unsigned char>(text[i + consumed]);
            const unsigned char min = consumed == 1 ? low : 0x80;
            const unsigned char max = consumed == 1 ? high : 0xBF;
            if (next < min || next > max) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (valid) {
            appendUtf16(out, c);
        } else {
            // One replacement for the longest valid start of a sequence.
            out += static_cast<char16_t>(kReplacement);
            errors = true;
        }
        i += consumed;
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

#include "engine/base/utf8.h"

namespace engine {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) appendUtf8(out, c);
    return out;
}

Utf8Sequence readUtf8Sequence(const std::string& text, std::size_t at) {
    Utf8Sequence sequence;
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        sequence.valid = true;
        sequence.codePoint = lead;
        return sequence;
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
        return sequence;
    }
    std::size_t consumed = 1;
    for (; consumed < length; ++consumed) {
        if (at + consumed >= text.size()) break;
        const unsigned char next = static_cast<unsigned char>(text[at + consumed]);
        if (next < (consumed == 1 ? low : 0x80) || next > (consumed == 1 ? high : 0xBF)) break;
        c = (c << 6) | (next & 0x3F);
    }
    sequence.length = consumed;
    if (consumed == length) {
        sequence.valid = true;
        sequence.codePoint = c;
    }
    return sequence;
}

}  // namespace engine

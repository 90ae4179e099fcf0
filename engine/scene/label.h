// Label: a line or box of text in a TrueType font.
//
// Settings: the font (file, size, outline width), the text, the box
// (dimensions; 0 x 0 fits the text, a width wraps the text between words,
// a height of 0 takes the text's height), horizontal and vertical alignment
// inside the box, the text colour (white until set; the node colour tints it
// as for any node) and the outline colour.
//
// The content size is measured with FreeType from the font file every time
// a setting changes: the box where it is given, else the text's size, grown
// by the outline width on every side. A missing font file is measured with
// DejaVu Sans (see TextMeasurer). cloneLabel makes a new label with the same
// settings and position, which the button decorations need; its parent,
// z order and tag are the caller's.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(const std::string& file, float size, int outline = 0)
        : fontFilePath(file), fontSize(size), outlineSize(outline) {}
    bool operator==(const TTFConfig& o) const {
        return fontFilePath == o.fontFilePath && fontSize == o.fontSize && outlineSize == o.outlineSize;
    }
};

class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT);
    // Autoreleased, not added anywhere: text, font, box, alignments, text
    // colour, outline colour, node colour and position of this label.
    Label* cloneLabel() const;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return config_; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }

    void setAlignment(TextHAlignment hAlignment) { hAlignment_ = hAlignment; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { hAlignment_ = hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment) { vAlignment_ = vAlignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // A width of 0 or less keeps the font's outline width.
    void enableOutline(const Color4B& color, int outlineSize = -1);
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return config_.outlineSize; }

    // The text as laid out: one entry per line after wrapping.
    const std::vector<std::string>& getLines() const { return lines_; }
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }

protected:
    Label() = default;

private:
    void layOut();

    std::string text_;
    TTFConfig config_;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_ = Color4B::BLACK;
    std::vector<std::string> lines_;
};

}  // namespace engine

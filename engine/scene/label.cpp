/*
 * Builds labels and keeps their content size in step with their settings. A change of text, font,
 * box or outline width ends in layOut, which gets the wrapped lines and their size from
 * TextMeasurer and sets the content size. Alignments and colours are only stored, since layOut
 * does not use them.
 */
#include "engine/scene/label.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/resources/text_measurer.h"

namespace engine {

namespace {

Label* adopt(Label* label) {
    label->autorelease();
    return label;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    label->text_ = text;
    label->config_ = TTFConfig(fontFile, fontSize);
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    // This call lays the label out, so the text and font must be set before it.
    label->setDimensions(dimensions.width, dimensions.height);
    return adopt(label);
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment) {
    auto* label = new Label();
    label->text_ = text;
    label->hAlignment_ = hAlignment;
    // Comes after the text because it lays out; it also raises a negative outline width to 0.
    label->setTTFConfig(config);
    return adopt(label);
}

Label* Label::cloneLabel() const {
    auto* label = new Label();
    // Fields are copied directly, not through the setters, so the text is measured once, by layOut
    // at the end.
    label->text_ = text_;
    label->config_ = config_;
    label->dimensions_ = dimensions_;
    label->hAlignment_ = hAlignment_;
    label->vAlignment_ = vAlignment_;
    label->textColor_ = textColor_;
    label->outlineColor_ = outlineColor_;
    label->setColor(getColor());
    label->setPosition(getPosition());
    label->layOut();
    return adopt(label);
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setTTFConfig(const TTFConfig& config) {
    config_ = config;
    if (config_.outlineSize < 0) {
        log("Label: outline width %d is below 0; using 0", config_.outlineSize);
        config_.outlineSize = 0;
    }
    layOut();
}

void Label::setDimensions(float width, float height) {
    // Written as !(x >= 0) so that NaN is caught along with negatives; one bad side resets both.
    if (!(width >= 0.0f) || !(height >= 0.0f)) {
        log("Label: box %f x %f is not a size; the label fits its text", static_cast<double>(width),
            static_cast<double>(height));
        width = 0.0f;
        height = 0.0f;
    }
    dimensions_ = Size(width, height);
    layOut();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    outlineColor_ = color;
    // The default of -1 changes the colour alone, and an unchanged width needs no new layout.
    if (outlineSize > 0 && outlineSize != config_.outlineSize) {
        config_.outlineSize = outlineSize;
        layOut();
    }
}

void Label::layOut() {
    // A box 100 wide with an outline of 2 wraps at 96. The floor of 1 keeps a box narrower than
    // its outline from giving 0, the value used when no width is set.
    const float outline = static_cast<float>(config_.outlineSize);
    // The box's width is for the text and its outline alike.
    const float wrapWidth = dimensions_.width > 0.0f ? std::max(1.0f, dimensions_.width - 2.0f * outline) : 0.0f;
    const TextMeasurement measured =
        TextMeasurer::instance().measure(config_.fontFilePath, config_.fontSize, text_, wrapWidth);
    lines_ = measured.lines;
    // Text of 50 x 20 with an outline of 2 gives 54 x 24; a side measured as 0 stays 0.
    const float textWidth = measured.size.width > 0.0f ? measured.size.width + 2.0f * outline : 0.0f;
    const float textHeight = measured.size.height > 0.0f ? measured.size.height + 2.0f * outline : 0.0f;
    setContentSize(Size(dimensions_.width > 0.0f ? dimensions_.width : textWidth,
                        dimensions_.height > 0.0f ? dimensions_.height : textHeight));
}

}  // namespace engine

/*
 * Checks how a label's content size follows from its text, font, box and outline. Expected sizes
 * are not written as numbers but asked of the same TextMeasurer, so the tests hold for whatever
 * font file is installed and check only what the label adds to the measurement. The fixture
 * installs one app font and leaves the other out, which lets one test go through the fallback.
 */
#include "engine/scene/label.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/text_measurer.h"
#include "engine/scene/sprite_fixture.h"

using namespace engine;

namespace {

class LabelTest : public testing_support::SceneResourceTest {
protected:
    void SetUp() override {
        SceneResourceTest::SetUp();
        std::filesystem::create_directories(assets + "fonts");
        // The fallback face under an app font's name: this name is found in the asset folder,
        // while fonts/GOTHICB.ttf is left missing for the test that needs it.
        std::filesystem::copy_file(TextMeasurer::kFallbackFontPath, assets + "fonts/Dimbo.ttf");
        TextMeasurer::instance().setFallbackFontPath(TextMeasurer::kFallbackFontPath);
    }
    // A width of 0 means no wrapping, as for a label without a box.
    static Size measured(const std::string& font, float size, const std::string& text, float width = 0) {
        return TextMeasurer::instance().measure(font, size, text, width).size;
    }
};

TEST_F(LabelTest, WithoutABoxTheLabelFitsItsText) {
    Label* score = Label::createWithTTF("0000", "fonts/Dimbo.ttf", 40);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "0000");
    EXPECT_EQ(score->getContentSize(), measured("fonts/Dimbo.ttf", 40, "0000"));
    EXPECT_GT(score->getContentSize().width, 0);
    score->setString("00010");
    EXPECT_EQ(score->getContentSize(), measured("fonts/Dimbo.ttf", 40, "00010"));
    // Empty text leaves no height either, not the height of one empty line.
    score->setString("");
    EXPECT_EQ(score->getContentSize(), Size::ZERO);
}

TEST_F(LabelTest, ABoxIsTheContentSizeAndWrapsTheText) {
    const std::string text = "Berapakah Jumlah Ikan yang ada di dalam kolam itu?";
    Label* question = Label::createWithTTF(text, "fonts/Dimbo.ttf", 30, Size(200, 96), TextHAlignment::CENTER,
                                           TextVAlignment::CENTER);
    EXPECT_EQ(question->getContentSize(), Size(200, 96));
    EXPECT_GT(question->getStringNumLines(), 1);
    EXPECT_EQ(question->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(question->getVerticalAlignment(), TextVAlignment::CENTER);
    // A box with only a width takes the wrapped text's height.
    question->setDimensions(200, 0);
    // The width stays the 200 asked for, even if the longest wrapped line is narrower; only the
    // height is measured.
    EXPECT_EQ(question->getContentSize(), Size(200, measured("fonts/Dimbo.ttf", 30, text, 200).height));
    // With both dimensions 0 the box is gone, so the text goes back to a single line and its own
    // size.
    question->setDimensions(0, 0);
    EXPECT_EQ(question->getStringNumLines(), 1);
    EXPECT_EQ(question->getContentSize(), measured("fonts/Dimbo.ttf", 30, text));
}

TEST_F(LabelTest, AnOutlineGrowsTheTextOnEverySide) {
    Label* version = Label::createWithTTF("v1.0", "fonts/Dimbo.ttf", 20);
    const Size plain = version->getContentSize();
    version->enableOutline(Color4B::BLACK, 2);
    EXPECT_EQ(version->getOutlineSize(), 2);
    EXPECT_EQ(version->getOutlineColor(), Color4B::BLACK);
    // An outline of 2 is added on both sides of each axis, so width and height grow by 4.
    EXPECT_EQ(version->getContentSize(), Size(plain.width + 4, plain.height + 4));
    // The width stays when only the colour changes.
    version->enableOutline(Color4B(255, 0, 0, 255));
    EXPECT_EQ(version->getOutlineSize(), 2);
    EXPECT_EQ(version->getOutlineColor(), Color4B(255, 0, 0, 255));
}

TEST_F(LabelTest, AMissingAppFontIsMeasuredWithDejaVu) {
    Label* line = Label::createWithTTF("Dahulu kala", "fonts/GOTHICB.ttf", 19);
    EXPECT_EQ(line->getContentSize(), measured(TextMeasurer::kFallbackFontPath, 19, "Dahulu kala"));
    // A second label with the same missing font, to show that the message is logged once per font
    // and not once per label.
    Label::createWithTTF("lagi", "fonts/GOTHICB.ttf", 19);
    EXPECT_EQ(logLinesWith("font \"fonts/GOTHICB.ttf\" not found"), 1u);
}

TEST_F(LabelTest, ACopyHasTheSameSettings) {
    // The last number of the font settings is the outline size.
    Label* source = Label::createWithTTF(TTFConfig("fonts/Dimbo.ttf", 25, 2), "Mevi", TextHAlignment::RIGHT);
    source->setDimensions(300, 100);
    source->setVerticalAlignment(TextVAlignment::BOTTOM);
    source->setTextColor(Color4B(10, 20, 30, 255));
    source->enableOutline(Color4B(1, 2, 3, 255), 2);
    source->setColor(Color3B(200, 100, 50));
    source->setPosition(12, 34);

    Node* parent = Node::create();
    // A z order and tag other than the defaults, so that the checks on the copy can tell "not
    // copied" from "copied".
    parent->addChild(source, 4, 9);
    Label* copy = source->cloneLabel();
    EXPECT_EQ(copy->getString(), "Mevi");
    EXPECT_TRUE(copy->getTTFConfig() == source->getTTFConfig());
    EXPECT_EQ(copy->getDimensions(), Size(300, 100));
    EXPECT_EQ(copy->getHorizontalAlignment(), TextHAlignment::RIGHT);
    EXPECT_EQ(copy->getVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_EQ(copy->getTextColor(), Color4B(10, 20, 30, 255));
    EXPECT_EQ(copy->getOutlineColor(), Color4B(1, 2, 3, 255));
    EXPECT_EQ(copy->getColor(), Color3B(200, 100, 50));
    EXPECT_EQ(copy->getContentSize(), source->getContentSize());
    EXPECT_EQ(copy->getPosition(), Vec2(12, 34));
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getLocalZOrder(), 0) << "z order and tag are the caller's";
    EXPECT_EQ(copy->getTag(), Node::INVALID_TAG);
}

TEST_F(LabelTest, TextColourStartsWhiteAndIsApartFromTheNodeColour) {
    Label* label = Label::createWithTTF("x", "fonts/Dimbo.ttf", 12);
    EXPECT_EQ(label->getTextColor(), Color4B::WHITE);
    label->setColor(Color3B::BLACK);
    EXPECT_EQ(label->getTextColor(), Color4B::WHITE);
    EXPECT_EQ(label->getColor(), Color3B::BLACK);
}

TEST_F(LabelTest, BadSettingsFallBackSafely) {
    // One negative side discards the whole box, the valid height of 10 included, and the label
    // fits its text.
    Label* label = Label::createWithTTF("abc", "fonts/Dimbo.ttf", 12, Size(-5, 10));
    EXPECT_EQ(label->getDimensions(), Size::ZERO);
    EXPECT_EQ(label->getContentSize(), measured("fonts/Dimbo.ttf", 12, "abc"));
    // A negative outline counts as none, while a font size of 0, set below, leaves the label
    // without any size.
    label->setTTFConfig(TTFConfig("fonts/Dimbo.ttf", 12, -3));
    EXPECT_EQ(label->getOutlineSize(), 0);
    label->setTTFConfig(TTFConfig("fonts/Dimbo.ttf", 0));
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
}

}  // namespace

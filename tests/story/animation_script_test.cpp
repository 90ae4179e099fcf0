/*
 * Feeds small script texts to parseScript and compares what comes back: the steps and their values
 * for texts that must parse, an error message and an empty track for texts that must not. Valid
 * texts go through the parsed helper, while the tests of refused texts call parseScript directly
 * because they need the error. The timing test then passes parsed tracks to scriptDuration,
 * finishTime and finishCount, whose results follow from how steps are nested. The tests share no
 * state and can run in any order.
 */
#include "story/animation_script.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using story::Easing;
using story::parseScript;
using story::ScriptStep;
using Kind = story::ScriptStep::Kind;

// Reports a parse failure with EXPECT, since gtest's ASSERT macros need a function returning void.
// The caller still runs on after a failure, so tests check the track's size with ASSERT before
// they index into it.
story::ScriptTrack parsed(const std::string& text) {
    const story::ScriptParseResult result = parseScript(text);
    EXPECT_TRUE(result.ok()) << text << ": " << result.error;
    return result.track;
}

TEST(AnimationScript, ReadsEveryStepWithItsValues) {
    const story::ScriptTrack track = parsed(
        "move (-15, 13) 0.5; moveto (1, 2) 1; jump (-10, -6) 10 1 0.8; rotate -7 0.5; rotateto 10 0.3; "
        "scale 1.3 0.15; scale (2, 3) 1; scaleby 0.5 2; fadein 0.2; fadeout 0; fadeto 128 0.4; wait 1.9; "
        "show; hide; place (-38, 341); anchor (0.55, 0.1); flipx true; flipx false; sound Labu1; "
        "call Animasi2; finish; frames \"A/b_01.png\", \"A/b_02.png\" 0.2 restore");
    // Must stop the test on a mismatch, because the checks below index up to track[21]. The count
    // treats flipx true and flipx false, and the two forms of scale, as separate steps.
    ASSERT_EQ(track.size(), 22u);

    EXPECT_EQ(track[0].kind, Kind::Move);
    EXPECT_EQ(track[0].point, engine::Vec2(-15, 13));
    EXPECT_DOUBLE_EQ(track[0].duration, 0.5);
    EXPECT_EQ(track[1].kind, Kind::MoveTo);
    EXPECT_EQ(track[2].kind, Kind::Jump);
    EXPECT_EQ(track[2].point, engine::Vec2(-10, -6));
    EXPECT_FLOAT_EQ(track[2].jumpHeight, 10);
    EXPECT_EQ(track[2].count, 1);
    EXPECT_DOUBLE_EQ(track[2].duration, 0.8);
    EXPECT_EQ(track[3].kind, Kind::Rotate);
    EXPECT_FLOAT_EQ(track[3].amount, -7);
    EXPECT_EQ(track[4].kind, Kind::RotateTo);
    EXPECT_EQ(track[5].kind, Kind::Scale);
    // One number given to scale fills both parts of the point, so 1.3 becomes (1.3, 1.3); the next
    // step gives the two parts separately.
    EXPECT_EQ(track[5].point, engine::Vec2(1.3f, 1.3f));
    EXPECT_EQ(track[6].point, engine::Vec2(2, 3));
    EXPECT_EQ(track[7].kind, Kind::ScaleBy);
    EXPECT_FLOAT_EQ(track[7].amount, 0.5f);
    EXPECT_EQ(track[8].kind, Kind::FadeIn);
    EXPECT_EQ(track[9].kind, Kind::FadeOut);
    // A time of zero is valid and kept as zero; it is a negative time that the parser refuses.
    EXPECT_DOUBLE_EQ(track[9].duration, 0.0);
    EXPECT_EQ(track[10].kind, Kind::FadeTo);
    EXPECT_FLOAT_EQ(track[10].amount, 128);
    EXPECT_EQ(track[11].kind, Kind::Wait);
    EXPECT_EQ(track[12].kind, Kind::Show);
    EXPECT_EQ(track[13].kind, Kind::Hide);
    EXPECT_EQ(track[14].kind, Kind::Place);
    EXPECT_EQ(track[14].point, engine::Vec2(-38, 341));
    EXPECT_EQ(track[15].kind, Kind::Anchor);
    EXPECT_EQ(track[15].point, engine::Vec2(0.55f, 0.1f));
    EXPECT_EQ(track[16].kind, Kind::FlipX);
    EXPECT_TRUE(track[16].flag);
    EXPECT_FALSE(track[17].flag);
    EXPECT_EQ(track[18].kind, Kind::Sound);
    EXPECT_EQ(track[18].name, "Labu1");
    EXPECT_EQ(track[19].kind, Kind::Call);
    EXPECT_EQ(track[19].name, "Animasi2");
    EXPECT_EQ(track[20].kind, Kind::Finish);
    EXPECT_EQ(track[21].kind, Kind::Frames);
    EXPECT_EQ(track[21].frames, (std::vector<std::string>{"A/b_01.png", "A/b_02.png"}));
    // The number after the pictures is the time per frame, not for the whole step: elsewhere three
    // frames at 0.2 give a duration of 0.6.
    EXPECT_DOUBLE_EQ(track[21].duration, 0.2);
    // The same flag field serves two kinds of step: for flipx it holds the given truth value, for
    // frames it tells whether the word restore was there.
    EXPECT_TRUE(track[21].flag);
}

TEST(AnimationScript, GroupsNest) {
    const story::ScriptTrack track =
        parsed("({rotate 7 0.5} + {move (0, 4) 0.5}; {rotate -7 0.5} + {move (0, -4) 0.5}) x 3; "
               "forever (rotateto -10 0.3; rotateto 10 0.3)");
    // The whole bracketed group with its x 3 counts as one step and the forever loop as the
    // second, so nothing inside a group leaks into the outer track.
    ASSERT_EQ(track.size(), 2u);
    const ScriptStep& repeat = track[0];
    EXPECT_EQ(repeat.kind, Kind::Repeat);
    EXPECT_EQ(repeat.count, 3);
    // A repeat holds its body as a single branch, and the steps split by semicolons lie in
    // sequence within it. Here that sequence has two entries, both made of braces joined by a
    // plus.
    ASSERT_EQ(repeat.branches.size(), 1u);
    ASSERT_EQ(repeat.branches[0].size(), 2u);
    const ScriptStep& together = repeat.branches[0][0];
    EXPECT_EQ(together.kind, Kind::Together);
    // Braces joined with a plus become one Together step with a branch per brace, in the order
    // written: rotate first, then move.
    ASSERT_EQ(together.branches.size(), 2u);
    EXPECT_EQ(together.branches[0][0].kind, Kind::Rotate);
    EXPECT_EQ(together.branches[1][0].kind, Kind::Move);
    EXPECT_EQ(track[1].kind, Kind::Forever);
    EXPECT_EQ(track[1].branches[0].size(), 2u);
}

TEST(AnimationScript, EasingsAttachToTheStepThatFollows) {
    struct Case {
        const char* text;
        Easing easing;
        float rate;
    };
    // The ease-in, ease-out and ease-in-out rows carry a rate in brackets. The other easings take
    // none and must leave easingRate at 1, as must a step with no easing.
    const Case cases[] = {
        {"ease-out(0.3) move (0, -30) 0.5", Easing::Out, 0.3f},
        {"ease-in(0.5) move (0, -200) 1", Easing::In, 0.5f},
        {"ease-in-out(2) rotate 5 1", Easing::InOut, 2.0f},
        {"sine-out fadeout 0.3", Easing::SineOut, 1.0f},
        {"sine-in fadein 0.4", Easing::SineIn, 1.0f},
        {"sine-in-out rotate 360 1", Easing::SineInOut, 1.0f},
        {"back-out fadein 0.4", Easing::BackOut, 1.0f},
        {"bounce-out rotate 90 0.8", Easing::BounceOut, 1.0f},
        {"move (1, 1) 1", Easing::None, 1.0f},
    };
    for (const Case& c : cases) {
        const story::ScriptTrack track = parsed(c.text);
        ASSERT_EQ(track.size(), 1u) << c.text;
        EXPECT_EQ(track[0].easing, c.easing) << c.text;
        EXPECT_FLOAT_EQ(track[0].easingRate, c.rate) << c.text;
    }
}

TEST(AnimationScript, RefusesWhatIsNotTheNotation) {
    const char* bad[] = {
        "",                              // no step
        "move (1, 2)",                   // no time
        "move 1 2 0.5",                  // no point
        "rotate 5 0.5;",                 // dangling separator
        "spin 5 0.5",                    // unknown step
        "(rotate 5 0.5) x",              // no count
        "(rotate 5 0.5) x 0",            // count below one
        "(rotate 5 0.5) x 1.5",          // count not whole
        "{rotate 5 0.5} + ",             // second branch missing
        "{rotate 5 0.5",                 // unclosed
        "rotate 5 0.5)",                 // stray close
        "wait -1",                       // negative time
        "sine-out wait 1",               // eased wait
        "ease-out(0.3) sound Ibu",       // eased instant step
        "ease-out move (0, 1) 1",        // rate missing
        "ease-out(0) move (0, 1) 1",     // rate zero
        "fadeto 300 1",                  // opacity out of range
        "flipx maybe",                   // not a truth value
        "frames 0.2",                    // no frames
        "frames \"a.png\" 0.2; \"b",     // unclosed quote
        "jump (0, 0) 10 0 1",            // no jumps
        "move (0x10, 1) 1",              // hexadecimal
        "move (1e3, 1) 1",               // exponent
        "sound",                         // no name
        "move (1, 1) 1 # comment",       // stray character
        "forever (show; sound Ibu)",     // a loop that takes no time
        "forever (move (1, 1) 0)",       // the same with a zero-time step
        "forever (wait 1); wait 1",      // a step after a loop that never ends
        "(forever (wait 1)) x 2",        // a repeat of a loop that never ends
        "{forever (wait 1)} + {wait 1}", // a loop beside another branch
    };
    for (const char* text : bad) {
        const story::ScriptParseResult result = parseScript(text);
        EXPECT_FALSE(result.ok()) << "accepted: " << text;
        // Even a text whose first steps are valid, such as "rotate 5 0.5;", must give back no
        // steps, so a caller can't run half of a faulty script.
        EXPECT_TRUE(result.track.empty()) << text;
    }
}

TEST(AnimationScript, ExtremeNumbersAndDeepNestingGiveParseErrors) {
    // The largest double is about 1.8e308, so a number of 400 digits can't be represented and has
    // to be reported as an error.
    const std::string huge(400, '9');  // beyond any double
    // Wraps one wait in depth pairs of open and close: nested(2, "(", ") x 1") gives "((wait 1) x
    // 1) x 1".
    auto nested = [](int depth, const char* open, const char* close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "wait 1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        std::string text;
        const char* error;  // part of the message
    };
    // The limits apply to products as well as to single numbers. 2147483648 is one above the
    // largest 32-bit int, and 50000 times 50000 is 2500000000 finishes, already too many before
    // the last x 2. The deep nestings, up to 100000 levels, must come back as a message, not as a
    // crash.
    const Case cases[] = {
        {"(wait 1) x 9999999999", "whole number from 1 to"},
        {"(wait 1) x 2147483648", "whole number from 1 to"},
        {"jump (0, 0) 1 3000000000 1", "whole number from 1 to"},
        {"(((finish) x 50000) x 50000) x 2", "finishes"},
        {"((finish; finish) x 1000000) x 1000000", "finishes"},
        {"wait " + huge, "too large"},
        {"move (" + huge + ", 0) 1", "too large"},
        {"rotate -" + huge + " 1", "too large"},
        {"ease-in(" + huge + ") move (0, 1) 1", "too large"},
        {nested(5000, "(", ") x 1"), "nest"},
        {nested(5000, "{", "}"), "nest"},
        {nested(5000, "forever (", ")"), "nest"},
        {nested(100000, "(", ") x 1"), "nest"},
    };
    for (const Case& c : cases) {
        // The text is cut to 60 characters because the nested ones run to many thousands and would
        // bury the failure message.
        SCOPED_TRACE(c.text.substr(0, 60));
        const story::ScriptParseResult result = parseScript(c.text);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.track.empty());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    // The limits leave room for any real script.
    EXPECT_TRUE(parseScript(nested(story::kDeepestNesting, "(", ") x 2")).ok());
    // One level beyond kDeepestNesting is refused while kDeepestNesting itself parses, which fixes
    // the limit as inclusive.
    EXPECT_FALSE(parseScript(nested(story::kDeepestNesting + 1, "(", ") x 2")).ok());
    EXPECT_EQ(story::finishCount(parsed("((finish) x 1000) x 1000")), 1000000);
    // The product 1e15 lies below 2 to the power 53, so a double holds it exactly and the
    // comparison needs no wide tolerance.
    EXPECT_DOUBLE_EQ(story::scriptDuration(parsed("(wait 1000000000) x 1000000")), 1e15);
}

TEST(AnimationScript, ErrorNamesTheColumn) {
    const story::ScriptParseResult result = parseScript("rotate 5 0.5; spin 5 0.5");
    ASSERT_FALSE(result.ok());
    // Columns count from 1: "rotate 5 0.5; " takes 14 characters, so the unknown word spin starts
    // at column 15.
    EXPECT_NE(result.error.find("column 15"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("spin"), std::string::npos) << result.error;
}

TEST(AnimationScript, DurationAndFinishTime) {
    struct Case {
        const char* text;
        double duration;
        double finish;  // negative: none
        int finishes;
    };
    // Steps in sequence add up, and branches side by side last as long as the longest. In the last
    // row 0.2 plus the longer of 0.3 and 1 gives 1.2, while its finish comes at 0.2 + 0.3 = 0.5. A
    // finish inside a repeat counts once per round, but the finish time is that of the first: 0.5
    // with a count of 2.
    const Case cases[] = {
        {"anchor (0.6, 1); rotate 15 0.5; rotate 10 0.7; rotate -5 0.5; rotate 5 0.5; rotate -25 0.8; finish", 3.0,
         3.0, 1},
        {"(sound Kucing; move (7, 0) 0.4; move (-7, 0) 0.4) x 2; finish", 1.6, 1.6, 1},
        {"{rotate -8 0.4} + {move (-24, -4) 0.4}; wait 1; {rotate 8 0.4} + {move (24, 4) 0.4}", 1.8, -1, 0},
        {"{jump (0, 0) 10 1 0.4} + {rotate 10 0.8}; finish", 0.8, 0.8, 1},
        {"frames \"a\", \"b\", \"c\" 0.2", 0.6, -1, 0},
        {"move (0, 30) 0.7; (move (0, -10) 0.3; move (0, 10) 0.3) x 2; move (0, -30) 0.7", 2.6, -1, 0},
        {"(wait 0.5; finish) x 2", 1.0, 0.5, 2},
        {"wait 0.2; {wait 0.3; finish} + {wait 1}", 1.2, 0.5, 1},
    };
    for (const Case& c : cases) {
        const story::ScriptTrack track = parsed(c.text);
        // The durations are sums of decimal fractions that binary doubles can't hold exactly,
        // hence a tolerance instead of equality.
        EXPECT_NEAR(story::scriptDuration(track), c.duration, 1e-9) << c.text;
        EXPECT_NEAR(story::finishTime(track), c.finish, 1e-9) << c.text;
        EXPECT_EQ(story::finishCount(track), c.finishes) << c.text;
    }
    // A loop without end has an infinite duration, not a large number or an error, so code that
    // adds or compares durations has to allow for infinity.
    EXPECT_TRUE(std::isinf(story::scriptDuration(parsed("forever (move (2, 5) 0.7; move (-2, -5) 0.7)"))));
}

}  // namespace

/*
 * Turns the text of an animation script into a track of steps and answers questions about its
 * timing. parseScript runs tokenize, then a recursive descent Parser, then a check on where
 * forever stands; a failure at any stage leaves an empty track and an error text. Groups keep
 * their contents as branches, which are tracks themselves, so parsing, durations and finish counts
 * all recurse the same way. The parser uses scriptDuration and countFinishes on groups it has just
 * read, to refuse endless loops that take no time and excessive repeats.
 */
#include "story/animation_script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace story {

namespace {

// number is set only for Number tokens, and text holds a Text token without its quotes. A default
// Token is the End marker.
struct Token {
    enum class Type { Word, Number, Text, Punct, End };
    Type type = Type::End;
    std::string text;
    double number = 0.0;
    std::size_t column = 0;  // 1-based
};

// The cast matters: the <cctype> functions are undefined for negative values, which a plain char
// can hold for non-ASCII bytes.
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Splits the text; on a character that starts no token, returns the column in `badColumn`.
std::vector<Token> tokenize(const std::string& text, std::size_t& badColumn) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    badColumn = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        Token token;
        token.column = i + 1;
        if (isWordStart(c)) {
            // Words may hold inner hyphens: ease-in-out, sine-out.
            std::size_t j = i + 1;
            // A hyphen joins only when a letter or underscore follows, so "move-5" splits into the
            // word "move" and the number -5. Digits do join: "x3" is one word, so a repeat count
            // needs a space, as in "x 3".
            while (j < text.size() && (isWordChar(text[j]) || (text[j] == '-' && j + 1 < text.size() &&
                                                               isWordStart(text[j + 1])))) {
                ++j;
            }
            token.type = Token::Type::Word;
            token.text = text.substr(i, j - i);
            i = j;
        } else if (isDigit(c) || ((c == '-' || c == '.') && i + 1 < text.size() &&
                                  (isDigit(text[i + 1]) || text[i + 1] == '.'))) {
            // Plain decimals only: no exponents, no hexadecimal.
            std::size_t j = i + (c == '-' ? 1 : 0);
            while (j < text.size() && isDigit(text[j])) ++j;
            // One decimal point per number: "1.2.3" gives 1.2 and then .3 as two tokens. "5." is
            // accepted.
            if (j < text.size() && text[j] == '.') {
                ++j;
                while (j < text.size() && isDigit(text[j])) ++j;
            }
            token.text = text.substr(i, j - i);
            // Catches "-." and "..", which pass the test above without holding a digit.
            if (token.text.find_first_of("0123456789") == std::string::npos) {
                badColumn = i + 1;
                return tokens;
            }
            token.type = Token::Type::Number;
            token.number = std::strtod(token.text.c_str(), nullptr);
            i = j;
        } else if (c == '"') {
            // There are no escapes, so a quoted name cannot contain a quote. A missing closing
            // quote is reported at the opening one.
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string::npos) {
                badColumn = i + 1;
                return tokens;
            }
            token.type = Token::Type::Text;
            token.text = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == '(' || c == ')' || c == '{' || c == '}' || c == ';' || c == ',' || c == '+') {
            token.type = Token::Type::Punct;
            token.text = std::string(1, c);
            ++i;
        } else {
            badColumn = i + 1;
            return tokens;
        }
        tokens.push_back(token);
    }
    // The closing End token lets the parser peek without a bounds check, and its column, one past
    // the text, is where "end of script" errors point.
    Token end;
    end.column = text.size() + 1;
    tokens.push_back(end);
    return tokens;
}

long long countFinishes(const ScriptTrack& track);

// Each parse method returns true after consuming its part, or false once fail has recorded a
// message; callers pass false straight up, and a half-filled step is thrown away with the track.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    // parseSequence stops without complaint at whatever is not a ";", so a stray ")" after a
    // complete step is caught only by the End check here.
    bool parseAll(ScriptTrack& track) {
        if (!parseSequence(track)) return false;
        if (peek().type != Token::Type::End) return fail("expected \";\" or the end");
        return true;
    }

    // `forever` never ends, so nothing can follow it or wait for it.
    bool foreverOnlyAtTheEnd(const ScriptTrack& track, bool topLevel) {
        // Branches are checked with topLevel false, so a forever inside braces, a repeat or
        // another forever is refused wherever it stands. "forever(wait 1); show" fails too, since
        // the loop is step 0 of 2. This runs after parsing, when no token position fits any more,
        // so the error carries no column.
        for (std::size_t i = 0; i < track.size(); ++i) {
            const ScriptStep& step = track[i];
            if (step.kind == ScriptStep::Kind::Forever && !(topLevel && i + 1 == track.size())) {
                error_ = "forever can only end a track";
                return false;
            }
            for (const ScriptTrack& branch : step.branches) {
                if (!foreverOnlyAtTheEnd(branch, false)) return false;
            }
        }
        return true;
    }

    const std::string& error() const { return error_; }

private:
    const Token& peek() const { return tokens_[position_]; }
    const Token& take() {
        const Token& token = tokens_[position_];
        // Never steps past the End token, so peek stays valid however often this is called. The
        // returned reference remains good because tokens_ does not change after construction.
        if (position_ + 1 < tokens_.size()) ++position_;
        return token;
    }
    bool isPunct(const char* p) const { return peek().type == Token::Type::Punct && peek().text == p; }
    bool isWord(const char* w) const { return peek().type == Token::Type::Word && peek().text == w; }

    bool fail(const std::string& message) {
        // Keeps the first error only. The column is that of the current token, which is why some
        // callers set position_ back before failing.
        if (error_.empty()) {
            const Token& at = peek();
            error_ = message + " at column " + std::to_string(at.column) +
                     (at.type == Token::Type::End ? " (end of script)" : " (\"" + at.text + "\")");
        }
        return false;
    }

    bool expectPunct(const char* p) {
        if (!isPunct(p)) return fail(std::string("expected \"") + p + "\"");
        take();
        return true;
    }

    bool number(double& value) {
        if (peek().type != Token::Type::Number) return fail("expected a number");
        // A literal too big for a double comes out of strtod as infinity, and this refuses it as
        // well. The token is taken only after the check, so the error points at the number itself.
        if (!(std::fabs(peek().number) <= kLargestNumber)) return fail("a number too large");
        value = take().number;
        return true;
    }
    bool number(float& value) {
        double d = 0.0;
        // Checks the range as a double, before the value is narrowed.
        if (!number(d)) return false;
        value = static_cast<float>(d);
        return true;
    }
    bool duration(double& value) {
        if (!number(value)) return false;
        if (value < 0.0) return fail("a time cannot be negative");
        return true;
    }
    bool wholeNumber(int& value) {
        if (peek().type != Token::Type::Number) return fail("expected a number");
        // Tested by value, not by spelling: "3.0" counts as 3, while "2.5" and "0" are refused.
        const double d = peek().number;
        // Range first: only then is the conversion defined.
        if (!(d >= 1.0 && d <= kLargestCount) || d != std::floor(d)) {
            return fail("expected a whole number from 1 to " + std::to_string(kLargestCount));
        }
        take();
        value = static_cast<int>(d);
        return true;
    }
    bool point(engine::Vec2& value) {
        if (!expectPunct("(")) return false;
        if (!number(value.x)) return false;
        if (!expectPunct(",")) return false;
        if (!number(value.y)) return false;
        return expectPunct(")");
    }

    // item (";" item)*, up to ")" "}" or the end.
    bool parseSequence(ScriptTrack& track) {
        for (;;) {
            // Steps are separated by ";", not ended by it: "wait 1;" fails, as do an empty script
            // and an empty group "()".
            if (peek().type == Token::Type::End || isPunct(")") || isPunct("}")) {
                return fail(track.empty() ? "expected a step" : "expected a step after \";\"");
            }
            ScriptStep step;
            if (!parseItem(step)) return false;
            track.push_back(std::move(step));
            if (!isPunct(";")) return true;
            take();
        }
    }

    // Counts the groups open while one is parsed; the parser recurses once per group.
    class Nesting {
    public:
        // Tied to scope so that the depth goes down again on every return path of parseItem,
        // errors included.
        explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    bool parseItem(ScriptStep& step) {
        // depth_ here is the number of groups already open around this item, so kDeepestNesting of
        // them may be open at once and one more is refused before any recursion. Plain steps are
        // let through at the limit because they do not recurse.
        const bool group = isPunct("{") || isPunct("(") || isWord("forever");
        if (group && depth_ >= kDeepestNesting) {
            return fail("groups nest at most " + std::to_string(kDeepestNesting) + " deep");
        }
        Nesting nesting(depth_);
        if (isPunct("{")) return parseTogether(step);
        if (isPunct("(")) return parseRepeat(step);
        // A forever directly inside another passes the time check below, because its duration is
        // infinite; foreverOnlyAtTheEnd refuses it later.
        if (isWord("forever")) {
            take();
            step.kind = ScriptStep::Kind::Forever;
            step.branches.emplace_back();
            if (!expectPunct("(")) return false;
            if (!parseSequence(step.branches.back())) return false;
            if (!expectPunct(")")) return false;
            // A loop that takes no time would never let a frame end.
            if (!(scriptDuration(step.branches.back()) > 0.0)) return fail("a forever loop must take time");
            return true;
        }
        return parseStep(step);
    }

    // Reads "{a} + {b} + ..." with one branch per pair of braces. A single "{a}" is allowed and
    // plays as a plain sequence.
    bool parseTogether(ScriptStep& step) {
        step.kind = ScriptStep::Kind::Together;
        for (;;) {
            if (!expectPunct("{")) return false;
            step.branches.emplace_back();
            if (!parseSequence(step.branches.back())) return false;
            if (!expectPunct("}")) return false;
            if (!isPunct("+")) return true;
            take();
        }
    }

    // Reads "(steps) x count". The body is the only branch, which stepDuration relies on when it
    // takes the front one.
    bool parseRepeat(ScriptStep& step) {
        step.kind = ScriptStep::Kind::Repeat;
        take();  // "("
        step.branches.emplace_back();
        if (!parseSequence(step.branches.back())) return false;
        if (!expectPunct(")")) return false;
        if (!isWord("x")) return fail("expected \"x\" and a count after a group");
        take();
        const std::size_t countPosition = position_;
        if (!wholeNumber(step.count)) return false;
        // The body's finishes times the count: 2 finishes with "x 3" make 6. The position goes
        // back to the count so that the error names it and not the token after it. A body without
        // a finish passes with any count.
        if (countFinishes(step.branches.back()) * step.count > kMostFinishes) {
            position_ = countPosition;
            return fail("a group reaches more than " + std::to_string(kMostFinishes) + " finishes");
        }
        return true;
    }

    // Reads an optional prefix. A word that is not an easing is left untaken, and returning true
    // then means only that nothing went wrong; parseStep reads it as the step itself.
    bool parseEasing(ScriptStep& step) {
        const std::string word = peek().text;
        struct Named {
            const char* name;
            Easing easing;
            bool rated;
        };
        static const Named easings[] = {
            {"ease-in", Easing::In, true},          {"ease-out", Easing::Out, true},
            {"ease-in-out", Easing::InOut, true},   {"sine-in", Easing::SineIn, false},
            {"sine-out", Easing::SineOut, false},   {"sine-in-out", Easing::SineInOut, false},
            {"back-out", Easing::BackOut, false},   {"bounce-out", Easing::BounceOut, false},
        };
        for (const Named& named : easings) {
            if (word != named.name) continue;
            take();
            step.easing = named.easing;
            if (named.rated) {
                // The three ease- forms need their rate, as in "ease-in(2) move (10, 0) 1"; the
                // sine, back and bounce forms take none, so a "(" after those is an error.
                if (!expectPunct("(")) return false;
                if (!number(step.easingRate)) return false;
                if (step.easingRate <= 0.0f) return fail("an easing rate must be above 0");
                if (!expectPunct(")")) return false;
            }
            return true;
        }
        return true;  // not an easing
    }

    bool parseStep(ScriptStep& step) {
        using Kind = ScriptStep::Kind;
        if (peek().type != Token::Type::Word) return fail("expected a step");
        if (!parseEasing(step)) return false;
        // Checked again because an easing may have been taken, and it must be followed by a step.
        if (peek().type != Token::Type::Word) return fail("expected a step");
        // Lies after any easing, so errors that return here point at the step's own word.
        const std::size_t stepPosition = position_;
        const std::string word = take().text;
        // Tells whether an easing is allowed; the untimed kinds clear it and the check at the end
        // refuses theirs. wait leaves it set and has a check of its own.
        bool timed = true;
        if (word == "move" || word == "moveto" || word == "place" || word == "anchor") {
            step.kind = word == "move" ? Kind::Move : word == "moveto" ? Kind::MoveTo
                                                    : word == "place"  ? Kind::Place
                                                                       : Kind::Anchor;
            if (!point(step.point)) return false;
            timed = step.kind == Kind::Move || step.kind == Kind::MoveTo;
            if (timed && !duration(step.duration)) return false;
        } else if (word == "jump") {
            step.kind = Kind::Jump;
            // Order in the script: target, height, number of jumps, time. "jump (100, 0) 30 2 0.5"
            // makes 2 jumps in 0.5 s.
            if (!point(step.point) || !number(step.jumpHeight) || !wholeNumber(step.count) ||
                !duration(step.duration)) {
                return false;
            }
        } else if (word == "rotate" || word == "rotateto" || word == "scaleby" || word == "fadeto") {
            step.kind = word == "rotate" ? Kind::Rotate : word == "rotateto" ? Kind::RotateTo
                                                      : word == "scaleby"  ? Kind::ScaleBy
                                                                           : Kind::FadeTo;
            if (!number(step.amount) || !duration(step.duration)) return false;
            if (step.kind == Kind::FadeTo && (step.amount < 0.0f || step.amount > 255.0f)) {
                return fail("an opacity lies between 0 and 255");
            }
        } else if (word == "scale") {
            step.kind = Kind::Scale;
            if (isPunct("(")) {
                if (!point(step.point)) return false;
            } else {
                // One number scales both axes: "scale 1.2 0.5" gives the point (1.2, 1.2) and a
                // time of 0.5 s, while "scale (1.2, 1) 0.5" sets them apart.
                float s = 0.0f;
                if (!number(s)) return false;
                step.point = engine::Vec2(s, s);
            }
            if (!duration(step.duration)) return false;
        } else if (word == "fadein" || word == "fadeout" || word == "wait") {
            step.kind = word == "fadein" ? Kind::FadeIn : word == "fadeout" ? Kind::FadeOut : Kind::Wait;
            if (!duration(step.duration)) return false;
            if (step.kind == Kind::Wait && step.easing != Easing::None) {
                position_ = stepPosition;
                return fail("a wait takes no easing");
            }
        } else if (word == "show" || word == "hide" || word == "finish") {
            step.kind = word == "show" ? Kind::Show : word == "hide" ? Kind::Hide : Kind::Finish;
            timed = false;
        } else if (word == "flipx") {
            step.kind = Kind::FlipX;
            timed = false;
            if (isWord("true") || isWord("false")) {
                step.flag = take().text == "true";
            } else {
                return fail("expected true or false");
            }
        } else if (word == "sound" || word == "call") {
            step.kind = word == "sound" ? Kind::Sound : Kind::Call;
            timed = false;
            // The name must be an unquoted word, so it cannot hold a slash or a dot; tokenize
            // would already stop at a slash.
            if (peek().type != Token::Type::Word) return fail("expected a name");
            step.name = take().text;
        } else if (word == "frames") {
            step.kind = Kind::Frames;
            timed = false;  // its easing would make no sense either
            for (;;) {
                if (peek().type != Token::Type::Text) return fail("expected a picture name in quotes");
                step.frames.push_back(take().text);
                if (!isPunct(",")) break;
                take();
            }
            // This is the time per picture: two names with 0.1 make a step of 0.2 s in
            // stepDuration.
            if (!duration(step.duration)) return false;
            if (isWord("restore")) {
                take();
                step.flag = true;
            }
        } else {
            position_ = stepPosition;
            return fail("unknown step");
        }
        if (!timed && step.easing != Easing::None) {
            position_ = stepPosition;
            return fail("only a timed step takes an easing");
        }
        return true;
    }

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
    int depth_ = 0;
    std::string error_;
};

// Recurses with scriptDuration: branches side by side last as long as the longest, a repeat
// multiplies its body, and a forever is infinite, which makes any total that includes it infinite
// too. The untimed kinds fall to the default and rely on the duration parseStep left untouched.
double stepDuration(const ScriptStep& step) {
    switch (step.kind) {
        case ScriptStep::Kind::Together: {
            double longest = 0.0;
            for (const ScriptTrack& branch : step.branches) longest = std::max(longest, scriptDuration(branch));
            return longest;
        }
        case ScriptStep::Kind::Repeat:
            return step.count * scriptDuration(step.branches.front());
        case ScriptStep::Kind::Forever:
            return std::numeric_limits<double>::infinity();
        case ScriptStep::Kind::Frames:
            return step.duration * static_cast<double>(step.frames.size());
        default:
            return step.duration;
    }
}

// Finishes one run reaches, held at kMostFinishes + 1 once past it (the
// parser refuses more; a hand-built track must not overflow either).
long long countFinishes(const ScriptTrack& track) {
    constexpr long long kPast = static_cast<long long>(kMostFinishes) + 1;
    long long count = 0;
    for (const ScriptStep& step : track) {
        if (step.kind == ScriptStep::Kind::Finish) ++count;
        long long inner = 0;
        // Branches that play together add up: two with one finish each count as 2. Holding the sum
        // at kPast at every level keeps the multiplication below small.
        for (const ScriptTrack& branch : step.branches) inner = std::min(kPast, inner + countFinishes(branch));
        // A negative count in a hand-built step is treated as 0 and adds no finishes.
        if (step.kind == ScriptStep::Kind::Repeat) inner = std::min(kPast, inner * std::max(step.count, 0));
        // A finish inside a forever loop is reached without end; count it as many.
        if (step.kind == ScriptStep::Kind::Forever && inner > 0) inner = 2;
        count = std::min(kPast, count + inner);
    }
    return count;
}

// Time of the first finish inside the track, counted from its start.
std::optional<double> firstFinish(const ScriptTrack& track) {
    // Walks the steps in order, adding up the time before each one. In "wait 1; {wait 3; finish} +
    // {wait 2; finish}" the branches give 3 and 2, the smaller wins, and the answer is 1 + 2 = 3.
    // For a repeat or a forever the first pass through the body decides, so the count plays no
    // part.
    double elapsed = 0.0;
    for (const ScriptStep& step : track) {
        if (step.kind == ScriptStep::Kind::Finish) return elapsed;
        std::optional<double> inner;
        for (const ScriptTrack& branch : step.branches) {
            const std::optional<double> found = firstFinish(branch);
            if (found && (!inner || *found < *inner)) inner = found;
        }
        if (inner) return elapsed + *inner;
        elapsed += stepDuration(step);
    }
    return std::nullopt;
}

}  // namespace

ScriptParseResult parseScript(const std::string& text) {
    ScriptParseResult result;
    std::size_t badColumn = 0;
    std::vector<Token> tokens = tokenize(text, badColumn);
    // Columns start at 1, so 0 can stand for a text that split cleanly. An unclosed quote is
    // reported with this same message.
    if (badColumn != 0) {
        result.error = "unexpected character at column " + std::to_string(badColumn);
        return result;
    }
    Parser parser(std::move(tokens));
    // The forever check runs only on a fully parsed track. Clearing the track on failure means a
    // caller never receives the steps read before the error.
    if (!parser.parseAll(result.track) || !parser.foreverOnlyAtTheEnd(result.track, true)) {
        result.track.clear();
        result.error = parser.error();
    }
    return result;
}

// Steps in a track follow one another, so their times add up: an empty track gives 0 and one that
// ends in a forever gives infinity.
double scriptDuration(const ScriptTrack& track) {
    double total = 0.0;
    for (const ScriptStep& step : track) total += stepDuration(step);
    return total;
}

double finishTime(const ScriptTrack& track) {
    const std::optional<double> found = firstFinish(track);
    // -1 means no finish at all; 0 is a real answer, for a finish before any time has passed.
    return found ? *found : -1.0;
}

// Held at kMostFinishes + 1, so a result above kMostFinishes means "more than that", not an exact
// count.
int finishCount(const ScriptTrack& track) { return static_cast<int>(countFinishes(track)); }

}  // namespace story

/*
 * Rewrites untrusted HTML in one forward pass into bounded, well nested HTML. The guard walks a
 * cursor over the source: text runs are copied, and each '<' is sorted into comment, end tag,
 * start tag or plain text. Tags written but not yet closed wait on a stack, which end tags unwind
 * and the end of the run empties, so the output closes what it opened even when cut short.
 * Counters for elements, text and CSS last the whole page, and reaching the element or text bound
 * stops the loop. CSS from style elements and style attributes passes through one shared filter.
 */
#include "engine/render/web/page_source_guard.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace web_layout {

namespace {

// These tests are ASCII only and independent of locale; bytes of multi-byte characters count as
// neither letters, digits nor spaces.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (name == n) return true;
    }
    return false;
}

// A void element is written without a closing tag and never goes on the open stack, so it uses up
// no depth.
bool isVoid(const std::string& name) {
    return isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "image", "input", "link", "meta",
                          "param", "source", "track", "wbr", "keygen", "basefont", "bgsound", "frame"});
}

// Elements whose content is not markup: left out with it, or kept as text.
bool isDropped(const std::string& name) {
    return isOneOf(name, {"script", "iframe", "noembed", "noframes", "object", "applet", "frameset", "select",
                          "button", "input", "textarea", "video", "audio", "canvas", "template"});
}
bool isRawText(const std::string& name) {
    return isOneOf(name, {"script", "style", "xmp", "iframe", "noembed", "noframes", "textarea", "title"});
}

// Holds pointers into the source, so the string must outlive the guard. Good for one run, which
// moves the results out.
class Guard {
public:
    explicit Guard(const std::string& source) : in_(source.data()), end_(source.data() + source.size()) {
        if (source.size() > kMostSourceBytes) {
            end_ = in_ + kMostSourceBytes;
            // Set without stopping: the shortened source is still read to its new end.
            cut_ = "the source is longer than its bound";
        }
    }

    GuardedPage run() {
        while (in_ < end_ && !stopped_) {
            if (*in_ == '<') {
                markup();
            } else {
                const char* next = static_cast<const char*>(std::memchr(in_, '<', static_cast<std::size_t>(end_ - in_)));
                if (!next) next = end_;
                text(in_, next);
                in_ = next;
            }
        }
        while (!open_.empty()) closeTop();
        return GuardedPage{std::move(out_), std::move(cut_)};
    }

private:
    void stop(const char* why) {
        // The first reason wins, so a later bound does not replace it.
        if (cut_.empty()) cut_ = why;
        stopped_ = true;
    }

    bool startsWith(const char* text) const {
        const std::size_t n = std::strlen(text);
        return static_cast<std::size_t>(end_ - in_) >= n && std::equal(text, text + n, in_);
    }

    void skipPast(const char* closing) {
        const std::size_t n = std::strlen(closing);
        const char* found = std::search(in_, end_, closing, closing + n);
        in_ = found == end_ ? end_ : found + n;
    }

    // Text as it stands (its entities mean what they meant), but for the
    // stray '<' that opened no tag and the NULs a parser would drop.
    void text(const char* from, const char* to) {
        // Goes byte by byte so the bound falls exactly: byte 32769 of the page's text stops the
        // run. NULs are not counted, and an escaped '<' counts as one byte though it writes four.
        for (const char* p = from; p < to; ++p) {
            if (textBytes_ >= kMostTextBytes) {
                stop("the text is longer than its bound");
                return;
            }
            if (*p == '\0') continue;
            ++textBytes_;
            if (*p == '<') {
                out_ += "&lt;";
            } else {
                out_ += *p;
            }
        }
    }

    void escapedText(const char* from, const char* to) {
        for (const char* p = from; p < to && !stopped_; ++p) text(p, p + 1);
    }

    void markup() {
        if (startsWith("<!--")) {
            in_ += 4;
            // A comment that never closes swallows the rest of the source.
            skipPast("-->");
        } else if (startsWith("</") && in_ + 2 < end_ && isLetter(in_[2])) {
            in_ += 2;
            const std::string name = tagName();
            skipPast(">");
            endTag(name);
        } else if (startsWith("<!") || startsWith("<?") || startsWith("</")) {
            skipPast(">");
        } else if (in_ + 1 < end_ && isLetter(in_[1])) {
            ++in_;
            startTag();
        } else {
            // A '<' that no letter follows, as in "a < b", is text. Stepping over just this one
            // byte lets the next character be read afresh.
            text(in_, in_ + 1);
            ++in_;
        }
    }

    std::string tagName() {
        std::string name;
        while (in_ < end_ && (isLetter(*in_) || isDigit(*in_) || *in_ == '-' || *in_ == ':' || *in_ == '_')) {
            // Longer names are cut to 64 bytes but read to their end, so the leftover is not taken
            // for an attribute.
            if (name.size() < 64) name += lower(*in_);
            ++in_;
        }
        return name;
    }

    static bool attributeNameChar(char c) {
        return isLetter(c) || isDigit(c) || c == '-' || c == '_' || c == ':' || c == '.';
    }

    // Reads the attributes up to the tag's '>' and writes the ones kept, quoted again.
    std::string attributes() {
        std::string kept;
        std::size_t count = 0;
        while (in_ < end_) {
            while (in_ < end_ && (isSpace(*in_) || *in_ == '/')) ++in_;
            if (in_ >= end_) break;
            if (*in_ == '>') {
                ++in_;
                break;
            }
            std::string name;
            bool usable = true;
            while (in_ < end_ && !isSpace(*in_) && *in_ != '>' && *in_ != '/' && *in_ != '=') {
                if (!attributeNameChar(*in_)) usable = false;
                if (name.size() < 64) name += lower(*in_);
                ++in_;
            }
            if (name.empty()) {  // a stray '=' where a name belongs
                usable = false;
                if (in_ < end_ && *in_ == '=') ++in_;
            }
            while (in_ < end_ && isSpace(*in_)) ++in_;
            std::string value;
            if (in_ < end_ && *in_ == '=') {
                ++in_;
                while (in_ < end_ && isSpace(*in_)) ++in_;
                value = attributeValue();
            }
            // Refused attributes are dropped only after their value has been read, which keeps the
            // cursor in step with the tag. Unusable names do not use up the count; from the 17th
            // usable one on, the rest are read and left out.
            if (!usable || !isLetter(name[0]) || ++count > kMostAttributes) continue;
            if (name == "style") value = guardCss(value, kMostAttributeBytes);
            kept += ' ';
            kept += name;
            kept += "=\"";
            for (char c : value) {
                // The value may have come in single quotes or none, so a double quote inside it
                // would end the rewritten attribute early.
                if (c == '"')
                    kept += "&quot;";
                else if (c != '\0')
                    kept += c;
            }
            kept += '"';
        }
        return kept;
    }

    std::string attributeValue() {
        std::string value;
        auto take = [&](char c) {
            if (value.size() < kMostAttributeBytes) value += c;
        };
        if (in_ < end_ && (*in_ == '"' || *in_ == '\'')) {
            const char quote = *in_++;
            while (in_ < end_ && *in_ != quote) take(*in_++);
            if (in_ < end_) ++in_;
        } else {
            while (in_ < end_ && !isSpace(*in_) && *in_ != '>') take(*in_++);
        }
        return value;
    }

    void startTag() {
        const std::string name = tagName();
        const std::string attrs = attributes();
        // Raw text comes first because its content must be skipped as a block: a '<' inside a
        // script or style opens no tag.
        if (isRawText(name)) {
            rawText(name, attrs);
            return;
        }
        if (name == "plaintext") {  // the rest of the page is its text
            const char* from = in_;
            in_ = end_;
            escapedText(from, end_);
            return;
        }
        if (isDropped(name)) {
            // Counted by name so that nested ones match up: after two opening object tags, markup
            // returns only at the second closing one. Void ones have no end tag to wait for.
            if (!isVoid(name)) ++dropped_[name];
            return;
        }
        if (droppedInside()) return;
        if (elements_ >= kMostElements) {
            stop("the page has more elements than its bound");
            return;
        }
        if (!isVoid(name) && open_.size() >= kMostDepth) {
            // Only the tag is skipped and the run goes on, so this sets a flag instead of calling
            // stop().
            cutDepth_ = true;
            return;
        }
        ++elements_;
        out_ += '<';
        out_ += name;
        out_ += attrs;
        out_ += '>';
        if (!isVoid(name)) open_.push_back(name);
    }

    // Inside a left-out element (a form, a frame) nothing but text is kept.
    bool droppedInside() const {
        for (const auto& entry : dropped_) {
            if (entry.second > 0) return true;
        }
        return false;
    }

    void rawText(const std::string& name, const std::string& attrs) {
        const std::string closing = "</" + name;
        const char* from = in_;
        const char* to = from;
        while (to < end_) {
            to = std::search(to, end_, closing.begin(), closing.end(), [](char a, char b) { return lower(a) == b; });
            if (to == end_) break;
            // The name must end here, so "</styles>" does not close a style element. A match at
            // the very end of the source counts as closed.
            const char after = to + closing.size() < end_ ? to[closing.size()] : '>';
            if (isSpace(after) || after == '>' || after == '/') break;
            ++to;
        }
        in_ = to;
        if (in_ < end_) skipPast(">");
        if (droppedInside() || isDropped(name)) return;
        if ((name == "style" || name == "title") && elements_ >= kMostElements) {
            stop("the page has more elements than its bound");
            return;
        }
        if (name == "style") {
            // A style element is written whole and never joins the open stack, but it would still
            // add a level to the tree.
            if (open_.size() >= kMostDepth) return;
            // The page's style elements share one budget: after 60000 bytes, 5536 of the 65536
            // remain. The min keeps the unsigned subtraction from wrapping, as an escape written
            // at the edge can pass the budget by up to three bytes.
            const std::string css = guardCss(std::string(from, to), kMostCssBytes - std::min(kMostCssBytes, cssBytes_));
            cssBytes_ += css.size();
            ++elements_;
            out_ += "<style" + attrs + ">" + css + "</style>";
        } else if (name == "title") {
            ++elements_;
            out_ += "<title>";
            escapedText(from, to);
            out_ += "</title>";
        } else {
            escapedText(from, to);
        }
    }

    void endTag(const std::string& name) {
        auto it = dropped_.find(name);
        if (it != dropped_.end() && it->second > 0) {
            --it->second;
            return;
        }
        if (isVoid(name)) return;
        const auto found = std::find(open_.rbegin(), open_.rend(), name);
        if (found == open_.rend()) return;  // closes nothing that is open
        // With div, p and b open, an end tag for p gives keep = 1, so b and then p are closed and
        // div stays.
        const std::size_t keep = static_cast<std::size_t>(open_.rend() - found) - 1;
        while (open_.size() > keep) closeTop();
    }

    void closeTop() {
        out_ += "</";
        out_ += open_.back();
        out_ += '>';
        open_.pop_back();
    }

    const char* in_;
    const char* end_;
    std::string out_;
    std::string cut_;
    std::vector<std::string> open_;
    std::map<std::string, int> dropped_;  // left-out elements open, by name
    std::size_t elements_ = 0;
    std::size_t textBytes_ = 0;
    std::size_t cssBytes_ = 0;
    bool stopped_ = false;
    bool cutDepth_ = false;

public:
    bool cutDepth() const { return cutDepth_; }
};

}  // namespace

std::string guardCss(const std::string& css, std::size_t mostBytes) {
    std::string out;
    std::size_t nesting = 0;
    for (char c : css) {
        if (out.size() >= mostBytes) break;
        if (c == '(' || c == '[' || c == '{') {
            // All three bracket kinds share one count. The 17th open level ends the CSS before its
            // bracket is written.
            if (++nesting > kMostCssNesting) break;
        } else if ((c == ')' || c == ']' || c == '}') && nesting > 0) {
            --nesting;
        }
        if (c == '\0') continue;
        // A style element's text must not end it early.
        if (c == '<') {
            // The CSS escape for '<'; its trailing space ends the escape, so a following hex digit
            // is not read as part of it.
            out += "\\3c ";
            continue;
        }
        out += c;
    }
    return out;
}

GuardedPage guardPageSource(const std::string& source) {
    Guard guard(source);
    GuardedPage page = guard.run();
    // Depth is reported only when no other bound gave a reason.
    if (page.cut.empty() && guard.cutDepth()) page.cut = "elements nest deeper than their bound";
    return page;
}

}  // namespace web_layout

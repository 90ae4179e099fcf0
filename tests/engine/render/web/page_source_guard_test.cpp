// The page's HTML as the layout library gets it: well nested, quoted again,
// without scripts or comments, and cut at its bounds.
#include "engine/render/web/page_source_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace web_layout {
namespace {

// Reserving the full length first makes even 100,000 copies a single allocation. Zero times gives
// an empty string.
std::string repeat(const std::string& text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t k = 0; k < times; ++k) out += text;
    return out;
}

// The deepest nesting and the element count of the guard's output, which
// must be well nested (every tag closed in order, voids not at all).
struct Shape {
    std::size_t depth = 0;
    std::size_t elements = 0;
    bool wellNested = true;
};

// Keeps a stack of open element names and takes each '<' as the start of a tag, so text must
// already have its stray '<' written as &lt;. A '<' inside an attribute value counts too: for <a
// title="&quot;><script>alert(1)</script>"> the stack goes a, script, then back to a, and passes
// because the pair in the value is balanced.
Shape shapeOf(const std::string& html) {
    Shape shape;
    std::vector<std::string> open;
    const std::vector<std::string> voids = {"br", "img", "hr", "meta", "link", "input", "wbr", "area", "col"};
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        // If '<' is the last character, at + 1 equals size(), where reading a std::string gives a
        // null character, so this is in bounds.
        const bool closing = html[at + 1] == '/';
        const std::size_t from = at + (closing ? 2 : 1);
        const std::size_t to = html.find_first_of(" >", from);
        // The name ends at a space or '>', so "<div class=..." gives "div". With neither found, to
        // is npos and the count is clamped to the end of the string.
        const std::string name = html.substr(from, to - from);
        if (closing) {
            // One mismatch fails the whole page, as wellNested is never set back to true. The pop
            // still happens, so the scan goes on to the end.
            if (open.empty() || open.back() != name) shape.wellNested = false;
            if (!open.empty()) open.pop_back();
            continue;
        }
        ++shape.elements;
        // A void counts as an element but is not pushed, so it adds no depth and a "</br>" in the
        // output would be a mismatch.
        if (std::find(voids.begin(), voids.end(), name) == voids.end()) open.push_back(name);
        shape.depth = std::max(shape.depth, open.size());
    }
    if (!open.empty()) shape.wellNested = false;
    return shape;
}

TEST(PageSourceGuard, WritesThePageOutWellNested) {
    struct Case {
        const char* name;
        std::string source;
        std::string guarded;
    };
    const std::vector<Case> cases = {
        {"unclosed tags are closed at the end", "<div><p>one<b>two", "<div><p>one<b>two</b></p></div>"},
        {"a closing tag closes what is open inside it", "<div><span><b>x</div>y",
         "<div><span><b>x</b></span></div>y"},
        {"a closing tag of nothing open is dropped", "a</p></div>b", "ab"},
        {"names lose their case, voids stay unclosed", "<DIV CLASS=a>x<BR>y</DIV>",
         "<div class=\"a\">x<br>y</div>"},
        {"attribute values are quoted again", "<a href='x\"y' title=plain data-n>t</a>",
         "<a href=\"x&quot;y\" title=\"plain\" data-n=\"\">t</a>"},
        {"a quoted value cannot open a tag", "<a title='\"><script>alert(1)</script>'>t</a>",
         "<a title=\"&quot;><script>alert(1)</script>\">t</a>"},
        {"odd attribute names are dropped", "<p on\"x=1 =2 ok=3>t</p>", "<p ok=\"3\">t</p>"},
        {"scripts and comments are left out", "a<script>document.write('<b>')</script><!-- <i> -->b",
         "ab"},
        {"an unclosed comment ends the page", "a<!-- b <div>c", "a"},
        {"a stray '<' is text", "1 < 2 <3", "1 &lt; 2 &lt;3"},
        {"entities stay as written", "&amp;&lt;&nbsp;", "&amp;&lt;&nbsp;"},
        {"a self-closing div is a start tag", "<div/>x", "<div>x</div>"},
        {"style text is kept, its tags not", "<style>p{color:red}</style>",
         "<style>p{color:red}</style>"},
        {"a title is text", "<title>a<b>c</title>", "<title>a&lt;b>c</title>"},
        {"form controls are left out, their text kept", "<form><button>Go</button><input value=x></form>",
         "<form>Go</form>"},
        {"doctype and processing instructions are dropped", "<!doctype html><?xml x?><p>t</p>", "<p>t</p>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GuardedPage page = guardPageSource(c.source);
        EXPECT_EQ(page.html, c.guarded);
        EXPECT_TRUE(shapeOf(page.html).wellNested);
        EXPECT_EQ(page.cut, "");
    }
}

TEST(PageSourceGuard, HostilePagesAreCutAtTheirBounds) {
    struct Case {
        const char* name;
        std::string source;
        const char* cut;
    };
    // The expected reason depends on the sizes against the bounds. The link is 19 bytes, so
    // 100,000 of them are 1,900,000 bytes and are cut for length, while 10,000 are 190,000 bytes
    // and must reach the element bound instead. Changing a bound can move a row to another reason.
    const std::vector<Case> cases = {
        {"100,000 nested elements", repeat("<div>", 100000) + "deep", "elements nest deeper than their bound"},
        {"100,000 links", repeat("<a href=\"/x\">x</a> ", 100000), "the source is longer than its bound"},
        {"10,000 titles", repeat("<title></title>", 10000), "the page has more elements than its bound"},
        {"10,000 style elements", repeat("<style>p{}</style>", 10000), "the page has more elements than its bound"},
        {"10,000 links", repeat("<a href=\"/x\">x</a> ", 10000), "the page has more elements than its bound"},
        {"100,000 unclosed formatting tags", repeat("<b x=1><p>", 100000), "elements nest deeper than their bound"},
        {"100,000 empty paragraphs", repeat("<p></p>", 100000), "the page has more elements than its bound"},
        {"a long text", repeat("word ", 100000), "the text is longer than its bound"},
        {"a source past its bound", std::string(kMostSourceBytes + 10, 'x'), "the source is longer than its bound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GuardedPage page = guardPageSource(c.source);
        const Shape shape = shapeOf(page.html);
        // A cut page must still close whatever was open at the cut. Depth and element count may
        // equal their bounds but not pass them.
        EXPECT_TRUE(shape.wellNested);
        EXPECT_LE(shape.depth, kMostDepth);
        EXPECT_LE(shape.elements, kMostElements);
        EXPECT_EQ(page.cut, c.cut);
    }
    // Past the depth bound the tags go and the text stays.
    EXPECT_NE(guardPageSource(repeat("<div>", 1000) + "deep").html.find("deep"), std::string::npos);
}

TEST(PageSourceGuard, CssIsCutWhereItsBracketsNestTooDeep) {
    // One "(" from "p:not(" and 200 more are matched by the 201 closing ones, so only the depth
    // can cause the cut, not a missing bracket.
    const std::string deep = "p:not(" + repeat(":not(", 200) + "a" + repeat(")", 201) + "{color:red}";
    // The leading "p:not(" is level one and the next kMostCssNesting - 1 brackets fill the bound.
    // The following ":not" is still copied, and the output stops just before its "(".
    EXPECT_EQ(guardCss(deep, kMostCssBytes), "p:not(" + repeat(":not(", kMostCssNesting - 1) + ":not");
    EXPECT_EQ(guardCss("p{color:red} a{b:c}", kMostCssBytes), "p{color:red} a{b:c}");
    // The second argument is a limit in bytes, applied even in the middle of a word.
    EXPECT_EQ(guardCss("p{color:red}", 4), "p{co");
    // A style element's text cannot close it.
    EXPECT_EQ(guardPageSource("<style>a{}</sty</style>").html, "<style>a{}\\3c /sty</style>");
    const GuardedPage styled = guardPageSource("<p style=\"" + repeat("(", 100) + "\">t</p>");
    // A style attribute has the same nesting bound as a style sheet: of 100 brackets just the
    // first kMostCssNesting are kept, and the tag and its text are written as usual.
    EXPECT_EQ(styled.html, "<p style=\"" + repeat("(", kMostCssNesting) + "\">t</p>");
}

}  // namespace
}  // namespace web_layout

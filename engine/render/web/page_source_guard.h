// The page's HTML made safe to hand to the layout library, which builds its
// tree recursively and has no bounds of its own.
//
// The source is read tag by tag and written out again well nested: every
// element closed explicitly in the order it was opened, attributes quoted
// again, comments, scripts and frames left out. What goes past a bound is
// left out, so a hostile or broken page is shown cut short rather than
// crashing or stalling the frame: elements deeper than kMostDepth lose their
// tag (their text stays), and the page ends at kMostElements elements, at
// kMostTextBytes of text or at kMostSourceBytes of source. CSS (style
// elements and attributes) is cut where its brackets nest deeper than
// kMostCssNesting or where it passes kMostCssBytes.
#pragma once

#include <cstddef>
#include <string>

namespace web_layout {

constexpr std::size_t kMostSourceBytes = 1024 * 1024;
constexpr std::size_t kMostDepth = 128;
constexpr std::size_t kMostElements = 1000;
constexpr std::size_t kMostTextBytes = 32 * 1024;
constexpr std::size_t kMostCssBytes = 64 * 1024;
constexpr std::size_t kMostCssNesting = 16;
constexpr std::size_t kMostAttributes = 16;
constexpr std::size_t kMostAttributeBytes = 4096;

struct GuardedPage {
    std::string html;
    // Why the page was cut, for the log; empty when nothing was.
    std::string cut;
};

GuardedPage guardPageSource(const std::string& source);

// CSS cut at the first point where its brackets nest too deep, and to its byte bound.
std::string guardCss(const std::string& css, std::size_t mostBytes);

}  // namespace web_layout

/*
 * Lays a page's HTML out with litehtml and records the result as a flat list of drawing items and
 * link boxes. litehtml calls back into PageLayout to measure text, look up pictures and draw; the
 * draw calls append items instead of painting. Whatever must reach outside, log lines and picture
 * fetches, is queued as effects, which LitehtmlPage carries out once its drawing is shown. An
 * arriving picture is put into the same document, which is laid out again in a job, and the
 * finished drawing and its new effects come back together. Pictures are checked and decoded here
 * as well.
 */
#include "engine/render/web/litehtml_page_layout.h"

#include <litehtml.h>
#include <url.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/recorder.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/network/network_service.h"
#include "engine/network/web_address.h"
#include "engine/render/web/page_source_guard.h"
#include "engine/resources/text_measurer.h"

namespace web_layout {

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Vec2;
using engine::WebPageDrawing;

constexpr int kDefaultFontSize = 16;
constexpr int kMostFontSize = 512;
// At four bytes a pixel this bounds one decoded picture to 64 MiB.
constexpr long long kMostPicturePixels = 16LL * 1024 * 1024;
// litehtml lays a shrink-to-fit box out more than once (a table cell three
// times, a float or an inline block twice), and with it all it holds: nested,
// the passes multiply. An element laid out more often than this, or past the
// page's whole budget of element passes, is shown empty.
constexpr long long kMostLayoutPasses = 81;
// Bounds the sum over the page, so that many boxes, each within kMostLayoutPasses, cannot add up
// to an endless layout. It allows 32 passes on average for each of kMostElements elements.
constexpr long long kMostLayoutWork = 32LL * kMostElements;

// What a browser gives an element before the page's own style: our own
// short user-agent sheet.
const char* const kDefaultStyle = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure,
figcaption, details, summary, legend, hgroup { display: block; }
head, style, script, title, meta, link, base, template, noscript { display: none; }
html { font-family: sans-serif; font-size: 16px; color: black; }
body { margin: 8px; }
li { display: list-item; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
img { display: inline-block; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, fieldset, figure, pre { margin: 1em 0; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
ul, ol, menu, dir { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul { list-style-type: circle; }
dd { margin-left: 40px; }
b, strong { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
center { text-align: center; }
hr { border: 1px inset gray; margin: 0.5em auto; }
a[href] { color: #0000ee; text-decoration: underline; cursor: pointer; }
br { display: block; }
)css";

// Built on first use and never deleted, so a document that lives until the program exits cannot
// outlast the style sheet it was made with.
litehtml::context& sharedContext() {
    static litehtml::context* context = [] {
        auto* made = new litehtml::context();
        made->load_master_stylesheet(kDefaultStyle);
        return made;
    }();
    return *context;
}

Color4B colourOf(const litehtml::web_color& c) { return Color4B(c.red, c.green, c.blue, c.alpha); }

Rect rectOf(const litehtml::position& p) {
    return Rect(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                static_cast<float>(p.height));
}

// Works byte by byte. The cast matters: std::tolower is undefined for the negative values that
// bytes above 127 have where char is signed.
std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The DejaVu face that stands for the first family a page names that we know.
std::string fontFileFor(const std::string& families, bool bold) {
    std::string directory = engine::TextMeasurer::kFallbackFontPath;
    // Keeps everything up to the last slash. Without a slash rfind gives npos, adding 1 wraps to
    // 0, and the directory becomes empty, leaving a bare file name.
    directory.erase(directory.rfind('/') + 1);
    std::string face = "DejaVuSans";
    std::string list = lowerCase(families);
    std::size_t start = 0;
    while (start <= list.size()) {
        // The last name has no comma after it, so it ends at the list's end and start moves one
        // past it, which stops the loop. An empty list gives one empty name and keeps the default
        // face.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string family = list.substr(start, comma - start);
        start = comma + 1;
        family.erase(std::remove_if(family.begin(), family.end(), [](char c) { return c == '"' || c == '\''; }),
                     family.end());
        litehtml::trim(family);
        if (family.find("mono") != std::string::npos || family.find("courier") != std::string::npos) {
            face = "DejaVuSansMono";
            break;
        }
        // "serif" must match whole: searched for as a part, it would also be found in
        // "sans-serif". With "fancy, Georgia" the first name matches nothing, and the second picks
        // DejaVuSerif.
        if (family == "serif" || family.find("times") != std::string::npos || family.find("georgia") != std::string::npos) {
            face = "DejaVuSerif";
            break;
        }
        // Stops with the default face, so that a later name in the list cannot override a sans one
        // that the page prefers.
        if (family.find("sans") != std::string::npos || family == "arial" || family == "helvetica") break;
    }
    return directory + face + (bold ? "-Bold" : "") + ".ttf";
}

struct Font {
    std::string path;
    float size = 0.0f;
    engine::FontMetrics metrics;
    unsigned decoration = 0;
    // Widths already measured in this font, by text. The same words are asked for in each layout
    // and again while drawing.
    std::unordered_map<std::string, int> widths;
};

struct PictureEntry {
    // Also set for a picture that is refused, so that each address is fetched or logged at most
    // once however often layouts ask for it.
    bool requested = false;
    std::shared_ptr<const engine::PixelImage> pixels;  // null until it arrives; stays null when it fails
};

// What a layout does outward, done on the main thread once its drawing is shown.
struct Effect {
    bool fetch = false;  // a picture to fetch at `text`; else a log line
    std::string text;
};

// The page's document and what its layout knows. Only one thread uses it at
// a time: the layout thread while a job lays it out, else the main thread.
class PageLayout final : public litehtml::document_container {
public:
    PageLayout(const engine::WebPageLayout::Request& request, bool fetchesPictures)
        : request_{request.scalesToFit, fetchesPictures} {
        baseAddress_ = request.address;
        // Clamped to at least 1, so a view that has no size yet still gives litehtml a usable
        // width. The height below is treated alike.
        viewWidth_ = std::max(1, static_cast<int>(std::lround(std::min(kMostLayoutWidth, request.viewWidth))));
        viewHeight_ = std::max(1, static_cast<int>(std::lround(std::min(16384.0f, request.viewHeight))));
        GuardedPage guarded = guardPageSource(request.html);
        if (!guarded.cut.empty()) logLater("WebView: \"" + request.address + "\" shown cut short: " + guarded.cut);
        // The base address must be set before this: while it builds the document, litehtml already
        // calls load_image and set_base_url on this object, and both resolve against it.
        document_ = litehtml::document::createFromUTF8(guarded.html.c_str(), this, &sharedContext());
        // Runs between building and the first layout: the styles are known by now, so display and
        // float can be read, and no costly pass has been made yet.
        if (document_ && boundLayoutWork(document_->root()) > 0) {
            logLater("WebView: \"" + request.address + "\" shown cut short: boxes nest too deep to lay out");
        }
        layOutAndDraw();
    }

    // The document goes first because its destructor calls back into this container to delete its
    // fonts.
    ~PageLayout() { document_.reset(); }

    // The last layout's drawing and what it did outward, taken once.
    WebPageDrawing takeDrawing() { return std::move(drawing_); }
    std::vector<Effect> takeEffects() {
        // Effects pile up over layouts until they are taken. The clear is there because a
        // moved-from vector is not promised to be empty.
        std::vector<Effect> effects = std::move(effects_);
        effects_.clear();
        return effects;
    }
    // Once more, with the pictures that arrived.
    void layOutAgain() { layOutAndDraw(); }
    // For the next layout.
    void setPicture(const std::string& address, std::shared_ptr<const engine::PixelImage> pixels) {
        // The address is the resolved one that load_image queued, so it finds the same entry.
        // requested stays as it was, and the next layout does not fetch the picture again.
        pictures_[address].pixels = std::move(pixels);
    }

    // --- litehtml's calls ------------------------------------------------------------

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        Font font;
        // Weights from 600 up take the bold file; lighter ones take the regular file.
        const std::string file = fontFileFor(faceName ? faceName : "", weight >= 600);
        font.path = engine::TextMeasurer::instance().fontPathFor(file);
        if (font.path.empty()) font.path = file;
        // Keeps a page's size within 1 to 512 pixels before the measurer sees it: 0 becomes 1, and
        // 9000 becomes 512.
        font.size = static_cast<float>(std::min(kMostFontSize, std::max(1, size)));
        font.metrics = engine::TextMeasurer::instance().metrics(font.path, font.size);
        font.decoration = decoration;
        if (fm) {
            fm->ascent = static_cast<int>(std::lround(font.metrics.ascender));
            fm->descent = static_cast<int>(std::lround(font.metrics.descender));
            fm->height = static_cast<int>(std::lround(font.metrics.lineHeight));
            fm->x_height = static_cast<int>(std::lround(font.metrics.xHeight));
            // Has litehtml draw the spaces too when the text is decorated; otherwise an underline
            // would break between words.
            fm->draw_spaces = decoration != 0;
        }
        fonts_.push_back(std::move(font));
        // A handle is the font's place in fonts_ counted from 1, which leaves 0 to mean no font.
        // fontOf undoes this.
        return static_cast<litehtml::uint_ptr>(fonts_.size());
    }

    void delete_font(litehtml::uint_ptr) override {}  // kept with the page: handles stay valid

    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
        Font* font = fontOf(handle);
        if (!font || !text) return 0;
        auto known = font->widths.find(text);
        if (known != font->widths.end()) return known->second;
        // Rounded up, as litehtml counts in whole pixels: a word 30.2 wide gets 31, so its box is
        // never narrower than the text.
        const int width = static_cast<int>(
            std::ceil(engine::TextMeasurer::instance().measure(font->path, font->size, text).size.width));
        font->widths.emplace(text, width);
        return width;
    }

    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                   litehtml::web_color color, const litehtml::position& pos) override {
        Font* font = fontOf(handle);
        if (!font || !text || !*text) return;
        WebPageDrawing::Text run;
        run.text = text;
        run.fontPath = font->path;
        run.size = font->size;
        run.colour = colourOf(color);
        run.ascent = font->metrics.ascender;
        run.descent = font->metrics.descender;
        // litehtml gives the top of the text, while a run's origin lies on the baseline: with the
        // top at 100 and an ascender of 15, the origin's y is 115.
        run.origin = Vec2(static_cast<float>(pos.x), static_cast<float>(pos.y) + font->metrics.ascender);
        // The same rounded width that the layout used, so the gaps that joinToLastRun works out
        // agree with where litehtml put the next word.
        run.width = static_cast<float>(text_width(text, handle));
        if (font->decoration & litehtml::font_decoration_underline) run.lines |= WebPageDrawing::kUnderline;
        if (font->decoration & litehtml::font_decoration_linethrough) run.lines |= WebPageDrawing::kLineThrough;
        if (font->decoration & litehtml::font_decoration_overline) run.lines |= WebPageDrawing::kOverline;
        if (!joinToLastRun(run, handle)) addItem(std::move(run));
    }

    // Words the page lays out one by one are kept as one run where they
    // continue a line in the same font and colour.
    bool joinToLastRun(const WebPageDrawing::Text& run, litehtml::uint_ptr handle) {
        if (items_.empty()) return false;
        // Looks only at the newest item. A fill, border or clip drawn in between therefore starts
        // a new run, which keeps the drawing order intact.
        auto* last = std::get_if<WebPageDrawing::Text>(&items_.back());
        if (!last || last->fontPath != run.fontPath || last->size != run.size || last->colour != run.colour ||
            last->origin.y != run.origin.y || last->lines != run.lines)
            return false;
        // For a last run at x 10 and 40 wide, in a font whose space is 5 wide, a word at 50 is
        // appended directly, one at 55 is appended after a space, and one at 70 starts its own
        // run. The pixel of tolerance absorbs rounding.
        const float gap = run.origin.x - (last->origin.x + last->width);
        if (std::fabs(gap) <= 1.0f) {
            last->text += run.text;
        } else if (std::fabs(gap - static_cast<float>(text_width(" ", handle))) <= 1.0f) {
            last->text += ' ';
            last->text += run.text;
        } else {
            return false;
        }
        // Measured from the run's start to the new word's end, so the gap is counted in: a word at
        // 55 that is 20 wide makes the run from 10 a width of 65.
        last->width = run.origin.x + run.width - last->origin.x;
        return true;
    }

    // Multiplies before dividing, so that little is lost in whole numbers: 12 points give 16
    // pixels, and 10 give 13.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        const Rect box = rectOf(marker.pos);
        const Color4B colour = colourOf(marker.color);
        switch (marker.marker_type) {
            case litehtml::list_style_type_none: break;
            case litehtml::list_style_type_circle:
                // A circle is drawn as the one-pixel outline of its box; disc and square below
                // share one filled box.
                addItem(WebPageDrawing::Border{box, {1, 1, 1, 1}, {colour, colour, colour, colour}});
                break;
            case litehtml::list_style_type_disc:
            case litehtml::list_style_type_square: addItem(WebPageDrawing::Fill{box, colour}); break;
            // All remaining marker styles are written as a decimal number with a full stop.
            default: {
                Font* font = fontOf(marker.font);
                if (!font || marker.index < 0) break;
                WebPageDrawing::Text number;
                number.text = std::to_string(marker.index) + ".";
                number.fontPath = font->path;
                number.size = font->size;
                number.colour = colour;
                number.ascent = font->metrics.ascender;
                number.descent = font->metrics.descender;
                number.width = static_cast<float>(text_width(number.text.c_str(), marker.font));
                // Aligned to the marker box's right edge, so that the full stops of a list line
                // up: with that edge at 40, a number 21 wide starts at 19. The baseline is the
                // bottom of the box.
                number.origin = Vec2(box.getMaxX() - number.width, box.getMaxY());
                addItem(std::move(number));
            }
        }
    }

    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) override {
        const std::string address = resolve(src, baseurl);
        // Makes the entry if it is new. Without a fetch function it stays unrequested and without
        // pixels, and the picture is drawn empty.
        PictureEntry& entry = pictures_[address];
        if (entry.requested || !request_.fetchesPictures) return;
        // Set before the checks below, so that a refused address is logged once and not again at
        // each layout.
        entry.requested = true;
        if (!engine::web_address::isWebAddress(address)) {
            logLater("WebView: picture \"" + address + "\" is no http or https address: drawn empty");
            return;
        }
        // Counts distinct web addresses only, since repeats have returned above. The first
        // kMostPictures are fetched, and each further one is logged instead.
        if (++requestedPictures_ > kMostPictures) {
            logLater("WebView: picture \"" + address + "\" not fetched: the page has more than " +
                     std::to_string(kMostPictures));
            return;
        }
        effects_.push_back({true, address});
    }

    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override {
        const auto found = pictures_.find(resolve(src, baseurl));
        if (found == pictures_.end() || !found->second.pixels) {
            // Unknown until the pixels arrive, so a picture without a styled size takes no room at
            // first. That is why an arrival needs a whole new layout and not just a repaint.
            sz.width = sz.height = 0;
            return;
        }
        sz.width = found->second.pixels->width;
        sz.height = found->second.pixels->height;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        // The colour goes in first, so that it lies under the picture and shows through where that
        // is transparent or still missing.
        if (bg.color.alpha > 0) addItem(WebPageDrawing::Fill{rectOf(bg.clip_box), colourOf(bg.color)});
        if (bg.image.empty()) return;
        const std::string address = resolve(bg.image.c_str(), bg.baseurl.c_str());
        const auto found = pictures_.find(address);
        WebPageDrawing::Picture picture;
        picture.address = address;
        picture.rect = Rect(static_cast<float>(bg.position_x), static_cast<float>(bg.position_y),
                            static_cast<float>(bg.image_size.width), static_cast<float>(bg.image_size.height));
        // An item without pixels is still added, with its address and rectangle, so the drawing
        // tells where a missing picture belongs.
        if (found != pictures_.end()) picture.pixels = found->second.pixels;
        // The picture's rectangle can reach past the area the background may cover, so it is
        // clipped to that area.
        addItem(WebPageDrawing::ClipBegin{rectOf(bg.clip_box)});
        addItem(std::move(picture));
        addItem(WebPageDrawing::ClipEnd{});
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& drawPos,
                      bool) override {
        WebPageDrawing::Border border;
        border.rect = rectOf(drawPos);
        // This order, top, right, bottom, left, is the order of widths and colours in the Border
        // item.
        const litehtml::border* sides[4] = {&borders.top, &borders.right, &borders.bottom, &borders.left};
        bool any = false;
        for (int k = 0; k < 4; ++k) {
            const bool drawn = sides[k]->width > 0 && sides[k]->style != litehtml::border_style_none &&
                               sides[k]->style != litehtml::border_style_hidden;
            // A side styled none or hidden can still carry a width, so it is set to 0 here. If no
            // side remains, no item is added.
            border.widths[static_cast<std::size_t>(k)] = drawn ? static_cast<float>(sides[k]->width) : 0.0f;
            border.colours[static_cast<std::size_t>(k)] = colourOf(sides[k]->color);
            any = any || drawn;
        }
        if (any) addItem(border);
    }

    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t* base) override {
        // Resolved against the address so far, so a relative base works too. Pictures and links
        // resolved after this use the new base.
        if (base && *base) baseAddress_ = resolve(base, nullptr);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}

    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        // Letters of ASCII only: other scripts are left as written.
        bool wordStart = true;
        for (char& c : text) {
            const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
            if (tt == litehtml::text_transform_uppercase || (tt == litehtml::text_transform_capitalize && wordStart)) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            } else if (tt == litehtml::text_transform_lowercase) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            // Only a blank starts a new word, not punctuation: capitalised, "rock 'n roll" becomes
            // "Rock 'n Roll", as the quote has already used up the start of its word.
            wordStart = !letter && (c == ' ' || c == '\t' || c == '\n');
        }
    }

    // Other files' style sheets are not fetched.
    void import_css(litehtml::tstring& text, const litehtml::tstring&, litehtml::tstring&) override { text.clear(); }

    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override {
        // Begins and ends are recorded in the order litehtml calls them, so clips nest in the item
        // list just as they do in the page.
        addItem(WebPageDrawing::ClipBegin{rectOf(pos)});
    }
    void del_clip() override { addItem(WebPageDrawing::ClipEnd{}); }

    // Built in its place: moving a whole item variant in trips GCC 12's
    // uninitialised-value warning at -O3.
    template <typename Kind>
    void addItem(Kind&& item) {
        items_.emplace_back(std::in_place_type<std::decay_t<Kind>>, std::forward<Kind>(item));
    }

    void get_client_rect(litehtml::position& client) const override {
        // Uses the width being laid out and not the view's, so the second pass of a page that is
        // scaled to fit sees its wider area.
        client = litehtml::position(0, 0, layoutWidth_, viewHeight_);
    }

    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null makes litehtml create its own element for the tag.
        return nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = layoutWidth_;
        media.height = viewHeight_;
        media.device_width = layoutWidth_;
        media.device_height = viewHeight_;
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "id";
        culture = "";
    }

private:
    void logLater(std::string line) { effects_.push_back({false, std::move(line)}); }

    // The pointer leads into fonts_, which can move when create_font adds a font, so it must not
    // be kept beyond the current call. Null for 0 or an unknown handle.
    Font* fontOf(litehtml::uint_ptr handle) {
        if (handle == 0 || handle > fonts_.size()) return nullptr;
        return &fonts_[handle - 1];
    }

    std::string resolve(const litehtml::tchar_t* address, const litehtml::tchar_t* base) const {
        const std::string reference = address ? address : "";
        // A base of its own, such as a style sheet's, may be relative and is resolved against the
        // page first: on a page in /news/, the base "img/" turns "a.png" into /news/img/a.png.
        const std::string against = base && *base ? resolveAgainst(base, baseAddress_) : baseAddress_;
        return resolveAgainst(reference, against);
    }

    static std::string resolveAgainst(const std::string& reference, const std::string& base) {
        litehtml::tstring trimmed = reference;
        litehtml::trim(trimmed);
        // A page given without an address has nothing to resolve against, so the reference stays
        // as written, less its outer blanks.
        if (base.empty()) return trimmed;
        return litehtml::resolve(litehtml::url(base), litehtml::url(trimmed)).string();
    }

    void layOutAndDraw() {
        items_.clear();
        drawing_ = WebPageDrawing();
        if (!document_) return;
        // Starts from the view's width each time; a page widened by an earlier layout would
        // otherwise never get narrower again.
        layoutWidth_ = viewWidth_;
        document_->render(layoutWidth_);
        // In a view 360 wide, a page that comes out 980 wide is laid out again at 980, or at
        // kMostLayoutWidth if that is less. The drawing then reports that width, from which the
        // scale follows.
        if (request_.scalesToFit && document_->width() > layoutWidth_) {
            // Laid out at the page's own width and scaled down to the view's.
            layoutWidth_ = std::min(static_cast<int>(kMostLayoutWidth), document_->width());
            document_->render(layoutWidth_);
        }
        const int height = std::max(0, document_->height());
        // Covers content that still sticks out past the layout width, which litehtml would
        // otherwise skip as outside the clip.
        const litehtml::position clip(0, 0, std::max(layoutWidth_, document_->width()), height);
        document_->draw(0, 0, 0, &clip);
        drawing_.width = static_cast<float>(layoutWidth_);
        drawing_.height = static_cast<float>(height);
        drawing_.items = std::move(items_);
        items_.clear();
        // Must follow the last render, as it reads the boxes that render placed.
        collectLinks();
    }

    // Every <a href> with the boxes it is drawn in; a walk, not a recursion.
    void collectLinks() {
        // Children are pushed last to first, so they are popped in page order and the links come
        // out in that order too. Depth costs memory here, not call stack.
        std::vector<litehtml::element::ptr> pending{document_->root()};
        while (!pending.empty()) {
            litehtml::element::ptr element = pending.back();
            pending.pop_back();
            if (!element) continue;
            const litehtml::tchar_t* tag = element->get_tagName();
            const litehtml::tchar_t* href = element->get_attr("href");
            if (tag && href && litehtml::t_strcasecmp(tag, "a") == 0 && element->is_visible()) {
                const std::string address = resolve(href, nullptr);
                litehtml::position::vector boxes;
                element->get_inline_boxes(boxes);
                // Inline boxes lie in their block's space; a block link has its own placement.
                litehtml::position offset;
                if (boxes.empty()) {
                    boxes.push_back(element->get_placement());
                } else {
                    offset = blockOf(element)->get_placement();
                }
                // A link that wraps over two lines has two boxes and gives two entries with the
                // same address. Boxes without area are left out.
                for (litehtml::position box : boxes) {
                    box.x += offset.x;
                    box.y += offset.y;
                    if (box.width > 0 && box.height > 0) drawing_.links.push_back({address, rectOf(box)});
                }
            }
            const std::size_t count = element->get_children_count();
            for (std::size_t k = count; k > 0; --k) pending.push_back(element->get_child(static_cast<int>(k - 1)));
        }
    }

    // How many times more often than its parent an element is laid out. boundLayoutWork multiplies
    // these factors down the tree.
    static long long layoutPasses(const litehtml::element::ptr& element) {
        switch (element->get_display()) {
            case litehtml::display_table_cell:
            case litehtml::display_inline_table: return 3;
            case litehtml::display_inline_block: return 2;
            default: break;
        }
        return element->get_float() != litehtml::float_none ? 2 : 1;
    }

    // A table holds its cells from its build on: they are emptied, never taken from it.
    static bool isTablePart(const litehtml::element::ptr& element) {
        switch (element->get_display()) {
            case litehtml::display_table:
            case litehtml::display_inline_table:
            case litehtml::display_table_row:
            case litehtml::display_table_row_group:
            case litehtml::display_table_header_group:
            case litehtml::display_table_footer_group:
            case litehtml::display_table_column:
            case litehtml::display_table_column_group: return true;
            default: return false;
        }
    }

    // Empties the elements past the bounds on layout passes (a table's rows
    // and groups keep their cells, which are emptied instead); the count of
    // elements emptied. A walk, not a recursion.
    static int boundLayoutWork(const litehtml::element::ptr& root) {
        struct Step {
            litehtml::element::ptr element;
            long long passes;
            bool cut;
        };
        std::vector<Step> pending{{root, 1, false}};
        std::vector<litehtml::element::ptr> emptied;
        long long work = 0;
        while (!pending.empty()) {
            Step step = std::move(pending.back());
            pending.pop_back();
            if (!step.element) continue;
            // Four table cells nested in each other reach 3 x 3 x 3 x 3 = 81 passes and are kept;
            // a fifth would have 243 and is cut. Capping at 82 keeps the product small at any
            // depth while still showing that it is over the limit.
            const long long passes = std::min(kMostLayoutPasses + 1, step.passes * layoutPasses(step.element));
            const bool cut = step.cut || passes > kMostLayoutPasses || work + passes > kMostLayoutWork;
            // A table part past the bounds is passed over but hands cut on to its children, so its
            // cells are emptied one by one.
            if (cut && !isTablePart(step.element)) {
                emptied.push_back(step.element);
                // The children of an emptied element are not visited and add nothing to work.
                continue;
            }
            work += passes;
            const std::size_t count = step.element->get_children_count();
            for (std::size_t k = count; k > 0; --k)
                pending.push_back({step.element->get_child(static_cast<int>(k - 1)), passes, cut});
        }
        // The removal waits until the walk is over, so the tree does not change under it.
        int count = 0;
        for (const litehtml::element::ptr& element : emptied) {
            // Elements that had no children lose nothing and are not counted, so a page is
            // reported as cut short only if content really went.
            if (element->get_children_count() > 0) ++count;
            while (element->get_children_count() > 0) element->removeChild(element->get_child(0));
        }
        return count;
    }

    // The nearest ancestor that is no inline box.
    static litehtml::element::ptr blockOf(const litehtml::element::ptr& element) {
        // Ends at the root at the latest. An element without a parent is its own block, so the
        // caller always has a placement to read.
        litehtml::element::ptr block = element->parent();
        while (block && block->parent() &&
               (block->get_display() == litehtml::display_inline || block->get_display() == litehtml::display_inline_text))
            block = block->parent();
        return block ? block : element;
    }

    // What later layouts still need of the request, which is itself not kept.
    struct Settings {
        bool scalesToFit = false;
        bool fetchesPictures = false;
    };
    Settings request_;
    std::string baseAddress_;
    int viewWidth_ = 1;
    int viewHeight_ = 1;
    int layoutWidth_ = 1;
    // Only grows: handles are places in it, so removing a font would shift the handles after it.
    std::vector<Font> fonts_;
    // By resolved address, so that different spellings of one address share an entry.
    std::map<std::string, PictureEntry> pictures_;
    int requestedPictures_ = 0;
    std::vector<WebPageDrawing::Item> items_;
    WebPageDrawing drawing_;
    std::vector<Effect> effects_;
    litehtml::document::ptr document_;
};

// The page the view holds: the drawing on show, on the main thread. A
// picture's arrival lays the page out again on the layout thread; the new
// drawing replaces the old one when that is handed over.
class LitehtmlPage : public engine::WebPage {
public:
    LitehtmlPage(const engine::WebPageLayout::Request& request, PictureFetch fetch)
        : layout_(std::make_shared<PageLayout>(request, fetch != nullptr)),
          fetch_(std::move(fetch)),
          changed_(request.changed),
          address_(request.address),
          alive_(std::make_shared<bool>(true)) {
        drawing_ = layout_->takeDrawing();
    }

    // The object stays the same, but its contents are replaced when a later layout lands, so
    // references to its items do not last.
    const WebPageDrawing& drawing() const override { return drawing_; }

    void shown() override { perform(layout_->takeEffects()); }

private:
    void perform(const std::vector<Effect>& effects) {
        for (const Effect& effect : effects) {
            if (!effect.fetch) {
                engine::log("%s", effect.text.c_str());
                continue;
            }
            // The page can be gone before the picture comes. The callback touches this only while
            // alive_ exists, which needs it to run on the thread that destroys the page.
            std::weak_ptr<bool> alive = alive_;
            // fetch_ is called unchecked: a layout made without a fetch function queues no
            // fetches.
            fetch_(effect.text, [this, alive, address = effect.text](std::shared_ptr<const engine::PixelImage> pixels) {
                if (!alive.expired()) pictureArrived(address, std::move(pixels));
            });
        }
    }

    void pictureArrived(const std::string& address, std::shared_ptr<const engine::PixelImage> pixels) {
        if (!pixels) return;  // it stays its empty box
        arrived_.emplace_back(address, std::move(pixels));
        // While a job runs, layout_ belongs to it, so the picture waits in arrived_ and
        // laidOutAgain picks it up.
        if (!layingOut_) layOutAgain();
    }

    void layOutAgain() {
        // Handed over before the job starts, while this thread may still use the layout.
        for (auto& picture : arrived_) layout_->setPicture(picture.first, std::move(picture.second));
        arrived_.clear();
        layingOut_ = true;
        struct Result {
            WebPageDrawing drawing;
            std::vector<Effect> effects;
        };
        auto result = std::make_shared<Result>();
        std::weak_ptr<bool> alive = alive_;
        // The first function holds layout_ itself, so the layout outlives a page dropped
        // meanwhile. The two functions share only result: the first fills it, the second empties
        // it.
        engine::WebPageLayoutThread::run(
            [layout = layout_, result] {
                layout->layOutAgain();
                result->drawing = layout->takeDrawing();
                result->effects = layout->takeEffects();
            },
            [this, alive, result] {
                if (!alive.expired()) laidOutAgain(std::move(result->drawing), result->effects);
            },
            address_);
    }

    void laidOutAgain(WebPageDrawing drawing, const std::vector<Effect>& effects) {
        // Cleared first, so that the calls below may start the next job.
        layingOut_ = false;
        drawing_ = std::move(drawing);
        perform(effects);
        // Pictures that came meanwhile: once more.
        if (!arrived_.empty()) layOutAgain();
        if (changed_) changed_();
    }

    std::shared_ptr<PageLayout> layout_;  // shared with a job laying it out again
    PictureFetch fetch_;
    std::function<void()> changed_;
    std::string address_;
    // The page holds the only lasting reference, so the token expires with the page; callbacks
    // keep weak ones.
    std::shared_ptr<bool> alive_;
    WebPageDrawing drawing_;
    std::vector<std::pair<std::string, std::shared_ptr<const engine::PixelImage>>> arrived_;
    bool layingOut_ = false;
};

}  // namespace

std::shared_ptr<const engine::PixelImage> decodePicture(const std::string& bytes, std::string& why) {
    // stb_image takes the length as an int, so longer data is turned away before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        why = "no picture";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so an oversized picture is refused before memory for its pixels is
    // taken.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        why = "not a picture";
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > kMostPictureSide || height > kMostPictureSide ||
        static_cast<long long>(width) * height > kMostPicturePixels) {
        why = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " is larger than allowed";
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the file holds, so the result is always width x height x
    // 4 bytes; channels still tells the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!decoded) {
        why = "a broken picture";
        return nullptr;
    }
    auto image = std::make_shared<engine::PixelImage>(width, height);
    // Writes straight into pixels, so PixelImage's constructor must already have sized it to hold
    // all of these bytes.
    std::copy(decoded, decoded + static_cast<std::size_t>(width) * height * 4, image->pixels.begin());
    stbi_image_free(decoded);
    return image;
}

PictureFetch networkPictureFetch() {
    return [](const std::string& address, std::function<void(std::shared_ptr<const engine::PixelImage>)> done) {
        engine::NetworkService::recordStart(engine::TraceKind::kWebView, address, {{"picture", true}});
        engine::NetworkService::instance().start(
            address, [address, done = std::move(done)](engine::TransferOutcome& outcome) {
                engine::NetworkService::recordEnd(engine::TraceKind::kWebView, address, outcome.error,
                                                  outcome.httpStatus, outcome.body.size(), {{"picture", true}});
                std::shared_ptr<const engine::PixelImage> pixels;
                // The network's reason stands unless the transfer succeeded and decoding then
                // fails, in which case decodePicture writes its own.
                std::string why = engine::networkErrorName(outcome.error);
                if (outcome.succeeded()) pixels = decodePicture(outcome.body, why);
                if (!pixels) engine::log("WebView: picture \"%s\" drawn empty: %s", address.c_str(), why.c_str());
                // done runs on the main thread, with null after a failure. Without a Director
                // there is no main loop to hand it to, and done is not called at all.
                if (engine::Director* director = engine::Director::peekInstance()) {
                    director->getScheduler()->performFunctionInMainThread(
                        [done, pixels = std::move(pixels)] { done(pixels); });
                }
            });
    };
}

LitehtmlPageLayout::LitehtmlPageLayout() : fetch_(networkPictureFetch()) {}

// An empty function is allowed: pages are then laid out without fetching any pictures.
LitehtmlPageLayout::LitehtmlPageLayout(PictureFetch fetch) : fetch_(std::move(fetch)) {}

std::unique_ptr<engine::WebPage> LitehtmlPageLayout::layOut(const Request& request) {
    // Returns only after the first layout is finished. Each page gets its own copy of fetch_, so
    // it does not depend on this object afterwards.
    return std::make_unique<LitehtmlPage>(request, fetch_);
}

}  // namespace web_layout

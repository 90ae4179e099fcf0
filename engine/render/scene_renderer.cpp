/*
 * Draws a scene graph, or a transition between two scenes, as batched triangles in output pixels.
 * Each frame starts from a design-to-output transform; the walk down the tree multiplies each
 * visible node's own transform onto it and hands the node to the drawing method for its type.
 * These methods append to one shared vertex and index batch, which is sent to the device when the
 * texture or blend mode changes, before a batched texture is altered, and at the end of a pass.
 * Textures for frames, glyph pages and web pictures are made on first use and cached. Frame and
 * web picture textures are stamped with the frame number when used, and the end of each frame
 * releases those left unused too long.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/director/transition.h"
#include "engine/director/view.h"
#include "engine/network/web_view.h"
#include "engine/render/glyph_atlas.h"
#include "engine/resources/sprite_frame.h"
#include "engine/resources/text_measurer.h"
#include "engine/resources/texture2d.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Frames a picture may go undrawn before its texture is let go.
constexpr unsigned long long kUnusedFramesKept = 300;
// Frames a decoded picture is kept after a frame was last cut from it.
constexpr unsigned long long kPictureFramesKept = 120;
// The tiles of the tiled fades, across and up.
constexpr int kTileColumns = 16;
constexpr int kTileRows = 12;
// How much of the transition one tile's fade takes.
constexpr float kTileFadeShare = 0.3f;
constexpr int kParticleDotSize = 32;

AffineTransform translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f)); }

// Multiplies two 0..255 values as if they were 0..1. Adding 127 makes the integer division round
// to nearest, and 255 is neutral: scaleByte(255, b) is b, while scaleByte(128, 128) is 64.
uint8_t scaleByte(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

Color4B tint(const Color3B& colour, uint8_t alpha) { return Color4B(colour, alpha); }

Color4B modulate(const Color4B& colour, const Color3B& by, uint8_t opacity) {
    return Color4B(scaleByte(colour.r, by.r), scaleByte(colour.g, by.g), scaleByte(colour.b, by.b),
                   scaleByte(colour.a, opacity));
}

// Where a frame's picture lies in its node's space and which texture
// coordinates its corners have (rotation and flip folded in).
struct FrameMapping {
    Rect drawn;
    Vec2 uvBottomLeft, uvBottomRight, uvTopLeft;

    // Interpolates linearly from the bottom-left corner along the two edges, so any flip held in
    // the three corner values carries over to points inside. A rectangle without width or height
    // gives the bottom-left value on that axis instead of dividing by zero.
    Vec2 uvAt(const Vec2& p) const {
        const float s = drawn.size.width > 0.0f ? (p.x - drawn.origin.x) / drawn.size.width : 0.0f;
        const float t = drawn.size.height > 0.0f ? (p.y - drawn.origin.y) / drawn.size.height : 0.0f;
        return uvBottomLeft + (uvBottomRight - uvBottomLeft) * s + (uvTopLeft - uvBottomLeft) * t;
    }
};

// For a frame drawn from its own upright texture (see frameTexture).
FrameMapping mapFrame(const SpriteFrame& frame, bool flipX) {
    const Rect& r = frame.getRect();
    const Size& original = frame.getOriginalSize();
    FrameMapping m;
    // The frame's rectangle sits centred in the original size and is then shifted by the offset.
    // With an original width of 100, a rectangle width of 60 and an offset of 5, x0 is 20 + 5 =
    // 25; flipped, it becomes 100 - 25 - 60 = 15, so the empty margins swap sides too.
    float x0 = (original.width - r.size.width) * 0.5f + frame.getOffset().x;
    const float y0 = (original.height - r.size.height) * 0.5f + frame.getOffset().y;
    if (flipX) x0 = original.width - x0 - r.size.width;
    m.drawn = Rect(x0, y0, r.size.width, r.size.height);
    // The bottom edge gets v = 1 because texture rows run from the top while node space has y up.
    // A flip swaps only the u values.
    m.uvBottomLeft = Vec2(flipX ? 1.0f : 0.0f, 1.0f);
    m.uvBottomRight = Vec2(flipX ? 0.0f : 1.0f, 1.0f);
    m.uvTopLeft = Vec2(flipX ? 1.0f : 0.0f, 0.0f);
    return m;
}

// The pixels of a frame cut from its picture, turned upright. A rotated
// frame lies in the picture turned a quarter clockwise: its up runs right.
PixelImage cutFrame(const PixelImage& picture, int x, int y, int w, int h, bool rotated) {
    // Width and height are those of the upright result, so a rotated frame covers h columns and w
    // rows of the picture. For w = 2 and h = 3, output pixel (0, 0) is read from (x + 2, y) and
    // output pixel (1, 2) from (x, y + 1). Parts of the rectangle beyond the picture come out
    // transparent, since at() checks its range.
    PixelImage out(w, h);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            out.set(col, row, rotated ? picture.at(x + (h - 1 - row), y + col) : picture.at(x + col, y + row));
        }
    }
    return out;
}

}  // namespace

class SceneRenderer::Impl {
public:
    // The device is kept by reference and is still called from the destructor, so it must outlive
    // the renderer.
    explicit Impl(RenderDevice& device) : device_(device) {}

    ~Impl() {
        // An id of 0 marks a texture that was not made, so it is skipped in each cache. The
        // decoded pictures need no step here because they hold pixels in memory and no device
        // texture.
        for (auto& entry : frameTextures_) {
            if (entry.second.id) device_.destroyTexture(entry.second.id);
        }
        for (TextureId id : pageTextures_) {
            if (id) device_.destroyTexture(id);
        }
        for (auto& entry : webPictures_) {
            if (entry.second.id) device_.destroyTexture(entry.second.id);
        }
        if (dotTexture_) device_.destroyTexture(dotTexture_);
        if (target_) device_.destroyTexture(target_);
    }

    AffineTransform designToOutput(const View* view) const {
        const float outW = static_cast<float>(device_.outputWidth());
        const float outH = static_cast<float>(device_.outputHeight());
        // Design space has y up and the output has y down, hence the negative d with ty at the
        // output's height. Without a view, or with an empty frame size, one design unit is one
        // output pixel.
        AffineTransform t;
        t.d = -1.0f;
        t.ty = outH;
        if (!view) return t;
        const Size& frame = view->getFrameSize();
        const Size& design = view->getDesignResolutionSize();
        if (frame.width <= 0.0f || frame.height <= 0.0f) return t;
        const float fx = outW / frame.width;
        const float fy = outH / frame.height;
        // The letter-box margins split evenly on both sides, as touches are mapped back.
        const float marginX = (frame.width - design.width * view->getScaleX()) * 0.5f;
        const float marginY = (frame.height - design.height * view->getScaleY()) * 0.5f;
        // For a 1280x720 output and frame, a 960x640 design and a scale of 1.125, the margins are
        // (1280 - 1080) / 2 = 100 and 0. That gives a = 1.125, d = -1.125, tx = 100 and ty = 720,
        // so design point (0, 0) lands at (100, 720) and (960, 640) at (1180, 0).
        t.a = view->getScaleX() * fx;
        t.d = -view->getScaleY() * fy;
        t.tx = marginX * fx;
        t.ty = outH - marginY * fy;
        return t;
    }

    void render(Node* scene, const View* view) {
        // Counters start again each frame, and the frame number advances before anything is drawn,
        // because the caches stamp their entries with it. The output size is stored for the
        // off-screen test that every quad goes through.
        stats_ = FrameStats();
        ++frame_;
        outputWidth_ = static_cast<float>(device_.outputWidth());
        outputHeight_ = static_cast<float>(device_.outputHeight());
        const AffineTransform base = designToOutput(view);
        auto* transition = dynamic_cast<TransitionScene*>(scene);
        // The outgoing scene must be in its target before the output is cleared and drawn, since
        // the tiles and the turning page are cut from that finished picture. A null scene makes
        // the cast null as well, and then only the black clear reaches the output.
        const bool tiled = transition && usesTarget(transition->getKind());
        if (tiled) drawIntoTarget(transition->getOutScene(), base);
        device_.setTarget(0);
        device_.clear(Color4B(0, 0, 0, 255));
        if (transition) {
            drawTransition(*transition, base);
        } else if (scene) {
            visit(scene, base);
        }
        flush();
        // Runs after the last flush, so no waiting triangles still name a texture that is
        // destroyed here.
        releaseUnusedTextures();
    }

    const FrameStats& stats() const { return stats_; }

private:
    // A picture file's pixels, decoded while frames are being cut from it.
    struct Picture {
        RefPtr<Texture2D> texture;  // keeps the key's address from being reused while cached
        // Stays empty when decoding failed; readable tells the two cases apart.
        PixelImage pixels;
        bool readable = false;
        unsigned long long lastUsed = 0;
    };

    // One frame's own texture. Frames get textures of their own, upright,
    // rather than being drawn out of their pack's picture: SDL's software
    // renderer loses precision on texture coordinates far into a large
    // picture, and a frame of its own never bleeds into its neighbours.
    struct FrameTexture {
        RefPtr<Texture2D> texture;  // keeps the key's address from being reused while cached
        // 0 when the picture could not be read or the device made no texture. The entry is kept
        // all the same, so the failure is remembered.
        TextureId id = 0;
        unsigned long long lastUsed = 0;
    };
    using FrameKey = std::tuple<Texture2D*, int, int, int, int, bool>;

    // --- batching -------------------------------------------------------------

    void use(TextureId texture, BlendMode blend) {
        // Must be called before vertices are appended, because a change of texture or blend mode
        // sends the current batch and empties it. Draw order is kept: two quads of one texture
        // with another texture's quad between them take three draw calls.
        if (texture == batchTexture_ && blend == batchBlend_) return;
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }

    // Anything that alters or destroys a texture the batch uses, or switches the target, has to
    // come after this call, because the waiting triangles reach the device only here. An empty
    // batch costs no draw call. The batch's texture and blend mode stay as they are, so the next
    // quad with the same pair simply starts filling again.
    void flush() {
        if (indices_.empty()) return;
        device_.drawTriangles(batchTexture_, batchBlend_, vertices_.data(), static_cast<int>(vertices_.size()),
                              indices_.data(), static_cast<int>(indices_.size()));
        stats_.drawCalls += 1;
        stats_.triangles += static_cast<int>(indices_.size() / 3);
        vertices_.clear();
        indices_.clear();
    }

    void vertex(const AffineTransform& m, const Vec2& p, const Color4B& colour, const Vec2& uv) {
        const Vec2 out = m.apply(p);
        vertices_.push_back(RenderVertex{out.x, out.y, colour, uv.x, uv.y});
    }

    // Quads wholly off the output are left out: most of a screen's hidden
    // panels wait off-screen, and drawing them would only cost time.
    bool outsideOutput(const Vec2 (&p)[4]) const {
        // Compares the quad's bounding box with the output, so a rotated quad may be kept although
        // it misses the screen, but one that shows is not dropped. A box that only touches an edge
        // counts as outside. The test also holds while drawing into the target, which is made at
        // the output's size.
        const float w = outputWidth_;
        const float h = outputHeight_;
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return x1 <= 0.0f || y1 <= 0.0f || x0 >= w || y0 >= h;
    }

    // A quad given bottom-left, bottom-right, top-right, top-left.
    void quad(TextureId texture, BlendMode blend, const AffineTransform& m, const Vec2 (&corners)[4],
              const Vec2 (&uvs)[4], const Color4B (&colours)[4]) {
        Vec2 out[4];
        for (int k = 0; k < 4; ++k) out[k] = m.apply(corners[k]);
        if (outsideOutput(out)) return;
        use(texture, blend);
        // Read after use(), which may have emptied the vertices; taken earlier, the indices could
        // point past the new batch. With two quads already waiting, first is 8 and the two
        // triangles are 8, 9, 10 and 8, 10, 11.
        const int first = static_cast<int>(vertices_.size());
        for (int k = 0; k < 4; ++k) vertices_.push_back(RenderVertex{out[k].x, out[k].y, colours[k], uvs[k].x, uvs[k].y});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
    }

    void quad(TextureId texture, BlendMode blend, const AffineTransform& m, const Vec2 (&corners)[4],
              const Vec2 (&uvs)[4], const Color4B& colour) {
        const Color4B colours[4] = {colour, colour, colour, colour};
        quad(texture, blend, m, corners, uvs, colours);
    }

    void rectangle(const AffineTransform& m, const Rect& r, const Color4B& colour) {
        if (colour.a == 0) return;
        const Vec2 corners[4] = {r.origin, Vec2(r.getMaxX(), r.getMinY()), Vec2(r.getMaxX(), r.getMaxY()),
                                 Vec2(r.getMinX(), r.getMaxY())};
        // Texture 0 draws vertex colours alone, so the coordinates do not matter.
        const Vec2 uvs[4];
        quad(0, BlendMode::Alpha, m, corners, uvs, colour);
    }

    // A fan around the first point, untextured.
    void fan(const AffineTransform& m, const std::vector<Vec2>& points, const Color4B& colour) {
        // Yields two triangles fewer than there are points, so fewer than three draw nothing.
        // Every triangle shares the first point, so the outline must be fully visible from it, as
        // with a convex shape or a disc given centre first. Unlike quad(), this makes no
        // off-screen test.
        if (points.size() < 3) return;
        use(0, BlendMode::Alpha);
        const int first = static_cast<int>(vertices_.size());
        for (const Vec2& p : points) vertex(m, p, colour, Vec2());
        for (int k = 1; k + 1 < static_cast<int>(points.size()); ++k) {
            indices_.push_back(first);
            indices_.push_back(first + k);
            indices_.push_back(first + k + 1);
        }
    }

    // --- textures ---------------------------------------------------------------

    Picture* pictureFor(Texture2D* texture) {
        // A picture that failed to decode is stored too, so it is not read and logged again for
        // every frame cut from it. The returned pointer stays valid while other pictures are
        // added, as std::map does not move its elements, but not past the clean-up at the end of
        // the frame.
        auto found = pictures_.find(texture);
        if (found == pictures_.end()) {
            Picture picture;
            picture.texture = texture;
            picture.readable = loadPixelImage(texture->getPath(), picture.pixels);
            found = pictures_.emplace(texture, std::move(picture)).first;
        }
        found->second.lastUsed = frame_;
        return found->second.readable ? &found->second : nullptr;
    }

    // The upright texture of a rectangle of the picture (pixels, origin top-left); 0 when unreadable.
    TextureId frameTexture(Texture2D* texture, const Rect& rect, bool rotated) {
        if (!texture) return 0;
        // Rounding to whole pixels gives the cache an exact key, so rectangles that differ only by
        // float noise share one texture.
        const int x = static_cast<int>(std::lround(rect.origin.x));
        const int y = static_cast<int>(std::lround(rect.origin.y));
        const int w = static_cast<int>(std::lround(rect.size.width));
        const int h = static_cast<int>(std::lround(rect.size.height));
        if (w <= 0 || h <= 0) return 0;
        const FrameKey key(texture, x, y, w, h, rotated);
        auto found = frameTextures_.find(key);
        if (found == frameTextures_.end()) {
            FrameTexture made;
            made.texture = texture;
            // If the picture is unreadable, id stays 0 and is cached like any other result.
            // Drawing it refreshes lastUsed, so no new attempt is made until the entry has gone
            // undrawn long enough to be released.
            if (Picture* picture = pictureFor(texture)) {
                made.id = device_.createTexture(cutFrame(picture->pixels, x, y, w, h, rotated));
            }
            found = frameTextures_.emplace(key, made).first;
        }
        found->second.lastUsed = frame_;
        return found->second.id;
    }

    TextureId frameTexture(const SpriteFrame& frame) {
        return frameTexture(frame.getTexture(), frame.getRect(), frame.isRotated());
    }

    // Textures of a cache that no frame drew for a while go.
    template <typename Cache>
    void releaseUnused(Cache& cache) {
        // Needs entries with id and lastUsed. lastUsed is not later than frame_, so the unsigned
        // subtraction cannot wrap: an entry last used in frame 100 goes at the end of frame 401.
        // erase() returns the next iterator, which is why only the other branch steps forward.
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame_ - it->second.lastUsed > kUnusedFramesKept) {
                if (it->second.id) device_.destroyTexture(it->second.id);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }

    void releaseUnusedTextures() {
        releaseUnused(frameTextures_);
        releaseUnused(webPictures_);
        // A whole pack's picture is large: it goes soon after the last frame was cut from it.
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            // A picture last used in frame 100 goes at the end of frame 221. The textures already
            // cut from it stay, so a frame drawn steadily does not bring it back; only a rectangle
            // not yet cached makes it decode again.
            it = frame_ - it->second.lastUsed > kPictureFramesKept ? pictures_.erase(it) : std::next(it);
        }
    }

    TextureId dotTexture() {
        if (dotTexture_) return dotTexture_;
        // A soft round dot for particles that were given no picture.
        PixelImage dot(kParticleDotSize, kParticleDotSize);
        const float r = kParticleDotSize * 0.5f;
        for (int y = 0; y < kParticleDotSize; ++y) {
            for (int x = 0; x < kParticleDotSize; ++x) {
                // Distance of the pixel's centre from the middle, as a share of the radius. Alpha
                // is 1 - d * d: at half the radius it is 0.75, or 191, and beyond the rim the
                // negative value is clamped to 0, so the corners are transparent.
                const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
                dot.set(x, y, Color4B(255, 255, 255, toByte(1.0f - d * d)));
            }
        }
        dotTexture_ = device_.createTexture(dot);
        return dotTexture_;
    }

    TextureId pageTexture(int page) {
        std::vector<GlyphAtlas::Page>& pages = atlas_.pages();
        // Keeps the device's copy of a glyph page in step with the atlas. Call it after glyph(),
        // because rasterising may mark a page dirty, add one or restart the atlas. The flush comes
        // before the old textures are destroyed, since quads earlier in the same label may still
        // be waiting on them.
        if (atlasGeneration_ != atlas_.generation()) {
            // The atlas started afresh: every page is new.
            flush();
            for (TextureId id : pageTextures_) {
                if (id) device_.destroyTexture(id);
            }
            pageTextures_.clear();
            atlasGeneration_ = atlas_.generation();
        }
        if (page < 0 || page >= static_cast<int>(pages.size())) return 0;
        // A page added since the last call gets id 0, meaning not uploaded yet. The reference to
        // the id is taken after this, as resizing may move the elements.
        pageTextures_.resize(pages.size(), 0);
        GlyphAtlas::Page& p = pages[static_cast<std::size_t>(page)];
        TextureId& id = pageTextures_[static_cast<std::size_t>(page)];
        if (!id) {
            id = device_.createTexture(p.image);
            p.dirty = false;
        } else if (p.dirty) {
            // Triangles already batched from this page must be drawn with what they saw.
            flush();
            // The whole page is uploaded, not just the new glyph. Once a text's glyphs are in the
            // atlas the page stays clean, so drawing it again costs no upload.
            device_.updateTexture(id, p.image);
            p.dirty = false;
        }
        return id;
    }

    // --- the graph ------------------------------------------------------------------

    void visit(Node* node, const AffineTransform& parentToOutput) {
        // An invisible node hides its whole subtree, and its children are not counted in the
        // statistics either.
        if (!node->isVisible()) return;
        ++stats_.nodes;
        const AffineTransform m = parentToOutput.concat(node->getNodeToParentTransform());
        const std::vector<Node*>& children = node->getChildren();
        std::size_t i = 0;
        // Children with a negative z-order are drawn behind their parent and the rest in front:
        // with orders -2, -1, 0, 3 two come before the node and two after. This relies on the
        // children being sorted, because the loop stops at the first one that is not negative.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], m);
        drawNode(node, m);
        for (; i < children.size(); ++i) visit(children[i], m);
    }

    void drawNode(Node* node, const AffineTransform& m) {
        // The first matching type wins, so a class derived from another one tested here has to be
        // tested ahead of it. A node of no listed type draws nothing itself, but visit() still
        // draws its children.
        if (auto* sprite = dynamic_cast<Sprite*>(node)) {
            drawSprite(*sprite, m);
        } else if (auto* label = dynamic_cast<Label*>(node)) {
            drawLabel(*label, m);
        } else if (auto* gradient = dynamic_cast<LayerGradient*>(node)) {
            drawGradient(*gradient, m);
        } else if (dynamic_cast<LayerColor*>(node)) {
            rectangle(m, Rect(Vec2::ZERO, node->getContentSize()),
                      tint(node->getDisplayedColor(), node->getDisplayedOpacity()));
        } else if (auto* drawNode = dynamic_cast<DrawNode*>(node)) {
            drawSegments(*drawNode, m);
        } else if (auto* timer = dynamic_cast<ProgressTimer*>(node)) {
            drawProgress(*timer, m);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
            drawParticles(*particles, m);
        } else if (auto* web = dynamic_cast<WebView*>(node)) {
            drawWebView(*web, m);
        }
    }

    void drawSprite(const Sprite& sprite, const AffineTransform& m) {
        const SpriteFrame* frame = sprite.getSpriteFrame();
        if (!frame) return;
        const TextureId texture = frameTexture(*frame);
        if (!texture) return;
        const FrameMapping map = mapFrame(*frame, sprite.isFlippedX());
        drawFramePart(texture, map, map.drawn, m, tint(sprite.getDisplayedColor(), sprite.getDisplayedOpacity()));
    }

    // The part of a frame inside the rectangle (node space).
    void drawFramePart(TextureId texture, const FrameMapping& map, const Rect& part, const AffineTransform& m,
                       const Color4B& colour) {
        // Intersects the part with the frame's drawn rectangle and takes texture coordinates at
        // the cut corners, so the picture is cropped and not squeezed. For a frame drawn from 0 to
        // 100 and a part from 0 to 40, u runs from 0 to 0.4, or from 1 to 0.6 when flipped.
        const float x0 = std::max(part.getMinX(), map.drawn.getMinX());
        const float y0 = std::max(part.getMinY(), map.drawn.getMinY());
        const float x1 = std::min(part.getMaxX(), map.drawn.getMaxX());
        const float y1 = std::min(part.getMaxY(), map.drawn.getMaxY());
        if (x1 <= x0 || y1 <= y0 || colour.a == 0) return;
        const Vec2 corners[4] = {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)};
        const Vec2 uvs[4] = {map.uvAt(corners[0]), map.uvAt(corners[1]), map.uvAt(corners[2]), map.uvAt(corners[3])};
        quad(texture, BlendMode::Alpha, m, corners, uvs, colour);
    }

    void drawGradient(const LayerGradient& layer, const AffineTransform& m) {
        const Size& size = layer.getContentSize();
        // The layer's own opacity is its start opacity; fades and parents scale both ends alike.
        const int shown = layer.getDisplayedOpacity();
        const int start = layer.getStartOpacity();
        // Scales the end opacity by the same factor that took the start opacity to the shown one:
        // with start 200, shown 100 and end 100, the end alpha is 50. A start of 0 gives no factor
        // to divide by, so the shown opacity is applied directly. The minimum keeps the result
        // within a byte.
        const uint8_t endAlpha = static_cast<uint8_t>(
            start > 0 ? std::min(255, layer.getEndOpacity() * shown / start) : scaleByte(layer.getEndOpacity(), shown));
        const Color3B from = layer.getDisplayedColor();
        const Color3B to = layer.getEndColor();
        Vec2 u = layer.getVector();
        const float length = u.length();
        // A zero vector falls back to straight down, so reach below is at least 1 and can be
        // divided by.
        u = length > 0.0f ? u / length : Vec2(0.0f, -1.0f);
        const float reach = std::fabs(u.x) + std::fabs(u.y);
        const Vec2 corners[4] = {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height),
                                 Vec2(0, size.height)};
        const Vec2 centred[4] = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
        Color4B colours[4];
        for (int k = 0; k < 4; ++k) {
            // 0 where the gradient starts, 1 at the corner it runs toward.
            const float t = (centred[k].x * u.x + centred[k].y * u.y + reach) / (2.0f * reach);
            // t projects the corner onto the direction and rescales it to 0..1. Straight down,
            // both top corners get 0 and both bottom ones 1. For a diagonal toward the bottom
            // right, top-left gets 0, bottom-right 1 and the other two 0.5. Working in centred
            // units of -1..1 makes this independent of the layer's shape.
            auto mix = [t](int a, int b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
            colours[k] = Color4B(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(shown, endAlpha));
        }
        const Vec2 uvs[4];
        quad(0, BlendMode::Alpha, m, corners, uvs, colours);
    }

    void drawSegments(const DrawNode& node, const AffineTransform& m) {
        const uint8_t opacity = node.getDisplayedOpacity();
        for (const DrawNode::Segment& s : node.getSegments()) {
            const Color4B colour(toByte(s.color.r), toByte(s.color.g), toByte(s.color.b),
                                 scaleByte(toByte(s.color.a), opacity));
            if (colour.a == 0 || s.radius <= 0.0f) continue;
            const Vec2 along = s.to - s.from;
            const float length = along.length();
            // The line's direction turned a quarter counter-clockwise, with the radius as its
            // length, so it reaches from the middle line to the edge. A segment without length has
            // no direction; it takes straight up and skips the quad, and the two half discs below
            // make a full dot.
            const Vec2 n = length > 0.0f ? Vec2(-along.y, along.x) / length * s.radius : Vec2(0.0f, s.radius);
            if (length > 0.0f) {
                const Vec2 corners[4] = {s.from - n, s.to - n, s.to + n, s.from + n};
                const Vec2 uvs[4];
                quad(0, BlendMode::Alpha, m, corners, uvs, colour);
            }
            // Round ends: half a disc behind the start and ahead of the end.
            const float base = std::atan2(n.y, n.x);
            for (int end = 0; end < 2; ++end) {
                const Vec2 centre = end == 0 ? s.from : s.to;
                std::vector<Vec2> points{centre};
                constexpr int kSteps = 12;
                for (int k = 0; k <= kSteps; ++k) {
                    // Each half disc starts at one side of the line and turns counter-clockwise
                    // through 180 degrees. For a line running right, base is 90 degrees: the start
                    // cap covers 90 to 270 and the end cap 270 to 450. The caps meet the quad
                    // along its short sides without overlapping, so a translucent line gets no
                    // darker ends.
                    const float a = base + kPi * static_cast<float>(end) + kPi * static_cast<float>(k) / kSteps;
                    points.push_back(centre + Vec2(std::cos(a), std::sin(a)) * s.radius);
                }
                fan(m, points, colour);
            }
        }
    }

    void drawProgress(const ProgressTimer& timer, const AffineTransform& m) {
        const Sprite* sprite = timer.getSprite();
        const SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
        if (!frame || timer.getPercentage() <= 0.0f) return;
        const TextureId texture = frameTexture(*frame);
        if (!texture) return;
        const FrameMapping map = mapFrame(*frame, sprite->isFlippedX());
        const Color3B c = timer.getDisplayedColor();
        const Color3B own = sprite->getColor();
        // The timer's displayed colour and opacity are multiplied by the sprite's own, because the
        // sprite's picture is drawn from here and not through drawSprite().
        const Color4B colour(scaleByte(c.r, own.r), scaleByte(c.g, own.g), scaleByte(c.b, own.b),
                             scaleByte(timer.getDisplayedOpacity(), sprite->getOpacity()));
        if (timer.getType() == ProgressTimer::Type::BAR) {
            drawFramePart(texture, map, timer.getVisibleRect(), m, colour);
            return;
        }
        // Radial: a sweep clockwise from straight up around the midpoint.
        const Size& size = timer.getContentSize();
        // The corner angles and texture coordinates below are worked out in the content box, so an
        // empty one draws nothing.
        if (size.width <= 0.0f || size.height <= 0.0f) return;
        const Vec2 centre(timer.getMidpoint().x * size.width, timer.getMidpoint().y * size.height);
        const float sweep = 2.0f * kPi * std::min(100.0f, timer.getPercentage()) / 100.0f;
        // The fan needs a point at the start, at the end and at every box corner swept past;
        // without the corners, straight edges would cut them off. For a square with a central
        // midpoint at 50 percent, the sweep is 180 degrees and the angles are 0, 45, 135 and 180,
        // giving three triangles.
        std::vector<float> angles{0.0f, sweep};
        for (const Vec2& corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height),
                                   Vec2(0, size.height)}) {
            // The arguments are swapped against the usual y, x so that 0 is straight up and angles
            // grow clockwise. Negative results, left of the midpoint, move up by a full turn to
            // compare with the sweep.
            float a = std::atan2(corner.x - centre.x, corner.y - centre.y);
            if (a < 0.0f) a += 2.0f * kPi;
            if (a > 0.0f && a < sweep) angles.push_back(a);
        }
        std::sort(angles.begin(), angles.end());
        use(texture, BlendMode::Alpha);
        const int first = static_cast<int>(vertices_.size());
        vertex(m, centre, colour, map.uvAt(centre));
        for (float a : angles) {
            const Vec2 dir(std::sin(a), std::cos(a));
            // Finds how far a ray from the midpoint travels before it meets the nearest side of
            // the box in its direction. Components close to 0 are left out, as dividing by them
            // would blow up; a unit direction has at least one larger component, so the starting
            // value gets replaced.
            float reach = 1e9f;
            if (dir.x > 1e-6f) reach = std::min(reach, (size.width - centre.x) / dir.x);
            if (dir.x < -1e-6f) reach = std::min(reach, -centre.x / dir.x);
            if (dir.y > 1e-6f) reach = std::min(reach, (size.height - centre.y) / dir.y);
            if (dir.y < -1e-6f) reach = std::min(reach, -centre.y / dir.y);
            const Vec2 edge = centre + dir * std::max(0.0f, reach);
            vertex(m, edge, colour, map.uvAt(edge));
        }
        const int last = static_cast<int>(vertices_.size()) - 1;
        // Joins the centre with each pair of neighbouring edge points. The pairs follow the sweep
        // only because the angles were sorted.
        for (int k = first + 1; k < last; ++k) {
            indices_.push_back(first);
            indices_.push_back(k);
            indices_.push_back(k + 1);
        }
    }

    void drawParticles(const ParticleSystem& system, const AffineTransform& m) {
        if (system.getParticles().empty()) return;
        // A picture that cannot be read draws as nothing; no picture at all, a soft dot.
        const TextureId texture = system.getTexture()
                                      ? frameTexture(system.getTexture(), system.getTextureRect(), false)
                                      : dotTexture();
        if (!texture) return;
        const Vec2 uv0(0, 0), uv1(1, 1);
        const BlendMode blend = system.isBlendAdditive() ? BlendMode::Additive : BlendMode::Alpha;
        const uint8_t opacity = system.getDisplayedOpacity();
        const Vec2 uvs[4] = {Vec2(uv0.x, uv1.y), Vec2(uv1.x, uv1.y), Vec2(uv1.x, uv0.y), Vec2(uv0.x, uv0.y)};
        for (const ParticleSystem::Particle& p : system.getParticles()) {
            const Color4B colour(toByte(p.colour.r), toByte(p.colour.g), toByte(p.colour.b),
                                 scaleByte(toByte(p.colour.a), opacity));
            if (colour.a == 0 || p.size <= 0.0f) continue;
            const float half = p.size * 0.5f;
            const float a = degreesToRadians(p.rotation);
            // Clockwise spin in a y-up space.
            const Vec2 ax(std::cos(a) * half, -std::sin(a) * half);
            // The two half-axes of the particle's square. At a rotation of 90 degrees, ax is (0,
            // -half) and ay is (half, 0): the picture's right side points down and its top points
            // right, a quarter turn clockwise.
            const Vec2 ay(std::sin(a) * half, std::cos(a) * half);
            const Vec2 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay,
                                     p.position - ax + ay};
            quad(texture, blend, m, corners, uvs, colour);
        }
    }

    void drawLabel(const Label& label, const AffineTransform& m) {
        // The label is laid out in its own units, while glyph metrics come in pixels of the size
        // chosen below; unitsPerPixel converts between them. All atlas calls after selectFont()
        // refer to that font, so nothing in between may select another.
        const std::vector<std::string>& lines = label.getLines();
        if (lines.empty()) return;
        const TTFConfig& config = label.getTTFConfig();
        auto known = fontPaths_.find(config.fontFilePath);
        if (known == fontPaths_.end()) {
            // Looked up once: the look-up asks the file system.
            known = fontPaths_.emplace(config.fontFilePath, TextMeasurer::instance().fontPathFor(config.fontFilePath))
                        .first;
        }
        const std::string& fontPath = known->second;
        // Written as a negated comparison so that a size that is not a number is turned away as
        // well. An empty path is remembered like a found one, so a missing font is not searched
        // for again.
        if (fontPath.empty() || !(config.fontSize > 0.0f)) return;
        // Glyphs are rasterised at the size they reach on the output, in whole pixels.
        const float outputScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        // The scale is the square root of the transform's area factor, which rotation leaves
        // unchanged. A font size of 24 at scale 1.3 gives 31.2, so glyphs are made at 31 pixels
        // and unitsPerPixel is 24 / 31. That division cancels the rounding, keeping the text close
        // to its laid-out size. Whole sizes also stop a slowly scaling label from filling the
        // atlas with near-identical glyphs.
        const float pixelSize = std::max(1.0f, std::round(config.fontSize * outputScale));
        if (pixelSize > 512.0f || !atlas_.selectFont(fontPath, pixelSize)) return;
        const float unitsPerPixel = config.fontSize / pixelSize;

        const Size& box = label.getContentSize();
        const float outline = static_cast<float>(config.outlineSize);
        const int outlinePixels = static_cast<int>(std::lround(outline / unitsPerPixel));
        const float lineHeight = atlas_.lineHeight() * unitsPerPixel;
        const float ascender = atlas_.ascender() * unitsPerPixel;
        const float blockHeight = lineHeight * static_cast<float>(lines.size());
        // top is the upper edge of the block of lines, measured up from the box's bottom. For a
        // box 100 high, a block 40 high and no outline, it is 100 for top alignment, 70 for
        // centred and 40 for bottom.
        float top = box.height - outline;
        if (label.getVerticalAlignment() == TextVAlignment::CENTER) top = (box.height + blockHeight) * 0.5f;
        if (label.getVerticalAlignment() == TextVAlignment::BOTTOM) top = outline + blockHeight;

        const Color4B fill = modulate(label.getTextColor(), label.getDisplayedColor(), label.getDisplayedOpacity());
        const Color4B outlineColour =
            modulate(label.getOutlineColor(), label.getDisplayedColor(), label.getDisplayedOpacity());
        // Pass 0 draws the outlines of all lines and pass 1 the fills, so an outline cannot cover
        // a neighbouring letter's fill. An outline that rounds to zero pixels skips the first
        // pass.
        for (int pass = outlinePixels > 0 ? 0 : 1; pass < 2; ++pass) {
            const Color4B colour = pass == 0 ? outlineColour : fill;
            if (colour.a == 0) continue;
            const int grow = pass == 0 ? outlinePixels : 0;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const std::u32string text = decodeUtf8(lines[k]);
                float width = 0.0f;
                char32_t previous = 0;
                for (char32_t cp : text) {
                    // The line's width is needed before the first glyph can be placed, so this
                    // loop adds up the same kerning and advances as the drawing loop below. The
                    // two must stay alike or aligned text would shift.
                    width += atlas_.kerning(previous, cp) + atlas_.advance(cp);
                    previous = cp;
                }
                width *= unitsPerPixel;
                float x = outline;
                if (label.getHorizontalAlignment() == TextHAlignment::CENTER) x = (box.width - width) * 0.5f;
                if (label.getHorizontalAlignment() == TextHAlignment::RIGHT) x = box.width - outline - width;
                // Lines go down from the top: with top 70, ascender 15 and line height 20, the
                // baselines are at 55 and 35.
                const float baseline = top - ascender - lineHeight * static_cast<float>(k);
                float pen = 0.0f;
                previous = 0;
                for (char32_t cp : text) {
                    pen += atlas_.kerning(previous, cp);
                    previous = cp;
                    // Rasterises the glyph if the atlas does not hold it yet, so it has to come
                    // before pageTexture(). The result is a copy and stays usable while further
                    // glyphs are added.
                    const GlyphAtlas::Glyph g = atlas_.glyph(cp, grow);
                    if (g.page >= 0) {
                        const TextureId page = pageTexture(g.page);
                        const float left = x + (pen + static_cast<float>(g.left)) * unitsPerPixel;
                        const float upper = baseline + static_cast<float>(g.top) * unitsPerPixel;
                        const float w = static_cast<float>(g.width) * unitsPerPixel;
                        const float h = static_cast<float>(g.height) * unitsPerPixel;
                        const float size = static_cast<float>(GlyphAtlas::kPageSize);
                        const float u0 = static_cast<float>(g.x) / size, v0 = static_cast<float>(g.y) / size;
                        const float u1 = static_cast<float>(g.x + g.width) / size;
                        const float v1 = static_cast<float>(g.y + g.height) / size;
                        const Vec2 corners[4] = {Vec2(left, upper - h), Vec2(left + w, upper - h),
                                                 Vec2(left + w, upper), Vec2(left, upper)};
                        // Page rows run from the top, so the quad's lower corners take v1, the
                        // glyph's last row.
                        const Vec2 uvs[4] = {Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0), Vec2(u0, v0)};
                        if (page) quad(page, BlendMode::Alpha, m, corners, uvs, colour);
                    }
                    // Outside the page check, so a space or a character without a bitmap still
                    // moves the pen.
                    pen += atlas_.advance(cp);
                }
            }
        }
    }

    // --- web views ----------------------------------------------------------------------

    // The view's laid-out page, in its rectangle: page pixels are placed by
    // the view (scaled, scrolled) and every draw is clipped to the view and
    // to the page's own clips, in the view's space, before it is transformed.
    void drawWebView(const WebView& view, const AffineTransform& m) {
        const WebPageDrawing* page = view.getPageDrawing();
        if (!page) return;
        const uint8_t opacity = view.getDisplayedOpacity();
        const float scale = view.getPageScale();
        auto intersection = [](const Rect& a, const Rect& b) {
            const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
            const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
            // Rectangles that do not meet give a size of 0, not a negative one, and an empty clip
            // keeps everything nested inside it empty.
            return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        };
        // The view's own box is the bottom of the clip stack; the last entry is the clip in force.
        std::vector<Rect> clips{Rect(Vec2::ZERO, view.getContentSize())};
        // A rectangle of the view's space, its texture's top-left and bottom-right uv, cut to the clip.
        auto clippedQuad = [&](TextureId texture, const Rect& r, Vec2 uvTopLeft, Vec2 uvBottomRight, Color4B colour) {
            const Rect c = intersection(r, clips.back());
            // The view's opacity is applied here and nowhere else in this method, so callers pass
            // an item's colour unscaled.
            colour.a = scaleByte(colour.a, opacity);
            if (c.size.width <= 0.0f || c.size.height <= 0.0f || colour.a == 0) return;
            auto uvAt = [&](float x, float y) {
                // Measured against the uncut rectangle, so clipping crops the picture. If a
                // rectangle from 0 to 100 is clipped at 25, its left corners get s = 0.25. t
                // counts down from the top edge, because the coordinates are given from the
                // top-left.
                const float s = r.size.width > 0.0f ? (x - r.getMinX()) / r.size.width : 0.0f;
                const float t = r.size.height > 0.0f ? (r.getMaxY() - y) / r.size.height : 0.0f;
                return Vec2(uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * s,
                            uvTopLeft.y + (uvBottomRight.y - uvTopLeft.y) * t);
            };
            const Vec2 corners[4] = {c.origin, Vec2(c.getMaxX(), c.getMinY()), Vec2(c.getMaxX(), c.getMaxY()),
                                     Vec2(c.getMinX(), c.getMaxY())};
            const Vec2 uvs[4] = {uvAt(corners[0].x, corners[0].y), uvAt(corners[1].x, corners[1].y),
                                 uvAt(corners[2].x, corners[2].y), uvAt(corners[3].x, corners[3].y)};
            quad(texture, BlendMode::Alpha, m, corners, uvs, colour);
        };
        auto fill = [&](const Rect& pageRect, const Color4B& colour) {
            clippedQuad(0, view.pageToView(pageRect), Vec2(), Vec2(), colour);
        };
        const float outputScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        // Items are drawn in list order: later ones lie over earlier ones, and a clip affects what
        // follows until its matching end.
        for (const WebPageDrawing::Item& item : page->items) {
            if (const auto* f = std::get_if<WebPageDrawing::Fill>(&item)) {
                fill(f->rect, f->colour);
            } else if (const auto* b = std::get_if<WebPageDrawing::Border>(&item)) {
                const Rect& r = b->rect;
                // The widths run top, right, bottom, left. The top and bottom strips take the full
                // width and the side strips fit between them, so no corner is painted twice: a
                // 100x50 box with widths of 2 gets two 100x2 strips and two 2x46 ones.
                const float top = b->widths[0], right = b->widths[1], bottom = b->widths[2], left = b->widths[3];
                fill(Rect(r.getMinX(), r.getMinY(), r.size.width, top), b->colours[0]);
                fill(Rect(r.getMaxX() - right, r.getMinY() + top, right, r.size.height - top - bottom), b->colours[1]);
                fill(Rect(r.getMinX(), r.getMaxY() - bottom, r.size.width, bottom), b->colours[2]);
                fill(Rect(r.getMinX(), r.getMinY() + top, left, r.size.height - top - bottom), b->colours[3]);
            } else if (const auto* p = std::get_if<WebPageDrawing::Picture>(&item)) {
                if (!p->pixels || p->pixels->empty()) continue;  // an empty box
                const Rect shown = view.pageToView(p->rect);
                if (intersection(shown, clips.back()).size.width <= 0.0f) continue;
                // Creates an empty entry on first sight, which the null pixels below reveal.
                // Storing the shared pointer also when no texture could be made means the upload
                // is not tried again on every frame.
                WebPicture& cached = webPictures_[p->pixels.get()];
                if (!cached.pixels) {
                    cached.pixels = p->pixels;
                    cached.id = device_.createTexture(*p->pixels);
                }
                cached.lastUsed = frame_;
                if (cached.id) clippedQuad(cached.id, shown, Vec2(0, 0), Vec2(1, 1), Color4B(255, 255, 255, 255));
            } else if (const auto* clip = std::get_if<WebPageDrawing::ClipBegin>(&item)) {
                // Cut by the clip in force, so nested clips can only shrink the visible area.
                clips.push_back(intersection(clips.back(), view.pageToView(clip->rect)));
            } else if (std::holds_alternative<WebPageDrawing::ClipEnd>(item)) {
                // Keeps the view's own box on the stack even if the list has more ends than
                // begins, so clips.back() stays valid.
                if (clips.size() > 1) clips.pop_back();
            } else if (const auto* t = std::get_if<WebPageDrawing::Text>(&item)) {
                const Rect box = view.pageToView(t->box());
                if (intersection(box, clips.back()).size.width <= 0.0f || t->colour.a == 0) continue;
                const float viewSize = t->size * scale;
                // Text passes through two scales, page to view and view to output. A size of 16 at
                // page scale 0.5 and output scale 2 is 8 view units and 16 pixels, so
                // unitsPerPixel is 0.5.
                const float pixelSize = std::max(1.0f, std::round(viewSize * outputScale));
                if (pixelSize > 512.0f || !atlas_.selectFont(t->fontPath, pixelSize)) continue;
                const float unitsPerPixel = viewSize / pixelSize;
                const float baseline = box.getMaxY() - t->ascent * scale;
                const float size = static_cast<float>(GlyphAtlas::kPageSize);
                float pen = 0.0f;
                char32_t previous = 0;
                for (char32_t cp : decodeUtf8(t->text)) {
                    pen += atlas_.kerning(previous, cp);
                    previous = cp;
                    const GlyphAtlas::Glyph g = atlas_.glyph(cp, 0);
                    if (g.page >= 0) {
                        const TextureId texture = pageTexture(g.page);
                        // The rectangle starts at its lower edge, hence top - height: a glyph with
                        // top 12 and height 15 begins 3 pixels below the baseline.
                        const Rect glyph(box.getMinX() + (pen + static_cast<float>(g.left)) * unitsPerPixel,
                                         baseline + static_cast<float>(g.top - g.height) * unitsPerPixel,
                                         static_cast<float>(g.width) * unitsPerPixel,
                                         static_cast<float>(g.height) * unitsPerPixel);
                        if (texture) {
                            clippedQuad(texture, glyph, Vec2(g.x / size, g.y / size),
                                        Vec2((g.x + g.width) / size, (g.y + g.height) / size), t->colour);
                        }
                    }
                    pen += atlas_.advance(cp);
                }
                // Lines are placed in page units, where y grows downward, with origin.y as the
                // baseline. Bit 0 of lines puts one just below the baseline, bit 1 one through the
                // letters at 0.3 of the ascent, and bit 2 one at the full ascent. The thickness is
                // at least 1; a size of 32 gives 2.
                const float thickness = std::max(1.0f, std::round(t->size / 16.0f));
                const float lineAt[3] = {t->origin.y + thickness, t->origin.y - t->ascent * 0.3f,
                                         t->origin.y - t->ascent};
                for (int k = 0; k < 3; ++k) {
                    if (t->lines & (1u << k)) fill(Rect(t->origin.x, lineAt[k], t->width, thickness), t->colour);
                }
            }
        }
    }

    // --- transitions -------------------------------------------------------------------

    static bool usesTarget(TransitionKind kind) {
        // Has to list each kind for which drawTransition() draws parts of the target. A kind
        // missing here would show nothing of the outgoing scene, or a picture left from an earlier
        // transition.
        return kind == TransitionKind::FadeBL || kind == TransitionKind::FadeUp || kind == TransitionKind::FadeDown ||
               kind == TransitionKind::PageTurn || kind == TransitionKind::PageTurnBack;
    }

    void drawIntoTarget(Node* scene, const AffineTransform& base) {
        const int w = device_.outputWidth();
        const int h = device_.outputHeight();
        // The target is kept between frames and transitions and is made again only when the
        // output's size changes or the last attempt gave none.
        if (!target_ || targetWidth_ != w || targetHeight_ != h) {
            if (target_) device_.destroyTexture(target_);
            target_ = device_.createTarget(w, h);
            targetWidth_ = w;
            targetHeight_ = h;
        }
        // Without this, setTarget(0) would select the output itself. The method returns instead,
        // and the transition shows the incoming scene without the outgoing one over it.
        if (!target_) return;
        device_.setTarget(target_);
        // Opaque black, so that places where the outgoing scene draws nothing still hide the
        // incoming scene.
        device_.clear(Color4B(0, 0, 0, 255));
        if (scene) visit(scene, base);
        // The batch must reach the device while the target is still selected; left waiting, these
        // triangles would land on the output.
        flush();
    }

    // Texture coordinates in the target of a design point.
    Vec2 targetUv(const AffineTransform& base, const Vec2& p) const {
        // The target was drawn with the same base transform and has the output's size, so the
        // output position divided by that size is the texture coordinate. Both count y from the
        // top, so no further flip is needed.
        const Vec2 out = base.apply(p);
        return Vec2(out.x / static_cast<float>(std::max(1, targetWidth_)),
                    out.y / static_cast<float>(std::max(1, targetHeight_)));
    }

    // A rectangle of the outgoing scene (design units) drawn at another place.
    void drawTargetPart(const AffineTransform& base, const Rect& from, const Vec2 (&corners)[4],
                        const Color4B& colour) {
        if (!target_) return;
        const Vec2 uvs[4] = {targetUv(base, from.origin), targetUv(base, Vec2(from.getMaxX(), from.getMinY())),
                             targetUv(base, Vec2(from.getMaxX(), from.getMaxY())),
                             targetUv(base, Vec2(from.getMinX(), from.getMaxY()))};
        quad(target_, BlendMode::Alpha, base, corners, uvs, colour);
    }

    void drawTransition(TransitionScene& t, const AffineTransform& base) {
        Scene* in = t.getInScene();
        Scene* out = t.getOutScene();
        const float p = static_cast<float>(t.getProgress());
        const TransitionKind kind = t.getKind();
        Size size = in ? in->getContentSize() : Size();
        // If there is no incoming scene, or it has no size, the transition's own size stands in.
        if (size.width <= 0.0f || size.height <= 0.0f) size = t.getContentSize();
        const Rect whole(Vec2::ZERO, size);

        if (kind == TransitionKind::Fade) {
            // Out to the colour in the first half, in from it in the second.
            const auto* fade = dynamic_cast<const TransitionFade*>(&t);
            const Color3B colour = fade ? fade->getFadeColor() : Color3B::BLACK;
            // The scenes change places at p = 0.5, where the cover is 1 and hides the switch. At p
            // = 0.25 and at p = 0.75 the cover is half opaque.
            Node* shown = p < 0.5f ? out : in;
            if (shown) visit(shown, base);
            const float cover = p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f;
            rectangle(base, whole, tint(colour, toByte(cover)));
        } else if (kind == TransitionKind::MoveInT) {
            if (out) visit(out, base);
            // Starts one full height above its place and sinks to it as p reaches 1. The shift is
            // concatenated after base, so it counts in design units.
            if (in) visit(in, base.concat(translation(0.0f, size.height * (1.0f - p))));
        } else if (kind == TransitionKind::FadeBL || kind == TransitionKind::FadeUp ||
                   kind == TransitionKind::FadeDown) {
            if (in) visit(in, base);
            drawTiles(base, size, p, kind);
        } else if (kind == TransitionKind::PageTurn || kind == TransitionKind::PageTurnBack) {
            if (in) visit(in, base);
            drawPageTurn(base, size, p, kind == TransitionKind::PageTurnBack);
        } else if (in) {
            // Any kind without a branch of its own shows the incoming scene alone.
            visit(in, base);
        }
    }

    // The outgoing scene in tiles (rows for the up and down fades) that
    // shrink and fade one after another, showing the incoming scene beneath.
    void drawTiles(const AffineTransform& base, const Size& size, float p, TransitionKind kind) {
        const bool rows = kind != TransitionKind::FadeBL;
        const int columns = rows ? 1 : kTileColumns;
        const float tileW = size.width / static_cast<float>(columns);
        const float tileH = size.height / static_cast<float>(kTileRows);
        for (int row = 0; row < kTileRows; ++row) {
            for (int col = 0; col < columns; ++col) {
                const float cx = (static_cast<float>(col) + 0.5f) / static_cast<float>(columns);
                const float cy = (static_cast<float>(row) + 0.5f) / static_cast<float>(kTileRows);
                // When the tile starts to go, 0..1: the far corner first toward the bottom-left,
                // the bottom row first going up, the top row first going down.
                float order = kind == TransitionKind::FadeBL ? ((1.0f - cx) + (1.0f - cy)) * 0.5f
                              : kind == TransitionKind::FadeUp ? cy
                                                                : 1.0f - cy;
                order = std::min(1.0f, std::max(0.0f, order));
                // Start times are squeezed into the first 0.7 of the transition, so even the last
                // tile has its full share left to fade. A tile of order 0.5 begins at 0.35, and at
                // p = 0.5 it is down to 1 - 0.15 / 0.3 = half its size and opacity.
                const float begins = order * (1.0f - kTileFadeShare);
                const float left = 1.0f - std::min(1.0f, std::max(0.0f, (p - begins) / kTileFadeShare));
                if (left <= 0.0f) continue;
                const Rect tile(static_cast<float>(col) * tileW, static_cast<float>(row) * tileH, tileW, tileH);
                const Vec2 centre(tile.getMidX(), tile.getMidY());
                // Rows keep their full width and shrink in height only. The texture coordinates
                // still cover the whole tile, so its picture shrinks with it.
                const float sx = rows ? 1.0f : left;
                const Vec2 half(tileW * 0.5f * sx, tileH * 0.5f * left);
                const Vec2 corners[4] = {centre - half, centre + Vec2(half.x, -half.y), centre + half,
                                         centre + Vec2(-half.x, half.y)};
                drawTargetPart(base, tile, corners, Color4B(255, 255, 255, toByte(left)));
            }
        }
    }

    // A page folding over from one edge: the rest of the outgoing page stays,
    // its lifted part lies folded back over it as paper (the picture showing
    // faintly through), and a shadow falls on the incoming page by the fold.
    void drawPageTurn(const AffineTransform& base, const Size& size, float p, bool backwards) {
        const float w = size.width;
        const float h = size.height;
        // The helpers below measure from the kept edge and x() mirrors for the backward turn, so
        // one calculation serves both directions. With w = 1000 and p = 0.25, fold is 750 and
        // lifted is 250: the page stays flat from 0 to 750, and the flap covers 500 to 750 of it.
        const float fold = w * (1.0f - p);  // counted from the edge the page keeps
        const float lifted = w - fold;
        auto x = [&](float u) { return backwards ? w - u : u; };
        auto span = [&](float u0, float u1) {  // a design rectangle from two distances
            const float a = x(u0), b = x(u1);
            return Rect(std::min(a, b), 0.0f, std::fabs(b - a), h);
        };
        if (fold > 0.0f) {
            const Rect rest = span(0.0f, fold);
            const Vec2 corners[4] = {rest.origin, Vec2(rest.getMaxX(), 0.0f), Vec2(rest.getMaxX(), h),
                                     Vec2(rest.getMinX(), h)};
            drawTargetPart(base, rest, corners, Color4B(255, 255, 255, 255));
        }
        // The shadow on the incoming page, fading away from the fold.
        const float shadow = std::min(lifted, w * 0.05f) * (1.0f - p);
        // At most a twentieth of the page wide, no wider than the uncovered strip, and shrinking
        // as the turn ends. In the example above it is min(250, 50) * 0.75 = 37.5; at p = 0 and p
        // = 1 it is gone.
        if (shadow > 0.0f) {
            const Vec2 corners[4] = {Vec2(x(fold), 0.0f), Vec2(x(fold + shadow), 0.0f), Vec2(x(fold + shadow), h),
                                     Vec2(x(fold), h)};
            const Color4B dark(0, 0, 0, 110), clear(0, 0, 0, 0);
            const Color4B colours[4] = {dark, clear, clear, dark};
            const Vec2 uvs[4];
            quad(0, BlendMode::Alpha, base, corners, uvs, colours);
        }
        const float flapStart = std::max(0.0f, fold - lifted);
        // Past the middle the lifted part is longer than what remains, so flapStart stops at 0 and
        // the flap ends at the kept edge. At either end of the transition the flap has no width
        // and nothing is drawn.
        if (fold > flapStart) {
            const Rect flap = span(flapStart, fold);
            rectangle(base, flap, Color4B(238, 232, 218, 255));
            // The back of the page mirrors its front about the fold: the lifted part's
            // edge at the fold stays there, its far edge lands on the flap's far edge.
            const Rect source = span(fold, fold + (fold - flapStart));
            // Places for the source's lower and higher x edge. In the example, the strip from 750
            // to 1000 is drawn with 750 staying put and 1000 landing at 500. Turning backwards,
            // the source's lower edge is the one far from the fold, so the two swap. The low alpha
            // lets the paper colour dominate.
            const float atMin = backwards ? x(flapStart) : x(fold);
            const float atMax = backwards ? x(fold) : x(flapStart);
            const Vec2 mirrored[4] = {Vec2(atMin, 0.0f), Vec2(atMax, 0.0f), Vec2(atMax, h), Vec2(atMin, h)};
            drawTargetPart(base, source, mirrored, Color4B(255, 255, 255, 60));
        }
    }

    RenderDevice& device_;
    FrameStats stats_;
    float outputWidth_ = 0.0f;  // of this frame
    float outputHeight_ = 0.0f;
    unsigned long long frame_ = 0;

    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    // Texture and blend mode shared by everything waiting in the two vectors above; use() is the
    // one place that changes them.
    TextureId batchTexture_ = 0;
    BlendMode batchBlend_ = BlendMode::Alpha;

    std::map<Texture2D*, Picture> pictures_;
    std::map<FrameKey, FrameTexture> frameTextures_;
    // The pictures of web pages, by the pixels they were made from.
    struct WebPicture {
        std::shared_ptr<const PixelImage> pixels;  // keeps the key's address from being reused while cached
        TextureId id = 0;
        unsigned long long lastUsed = 0;
    };
    std::map<const PixelImage*, WebPicture> webPictures_;
    GlyphAtlas atlas_;
    // Entries are not removed, so a font name keeps its first answer for the renderer's lifetime.
    std::map<std::string, std::string> fontPaths_;  // font names to the files glyphs come from
    // Runs parallel to the atlas's pages, by index; the generation below tells whether these
    // textures still belong to the atlas's current pages.
    std::vector<TextureId> pageTextures_;
    unsigned atlasGeneration_ = 0;
    TextureId dotTexture_ = 0;
    TextureId target_ = 0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

SceneRenderer::SceneRenderer(RenderDevice& device) : impl_(std::make_unique<Impl>(device)) {}
// Defined where Impl is a complete type, which destroying it requires.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::render(Node* scene, const View* view) { impl_->render(scene, view); }

// Reads the device's size at the time of the call, so it does not depend on a frame having been
// drawn.
AffineTransform SceneRenderer::designToOutput(const View* view) const { return impl_->designToOutput(view); }

// The reference is to counters that the next render() resets; copy them to compare frames.
const SceneRenderer::FrameStats& SceneRenderer::lastFrameStats() const { return impl_->stats(); }

}  // namespace engine

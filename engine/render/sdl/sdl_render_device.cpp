/*
 * Draws batches of indexed triangles through an SDL renderer and keeps the textures they use in a
 * table keyed by id. Each batch is copied into shared working arrays, where upright rectangles are
 * picked out and sent as plain copies or fills, while the rest is cut into smaller triangles,
 * gathered and sent together. Gathered triangles have to be sent before a rectangle that follows
 * them, or the painting order would change. Drawing and clearing go to the current target, where
 * id 0 means the renderer's own output. A surface is held only when the device draws offscreen,
 * and its presence also decides who owns the renderer.
 */
#include "engine/render/sdl/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"

namespace engine {

// Returns null when either step fails. The surface is freed here if the renderer cannot be made;
// after that the device owns both.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::createOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log("SdlRenderDevice: no %d x %d picture to draw into (%s)", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("SdlRenderDevice: no software renderer (%s)", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

// The renderer is borrowed: with no surface held, the destructor leaves it to the caller, who must
// keep it alive as long as this device.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {}

// The order matters. SDL_DestroyRenderer also frees the renderer's textures, so destroying them
// afterwards would touch freed memory, and the software renderer draws into the surface, so the
// surface goes last.
SdlRenderDevice::~SdlRenderDevice() {
    for (auto& entry : textures_) SDL_DestroyTexture(entry.second);
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

int SdlRenderDevice::outputWidth() const {
    int w = 0, h = 0;
    if (surface_) return surface_->w;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::outputHeight() const {
    int w = 0, h = 0;
    if (surface_) return surface_->h;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// The counter is raised before use and ids of destroyed textures are not handed out again, so a
// stale id is simply not found instead of naming a newer texture.
TextureId SdlRenderDevice::keep(SDL_Texture* texture) {
    textures_[++lastId_] = texture;
    return lastId_;
}

// Returns 0 for an empty picture or a failed creation, the same id that drawTriangles takes as
// plain colour. Rows must be tightly packed, four bytes a pixel.
TextureId SdlRenderDevice::createTexture(const PixelImage& image) {
    if (image.empty()) return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        log("SdlRenderDevice: no %d x %d texture (%s)", image.width, image.height, SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return keep(texture);
}

// Replaces the whole content in place, so the id stays valid. An unknown id is ignored, and a
// picture of another size is refused because SDL would read the pixel buffer by the texture's
// size.
void SdlRenderDevice::updateTexture(TextureId id, const PixelImage& image) {
    const auto found = textures_.find(id);
    if (found == textures_.end()) return;
    int w = 0, h = 0;
    SDL_QueryTexture(found->second, nullptr, nullptr, &w, &h);
    if (w != image.width || h != image.height) {
        log("SdlRenderDevice: a %d x %d picture does not fit a %d x %d texture", image.width, image.height, w, h);
        return;
    }
    SDL_UpdateTexture(found->second, nullptr, image.pixels.data(), image.width * 4);
}

TextureId SdlRenderDevice::createTarget(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        log("SdlRenderDevice: no %d x %d target (%s)", width, height, SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureId id = keep(texture);
    // A new target's content is undefined until cleared. Since clear works on the current target,
    // the new one is selected briefly and the caller's target is put back.
    const TextureId was = target_;
    setTarget(id);
    clear(Color4B(0, 0, 0, 0));
    setTarget(was);
    return id;
}

void SdlRenderDevice::destroyTexture(TextureId id) {
    const auto found = textures_.find(id);
    if (found == textures_.end()) return;
    // Leaving the target first keeps target_ from naming a texture that no longer exists.
    if (target_ == id) setTarget(0);
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

// Both 0 and an unknown id select the main output and store 0, so target_ is either 0 or an id in
// the table.
void SdlRenderDevice::setTarget(TextureId target) {
    const auto found = textures_.find(target);
    SDL_SetRenderTarget(renderer_, found == textures_.end() ? nullptr : found->second);
    target_ = found == textures_.end() ? 0 : target;
}

// Changes the renderer's draw colour and blend mode and leaves them so; untextured drawing
// therefore sets its own blend mode each time.
void SdlRenderDevice::clear(const Color4B& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::drawTriangles(TextureId id, BlendMode blend, const RenderVertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    if (id) {
        const auto found = textures_.find(id);
        // An unknown texture draws nothing, whereas id 0 goes on with a null texture and draws in
        // the vertex colours.
        if (found == textures_.end()) return;
        texture = found->second;
        SDL_SetTextureBlendMode(texture, mode);
    }
    // Upright rectangles are copied, which costs SDL's software renderer a
    // tenth of drawing them as triangles; the rest go as triangles, in order.
    vertices_.assign(vertices, vertices + vertexCount);
    indices_.clear();
    // Six indices are tried as a rectangle first. If they are not one, only the first triangle is
    // taken and the next try starts at the second. One or two indices left over at the end are
    // ignored.
    for (int k = 0; k + 2 < indexCount;) {
        if (k + 5 < indexCount && copyIfUpright(texture, mode, indices + k)) {
            drawPending(texture, mode);
            k += 6;
            continue;
        }
        split(indices[k], indices[k + 1], indices[k + 2], 0);
        k += 3;
    }
    drawPending(texture, mode);
}

// Returns true when the six indices are dealt with, even if nothing was visible, and false with
// nothing drawn, so the caller can still send them as triangles.
bool SdlRenderDevice::copyIfUpright(SDL_Texture* texture, int blendMode, const int* six) {
    const auto mode = static_cast<SDL_BlendMode>(blendMode);
    // Two triangles a b c and a c d, as the scene renderer makes quads.
    if (six[3] != six[0] || six[4] != six[2]) return false;
    const int corners[4] = {six[0], six[1], six[2], six[5]};
    const RenderVertex& first = vertices_[corners[0]];
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int i : corners) {
        const RenderVertex& v = vertices_[i];
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    constexpr float kClose = 1e-3f;
    if (x1 - x0 < kClose || y1 - y0 < kClose) return false;
    // Each corner at a corner of the box, all four different, one colour, and
    // the texture's u following x alone and v following y alone.
    int seen = 0;
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    for (int i : corners) {
        const RenderVertex& v = vertices_[i];
        const bool left = std::fabs(v.x - x0) < kClose, right = std::fabs(v.x - x1) < kClose;
        const bool top = std::fabs(v.y - y0) < kClose, bottom = std::fabs(v.y - y1) < kClose;
        if ((!left && !right) || (!top && !bottom)) return false;
        if (std::memcmp(&v.colour, &first.colour, sizeof v.colour) != 0) return false;
        // Bits 0 to 3 stand for top left, top right, bottom left and bottom right. Two vertices on
        // the same corner leave a bit unset, so the sum misses 0xF and the shape is refused.
        seen |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
        (left ? uLeft : uRight) = v.u;
        (top ? vTop : vBottom) = v.v;
    }
    if (seen != 0xF) return false;
    // The loop above kept only the last u and v seen on each side. Here both corners of a side
    // must agree: a picture turned a quarter, with u 0 at top left and 1 at bottom left, fails and
    // goes as triangles.
    for (int i : corners) {
        const RenderVertex& v = vertices_[i];
        const bool left = std::fabs(v.x - x0) < kClose, top = std::fabs(v.y - y0) < kClose;
        if (std::fabs(v.u - (left ? uLeft : uRight)) > 1e-5f || std::fabs(v.v - (top ? vTop : vBottom)) > 1e-5f)
            return false;
    }
    drawPending(texture, mode);  // what came before goes first
    const SDL_FRect to{x0, y0, x1 - x0, y1 - y0};
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_SetRenderDrawColor(renderer_, first.colour.r, first.colour.g, first.colour.b, first.colour.a);
        SDL_RenderFillRectF(renderer_, &to);
        return true;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // The source rectangle needs a positive size, so the smaller coordinate comes first and
    // mirroring is left to the flip flags. With a 64 texel wide texture, u from 0.75 on the left
    // to 0.25 on the right gives x 16, width 32 and a horizontal flip.
    const float sx0 = std::min(uLeft, uRight) * static_cast<float>(w);
    const float sx1 = std::max(uLeft, uRight) * static_cast<float>(w);
    const float sy0 = std::min(vTop, vBottom) * static_cast<float>(h);
    const float sy1 = std::max(vTop, vBottom) * static_cast<float>(h);
    const SDL_Rect from{static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
                        static_cast<int>(std::lround(sx1 - sx0)), static_cast<int>(std::lround(sy1 - sy0))};
    if (from.w <= 0 || from.h <= 0) return true;  // less than a texel: nothing to copy
    const int flip = (uRight < uLeft ? SDL_FLIP_HORIZONTAL : 0) | (vBottom < vTop ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, first.colour.r, first.colour.g, first.colour.b);
    SDL_SetTextureAlphaMod(texture, first.colour.a);
    SDL_RenderCopyExF(renderer_, texture, &from, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The tint belongs to the texture, not to the call, so it is reset or later draws of this
    // texture would inherit it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// Sends the gathered triangles and empties indices_, also when SDL fails. vertices_ stays, because
// the rest of the batch still refers to it by index.
void SdlRenderDevice::drawPending(SDL_Texture* texture, int blendMode) {
    const auto mode = static_cast<SDL_BlendMode>(blendMode);
    if (indices_.empty()) return;
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, mode);
    scratch_.resize(sizeof(SDL_Vertex) * vertices_.size());
    auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
    for (std::size_t k = 0; k < vertices_.size(); ++k) {
        const RenderVertex& v = vertices_[k];
        out[k].position = SDL_FPoint{v.x, v.y};
        out[k].color = SDL_Color{v.colour.r, v.colour.g, v.colour.b, v.colour.a};
        out[k].tex_coord = SDL_FPoint{v.u, v.v};
    }
    if (SDL_RenderGeometry(renderer_, texture, out, static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0) {
        // One flag for the whole process: a failure that repeats every frame is logged once.
        static bool reported = false;
        if (!reported) log("SdlRenderDevice: drawing failed (%s)", SDL_GetError());
        reported = true;
    }
    indices_.clear();
}

// SDL draws two triangles that make an upright rectangle as one copy of the
// picture, which comes out mirrored when the picture lies turned a quarter
// in the rectangle. Such a half is split once more, so SDL rasterises it.
bool SdlRenderDevice::isTurnedRectangleHalf(int a, int b, int c) const {
    const RenderVertex& p = vertices_[a];
    const RenderVertex& q = vertices_[b];
    const RenderVertex& r = vertices_[c];
    const float e1x = q.x - p.x, e1y = q.y - p.y, e2x = r.x - p.x, e2y = r.y - p.y;
    const float det = e1x * e2y - e2x * e1y;
    if (std::fabs(det) < 1e-6f) return false;
    // How u changes along the screen's x and y.
    const float du1 = q.u - p.u, du2 = r.u - p.u;
    const float dudx = (du1 * e2y - du2 * e1y) / det;
    const float dudy = (e1x * du2 - e2x * du1) / det;
    return std::fabs(dudx) < 1e-6f && std::fabs(dudy) > 1e-6f;
}

// Halves the longest edge until each piece is short enough or kMostSplits is reached, then appends
// its indices. Vertices are passed by index because push_back may move the array. A small triangle
// is cut only at depth 0, and only if it is a turned half.
void SdlRenderDevice::split(int a, int b, int c, int depth) {
    auto far = [this](int i, int j) {
        const float dx = vertices_[i].x - vertices_[j].x, dy = vertices_[i].y - vertices_[j].y;
        return dx * dx + dy * dy;
    };
    const float ab = far(a, b), bc = far(b, c), ca = far(c, a);
    const float longest = std::max(ab, std::max(bc, ca));
    const bool small = longest <= kLongestEdge * kLongestEdge;
    if ((small && (depth > 0 || !isTurnedRectangleHalf(a, b, c))) || depth >= kMostSplits) {
        indices_.insert(indices_.end(), {a, b, c});
        return;
    }
    // Halve the longest edge.
    if (bc == longest) {
        // Both branches rotate the corners instead of mirroring them, which keeps the winding: a b
        // c becomes b c a here and c a b below.
        std::swap(a, b);
        std::swap(b, c);
    } else if (ca == longest) {
        std::swap(a, c);
        std::swap(b, c);
    }
    // Now a-b is the longest edge.
    const RenderVertex& va = vertices_[a];
    const RenderVertex& vb = vertices_[b];
    // The sum is computed as int, so it cannot overflow a byte, and halves round up: 0 and 255
    // give 128.
    auto mid = [](uint8_t p, uint8_t q) { return static_cast<uint8_t>((p + q + 1) / 2); };
    RenderVertex m;
    m.x = (va.x + vb.x) * 0.5f;
    m.y = (va.y + vb.y) * 0.5f;
    m.u = (va.u + vb.u) * 0.5f;
    m.v = (va.v + vb.v) * 0.5f;
    m.colour = Color4B(mid(va.colour.r, vb.colour.r), mid(va.colour.g, vb.colour.g), mid(va.colour.b, vb.colour.b),
                       mid(va.colour.a, vb.colour.a));
    vertices_.push_back(m);
    const int n = static_cast<int>(vertices_.size()) - 1;
    split(a, n, c, depth + 1);
    split(n, b, c, depth + 1);
}

// Reads the main output whatever the current target is, and restores that target on failure too.
// The caller's image is replaced in either case, so its content counts only when true is returned.
bool SdlRenderDevice::readPixels(PixelImage& image) {
    const TextureId was = target_;
    setTarget(0);
    image = PixelImage(outputWidth(), outputHeight());
    const bool read = !image.empty() && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                             image.pixels.data(), image.width * 4) == 0;
    setTarget(was);
    if (!read) log("SdlRenderDevice: cannot read the picture back (%s)", SDL_GetError());
    return read;
}

// SDL treats the back buffer as invalid after this, so the next frame has to be drawn in full.
void SdlRenderDevice::present() { SDL_RenderPresent(renderer_); }

}  // namespace engine

// RenderDevice: the one narrow interface between the scene renderer and a
// drawing library. The renderer turns the scene graph into coloured,
// optionally textured triangles in output pixels (origin top-left, y down);
// a device only uploads pictures and draws those triangles.
//
// Backends: NullRenderDevice (below) draws nothing and is what a headless
// run uses; the SDL2 backend (engine/render/sdl/, built only where SDL2 is
// present) draws into a window or, with SDL's software renderer, into a
// picture in memory. Texture ids are the device's own; 0 means none (and, as
// a target, the output itself).
#pragma once

#include <cstdint>

#include "engine/base/types.h"
#include "engine/render/pixel_image.h"

namespace engine {

struct RenderVertex {
    float x = 0.0f, y = 0.0f;  // output pixels
    Color4B colour;            // multiplies the texture's colour
    float u = 0.0f, v = 0.0f;  // 0..1 across the texture
};

enum class BlendMode { Alpha, Additive };

using TextureId = std::uint32_t;

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The output's size in pixels.
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // 0 when the device cannot make one.
    virtual TextureId createTexture(const PixelImage& image) = 0;
    // The same size as made; a different size is refused.
    virtual void updateTexture(TextureId texture, const PixelImage& image) = 0;
    // A texture that can be drawn into, cleared to transparent.
    virtual TextureId createTarget(int width, int height) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    // Where the next draws go: a target, or 0 for the output.
    virtual void setTarget(TextureId target) = 0;
    virtual void clear(const Color4B& colour) = 0;
    // Triangles, three indices each, into vertices; texture 0 draws the vertex colours alone.
    virtual void drawTriangles(TextureId texture, BlendMode blend, const RenderVertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;

    // The output as drawn so far; false when it cannot be read.
    virtual bool readPixels(PixelImage& image) = 0;
    // Shows the frame (a window) or does nothing (a picture in memory).
    virtual void present() = 0;
};

class NullRenderDevice : public RenderDevice {
public:
    NullRenderDevice(int width, int height) : width_(width), height_(height) {}

    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }
    TextureId createTexture(const PixelImage&) override { return ++lastTexture_; }
    void updateTexture(TextureId, const PixelImage&) override {}
    TextureId createTarget(int, int) override { return ++lastTexture_; }
    void destroyTexture(TextureId) override {}
    void setTarget(TextureId) override {}
    void clear(const Color4B&) override {}
    void drawTriangles(TextureId, BlendMode, const RenderVertex*, int, const int*, int) override {}
    bool readPixels(PixelImage&) override { return false; }
    void present() override {}

private:
    int width_;
    int height_;
    TextureId lastTexture_ = 0;
};

}  // namespace engine

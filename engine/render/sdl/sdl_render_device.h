// SdlRenderDevice: the RenderDevice over an SDL2 renderer, drawing with
// SDL_RenderGeometry. Made offscreen it is SDL's software renderer drawing
// into a picture in memory: no display, no video driver, the same pixels on
// every machine, which is what screenshots and their tests use. Made over a
// window (see SdlWindow) it draws with whatever renderer the window got.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/render_device.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // Null, logged, when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SdlRenderDevice> createOffscreen(int width, int height);
    // Draws with a window's renderer, which the window keeps.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int outputWidth() const override;
    int outputHeight() const override;
    TextureId createTexture(const PixelImage& image) override;
    void updateTexture(TextureId texture, const PixelImage& image) override;
    TextureId createTarget(int width, int height) override;
    void destroyTexture(TextureId texture) override;
    void setTarget(TextureId target) override;
    void clear(const Color4B& colour) override;
    void drawTriangles(TextureId texture, BlendMode blend, const RenderVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    bool readPixels(PixelImage& image) override;
    void present() override;

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
    TextureId keep(SDL_Texture* texture);
    // Adds triangle a b c to indices_, halving edges longer than kLongestEdge.
    void split(int a, int b, int c, int depth);
    bool isTurnedRectangleHalf(int a, int b, int c) const;
    // Draws the quad of six indices as a copy (or a filled rectangle) when it is an upright rectangle.
    bool copyIfUpright(SDL_Texture* texture, int blendMode, const int* six);
    // Draws the triangles gathered in indices_.
    void drawPending(SDL_Texture* texture, int blendMode);

    static constexpr float kLongestEdge = 96.0f;
    static constexpr int kMostSplits = 16;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only: owned with the renderer
    std::map<TextureId, SDL_Texture*> textures_;
    TextureId lastId_ = 0;
    TextureId target_ = 0;
    std::vector<RenderVertex> vertices_;  // one call's, split
    std::vector<int> indices_;
    std::vector<unsigned char> scratch_;  // SDL vertices of one call
};

}  // namespace engine

// Layers: full-window containers. `Layer` is plain; `LayerColor` fills its
// rectangle with a colour; `LayerGradient` with a vertical gradient. Layers
// place their lower-left corner at their position and take no touches of
// their own (screens register listeners on them).
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

protected:
    LayerColor() = default;
    bool initWithColor(const Color4B& color, float width, float height);
};

class LayerGradient : public Layer {
public:
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& direction);

    const Color3B& getStartColor() const { return color_; }
    const Color3B& getEndColor() const { return endColor_; }
    uint8_t getStartOpacity() const { return startOpacity_; }
    uint8_t getEndOpacity() const { return endOpacity_; }
    const Vec2& getVector() const { return direction_; }

protected:
    LayerGradient() = default;

private:
    Color3B endColor_;
    uint8_t startOpacity_ = 255;
    uint8_t endOpacity_ = 255;
    Vec2 direction_{0.0f, -1.0f};
};

}  // namespace engine

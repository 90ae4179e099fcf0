/*
 * Creates layers and keeps their fill in the node's own colour and opacity. Plain and gradient
 * layers take the Director's window size through init, while a colour layer takes the size it is
 * given. The create functions return autoreleased layers, so a caller keeps one by adding it to a
 * parent or retaining it.
 */
#include "engine/scene/layer.h"

#include "engine/director/director.h"

namespace engine {

Layer* Layer::create() {
    Layer* layer = new Layer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    // With this flag the node's transform uses a zero anchor, which puts the lower-left corner at
    // the position; the middle anchor enters the transform only if the flag is cleared.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init is not called on this path, since it would set the window's size instead.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0.0f, -1.0f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& direction) {
    auto* layer = new LayerGradient();
    layer->init();
    // The start colour is the node colour, which getStartColor reads back; only the end colour
    // needs its own field.
    layer->setColor(Color3B(start.r, start.g, start.b));
    layer->setOpacity(start.a);
    layer->startOpacity_ = start.a;
    layer->endColor_ = Color3B(end.r, end.g, end.b);
    layer->endOpacity_ = end.a;
    layer->direction_ = direction;
    layer->autorelease();
    return layer;
}

}  // namespace engine

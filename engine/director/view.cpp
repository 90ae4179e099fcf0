/*
 * Maps between the window's frame and the design units that scenes are laid out in. Changing the
 * frame size or the design resolution recomputes the scales and effective design size in one
 * place, and the visible area and point conversion are derived from those results. The device
 * screen size and context attributes are shared by all views.
 */
#include "engine/director/view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/recorder.h"

namespace engine {

namespace {
// Read only when create() makes a view; changing it later does not resize existing views.
Size g_deviceScreenSize{1024.0f, 768.0f};
ContextAttributes g_contextAttributes;
}  // namespace

View* View::create(const std::string& title) { return createWithFrameSize(title, g_deviceScreenSize); }

View* View::createWithFrameSize(const std::string& title, const Size& frameSize) {
    View* view = new View();
    view->title_ = title;
    view->frameSize_ = frameSize;
    view->requestedDesignSize_ = frameSize;
    view->designSize_ = frameSize;
    view->autorelease();
    Recorder::instance().record(TraceKind::kView,
                                {{"title", title}, {"width", frameSize.width}, {"height", frameSize.height}});
    return view;
}

void View::setDeviceScreenSize(const Size& size) { g_deviceScreenSize = size; }
Size View::getDeviceScreenSize() { return g_deviceScreenSize; }

void View::setContextAttributes(const ContextAttributes& a) {
    g_contextAttributes = a;
    Recorder::instance().record(TraceKind::kContextAttributes,
                                {{"red", a.red},
                                 {"green", a.green},
                                 {"blue", a.blue},
                                 {"alpha", a.alpha},
                                 {"depth", a.depth},
                                 {"stencil", a.stencil}});
}

ContextAttributes View::getContextAttributes() { return g_contextAttributes; }

void View::setFrameSize(const Size& size) {
    frameSize_ = size;
    updateDesignResolution();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A size that is not positive is ignored along with its policy, since the scales divide by it.
    if (width <= 0.0f || height <= 0.0f) return;
    requestedDesignSize_ = Size(width, height);
    policy_ = policy;
    updateDesignResolution();
}

void View::updateDesignResolution() {
    // An empty frame keeps the previous scales, because zero scales would later be used as
    // divisors.
    if (frameSize_.width <= 0.0f || frameSize_.height <= 0.0f) return;
    // Starts again from the requested size, as the fixed policies below overwrite one side of
    // designSize_ and repeated resizes would otherwise build on each other.
    designSize_ = requestedDesignSize_;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::NoBorder:
            // The larger ratio fills the frame and crops the rest: a 960x640 design in a 1024x768
            // frame has ratios 1.067 and 1.2, so 1.2 is used.
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::ShowAll:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_;
            // Rounded up so the design still covers the frame: 1024 / 1.2 = 853.3 becomes 854.
            designSize_.width = std::ceil(frameSize_.width / scaleX_);
            break;
        case ResolutionPolicy::FixedWidth:
            scaleY_ = scaleX_;
            designSize_.height = std::ceil(frameSize_.height / scaleY_);
            break;
        case ResolutionPolicy::ExactFit:
            break;
    }
}

Size View::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    }
    return designSize_;
}

// Half of what NoBorder crops on each axis. In the 960x640 example 853.3 units of width are
// visible, so x starts at 53.3 and y at 0.
Vec2 View::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        return Vec2((designSize_.width - frameSize_.width / scaleX_) / 2,
                    (designSize_.height - frameSize_.height / scaleY_) / 2);
    }
    return Vec2::ZERO;
}

Vec2 View::screenToDesign(const Vec2& p) const {
    // The letter-box margins of ShowAll are split evenly on both sides.
    const float viewW = designSize_.width * scaleX_;
    const float viewH = designSize_.height * scaleY_;
    // Negative under NoBorder when the design overflows: (1024 - 1152) / 2 = -64, so screen x 0
    // maps to 64 / 1.2 = 53.3, matching getVisibleOrigin(). Points inside ShowAll's bars map
    // outside the design area; they are not clamped.
    const float marginX = (frameSize_.width - viewW) / 2;
    const float marginY = (frameSize_.height - viewH) / 2;
    return Vec2((p.x - marginX) / scaleX_, (p.y - marginY) / scaleY_);
}

}  // namespace engine

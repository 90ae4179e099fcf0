// View: the drawing surface and the design-resolution arithmetic.
//
// The frame size is the device screen in pixels. The design resolution maps
// it to design units:
//   - FixedHeight: the design height is kept and the design width follows the
//     screen's aspect ratio (width = ceil(frame width * design height / frame height)).
//   - ShowAll: the whole design size is shown, letter-boxed; the window in
//     design units is exactly the design size.
// The window size (what the director reports) is the resulting design-space
// size; the visible size equals it and the visible origin is (0, 0).
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth };

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class View : public Ref {
public:
    // A view of the device's screen size (see setDeviceScreenSize).
    static View* create(const std::string& title);
    static View* createWithFrameSize(const std::string& title, const Size& frameSize);

    // The screen size of the device the app runs on; the host sets it before launch.
    static void setDeviceScreenSize(const Size& size);
    static Size getDeviceScreenSize();

    // Attributes the app asks for before the view is created.
    static void setContextAttributes(const ContextAttributes& attributes);
    static ContextAttributes getContextAttributes();

    const std::string& getTitle() const { return title_; }
    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(const Size& size);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Device pixels to design units.
    Vec2 screenToDesign(const Vec2& screenPoint) const;

private:
    View() = default;
    void updateDesignResolution();

    std::string title_;
    Size frameSize_;
    Size requestedDesignSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
};

}  // namespace engine

// FrameDisplay: a node that shows one picture frame at a time (a sprite).
// `Animate` reaches its target through this interface, so the actions need
// not know the sprite and frame classes; a frame is any engine object.
#pragma once

namespace engine {

class Ref;

class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    virtual void setDisplayFrame(Ref* frame) = 0;
    virtual Ref* getDisplayFrame() const = 0;
};

}  // namespace engine

// Animation: the frames of a frame animation and its timing, played by
// `Animate`.
//
// The frames are shown in turn, `delayPerUnit` seconds each, `loops` times
// over; the animation keeps its frames alive. With `restoreOriginalFrame`
// the node shows the frame it had before once the animation ends (or is
// stopped); by default it keeps the last frame.
#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Animation : public Ref {
public:
    // Null frames are left out; a delay below 0 becomes 0 and 0 loops become
    // 1 (each with a log line).
    static Animation* create(const std::vector<Ref*>& frames, double delayPerUnit, unsigned int loops = 1);

    std::size_t getFrameCount() const { return frames_.size(); }
    Ref* getFrame(std::size_t index) const { return index < frames_.size() ? frames_[index].get() : nullptr; }
    double getDelayPerUnit() const { return delayPerUnit_; }
    unsigned int getLoops() const { return loops_; }
    // frames x delay x loops
    double getDuration() const;

    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

protected:
    Animation() = default;

private:
    std::vector<RefPtr<Ref>> frames_;
    double delayPerUnit_ = 0.0;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine

// Animate: plays an `Animation` on a node that shows frames.
//
// Frame k of the run shows from k x delay on; a frame due within the time
// epsilon of a frame boundary shows in that frame. The target must implement
// `FrameDisplay`; on any other node the action only takes its time (and logs
// once when it starts). With the animation's restore flag the original frame
// comes back when the action ends or is stopped.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/actions/animation.h"

namespace engine {

class FrameDisplay;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

protected:
    explicit Animate(Animation* animation) : ActionInterval(animation->getDuration()), animation_(animation) {}

private:
    static constexpr std::size_t kNoneShown = static_cast<std::size_t>(-1);

    RefPtr<Animation> animation_;
    FrameDisplay* display_ = nullptr;
    RefPtr<Ref> originalFrame_;
    std::size_t shownUnit_ = kNoneShown;
};

}  // namespace engine

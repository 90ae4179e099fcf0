/*
 * Keeps a percentage, a midpoint and growth rates, and works out from them which rectangle of a
 * sprite is shown. The setters keep values finite and in range, so getVisibleRect can calculate
 * without checks.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

namespace {

Vec2 clampToUnit(const Vec2& v) { return Vec2(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)); }

bool isFinite(const Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: create without a sprite");
        return nullptr;
    }
    auto* timer = new ProgressTimer();
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    if (!isFinite(midpoint)) return;
    midpoint_ = clampToUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    if (!isFinite(rate)) return;
    barChangeRate_ = clampToUnit(rate);
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN would pass through the clamp, so it is refused and the old value stays; infinities clamp
    // to 0 or 100.
    if (std::isnan(percentage)) return;
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) return;
    sprite_ = sprite;
    // The size is taken once, so a later change to the sprite's size needs another setSprite.
    setContentSize(sprite->getContentSize());
}

Rect ProgressTimer::getVisibleRect() const {
    const Size& size = getContentSize();
    if (type_ != Type::BAR) return Rect(Vec2::ZERO, size);
    const float alpha = percentage_ / 100.0f;
    // Share of each axis shown: a growing axis shows alpha of it, a fixed one all of it.
    const Vec2 shown(1.0f - barChangeRate_.x + barChangeRate_.x * alpha,
                     1.0f - barChangeRate_.y + barChangeRate_.y * alpha);
    // The hidden share is split around the midpoint. At 25 percent, width 200, rate (1, 0) and
    // midpoint x 0.5, shown.x is 0.25 and low.x 0.375, giving x from 75 to 125.
    const Vec2 low(midpoint_.x * (1.0f - shown.x), midpoint_.y * (1.0f - shown.y));
    return Rect(low.x * size.width, low.y * size.height, shown.x * size.width, shown.y * size.height);
}

}  // namespace engine

// ParticleSystem: an emitter of small pictures (sparkles, bursts).
//
// The system simulates its particles on the virtual clock (gravity mode:
// gravity, radial and tangential acceleration, colour, size and spin going
// from their start to their end values over each particle's life); a
// renderer draws getParticles(). Particles live in the system's own space,
// so they move with it. Their random draws come from the system's own
// generator, never from the app's, so a seeded run repeats. It emits
// from the moment it enters the running scene for `duration` seconds
// (DURATION_INFINITY: until stopSystem). Its last particles are gone once
// the longest particle life (life + lifeVar) has passed after emission
// stopped; then a system with autoRemoveOnFinish removes itself from its
// parent, and any other stays where it is, finished.
//
// ParticleFlower and ParticleExplosion are the two preset looks; screens
// change their settings after making them.
#pragma once

#include <random>
#include <vector>

#include "engine/base/ref.h"
#include "engine/resources/texture2d.h"
#include "engine/scene/node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1.0f;
    // As an end size: particles keep their start size.
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;

    // A system with no look of its own: gravity mode, everything zero.
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    // The texture and the rectangle in it that each particle shows.
    void setTexture(Texture2D* texture);
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getTextureRect() const { return textureRect_; }

    // --- emission life ------------------------------------------------------
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // Emitting now.
    bool isActive() const { return active_; }
    // Emission over and its last particles gone.
    bool isFinished() const { return !active_ && sinceStop_ >= getLongestLife(); }
    float getElapsed() const { return static_cast<float>(elapsed_); }
    void stopSystem();
    // Starts emitting again from the beginning.
    void resetSystem();

    // --- settings -----------------------------------------------------------
    void setTotalParticles(int count) { totalParticles_ = count; }
    int getTotalParticles() const { return totalParticles_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    void setBlendAdditive(bool additive) { blendAdditive_ = additive; }
    bool isBlendAdditive() const { return blendAdditive_; }

    void setLife(float seconds) { life_ = seconds; }
    float getLife() const { return life_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float speed) { speedVar_ = speed; }
    float getSpeedVar() const { return speedVar_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setRadialAccel(float accel) { radialAccel_ = accel; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccelVar(float accel) { radialAccelVar_ = accel; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    void setTangentialAccel(float accel) { tangentialAccel_ = accel; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccelVar(float accel) { tangentialAccelVar_ = accel; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }
    // How far from the system's position particles start, in each axis.
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    const Vec2& getPosVar() const { return posVar_; }

    void setStartSize(float size) { startSize_ = size; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float size) { startSizeVar_ = size; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setStartSpin(float degrees) { startSpin_ = degrees; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpinVar(float degrees) { startSpinVar_ = degrees; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setEndSpin(float degrees) { endSpin_ = degrees; }
    float getEndSpin() const { return endSpin_; }

    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& color) { startColorVar_ = color; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& color) { endColorVar_ = color; }
    const Color4F& getEndColorVar() const { return endColorVar_; }

    // One living particle, in the system's own space.
    struct Particle {
        Vec2 position;
        Vec2 direction;  // velocity, units per second
        float radialAccel = 0.0f, tangentialAccel = 0.0f;
        Color4F colour, deltaColour;  // per second
        float size = 0.0f, deltaSize = 0.0f;
        float rotation = 0.0f, deltaRotation = 0.0f;  // degrees, clockwise
        float timeToLive = 0.0f;
    };
    const std::vector<Particle>& getParticles() const { return particles_; }

    void onEnter() override;
    void update(float dt) override;

protected:
    ParticleSystem();
    float getLongestLife() const;
    void emitParticle();
    void moveParticles(float dt);
    // A draw from -1 to 1.
    float randomMinus1To1();

    std::vector<Particle> particles_;
    float emitCounter_ = 0.0f;
    std::minstd_rand random_;

    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    float duration_ = DURATION_INFINITY;
    bool autoRemoveOnFinish_ = false;
    bool active_ = true;
    double elapsed_ = 0.0;    // emitting time
    double sinceStop_ = 0.0;  // time since emission stopped

    int totalParticles_ = 0;
    float emissionRate_ = 0.0f;
    bool blendAdditive_ = false;
    float life_ = 0.0f, lifeVar_ = 0.0f;
    float speed_ = 0.0f, speedVar_ = 0.0f;
    float angle_ = 0.0f, angleVar_ = 0.0f;
    Vec2 gravity_;
    float radialAccel_ = 0.0f, radialAccelVar_ = 0.0f;
    float tangentialAccel_ = 0.0f, tangentialAccelVar_ = 0.0f;
    Vec2 posVar_;
    float startSize_ = 0.0f, startSizeVar_ = 0.0f, endSize_ = 0.0f;
    float startSpin_ = 0.0f, startSpinVar_ = 0.0f, endSpin_ = 0.0f;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
};

// Sparkles that rise and swirl without end, additive: 250 particles living
// 4 s (variance 1 s), speed 80 (variance 10), at the window's centre.
class ParticleFlower : public ParticleSystem {
public:
    static ParticleFlower* create();

protected:
    ParticleFlower() = default;
};

// A short burst in every direction: 700 particles emitted over 0.1 s, living
// 5 s (variance 2 s), speed 70 (variance 40), at the window's centre.
class ParticleExplosion : public ParticleSystem {
public:
    static ParticleExplosion* create();

protected:
    ParticleExplosion() = default;
};

}  // namespace engine

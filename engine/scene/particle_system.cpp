/*
 * Simulates small particles for a node: entering the scene schedules update, which each frame ages
 * and moves the living particles and then emits new ones. emitParticle draws a particle's starting
 * values once and turns its end values into rates per second, so moveParticles needs only the
 * frame time. Emission ends at the duration or through stopSystem, while living particles go on
 * until their time runs out. Two clocks carry this, elapsed_ during emission and sinceStop_ after
 * it.
 */
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/director/director.h"

namespace engine {

namespace {

template <typename System>
System* adopt(System* system, int totalParticles) {
    // The concrete type is returned so a preset can go on setting values. The pool holds the
    // reference, so the caller must add the system to a parent or retain it.
    system->setTotalParticles(totalParticles);
    system->autorelease();
    return system;
}

// Systems draw from generators seeded one after another, so a run repeats.
unsigned nextSeed() {
    // One counter serves all systems, so a system's draws depend on how many were created before
    // it.
    static unsigned seed = 1;
    return seed++;
}

// NaN comes out as 0, because std::max keeps its first argument when the comparison fails.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

Color4F clampColour(const Color4F& c) { return Color4F(clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)); }

Vec2 windowCentre() {
    const Size size = Director::getInstance()->getWinSize();
    return Vec2(size.width * 0.5f, size.height * 0.5f);
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(nextSeed()) {}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    if (numberOfParticles < 0) {
        log("ParticleSystem: %d particles is not a count; using 0", numberOfParticles);
        numberOfParticles = 0;
    }
    return adopt(new ParticleSystem(), numberOfParticles);
}

void ParticleSystem::setTexture(Texture2D* texture) {
    setTextureWithRect(texture, texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO);
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    texture_ = texture;
    // Without a texture the rectangle is emptied, whatever was passed.
    textureRect_ = texture ? rect : Rect::ZERO;
}

float ParticleSystem::getLongestLife() const { return std::max(0.0f, life_ + lifeVar_); }

void ParticleSystem::stopSystem() {
    // A second stop must not set sinceStop_ back to 0, which would put off the finish.
    if (!active_) return;
    active_ = false;
    sinceStop_ = 0.0;
}

// Living particles vanish at once. The random generator is not reseeded, so the new run draws
// different values from the last.
void ParticleSystem::resetSystem() {
    active_ = true;
    particles_.clear();
    emitCounter_ = 0.0f;
    elapsed_ = 0.0;
    sinceStop_ = 0.0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // The clocks are left alone here, so a system that enters again carries on where it was.
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    // The emitting part of this frame: all of it, or what was left of the duration.
    float emitting = 0.0f;
    // With duration 0.1, elapsed 0.09 and a frame of 0.03, only 0.01 s emits; the other 0.02 s
    // becomes sinceStop_ below, so the finish does not depend on where frames fall.
    if (active_) emitting = duration_ >= 0.0f ? static_cast<float>(std::min<double>(dt, duration_ - elapsed_)) : dt;
    if (active_) {
        elapsed_ += dt;
        if (duration_ >= 0.0f && elapsed_ >= duration_) {
            stopSystem();
            sinceStop_ = elapsed_ - duration_;
            elapsed_ = duration_;
        }
    } else {
        sinceStop_ += dt;
    }
    // Moving comes before emitting, so a new particle is first shown at its starting place with
    // its full life.
    moveParticles(dt);
    if (emitting > 0.0f && emissionRate_ > 0.0f) {
        const float rate = 1.0f / emissionRate_;
        // Time is added only while there is room, so a full system does not save up a burst. The
        // remainder carries over: at 62.5 per second the interval is 0.016 s, so a 0.04 s frame
        // emits two particles and keeps 0.008 s.
        if (particles_.size() < static_cast<std::size_t>(totalParticles_)) emitCounter_ += emitting;
        while (particles_.size() < static_cast<std::size_t>(totalParticles_) && emitCounter_ > rate) {
            emitParticle();
            emitCounter_ -= rate;
        }
    }
    // Removal stays last, since it gives up the parent's hold on this system.
    if (isFinished() && autoRemoveOnFinish_ && getParent()) {
        unscheduleUpdate();
        removeFromParent();
    }
}

float ParticleSystem::randomMinus1To1() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

void ParticleSystem::emitParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * randomMinus1To1());
    // A zero life would divide by zero in the rates below. The caller still subtracts the
    // interval, so its loop ends even if no particle is added.
    if (p.timeToLive <= 0.0f) return;
    p.position = Vec2(posVar_.x * randomMinus1To1(), posVar_.y * randomMinus1To1());
    // Angles count anticlockwise from the x axis, as emitters are described.
    const float angle = degreesToRadians(angle_ + angleVar_ * randomMinus1To1());
    const float speed = speed_ + speedVar_ * randomMinus1To1();
    p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = radialAccel_ + radialAccelVar_ * randomMinus1To1();
    p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * randomMinus1To1();

    auto vary = [this](const Color4F& c, const Color4F& v) {
        return clampColour(Color4F(c.r + v.r * randomMinus1To1(), c.g + v.g * randomMinus1To1(),
                                   c.b + v.b * randomMinus1To1(), c.a + v.a * randomMinus1To1()));
    };
    const Color4F start = vary(startColor_, startColorVar_);
    const Color4F end = vary(endColor_, endColorVar_);
    const float life = p.timeToLive;
    p.colour = start;
    p.deltaColour = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                            (end.a - start.a) / life);
    p.size = std::max(0.0f, startSize_ + startSizeVar_ * randomMinus1To1());
    // Only the exact marker keeps the start size; other negative sizes become 0. A start of 30, an
    // end of 10 and a life of 4 s give -5 per second.
    const float endSize = endSize_ == START_SIZE_EQUAL_TO_END_SIZE ? p.size : std::max(0.0f, endSize_);
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = startSpin_ + startSpinVar_ * randomMinus1To1();
    p.deltaRotation = (endSpin_ - p.rotation) / life;
    particles_.push_back(p);
}

void ParticleSystem::moveParticles(float dt) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            // The last particle fills the gap, so removal is cheap but order is not kept. i stays
            // put because the particle now in this slot has not been moved yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        const float distance = p.position.length();
        // A particle exactly at the centre has no outward direction, so it feels gravity alone.
        const Vec2 radial = distance > 0.0f ? p.position / distance : Vec2::ZERO;
        // The outward direction turned a quarter anticlockwise: (1, 0) gives (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = gravity_ + radial * p.radialAccel + tangential * p.tangentialAccel;
        // Velocity changes first and the position then uses the new velocity; swapping the two
        // lines would change the paths.
        p.direction += accel * dt;
        p.position += p.direction * dt;
        p.colour = clampColour(Color4F(p.colour.r + p.deltaColour.r * dt, p.colour.g + p.deltaColour.g * dt,
                                       p.colour.b + p.deltaColour.b * dt, p.colour.a + p.deltaColour.a * dt));
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

ParticleFlower* ParticleFlower::create() {
    auto* system = adopt(new ParticleFlower(), 250);
    system->setDuration(DURATION_INFINITY);
    system->setGravity(Vec2::ZERO);
    system->setSpeed(80.0f);
    system->setSpeedVar(10.0f);
    system->setRadialAccel(-60.0f);
    system->setTangentialAccel(15.0f);
    system->setAngle(90.0f);
    system->setAngleVar(360.0f);
    system->setPosition(windowCentre());
    system->setLife(4.0f);
    system->setLifeVar(1.0f);
    system->setStartSize(30.0f);
    system->setStartSizeVar(10.0f);
    system->setEndSize(START_SIZE_EQUAL_TO_END_SIZE);
    // 62.5 per second times the mean life of 4 s is 250, so births roughly balance deaths at the
    // particle limit.
    system->setEmissionRate(250.0f / 4.0f);
    system->setStartColor(Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    system->setStartColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.5f));
    system->setEndColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    system->setEndColorVar(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    system->setBlendAdditive(true);
    return system;
}

ParticleExplosion* ParticleExplosion::create() {
    auto* system = adopt(new ParticleExplosion(), 700);
    system->setDuration(0.1f);
    system->setGravity(Vec2::ZERO);
    system->setSpeed(70.0f);
    system->setSpeedVar(40.0f);
    system->setAngle(90.0f);
    system->setAngleVar(360.0f);
    system->setPosition(windowCentre());
    system->setLife(5.0f);
    system->setLifeVar(2.0f);
    system->setStartSize(15.0f);
    system->setStartSizeVar(10.0f);
    system->setEndSize(START_SIZE_EQUAL_TO_END_SIZE);
    // 7000 per second for 0.1 s gives the 700 particles. Lives run from 3 to 7 s, so the system
    // counts as finished 7 s after emission stops.
    system->setEmissionRate(700.0f / 0.1f);
    system->setStartColor(Color4F(0.7f, 0.1f, 0.2f, 1.0f));
    system->setStartColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    system->setEndColor(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    system->setEndColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    system->setBlendAdditive(false);
    return system;
}

}  // namespace engine

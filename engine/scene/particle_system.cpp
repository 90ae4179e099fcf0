#include "engine/scene/particle_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/director/director.h"

namespace engine {

namespace {

template <typename System>
System* adopt(System* system, int totalParticles) {
    system->setTotalParticles(totalParticles);
    system->autorelease();
    return system;
}

Vec2 windowCentre() {
    const Size size = Director::getInstance()->getWinSize();
    return Vec2(size.width * 0.5f, size.height * 0.5f);
}

}  // namespace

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
    textureRect_ = texture ? rect : Rect::ZERO;
}

float ParticleSystem::getLongestLife() const { return std::max(0.0f, life_ + lifeVar_); }

void ParticleSystem::stopSystem() {
    if (!active_) return;
    active_ = false;
    sinceStop_ = 0.0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0;
    sinceStop_ = 0.0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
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
    if (isFinished() && autoRemoveOnFinish_ && getParent()) {
        unscheduleUpdate();
        removeFromParent();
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
    system->setEmissionRate(700.0f / 0.1f);
    system->setStartColor(Color4F(0.7f, 0.1f, 0.2f, 1.0f));
    system->setStartColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    system->setEndColor(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    system->setEndColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    system->setBlendAdditive(false);
    return system;
}

}  // namespace engine

/*
 * Checks particle systems through a director stepped by hand: the values the presets start with,
 * how long emission and particles last, and where a particle is after a known number of frames.
 * The timed tests start a scene with runScene() and then step it with frames() or runFor(), 1/60 s
 * at a time. A system ends in two stages: it stops being active when emission is over, and is
 * finished once its last particle has died. The waiting times therefore add the duration, the life
 * and the life's variance.
 */
#include "engine/scene/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_fixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::SceneResourceTest {};

TEST_F(ParticleSystemTest, FlowerPresetRunsForeverWithFourSecondLives) {
    ParticleFlower* flower = ParticleFlower::create();
    EXPECT_EQ(flower->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(flower->getLife(), 4.0f);
    EXPECT_EQ(flower->getLifeVar(), 1.0f);
    EXPECT_EQ(flower->getSpeed(), 80.0f);
    EXPECT_EQ(flower->getTotalParticles(), 250);
    EXPECT_TRUE(flower->isBlendAdditive());
    EXPECT_TRUE(flower->isActive());
    EXPECT_FALSE(flower->isAutoRemoveOnFinish());
    const Size win = director->getWinSize();
    EXPECT_EQ(flower->getPosition(), Vec2(win.width / 2, win.height / 2));
}

TEST_F(ParticleSystemTest, ExplosionPresetIsAShortBurst) {
    ParticleExplosion* burst = ParticleExplosion::create();
    EXPECT_EQ(burst->getDuration(), 0.1f);
    EXPECT_EQ(burst->getTotalParticles(), 700);
    EXPECT_EQ(burst->getLife(), 5.0f);
    EXPECT_EQ(burst->getLifeVar(), 2.0f);
    EXPECT_FALSE(burst->isBlendAdditive());
}

// Starts from a preset and overrides it, so the getters must give the new values and not the
// preset's, such as 100 particles in place of 700.
TEST_F(ParticleSystemTest, KeepsTheSettingsScreensGive) {
    ParticleExplosion* burst = ParticleExplosion::create();
    burst->setTotalParticles(100);
    burst->setDuration(0.5f);
    burst->setBlendAdditive(true);
    burst->setStartSpin(360);
    burst->setTangentialAccel(100);
    burst->setPosVar(Vec2(30, 10));
    burst->setSpeed(100);
    burst->setSpeedVar(150);
    burst->setLife(0.7f);
    burst->setLifeVar(0.8f);
    burst->setPosition(517, 600);
    EXPECT_EQ(burst->getTotalParticles(), 100);
    EXPECT_EQ(burst->getDuration(), 0.5f);
    EXPECT_TRUE(burst->isBlendAdditive());
    EXPECT_EQ(burst->getStartSpin(), 360.0f);
    EXPECT_EQ(burst->getTangentialAccel(), 100.0f);
    EXPECT_EQ(burst->getPosVar(), Vec2(30, 10));
    EXPECT_EQ(burst->getSpeedVar(), 150.0f);
    EXPECT_EQ(burst->getLifeVar(), 0.8f);
    EXPECT_EQ(burst->getPosition(), Vec2(517, 600));
}

TEST_F(ParticleSystemTest, TextureWithAFramesRectangle) {
    writePack("MeviKarsolan-1", {{"SplashStar.png", 16, 8, 24, 24}});
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/MeviKarsolan-1.plist"));
    Sprite* star = Sprite::createWithSpriteFrameName("SplashStar.png");
    ParticleFlower* flower = ParticleFlower::create();
    // The frame is 24 x 24 at (16, 8) in the pack's picture, and the particles must show that part
    // alone, not the whole texture.
    flower->setTextureWithRect(star->getTexture(), star->getTextureRect());
    EXPECT_EQ(flower->getTexture(), star->getTexture());
    EXPECT_EQ(flower->getTextureRect(), Rect(16, 8, 24, 24));
    // Setting the texture alone drops the frame's rectangle and goes back to the full 64 x 64
    // picture.
    flower->setTexture(star->getTexture());
    EXPECT_EQ(flower->getTextureRect(), Rect(0, 0, 64, 64));
}

TEST_F(ParticleSystemTest, AutoRemoveAfterDurationAndTheLongestLife) {
    // The find-the-objects sparkles: 1 s of emission, lives of 1 s +- 1 s.
    Scene* scene = runScene();
    ParticleFlower* sparkles = ParticleFlower::create();
    sparkles->setDuration(1.0f);
    sparkles->setLife(1.0f);
    sparkles->setAutoRemoveOnFinish(true);
    scene->addChild(sparkles, 1);
    // Holds a reference, so the system can still be asked for its parent and state after the scene
    // has let go of it.
    RefPtr<ParticleFlower> watch(sparkles);

    runFor(0.9);
    EXPECT_TRUE(sparkles->isActive());
    runFor(0.2);
    EXPECT_FALSE(sparkles->isActive()) << "emission over after 1 s";
    EXPECT_EQ(sparkles->getParent(), scene);
    // Now at 2.9 s. A particle emitted just before 1 s may live 1 + 1 = 2 s, the variance coming
    // from the preset, so the system has to stay until about 3 s.
    runFor(1.8);
    EXPECT_EQ(sparkles->getParent(), scene) << "particles of up to 2 s still live";
    runFor(0.2);
    EXPECT_EQ(sparkles->getParent(), nullptr);
    EXPECT_TRUE(sparkles->isFinished());
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStays) {
    Scene* scene = runScene();
    ParticleExplosion* burst = ParticleExplosion::create();
    burst->setDuration(0.5f);
    burst->setLife(0.7f);
    burst->setLifeVar(0.8f);
    scene->addChild(burst);
    // Emission and the longest life take 0.5 + 0.7 + 0.8 = 2 s, so 3 s is well past the end.
    runFor(3.0);
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(burst->getParent(), scene);
}

TEST_F(ParticleSystemTest, AnEndlessSystemRunsUntilStopped) {
    Scene* scene = runScene();
    ParticleFlower* flower = ParticleFlower::create();
    flower->setAutoRemoveOnFinish(true);
    scene->addChild(flower);
    runFor(60.0);
    EXPECT_TRUE(flower->isActive());
    RefPtr<ParticleFlower> watch(flower);
    flower->stopSystem();
    // The preset's longest life is 4 + 1 = 5 s. Stopping ends the emission but not the living
    // particles, so the system is still there at 4.9 s and gone at 5.1 s.
    runFor(4.9);
    EXPECT_EQ(flower->getParent(), scene);
    runFor(0.2);
    EXPECT_EQ(flower->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, NothingHappensBeforeItEntersTheScene) {
    runScene();
    RefPtr<Node> holder(Node::create());  // never added to the scene
    ParticleExplosion* burst = ParticleExplosion::create();
    holder->addChild(burst);
    runFor(1.0);
    EXPECT_TRUE(burst->isActive());
    // Time counts only for a system in the running scene. Otherwise a burst of 0.1 s could be over
    // before it was ever shown.
    EXPECT_EQ(burst->getElapsed(), 0.0f);
}

TEST_F(ParticleSystemTest, ResetStartsTheEmissionAgain) {
    Scene* scene = runScene();
    ParticleExplosion* burst = ParticleExplosion::create();
    scene->addChild(burst);
    // Well past the 0.1 s of emission, but particles with lives of about 5 s are still around, so
    // the reset below comes before the system has finished.
    runFor(0.5);
    EXPECT_FALSE(burst->isActive());
    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getElapsed(), 0.0f);
    runFor(0.2);
    EXPECT_FALSE(burst->isActive());
}

// --- the particles themselves -----------------------------------------------------

// One particle a time, flying right at 60 units a second under gravity, going
// from red and 10 units to blue and 30 units over its 2 s life.
ParticleSystem* singleParticle() {
    ParticleSystem* system = ParticleSystem::createWithTotalParticles(1);
    // At 1000 a second a particle is due in the very first frame, and the total of 1 holds back
    // the rest until that one dies.
    system->setEmissionRate(1000.0f);
    system->setLife(2.0f);
    system->setSpeed(60.0f);
    system->setAngle(0.0f);
    system->setGravity(Vec2(0.0f, -60.0f));
    system->setStartSize(10.0f);
    system->setEndSize(30.0f);
    system->setStartColor(Color4F(1, 0, 0, 1));
    system->setEndColor(Color4F(0, 0, 1, 1));
    return system;
}

TEST_F(ParticleSystemTest, ParticlesAreEmittedAtTheRateUpToTheTotal) {
    Scene* scene = runScene();
    ParticleSystem* system = ParticleSystem::createWithTotalParticles(10);
    // One particle for each frame of 1/60 s, with lives longer than the test, so none dies and the
    // count can only grow.
    system->setEmissionRate(60.0f);
    system->setLife(10.0f);
    scene->addChild(system);
    EXPECT_TRUE(system->getParticles().empty());
    // Five or six are accepted, as rounding of the summed frame times may push the last one into
    // the next frame.
    frames(6);
    EXPECT_GE(system->getParticles().size(), 5u);
    EXPECT_LE(system->getParticles().size(), 6u);
    // Another 60 would be due by now, so it is the total of 10 that stops the count.
    runFor(1.0);
    EXPECT_EQ(system->getParticles().size(), 10u);
}

TEST_F(ParticleSystemTest, AParticleMovesAndChangesOverItsLife) {
    Scene* scene = runScene();
    ParticleSystem* system = singleParticle();
    scene->addChild(system);
    // A new particle is not moved in the frame that emits it, which is why it is still at the
    // origin here and why 60 frames make 59 steps.
    frames(1);
    ASSERT_EQ(system->getParticles().size(), 1u);
    EXPECT_EQ(system->getParticles()[0].position, Vec2(0, 0));
    frames(59);  // 59 steps of 1/60 s since it was emitted
    ASSERT_EQ(system->getParticles().size(), 1u);
    const ParticleSystem::Particle& p = system->getParticles()[0];
    // 60 units a second for 59/60 s is 59 units.
    EXPECT_NEAR(p.position.x, 59.0f, 0.01f);
    // After step k the speed is -k units a second, which moves the particle by -k/60. The sum of 1
    // to 59 is 1770, so it has fallen 29.5 units. Moving before adding gravity would give 1711 and
    // about 28.5.
    EXPECT_NEAR(p.position.y, -60.0f / 3600.0f * 1770.0f, 0.01f);  // gravity added before each step
    // Colour and size go in a straight line over the 120 frames of life: at 59/120 red is about
    // 0.51, blue 0.49 and the size 19.8.
    EXPECT_NEAR(p.colour.r, 1.0f - 59.0f / 120.0f, 0.01f);
    EXPECT_NEAR(p.colour.b, 59.0f / 120.0f, 0.01f);
    EXPECT_NEAR(p.size, 10.0f + 20.0f * 59.0f / 120.0f, 0.01f);
}

TEST_F(ParticleSystemTest, ParticlesDieWithTheirLifeAndAFinishedSystemHasNone) {
    Scene* scene = runScene();
    ParticleExplosion* burst = ParticleExplosion::create();
    scene->addChild(burst);
    runFor(0.2);
    EXPECT_GE(burst->getParticles().size(), 695u);  // 7000 a second for 0.1 s
    // Particles move away from where they started, every way.
    float left = 0, right = 0, up = 0, down = 0;
    for (const ParticleSystem::Particle& p : burst->getParticles()) {
        left = std::min(left, p.position.x);
        right = std::max(right, p.position.x);
        down = std::min(down, p.position.y);
        up = std::max(up, p.position.y);
    }
    EXPECT_LT(left, -10.0f);
    EXPECT_GT(right, 10.0f);
    EXPECT_LT(down, -10.0f);
    EXPECT_GT(up, 10.0f);
    // Now at 7.2 s, just past the 0.1 s of emission plus the longest life of 5 + 2 s.
    runFor(7.0);
    EXPECT_TRUE(burst->isFinished());
    EXPECT_TRUE(burst->getParticles().empty());
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheAppsRandomDrawsAlone) {
    engine::seedRandom(5);
    const int first = engine::randomInt(0, 1000000), second = engine::randomInt(0, 1000000);
    // The same seed again, this time with a second of particles before the draws. If the emitter
    // used the shared generator, the two numbers below would come from further along the sequence.
    engine::seedRandom(5);
    Scene* scene = runScene();
    scene->addChild(ParticleFlower::create());
    runFor(1.0);
    EXPECT_EQ(engine::randomInt(0, 1000000), first);
    EXPECT_EQ(engine::randomInt(0, 1000000), second);
}

}  // namespace

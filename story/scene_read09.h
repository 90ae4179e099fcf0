// Story page 9: the mother forgives the stone statue of her daughter and goes
// home. Prev turns back to page 8; Next, and the end of the voice clips in
// auto mode, fade to the ending page with the depth test on. The page is the
// shared story page screen read from page 9's tables; the steps below are
// its named steps, forwarding to that screen.
#pragma once

#include "story/story_page.h"

class SceneRead09 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimPemuda1() { playAnim("Pemuda1"); }
    void playAnimPemuda2() { playAnim("Pemuda2"); }
    void playAnimPemuda3() { playAnim("Pemuda3"); }
    void playAnimBungaBiru() { playAnim("BungaBiru"); }
    void playAnimBungamerah() { playAnim("Bungamerah"); }
    void playAnimApel1() { playAnim("Apel1"); }
    void playAnimApel2() { playAnim("Apel2"); }
    void playAnimApel3() { playAnim("Apel3"); }
    void playAnimApel4() { playAnim("Apel4"); }

    void bIbuFinish() { finishTarget("Ibu"); }
    void bPemuda1Finish() { finishTarget("Pemuda1"); }
    void bPemuda2Finish() { finishTarget("Pemuda2"); }
    void bPemuda3Finish() { finishTarget("Pemuda3"); }
    void bBungaBiruFinish() { finishTarget("BungaBiru"); }
    void bBungamerahFinish() { finishTarget("Bungamerah"); }
    void bApel1Finish() { finishTarget("Apel1"); }
    void bApel2Finish() { finishTarget("Apel2"); }
    void bApel3Finish() { finishTarget("Apel3"); }
    void bApel4Finish() { finishTarget("Apel4"); }

    void sIbu() { playSound("sIbu"); }
    void sPemuda1() { playSound("sPemuda1"); }
    void sPemuda2() { playSound("sPemuda2"); }
    void sPemuda3() { playSound("sPemuda3"); }
    void sBungaBiru() { playSound("sBungaBiru"); }
    void sBunga() { playSound("sBunga"); }
    void sBuah1() { playSound("sBuah1"); }
    void sBuah2() { playSound("sBuah2"); }
    void sBuah3() { playSound("sBuah3"); }
    void sBuah4() { playSound("sBuah4"); }
    void sJatuh() { playSound("sJatuh"); }

    // The hop young man 2's head and body make together.
    void Animasi1(engine::Node* node) { runStepScript("Animasi1", node); }

protected:
    SceneRead09();
};

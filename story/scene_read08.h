// Story page 8: the daughter turns to stone while she calls her mother and
// begs forgiveness. Line 2 is read by two clips (sVoice2_add takes over its
// clip slot); the butterfly flaps and drifts from the opening on, in both
// modes; the young men move through step scripts (Animasi1, Animasi2).
// Prev turns back to page 7, Next on to page 9.
#pragma once

#include "story/story_page.h"

class SceneRead08 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimAnak() { playAnim("Anak"); }
    void playAnimPemuda1() { playAnim("Pemuda1"); }
    void playAnimPemuda2() { playAnim("Pemuda2"); }
    void playAnimPemuda3() { playAnim("Pemuda3"); }
    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimKupu() { playAnim("Kupu"); }
    void playAnimKelelawar1() { playAnim("Kelelawar1"); }
    void playAnimKelelawar2() { playAnim("Kelelawar2"); }
    void playAnimBuah() { playAnim("Buah"); }

    void bAnakFinish() { finishTarget("Anak"); }
    void bPemuda1Finish() { finishTarget("Pemuda1"); }
    void bPemuda2Finish() { finishTarget("Pemuda2"); }
    void bPemuda3Finish() { finishTarget("Pemuda3"); }
    void bIbuFinish() { finishTarget("Ibu"); }
    void bKupuFinish() { finishTarget("Kupu"); }
    void bKelelawar1Finish() { finishTarget("Kelelawar1"); }
    void bKelelawar2Finish() { finishTarget("Kelelawar2"); }
    void bBuahFinish() { finishTarget("Buah"); }

    void sAnak() { playSound("sAnak"); }
    void sPemuda1() { playSound("sPemuda1"); }
    void sPemuda2() { playSound("sPemuda2"); }
    void sPemuda3() { playSound("sPemuda3"); }
    void sIbu() { playSound("sIbu"); }
    void sKupu1() { playSound("sKupu1"); }
    void sKupu2() { playSound("sKupu2"); }
    void sLawa1() { playSound("sLawa1"); }
    void sLawa2() { playSound("sLawa2"); }
    void sBuah1() { playSound("sBuah1"); }
    void sBuah2() { playSound("sBuah2"); }

    // The second reading of line 2, from the voice sequence.
    void sVoice2_add() { playVoiceClip("sVoice2_add"); }

    // Each on the picture whose track calls it, beside that track.
    void Animasi1(engine::Node* picture) { runStepScript("Animasi1", picture); }
    void Animasi2(engine::Node* picture) { runStepScript("Animasi2", picture); }

protected:
    SceneRead08();
};

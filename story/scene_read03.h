// Story page 3: the mother, sad and at a loss, has not the money her
// daughter's wishes cost. Line 2 is read by two clips (sVoice2, then
// sVoice2_add, which takes over line 2's clip slot). Prev turns back to
// page 2, Next on to page 4.
#pragma once

#include "story/story_page.h"

class SceneRead03 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimSapu() { playAnim("Sapu"); }
    void playAnimCicak() { playAnim("Cicak"); }
    void playAnimVas1() { playAnim("Vas1"); }
    void playAnimVas2() { playAnim("Vas2"); }
    void playAnimKursi() { playAnim("Kursi"); }
    void playAnimGelas() { playAnim("Gelas"); }
    void playAnimTungku() { playAnim("Tungku"); }
    void playAnimBunga() { playAnim("Bunga"); }

    void bIbuFinish() { finishTarget("Ibu"); }
    void bSapuFinish() { finishTarget("Sapu"); }
    void bCicakFinish() { finishTarget("Cicak"); }
    void bVas1Finish() { finishTarget("Vas1"); }
    void bVas2Finish() { finishTarget("Vas2"); }
    void bKursiFinish() { finishTarget("Kursi"); }
    void bGelasFinish() { finishTarget("Gelas"); }
    void bTungkuFinish() { finishTarget("Tungku"); }
    void bBungaFinish() { finishTarget("Bunga"); }

    void sIbu1() { playSound("sIbu1"); }
    void sIbu2() { playSound("sIbu2"); }
    void sSapu() { playSound("sSapu"); }
    void sCicak() { playSound("sCicak"); }
    void sVasBiru() { playSound("sVasBiru"); }
    void sBungaKuning1() { playSound("sBungaKuning1"); }
    void sBungaKuning2() { playSound("sBungaKuning2"); }
    void sKursi() { playSound("sKursi"); }
    void sTikus() { playSound("sTikus"); }
    void sGelas() { playSound("sGelas"); }
    void sDupa1() { playSound("sDupa1"); }
    void sDupa2() { playSound("sDupa2"); }
    void sBungaBiru() { playSound("sBungaBiru"); }

    // The second reading of line 2, from the voice sequence.
    void sVoice2_add() { playVoiceClip("sVoice2_add"); }

protected:
    SceneRead03();
};

// Story page 4: mother and daughter walk across the fields to the market,
// and in the village the daughter is ashamed to walk near her mother. The
// mother's and the daughter's pictures walk together through step scripts
// (Animasi1, Animasi2). Prev turns back to page 3, Next on to page 5.
#pragma once

#include "story/story_page.h"

class SceneRead04 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimAnak() { playAnim("Anak"); }
    void playAnimBunga() { playAnim("Bunga"); }
    void playAnimSiput() { playAnim("Siput"); }
    void playAnimBelalang() { playAnim("Belalang"); }
    void playAnimBurung1() { playAnim("Burung1"); }
    void playAnimBurung2() { playAnim("Burung2"); }
    void playAnimBurung3() { playAnim("Burung3"); }
    void playAnimBuah1() { playAnim("Buah1"); }
    void playAnimBuah2() { playAnim("Buah2"); }

    void bIbuFinish() { finishTarget("Ibu"); }
    void bAnakFinish() { finishTarget("Anak"); }
    void bBungaFinish() { finishTarget("Bunga"); }
    void bSiputFinish() { finishTarget("Siput"); }
    void bBelalangFinish() { finishTarget("Belalang"); }
    void bBurung1Finish() { finishTarget("Burung1"); }
    void bBurung2Finish() { finishTarget("Burung2"); }
    void bBurung3Finish() { finishTarget("Burung3"); }
    void bBuah1Finish() { finishTarget("Buah1"); }
    void bBuah2Finish() { finishTarget("Buah2"); }

    void sIbu() { playSound("sIbu"); }
    void sAnak() { playSound("sAnak"); }
    void sBunga() { playSound("sBunga"); }
    void sSiput() { playSound("sSiput"); }
    void sWalang1() { playSound("sWalang1"); }
    void sWalang2() { playSound("sWalang2"); }
    void sBurung() { playSound("sBurung"); }
    void sBuah1() { playSound("sBuah1"); }
    void sBuah2() { playSound("sBuah2"); }
    void sBuah3() { playSound("sBuah3"); }
    void sBuah4() { playSound("sBuah4"); }

    // The walk of the mother's and of the daughter's pictures, each on the
    // picture whose track calls it, beside that track.
    void Animasi1(engine::Node* picture) { runStepScript("Animasi1", picture); }
    void Animasi2(engine::Node* picture) { runStepScript("Animasi2", picture); }

protected:
    SceneRead04();
};

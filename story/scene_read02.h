// Story page 2: the daughter asks her mother for expensive jewels, powder
// and a new comb, and the mother grows sad. The speech bubbles float from
// the opening on (Animasi1) but only show while the daughter speaks; the
// cat and the vase of flowers hop through step scripts (Animasi2, Animasi3).
// Prev turns back to page 1, Next on to page 3.
#pragma once

#include "story/story_page.h"

class SceneRead02 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimAnak() { playAnim("Anak"); }
    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimMakanan() { playAnim("Makanan"); }
    void playAnimKursi() { playAnim("Kursi"); }
    void playAnimLabu() { playAnim("Labu"); }
    void playAnimCicak() { playAnim("Cicak"); }
    void playAnimKucing() { playAnim("Kucing"); }
    void playAnimLaba() { playAnim("Laba"); }
    void playAnimVas() { playAnim("Vas"); }
    void playAnimTungku() { playAnim("Tungku"); }

    void bAnakFinish() { finishTarget("Anak"); }
    void bIbuFinish() { finishTarget("Ibu"); }
    void bMakananFinish() { finishTarget("Makanan"); }
    void bKursiFinish() { finishTarget("Kursi"); }
    void bLabuFinish() { finishTarget("Labu"); }
    void bCicakFinish() { finishTarget("Cicak"); }
    void bKucingFinish() { finishTarget("Kucing"); }
    void bLabaFinish() { finishTarget("Laba"); }
    void bVasFinish() { finishTarget("Vas"); }
    void bTungkuFinish() { finishTarget("Tungku"); }

    void sAnak() { playSound("sAnak"); }
    void sImpian() { playSound("sImpian"); }
    void sIbu() { playSound("sIbu"); }
    void sMakanan1() { playSound("sMakanan1"); }
    void sMakanan2() { playSound("sMakanan2"); }
    void sKursi1() { playSound("sKursi1"); }
    void sKursi2() { playSound("sKursi2"); }
    void sLabu1() { playSound("sLabu1"); }
    void sLabu2() { playSound("sLabu2"); }
    void sCicak() { playSound("sCicak"); }
    void sKucing() { playSound("sKucing"); }
    void sLaba() { playSound("sLaba"); }
    void sBunga1() { playSound("sBunga1"); }
    void sDupa1() { playSound("sDupa1"); }
    void sDupa2() { playSound("sDupa2"); }

    // The speech bubbles' ambient loops; the opening runs it in both modes.
    void Animasi1() { startAmbientAnimations(); }
    // The hop of the cat's pictures and the bob of the vase's, each on the
    // picture whose track calls it, beside that track.
    void Animasi2(engine::Node* picture) { runStepScript("Animasi2", picture); }
    void Animasi3(engine::Node* picture) { runStepScript("Animasi3", picture); }

protected:
    SceneRead02();
};

// Story page 5: at the market the daughter cannot choose among the
// jewels while her mother watches from afar. The daughter blinks through a
// frame animation of her eyes. Prev turns back to page 4, Next on to page 6.
#pragma once

#include "story/story_page.h"

class SceneRead05 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimAnak() { playAnim("Anak"); }
    void playAnimPerhiasan() { playAnim("Perhiasan"); }
    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimAyam() { playAnim("Ayam"); }
    void playAnimPedagang1() { playAnim("Pedagang1"); }
    void playAnimPedagang2() { playAnim("Pedagang2"); }
    void playAnimRusa() { playAnim("Rusa"); }
    void playAnimLaba() { playAnim("Laba"); }

    void bAnakFinish() { finishTarget("Anak"); }
    void bPerhiasanFinish() { finishTarget("Perhiasan"); }
    void bIbuFinish() { finishTarget("Ibu"); }
    void bAyamFinish() { finishTarget("Ayam"); }
    void bPedagang1Finish() { finishTarget("Pedagang1"); }
    void bPedagang2Finish() { finishTarget("Pedagang2"); }
    void bRusaFinish() { finishTarget("Rusa"); }
    void bLabaFinish() { finishTarget("Laba"); }

    void sAnak() { playSound("sAnak"); }
    void sPermata1() { playSound("sPermata1"); }
    void sPermata2() { playSound("sPermata2"); }
    void sIbu() { playSound("sIbu"); }
    void sAyam() { playSound("sAyam"); }
    void sPenjual1() { playSound("sPenjual1"); }
    void sPenjual2() { playSound("sPenjual2"); }
    void sRusa() { playSound("sRusa"); }
    void sLaba() { playSound("sLaba"); }

protected:
    SceneRead05();
};

// Story page 7: the mother kneels and prays that her disobedient daughter
// be punished, and far away the daughter stands stiff as stone. Line 4 is
// read by two clips and stays red through both (sVoice4_add takes over its
// clip slot). The daughter and the young men move through step scripts
// (Animasi1 to Animasi3). Prev turns back to page 6, Next on to page 8.
#pragma once

#include "story/story_page.h"

class SceneRead07 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimAnak() { playAnim("Anak"); }
    void playAnimPemuda1() { playAnim("Pemuda1"); }
    void playAnimPemuda2() { playAnim("Pemuda2"); }
    void playAnimBunga() { playAnim("Bunga"); }
    void playAnimBelalang() { playAnim("Belalang"); }
    void playAnimBurung1() { playAnim("Burung1"); }
    void playAnimBurung2() { playAnim("Burung2"); }
    void playAnimBurung3() { playAnim("Burung3"); }
    void playAnimBurung4() { playAnim("Burung4"); }
    void playAnimBuah() { playAnim("Buah"); }

    void bIbuFinish() { finishTarget("Ibu"); }
    void bAnakFinish() { finishTarget("Anak"); }
    void bPemuda1Finish() { finishTarget("Pemuda1"); }
    void bPemuda2Finish() { finishTarget("Pemuda2"); }
    void bBungaFinish() { finishTarget("Bunga"); }
    void bBelalangFinish() { finishTarget("Belalang"); }
    void bBurung1Finish() { finishTarget("Burung1"); }
    void bBurung2Finish() { finishTarget("Burung2"); }
    void bBurung3Finish() { finishTarget("Burung3"); }
    void bBurung4Finish() { finishTarget("Burung4"); }
    void bBuahFinish() { finishTarget("Buah"); }

    void sIbu() { playSound("sIbu"); }
    void sAnak() { playSound("sAnak"); }
    void sPemuda1() { playSound("sPemuda1"); }
    void sPemuda2() { playSound("sPemuda2"); }
    void sKepik() { playSound("sKepik"); }
    void sWalang() { playSound("sWalang"); }
    void sBurung1() { playSound("sBurung1"); }
    void sBurung2() { playSound("sBurung2"); }
    void sBuah() { playSound("sBuah"); }
    void sJatuh() { playSound("sJatuh"); }

    // The second reading of line 4, from the voice sequence.
    void sVoice4_add() { playVoiceClip("sVoice4_add"); }

    // Each on the picture whose track calls it, beside that track.
    void Animasi1(engine::Node* picture) { runStepScript("Animasi1", picture); }
    void Animasi2(engine::Node* picture) { runStepScript("Animasi2", picture); }
    void Animasi3(engine::Node* picture) { runStepScript("Animasi3", picture); }

protected:
    SceneRead07();
};

// Story page 6: on the way home the young men admire the daughter, and
// she says her mother is nobody. A fifth clip reads that answer in label 4,
// with the text moved up a line (sVoice5); the end of the voice clips writes
// the page's own lines back. The daughter, the mother and the third young
// man move as one through step scripts (Animasi1 to Animasi3). Prev turns
// back to page 5, Next on to page 7.
#pragma once

#include "story/story_page.h"

class SceneRead06 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimAnak() { playAnim("Anak"); }
    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimPemuda1() { playAnim("Pemuda1"); }
    void playAnimPemuda2() { playAnim("Pemuda2"); }
    void playAnimPemuda3() { playAnim("Pemuda3"); }
    void playAnimBuah1() { playAnim("Buah1"); }
    void playAnimBuah2() { playAnim("Buah2"); }
    void playAnimKelelawar() { playAnim("Kelelawar"); }

    void bAnakFinish() { finishTarget("Anak"); }
    void bIbuFinish() { finishTarget("Ibu"); }
    void bPemuda1Finish() { finishTarget("Pemuda1"); }
    void bPemuda2Finish() { finishTarget("Pemuda2"); }
    void bPemuda3Finish() { finishTarget("Pemuda3"); }
    void bBuah1Finish() { finishTarget("Buah1"); }
    void bBuah2Finish() { finishTarget("Buah2"); }
    void bKelelawarFinish() { finishTarget("Kelelawar"); }

    void sAnak() { playSound("sAnak"); }
    void sIbu() { playSound("sIbu"); }
    void sPemuda1() { playSound("sPemuda1"); }
    void sPemuda2() { playSound("sPemuda2"); }
    void sPemuda3() { playSound("sPemuda3"); }
    void sLawa() { playSound("sLawa"); }
    void sBuah1() { playSound("sBuah1"); }
    void sJatuh2() { playSound("sJatuh2"); }
    void sBuah2() { playSound("sBuah2"); }
    void sJatuh() { playSound("sJatuh"); }

    // The fifth clip, from the voice sequence.
    void sVoice5() { playVoiceClip("sVoice5"); }

    // Each on the picture whose track calls it, beside that track.
    void Animasi1(engine::Node* picture) { runStepScript("Animasi1", picture); }
    void Animasi2(engine::Node* picture) { runStepScript("Animasi2", picture); }
    void Animasi3(engine::Node* picture) { runStepScript("Animasi3", picture); }

protected:
    SceneRead06();
};

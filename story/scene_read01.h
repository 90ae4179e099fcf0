// Story page 1: the mother and her lazy, beautiful daughter on the hill.
// Its Prev leads back to the main menu, like Home; Next turns to page 2.
// The page is the shared story page screen read from page 1's tables; the
// steps below are its named steps, forwarding to that screen.
#pragma once

#include "story/story_page.h"

class SceneRead01 : public story::StoryPage {
public:
    static engine::Scene* scene();

    void playAnimIbu() { playAnim("Ibu"); }
    void playAnimAnak() { playAnim("Anak"); }
    void playAnimKucing() { playAnim("Kucing"); }
    void playAnimAyam() { playAnim("Ayam"); }
    void playAnimLabu() { playAnim("Labu"); }
    void playAnimBunga() { playAnim("Bunga"); }

    void bIbuFinish() { finishTarget("Ibu"); }
    void bAnakFinish() { finishTarget("Anak"); }
    void bKucingFinish() { finishTarget("Kucing"); }
    void bAyamFinish() { finishTarget("Ayam"); }
    void bLabuFinish() { finishTarget("Labu"); }
    void bBungaFinish() { finishTarget("Bunga"); }

    void sIbu() { playSound("sIbu"); }
    void sPetik() { playSound("sPetik"); }
    void sAnak() { playSound("sAnak"); }
    void sKucing() { playSound("sKucing"); }
    void sAyam() { playSound("sAyam"); }
    void sLabu1() { playSound("sLabu1"); }
    void sLabu2() { playSound("sLabu2"); }
    void sBunga() { playSound("sBunga"); }

protected:
    SceneRead01();
};

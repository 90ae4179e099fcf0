// Story page 1: the mother and her lazy, beautiful daughter on the hill.
#include "story/content/pages.h"

namespace story {

// The tables are built once, on the first call, and later calls return a reference to the same
// constant object, so callers may keep the reference but cannot change the page. The sections are
// joined only by text: a target names its pictures, its successor and, through its own name, its
// script set, so "BungaBiru 1" must be spelled alike, space included, in sections 3, 5 and 6. The
// compiler checks none of these names. Sound keys differ by one letter: the table holds "sIbu"
// where the script writes "sound Ibu".
const PageContent& page01Content() {
    static const PageContent content{
        // 1. Page settings, named: GCC 12 at -O3 misreads the clean-up of an unnamed
        // nested table inside a function's static and fails the Release build.
        PageSettings{
            "SceneRead01",
            "sfx/Shared/BS01",
            {
                {"sVoice1", "sfx/vid01a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid01b", 2, 2, 5.1},
                {"sVoice3", "sfx/vid01c", 3, 3, 4.1},
                {"sVoice4", "sfx/vid01d", 4, 4, 4.85},
            },
            5.8,
            {HandOver::FadeToMenu, "SceneMenu"},
            {HandOver::PageTurnForward, "SceneRead02"},
        },
        // 2. Story text
        {
            "Pada zaman dahulu di sebuah bukit yang jauh dari desa,",
            "tinggallah seorang Ibu dan anak gadisnya yang sangat cantik.",
            "Namun sayang, gadis itu mempunyai perilaku yang amat buruk.",
            "Ia sangat malas dan selalu membiarkan Ibunya bekerja seorang diri.",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings
        {
            {"Background", "SceneRead01/Background.jpg", {512, 384}, kCentre, 1, ""},
            {"Ayam1", "SceneRead01/Ayam1.png", {963, 232}, kCentre, 2, ""},
            {"Ayam2", "SceneRead01/Ayam2.png", {899, 215}, kCentre, 3, ""},
            {"CewekBadan", "SceneRead01/CewekBadan.png", {637, 281}, kCentre, 7, ""},
            {"Cermin", "SceneRead01/Cermin.png", {709, 399}, kCentre, 4, ""},
            {"CewekLeher", "SceneRead01/CewekLeher.png", {610, 427}, kCentre, 5, ""},
            {"CewekTanganKanan2", "SceneRead01/CewekTanganKanan2.png", {562, 410}, {0, 1}, 8, ""},
            {"CewekKepala", "SceneRead01/CewekKepala.png", {603, 436}, kCentre, 6, ""},
            {"CewekTanganKanan1", "SceneRead01/CewekTanganKanan1.png", {611, 317}, {0, 0}, 9, ""},
            {"IbuTanganKanan2", "SceneRead01/IbuTanganKanan2.png", {276, 467}, {1, 1}, 10, ""},
            {"IbuBadan", "SceneRead01/IbuBadan.png", {313, 319}, kCentre, 11, ""},
            {"IbuTanganKanan1", "SceneRead01/IbuTanganKanan1.png", {227, 397}, {1, 0}, 12, ""},
            {"IbuKepala", "SceneRead01/IbuKepala.png", {259, 542}, kCentre, 13, ""},
            {"IbuKeranjang", "SceneRead01/IbuKeranjang.png", {229, 336}, kCentre, 14, ""},
            {"IbuTanganKiri", "SceneRead01/IbuTanganKiri.png", {356, 474}, {1, 1}, 15, ""},
            {"KucingBadan", "SceneRead01/KucingBadan.png", {453, 437}, kCentre, 16, ""},
            {"KucingKepala", "SceneRead01/KucingKepala.png", {444, 455}, {0.5, 0}, 17, ""},
            {"Labu1", "SceneRead01/Labu1.png", {177, 164}, kCentre, 18, ""},
            {"Labu2", "SceneRead01/Labu2.png", {106, 513}, kCentre, 19, ""},
            {"Daun", "SceneRead01/Daun.png", {123, 529}, kCentre, 20, ""},
            {"Daun2", "SceneRead01/Daun2.png", {78, 411}, kCentre, 21, ""},
            {"Daun3", "SceneRead01/Daun3.png", {150, 426}, kCentre, 22, ""},
            {"BungaBiru 1", "SceneRead01/BungaBiru.png", {22, 148}, kCentre, 23, ""},
            {"BungaBiru 2", "SceneRead01/BungaBiru.png", {46, 168}, kCentre, 24, ""},
            {"BungaBiru 3", "SceneRead01/BungaBiru.png", {58, 140}, kCentre, 25, ""},
            {"Foreground", "SceneRead01/Foreground.png", {906, 100}, kCentre, 26, ""},
        },
        // 4. Sounds
        {
            {"sIbu", "sfx/Shared/01Ibu"},
            {"sPetik", "sfx/Shared/01Petik"},
            {"sAnak", "sfx/Shared/01Anak"},
            {"sKucing", "sfx/Shared/01Kucing"},
            {"sAyam", "sfx/Shared/01Ayam"},
            {"sLabu1", "sfx/Shared/01Labu1"},
            {"sLabu2", "sfx/Shared/01Labu2"},
            {"sBunga", "sfx/Shared/01Bunga"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor
        {
            {"Ibu", {42, 213, 350, 400},
             {"IbuKepala", "IbuTanganKanan2", "IbuTanganKanan1", "IbuKeranjang", "IbuTanganKiri", "Labu2", "Daun",
              "Daun2", "Daun3"},
             "Anak"},
            {"Anak", {539, 116, 200, 400}, {"CewekKepala", "Cermin", "CewekTanganKanan2", "CewekTanganKanan1"}, "Kucing"},
            {"Kucing", {401, 405, 100, 100}, {"KucingBadan", "KucingKepala"}, "Ayam"},
            {"Ayam", {847, 169, 170, 120}, {"Ayam2", "Ayam1"}, "Labu"},
            {"Labu", {125, 112, 100, 100}, {"Labu1"}, "Bunga"},
            {"Bunga", {-1, 92, 100, 100}, {"BungaBiru 1", "BungaBiru 2", "BungaBiru 3"}, "Ibu"},
        },
        "Ibu",
        // 6. Animation scripts
        {
            {"Ibu",
             {
                 {"IbuKepala", "sound Ibu; (rotate -7 0.5; rotate 7 0.5) x 3"},
                 {"IbuTanganKanan2",
                  "anchor (0.6, 1); rotate 15 0.5; rotate 10 0.7; rotate -5 0.5; rotate 5 0.5; rotate -25 0.8; finish"},
                 {"IbuTanganKanan1",
                  "{rotate -10 0.5} + {move (-15, 13) 0.5}; {rotate 10 0.7} + {move (-7, 7) 0.7}; "
                  "{rotate -5 0.5} + {move (0, -3) 0.5}; {rotate 5 0.5} + {move (0, 3) 0.5}; "
                  "{rotate 0 0.8} + {move (22, -20) 0.8}"},
                 {"IbuKeranjang", "(move (-10, 8) 0.5; move (10, -8) 0.5) x 3"},
                 {"IbuTanganKiri", "(rotate 5 0.5; rotate -5 0.5) x 3"},
                 {"Labu2",
                  "wait 0.5; sound Petik; move (10, 6) 0.7; move (-10, -6) 0.5; move (10, 6) 0.5; "
                  "jump (-10, -6) 10 1 0.8"},
                 {"Daun", "wait 0.5; move (10, 6) 0.7; move (-10, -6) 0.5; move (10, 6) 0.5; jump (-10, -6) 10 1 0.8"},
                 {"Daun2", "({rotate 7 0.5} + {move (0, 4) 0.5}; {rotate -7 0.5} + {move (0, -4) 0.5}) x 3"},
                 {"Daun3", "({rotate 7 0.5} + {move (0, -4) 0.5}; {rotate -7 0.5} + {move (0, 4) 0.5}) x 3"},
             }},
            {"Anak",
             {
                 {"CewekKepala", "sound Anak; (rotate 5 0.45; rotate -5 0.45) x 2; finish"},
                 {"Cermin", "{rotate -8 0.4} + {move (-24, -4) 0.4}; wait 1; {rotate 8 0.4} + {move (24, 4) 0.4}"},
                 {"CewekTanganKanan2", "rotate 5 0.4; wait 1; rotate -5 0.4"},
                 {"CewekTanganKanan1", "{rotate -11 0.4} + {move (-3, -7) 0.4}; wait 1; {rotate 11 0.4} + {move (3, 7) 0.4}"},
             }},
            {"Kucing",
             {
                 {"KucingBadan", "(sound Kucing; move (7, 0) 0.4; move (-7, 0) 0.4) x 2; finish"},
                 {"KucingKepala", "(move (7, 0) 0.4; move (-7, 0) 0.4) x 2"},
                 {"KucingKepala", "(rotate 15 0.4; rotate -15 0.4) x 2"},
             }},
            {"Ayam",
             {
                 {"Ayam2", "anchor (0.55, 0.1); sound Ayam; (rotate 6 0.4; rotate -6 0.4) x 2; finish"},
                 {"Ayam1", "anchor (0.4, 0.1); (rotate -6 0.4; rotate 6 0.4) x 2"},
             }},
            {"Labu",
             {
                 {"Labu1",
                  "sound Labu1; move (0, 30) 0.5; ease-out(0.3) move (0, -30) 0.5; sound Labu2; jump (0, 0) 10 1 0.3; finish"},
             }},
            {"Bunga",
             {
                 {"BungaBiru 1", "rotate 360 1.6"},
                 {"BungaBiru 2", "rotate -360 1.5"},
                 {"BungaBiru 3", "rotate 360 1.4"},
                 {"BungaBiru 1", "sound Bunga; jump (0, 0) 20 2 1.6; finish"},
                 {"BungaBiru 2", "jump (0, 0) 20 2 1.5"},
                 {"BungaBiru 3", "jump (0, 0) 20 2 1.4"},
             }},
        },
        // 7. Ambient animations and step scripts: none
        {},
        {},
    };
    // Scripts of one set are timed against each other, so changing a duration in one track means
    // changing the others. In Ibu the head takes (0.5 + 0.5) x 3 = 3 s, IbuTanganKanan2 takes 0.5
    // + 0.7 + 0.5 + 0.5 + 0.8 = 3 s, and Labu2 reaches 3 s with its opening wait of 0.5. Each set
    // on this page has exactly one finish, at the end of a track that runs at least as long as the
    // others: in Bunga it closes a 1.6 s track while the other two flowers stop at 1.5 and 1.4.
    return content;
}

}  // namespace story

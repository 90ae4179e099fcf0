// Story page 7: the mother kneels and prays; far away the daughter stands stiff as stone.
#include "story/content/pages.h"

namespace story {

// Hands out the fixed data of page 7, built once and shared by every caller; nothing here plays an
// animation itself. The tables are tied together by name: a touch target lists the pictures it
// moves, the script block of the same name holds one track for each of those pictures, and a track
// names its sound without the leading s, so "sound Ibu" goes with sIbu. Step scripts are reached
// by name too, through call. These links are plain strings, so the compiler catches no
// misspelling, and a rename has to be made in each table that uses the name.
const PageContent& page07Content() {
    // Values are matched to the members of PageContent by position. The empty braces near the end
    // hold the place of the ambient animations; without them the step scripts would slide into
    // that place. Row order among the pictures is not draw order either: CewekKepala stands last
    // but has draw order 13, which puts the head over the right arm (12) and under the left arm
    // (14) and the body (15). The numbers 1 to 30 are each used once.
    static const PageContent content{
        // 1. Page settings; line 4 is read by two clips and stays red through both
        PageSettings{
            "SceneRead07",
            "sfx/Shared/BS07",
            {
                {"sVoice1", "sfx/vid07a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid07b", 2, 2, 4.7},
                {"sVoice3", "sfx/vid07c", 3, 3, 3.7},
                {"sVoice4", "sfx/vid07d", 4, 4, 5.7},
                {"sVoice4_add", "sfx/vid07dadd", 4, 4, 2.5},
            },
            4.6,
            {HandOver::PageTurnBackward, "SceneRead06"},
            {HandOver::PageTurnForward, "SceneRead08"},
        },
        // 2. Story text
        {
            "Mendengar jawaban anaknya, sang ibu langsung berlutut dan menangis.",
            "Ia tidak sanggup lagi menghadapi perilaku anaknya.",
            "Kemudian sang ibu berdoa agar Tuhan menghukum anak gadisnya yang durhaka.",
            "Tuhan mengabulkan doa sang Ibu. Di kejauhan, anaknya berdiri kaku seperti batu.",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings
        {
            {"Background1", "SceneRead07/Background1.jpg", {512, 384}, kCentre, 1, ""},
            {"Background2", "SceneRead07/Background2.png", {512, 417}, kCentre, 2, ""},
            {"Tanah", "SceneRead07/Tanah.png", {512, 380}, kCentre, 3, ""},
            {"Burung 1", "SceneRead07/Burung.png", {521, 733}, kCentre, 4, ""},
            {"Burung 2", "SceneRead07/Burung.png", {650, 592}, kCentre, 5, ""},
            {"Burung 3", "SceneRead07/Burung.png", {825, 608}, kCentre, 6, ""},
            {"Burung 4", "SceneRead07/Burung.png", {913, 515}, kCentre, 7, ""},
            {"Buah 1", "SceneRead07/Buah.png", {202, 567}, kCentre, 8, ""},
            {"Buah 2", "SceneRead07/Buah.png", {298, 484}, kCentre, 9, ""},
            {"Buah 3", "SceneRead07/Buah.png", {428, 644}, kCentre, 10, ""},
            {"Buah 4", "SceneRead07/Buah.png", {292, 648}, kCentre, 11, ""},
            {"CewekTanganKanan", "SceneRead07/CewekTanganKanan.png", {679, 457}, {1, 1}, 12, ""},
            {"CewekTanganKiri", "SceneRead07/CewekTanganKiri.png", {711, 459}, {0, 1}, 14, ""},
            {"CewekBadan", "SceneRead07/CewekBadan.png", {695, 345}, kCentre, 15, ""},
            {"Pemuda1Badan", "SceneRead07/Pemuda1Badan.png", {490, 387}, kCentre, 16, ""},
            {"Pemuda1Tangan", "SceneRead07/Pemuda1Tangan.png", {560, 403}, {0, 0}, 17, ""},
            {"Pemuda2Badan", "SceneRead07/Pemuda2Badan.png", {877, 352}, kCentre, 18, ""},
            {"Pemuda2Tangan1", "SceneRead07/Pemuda2Tangan1.png", {806, 380}, {1, 0}, 19, ""},
            {"Pemuda2Tangan2", "SceneRead07/Pemuda2Tangan2.png", {960, 384}, {1, 1}, 20, ""},
            {"IbuKeranjang", "SceneRead07/IbuKeranjang.png", {292, 276}, kCentre, 21, ""},
            {"IbuBadan", "SceneRead07/IbuBadan.png", {434, 205}, kCentre, 22, ""},
            {"IbuKepala", "SceneRead07/IbuKepala.png", {359, 541}, kCentre, 23, ""},
            {"IbuTanganKanan", "SceneRead07/IbuTanganKanan.png", {361, 338}, {1, 0}, 24, ""},
            {"IbuTanganKiri", "SceneRead07/IbuTanganKiri.png", {450, 339}, {1, 0}, 25, ""},
            {"BungaMerah", "SceneRead07/BungaMerah.png", {854, 151}, kCentre, 26, ""},
            {"Foreground", "SceneRead07/Foreground.png", {512, 118}, kCentre, 27, ""},
            {"Serangga", "SceneRead07/Serangga.png", {876, 196}, kCentre, 28, ""},
            {"BelalangSprite1", "SceneRead07/BelalangSprite1.png", {84, 162}, kCentre, 29, ""},
            {"BelalangSprite2", "SceneRead07/BelalangSprite2.png", {84, 162}, kCentre, 30, "opacity 0"},
            {"CewekKepala", "SceneRead07/CewekKepala.png", {700, 460}, kCentre, 13, ""},
        },
        // 4. Sounds; sPemuda2 plays 06Pemuda3, and both bird steps one file
        {
            {"sIbu", "sfx/Shared/07Ibu"},
            {"sAnak", "sfx/Shared/07Anak"},
            {"sPemuda1", "sfx/Shared/06Pemuda1"},
            {"sPemuda2", "sfx/Shared/06Pemuda3"},
            {"sKepik", "sfx/Shared/07Kepik"},
            {"sWalang", "sfx/Shared/04Walang1"},
            {"sBurung1", "sfx/Shared/04Burung"},
            {"sBurung2", "sfx/Shared/04Burung"},
            {"sBuah", "sfx/Shared/04Buah1"},
            {"sJatuh", "sfx/Shared/04Buah2"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor
        {
            {"Ibu", {222, 187, 250, 400}, {"IbuKepala", "IbuKeranjang", "IbuTanganKanan", "IbuTanganKiri"}, "Anak"},
            {"Anak", {633, 222, 130, 300}, {"CewekTanganKanan", "CewekTanganKiri", "CewekKepala", "CewekBadan"},
             "Pemuda1"},
            {"Pemuda1", {411, 235, 200, 300}, {"Pemuda1Tangan", "Pemuda1Badan"}, "Pemuda2"},
            {"Pemuda2", {774, 222, 200, 250}, {"Pemuda2Tangan1", "Pemuda2Badan", "Pemuda2Tangan2"}, "Bunga"},
            {"Bunga", {778, 69, 150, 150}, {"Serangga"}, "Belalang"},
            {"Belalang", {28, 104, 100, 100}, {"BelalangSprite1", "BelalangSprite2"}, "Burung1"},
            {"Burung1", {471, 693, 100, 60}, {"Burung 1"}, "Burung2"},
            {"Burung2", {598, 557, 100, 60}, {"Burung 2"}, "Burung3"},
            {"Burung3", {779, 578, 100, 60}, {"Burung 3"}, "Burung4"},
            {"Burung4", {865, 478, 100, 60}, {"Burung 4"}, "Buah"},
            {"Buah", {104, 437, 400, 250}, {"Buah 1", "Buah 2", "Buah 3", "Buah 4"}, "Ibu"},
        },
        "Ibu",
        // 6. Animation scripts
        {
            {"Ibu",
             {
                 {"IbuKepala", "sound Ibu; (rotate -6 0.5; rotate 6 0.5) x 2; finish"},
                 {"IbuKeranjang", "move (10, 0) 0.5; wait 1.0; move (-10, 0) 0.5"},
                 {"IbuTanganKanan", "(rotate -6 0.5; rotate 6 0.5) x 2"},
                 {"IbuTanganKiri", "(rotate 6 0.5; rotate -6 0.5) x 2"},
             }},
            {"Anak",
             {
                 {"CewekTanganKanan", "sound Anak; call Animasi1; (rotate 5 0.4; rotate -5 0.4) x 2; finish"},
                 {"CewekTanganKiri", "call Animasi1; (rotate -5 0.4; rotate 5 0.4) x 2"},
                 {"CewekKepala", "call Animasi1"},
                 {"CewekBadan", "call Animasi1"},
             }},
            {"Pemuda1",
             {
                 {"Pemuda1Tangan", "sound Pemuda1; call Animasi2; (rotate 6 0.4; rotate -6 0.4) x 2; finish"},
                 {"Pemuda1Badan", "call Animasi2"},
             }},
            {"Pemuda2",
             {
                 {"Pemuda2Tangan1", "sound Pemuda2; call Animasi3; (rotate -5 0.4; rotate 5 0.4) x 2; finish"},
                 {"Pemuda2Badan", "call Animasi3"},
                 {"Pemuda2Tangan2", "call Animasi3; (rotate 5 0.4; rotate -5 0.4) x 2"},
             }},
            {"Bunga",
             {
                 {"Serangga", "(sound Kepik; move (-40, 0) 0.7; flipx true; move (40, 0) 0.7; flipx false) x 2; finish"},
             }},
            {"Belalang",
             {
                 {"BelalangSprite1",
                  "fadeout 0; sound Walang; jump (90, -200) 80 1 1.2; wait 0.5; place (-16, 222); sound Walang; "
                  "jump (100, -60) 40 1 1.0; fadein 0; finish"},
                 {"BelalangSprite2",
                  "fadein 0; jump (90, -200) 80 1 1.2; wait 0.5; place (-16, 222); jump (100, -60) 40 1 1.0; fadeout 0"},
             }},
            {"Burung1",
             {
                 {"Burung 1",
                  "sound Burung1; {jump (20, 0) -5 1 0.8} + {rotate -10 0.8}; {jump (-20, 0) -5 1 0.8} + {rotate 10 0.8}; "
                  "finish"},
             }},
            {"Burung2",
             {
                 {"Burung 2",
                  "sound Burung2; {jump (-20, 0) -5 1 0.8} + {rotate 10 0.8}; {jump (20, 0) -5 1 0.8} + {rotate -10 0.8}; "
                  "finish"},
             }},
            {"Burung3",
             {
                 {"Burung 3",
                  "sound Burung1; {jump (20, 0) -5 1 0.8} + {rotate -10 0.8}; {jump (-20, 0) -5 1 0.8} + {rotate 10 0.8}; "
                  "finish"},
             }},
            {"Burung4",
             {
                 {"Burung 4",
                  "sound Burung2; {jump (20, 0) -5 1 0.8} + {rotate -10 0.8}; {jump (-20, 0) -5 1 0.8} + {rotate 10 0.8}; "
                  "finish"},
             }},
            {"Buah",
             {
                 {"Buah 1",
                  "sound Buah; ease-out(0.4) move (0, -300) 0.9; sound Jatuh; wait 0.5; fadeout 0.3; move (0, 300) 0; "
                  "wait 0.6; fadein 0.4"},
                 {"Buah 2",
                  "wait 0.2; ease-out(0.4) move (0, -200) 0.9; sound Jatuh; wait 0.5; fadeout 0.3; move (0, 200) 0; "
                  "wait 0.4; fadein 0.4"},
                 {"Buah 3",
                  "wait 0.4; ease-out(0.4) move (0, -330) 0.9; sound Jatuh; wait 0.5; fadeout 0.3; move (0, 330) 0; "
                  "wait 0.2; fadein 0.4"},
                 {"Buah 4",
                  "wait 0.6; ease-out(0.4) move (0, -330) 0.9; sound Jatuh; wait 0.5; fadeout 0.3; move (0, 330) 0; "
                  "fadein 0.4; finish"},
             }},
        },
        // 7. Ambient animations: none; step scripts, each 1.6 s like the blocks that call them
        {},
        {
            {"Animasi1", "move (-4, -3) 0.4; wait 0.8; move (4, 3) 0.4"},
            {"Animasi2", "move (6, 0) 0.4; wait 0.8; move (-6, 0) 0.4"},
            {"Animasi3", "(move (-3, 0) 0.4; move (3, 0) 0.4) x 2"},
        },
    };
    // The reference stays good after the return because the object is static: it is built on the
    // first call, and later calls get the same one. It is const, so anything that changes during
    // play has to be kept outside it.
    return content;
}

}  // namespace story

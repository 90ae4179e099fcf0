// Story page 6: the young men admire the daughter, and she denies her own mother.
#include "story/content/pages.h"

namespace story {

// Builds and returns the constant table for a page that has one more line of text than it has
// labels, so its last clip reuses a label. The rest is tied together by name: each touch target
// selects a script block, whose tracks move pictures, play sounds and call the three step scripts
// at the end of the table. The successors form a ring of eight through every target, starting at
// Anak, and its order differs from the touch-test order. Page turns lead to SceneRead05 and
// SceneRead07.
const PageContent& page06Content() {
    // In the voice clips the first number is the label and the second is the text line, both
    // counted from 1. The first four clips use the same value for both; sVoice5 has 4 and 5, so
    // the fifth line goes to the fourth label. Inserting or removing a text line shifts the
    // numbers of those after it, and the clips must follow. Both numbers are plain values given by
    // position, so exchanging them would compile and show the wrong line. The table itself is
    // built once, on the first call.
    static const PageContent content{
        // 1. Page settings; the fifth clip reads line 5 in label 4, with the text moved up a line
        PageSettings{
            "SceneRead06",
            "sfx/Shared/BS04",
            {
                {"sVoice1", "sfx/vid06a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid06b", 2, 2, 5.5},
                {"sVoice3", "sfx/vid06c", 3, 3, 3.6},
                {"sVoice4", "sfx/vid06d", 4, 4, 4.9},
                {"sVoice5", "sfx/vid06e", 4, 5, 4.6, 2},
            },
            6.3,
            {HandOver::PageTurnBackward, "SceneRead05"},
            {HandOver::PageTurnForward, "SceneRead07"},
        },
        // 2. Story text: lines 1 to 4, then the line the fifth clip reads
        {
            "Saat berjalan pulang, mereka berdua berpapasan dengan sekelompok pemuda.",
            "Para pemuda itu sangat kagum dengan kecantikan sang anak,",
            "sekaligus merasa heran dengan wanita tua yang berjalan dibelakangnya.",
            "Seorang pemuda kemudian bertanya : \"Apakah itu ibumu?\"",
            "Karena malu, si anak pun menjawab : \"Bukan, dia bukan siapa-siapa!\"",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings.
        // The background is page 5's.
        {
            {"Background", "SceneRead05/Background.jpg", {512, 384}, kCentre, 1, ""},
            {"Pohon", "SceneRead06/Pohon.png", {509, 539}, kCentre, 2, ""},
            {"Tanah", "SceneRead06/Tanah.png", {512, 254}, kCentre, 15, ""},
            {"CewekTanganKanan2", "SceneRead06/CewekTanganKanan2.png", {601, 414}, kCentre, 20, ""},
            {"CewekTanganKanan", "SceneRead06/CewekTanganKanan.png", {591, 387}, {1, 0}, 21, ""},
            {"CewekTanganKiri", "SceneRead06/CewekTanganKiri.png", {670, 433}, {0, 1}, 23, "rotation -16"},
            {"CewekBadan", "SceneRead06/CewekBadan.png", {652, 320}, kCentre, 22, ""},
            {"IbuKeranjang", "SceneRead06/IbuKeranjang.png", {921, 381}, kCentre, 24, ""},
            {"IbuBadan", "SceneRead06/IbuBadan.png", {896, 255}, kCentre, 25, ""},
            {"IbuKepala", "SceneRead06/IbuKepala.png", {876, 361}, {1, 0}, 26, ""},
            {"IbuTanganKanan", "SceneRead06/IbuTanganKanan.png", {925, 310}, {1, 0}, 27, ""},
            {"Kelelawar 1", "SceneRead06/Kelelawar.png", {26, 631}, {0.5, 1}, 28, ""},
            {"Kelelawar 2", "SceneRead06/Kelelawar.png", {79, 653}, {0.5, 1}, 29, ""},
            {"Pemuda1TanganKiri2", "SceneRead06/Pemuda1TanganKiri2.png", {432, 432}, {0, 1}, 16, ""},
            {"Pemuda1Badan", "SceneRead06/Pemuda1Badan.png", {416, 300}, kCentre, 17, ""},
            {"Pemuda1Kepala", "SceneRead06/Pemuda1Kepala.png", {400, 450}, {0.5, 0}, 18, ""},
            {"Pemuda1TanganKiri1", "SceneRead06/Pemuda1TanganKiri1.png", {568, 348}, {1, 0}, 19, ""},
            {"Pemuda2Badan", "SceneRead06/Pemuda2Badan.png", {317, 307}, kCentre, 30, ""},
            {"Pemuda2Kepala", "SceneRead06/Pemuda2Kepala.png", {297, 489}, kCentre, 31, ""},
            {"Pemuda2Tangan", "SceneRead06/Pemuda2Tangan.png", {312, 348}, {0, 0}, 32, ""},
            {"Pemuda3Badan", "SceneRead06/Pemuda3Badan.png", {143, 269}, kCentre, 33, ""},
            {"Pemuda3Kepala", "SceneRead06/Pemuda3Kepala.png", {175, 363}, {0.5, 0}, 34, ""},
            {"Pemuda3Tangan", "SceneRead06/Pemuda3Tangan.png", {238, 322}, {0, 0}, 35, ""},
            {"Pemuda4TanganKanan2", "SceneRead06/Pemuda4TanganKanan2.png", {78, 327}, {1, 1}, 36, ""},
            {"Pemuda4TanganKanan1", "SceneRead06/Pemuda4TanganKanan1.png", {42, 245}, {0.1, 0}, 37, ""},
            {"Buah1 1", "SceneRead06/Buah1.png", {43, 677}, kCentre, 3, ""},
            {"Buah1 2", "SceneRead06/Buah1.png", {37, 725}, kCentre, 4, ""},
            {"Buah1 3", "SceneRead06/Buah1.png", {135, 740}, kCentre, 5, ""},
            {"Buah1 4", "SceneRead06/Buah1.png", {282, 729}, kCentre, 6, ""},
            {"Buah1 5", "SceneRead06/Buah1.png", {616, 720}, kCentre, 7, ""},
            {"Buah1 6", "SceneRead06/Buah1.png", {857, 701}, kCentre, 8, ""},
            {"Buah2 1", "SceneRead06/Buah2.png", {515, 745}, kCentre, 9, ""},
            {"Buah2 2", "SceneRead06/Buah2.png", {735, 731}, kCentre, 10, ""},
            {"Buah2 3", "SceneRead06/Buah2.png", {794, 740}, kCentre, 11, ""},
            {"Buah2 4", "SceneRead06/Buah2.png", {897, 651}, kCentre, 12, ""},
            {"Buah2 5", "SceneRead06/Buah2.png", {926, 690}, kCentre, 13, ""},
            {"Buah2 6", "SceneRead06/Buah2.png", {972, 737}, kCentre, 14, ""},
            {"Foreground", "SceneRead06/Foreground.png", {90, 101}, kCentre, 38, ""},
        },
        // 4. Sounds; sIbu is page 5's, the fruits' page 4's (sBuah2 plays 04Buah3)
        {
            {"sAnak", "sfx/Shared/06Anak"},
            {"sIbu", "sfx/Shared/05Ibu"},
            {"sPemuda1", "sfx/Shared/06Pemuda1"},
            {"sPemuda2", "sfx/Shared/06Pemuda2"},
            {"sPemuda3", "sfx/Shared/06Pemuda3"},
            {"sLawa", "sfx/Shared/06Lawa"},
            {"sBuah1", "sfx/Shared/04Buah1"},
            {"sJatuh2", "sfx/Shared/06Jatuh2"},
            {"sBuah2", "sfx/Shared/04Buah3"},
            {"sJatuh", "sfx/Shared/06Jatuh"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor.
        // The chain does not follow the test order: Kelelawar runs sixth.
        {
            {"Anak", {552, 120, 200, 400}, {"CewekBadan", "CewekTanganKanan2", "CewekTanganKanan", "CewekTanganKiri"},
             "Ibu"},
            {"Ibu", {795, 103, 200, 350}, {"IbuKepala", "IbuKeranjang", "IbuTanganKanan", "IbuBadan"}, "Pemuda1"},
            {"Pemuda1", {360, 130, 150, 400}, {"Pemuda1Kepala", "Pemuda1TanganKiri2", "Pemuda1TanganKiri1"}, "Pemuda2"},
            {"Pemuda2", {260, 126, 100, 400}, {"Pemuda2Kepala", "Pemuda2Tangan"}, "Pemuda3"},
            {"Pemuda3", {8, 131, 250, 300},
             {"Pemuda3Kepala", "Pemuda3Badan", "Pemuda3Tangan", "Pemuda4TanganKanan2", "Pemuda4TanganKanan1"},
             "Kelelawar"},
            {"Buah1", {130, 554, 170, 200}, {"Buah1 1", "Buah1 2", "Buah1 3", "Buah1 4"}, "Buah2"},
            {"Buah2", {486, 616, 500, 150},
             {"Buah1 5", "Buah1 6", "Buah2 1", "Buah2 2", "Buah2 3", "Buah2 4", "Buah2 5", "Buah2 6"}, "Anak"},
            {"Kelelawar", {0, 570, 130, 150}, {"Kelelawar 1", "Kelelawar 2"}, "Buah1"},
        },
        "Anak",
        // 6. Animation scripts
        {
            {"Anak",
             {
                 {"CewekBadan", "call Animasi1"},
                 {"CewekTanganKanan2", "anchor (0.9, 1); call Animasi1; sound Anak; (rotate 5 0.5; rotate -5 0.5) x 2; finish"},
                 {"CewekTanganKanan",
                  "call Animasi1; ({rotate -10 0.5} + {move (-4, 4) 0.5}; {rotate 10 0.5} + {move (4, -4) 0.5}) x 2"},
                 {"CewekTanganKiri", "call Animasi1; (rotate 7 0.5; rotate -7 0.5) x 2"},
             }},
            {"Ibu",
             {
                 {"IbuKepala", "call Animasi2; sound Ibu; rotate -4 0.4; wait 0.8; rotate 4 0.4; finish"},
                 {"IbuKeranjang",
                  "call Animasi2; {move (-2, -4) 0.4} + {rotate 5 0.4}; wait 0.8; {move (2, 4) 0.4} + {rotate -5 0.4}"},
                 {"IbuTanganKanan", "call Animasi2; (rotate -9 0.4; rotate 9 0.4) x 2"},
                 {"IbuBadan", "call Animasi2"},
             }},
            {"Pemuda1",
             {
                 {"Pemuda1Kepala", "sound Pemuda1; (move (0, -4) 0.5; move (0, 4) 0.5) x 2; finish"},
                 {"Pemuda1TanganKiri2", "(rotate -4 0.5; rotate 4 0.5) x 2"},
                 {"Pemuda1TanganKiri1",
                  "anchor (0, 0.1); ({rotate 8 0.5} + {move (4, 4) 0.5}; {rotate -8 0.5} + {move (-4, -4) 0.5}) x 2"},
             }},
            {"Pemuda2",
             {
                 {"Pemuda2Kepala", "sound Pemuda2; (rotate 4 0.4; rotate -4 0.4) x 2; finish"},
                 {"Pemuda2Tangan", "(rotate -8 0.4; rotate 8 0.4) x 2"},
             }},
            {"Pemuda3",
             {
                 {"Pemuda3Kepala", "sound Pemuda3; call Animasi3; move (0, -4) 0.4; wait 0.8; move (0, 4) 0.4; finish"},
                 {"Pemuda3Badan", "call Animasi3"},
                 {"Pemuda3Tangan", "call Animasi3; (rotate 8 0.4; rotate -8 0.4) x 2"},
                 {"Pemuda4TanganKanan2", "call Animasi3; (rotate -5 0.4; rotate 5 0.4) x 2"},
                 {"Pemuda4TanganKanan1", "call Animasi3; (move (6, 0) 0.4; move (-6, 0) 0.4) x 2"},
             }},
            {"Kelelawar",
             {
                 {"Kelelawar 1", "(sound Lawa; rotate -8 0.5; rotate 8 0.5) x 2; finish"},
                 {"Kelelawar 2", "(rotate 8 0.5; rotate -8 0.5) x 2"},
             }},
            {"Buah1",
             {
                 {"Buah1 1",
                  "sound Buah1; ease-out(0.4) move (0, -300) 0.9; sound Jatuh2; wait 0.5; fadeout 0.3; "
                  "move (0, 300) 0; fadein 0.4"},
                 {"Buah1 2", "wait 0.2; ease-out(0.4) move (0, -300) 0.9; wait 0.5; fadeout 0.3; move (0, 300) 0; fadein 0.4"},
                 {"Buah1 3", "wait 0.4; ease-out(0.4) move (0, -330) 0.9; wait 0.5; fadeout 0.3; move (0, 330) 0; fadein 0.4"},
                 {"Buah1 4",
                  "wait 0.6; ease-out(0.4) move (0, -300) 0.9; wait 0.5; fadeout 0.3; move (0, 300) 0; fadein 0.4; "
                  "finish"},
             }},
            // One fall per fruit, each of 350 units: the right part of the tree has eight fruits.
            {"Buah2",
             {
                 {"Buah1 5",
                  "sound Buah2; ease-out(0.4) move (0, -350) 1; sound Jatuh; wait 0.5; fadeout 0.3; "
                  "move (0, 350) 0; fadein 0.4"},
                 {"Buah1 6", "wait 0.2; ease-out(0.4) move (0, -350) 1; wait 0.5; fadeout 0.3; move (0, 350) 0; fadein 0.4"},
                 {"Buah2 1", "wait 0.3; ease-out(0.4) move (0, -350) 1; wait 0.5; fadeout 0.3; move (0, 350) 0; fadein 0.4"},
                 {"Buah2 2", "wait 0.4; ease-out(0.4) move (0, -350) 1; wait 0.5; fadeout 0.3; move (0, 350) 0; fadein 0.4"},
                 {"Buah2 3", "wait 0.5; ease-out(0.4) move (0, -350) 1; wait 0.5; fadeout 0.3; move (0, 350) 0; fadein 0.4"},
                 {"Buah2 4", "wait 0.6; ease-out(0.4) move (0, -350) 1; wait 0.5; fadeout 0.3; move (0, 350) 0; fadein 0.4"},
                 {"Buah2 5", "wait 0.7; ease-out(0.4) move (0, -350) 1; wait 0.5; fadeout 0.3; move (0, 350) 0; fadein 0.4"},
                 {"Buah2 6",
                  "wait 0.8; ease-out(0.4) move (0, -350) 1; wait 0.5; fadeout 0.3; move (0, 350) 0; fadein 0.4; "
                  "finish"},
             }},
        },
        // 7. Ambient animations: none; step scripts, each the length of the block that calls it
        {},
        {
            {"Animasi1", "move (-5, -3) 0.5; wait 1; move (5, 3) 0.5"},
            {"Animasi2", "(move (-5, 0) 0.4; move (5, 0) 0.4) x 2"},
            {"Animasi3", "move (5, 0) 0.4; wait 0.8; move (-5, 0) 0.4"},
        },
    };
    // The step scripts keep the parts of one figure together: every track of the Anak block calls
    // Animasi1, so body and arms shift by the same amount. Their lengths fit the callers: Animasi1
    // takes 0.5 + 1 + 0.5 = 2, like two rounds of 0.5 + 0.5, while Animasi2 and Animasi3 take 1.6,
    // like two rounds of 0.4 + 0.4. A new tempo in a block therefore needs a new tempo in its step
    // script. Turns come in opposite pairs, so CewekTanganKiri, which starts at rotation -16, goes
    // to -9 and back to -16 in each round.
    return content;
}

}  // namespace story

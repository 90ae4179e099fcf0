// Story page 8: the daughter turns to stone while she begs her mother's forgiveness.
#include "story/content/pages.h"

namespace story {

namespace {

// The daughter's three arm pictures shake with her body, each with this one track
// (its fade-in finds them shown already).
const char* const kArmShake =
    "({move (-3, 0) 0.3} + {fadein 0.3}; move (3, 0) 0.3; move (-3, 0) 0.3; move (3, 0) 0.3) x 2; wait 0.4";

}  // namespace

// Returns the constant data of page 8, built on the first call and kept for later ones. A touch
// target leads by its name to a block of tracks that run side by side, one for each picture it
// lists, and the tracks reach sounds and step scripts by name. Tracks of one block share no clock
// but their own durations, so a change to one wait or move has to be balanced in the others. The
// ambient scripts stand apart from the targets and keep the butterfly alive whether or not it is
// touched.
const PageContent& page08Content() {
    // The change to stone is a chain of cross-fades between three body pictures laid almost on one
    // spot, timed by waits alone. From 0 to 0.3 s CewekBadan1 fades out while CewekBadan2 fades
    // in; from 1.2 to 1.5 s CewekBadan2 fades out while CewekBadan3, held back by its wait of 1.2,
    // fades in. The four shakes of 0.3 s that fill each stage make up that 1.2, so another shake
    // length needs another wait.
    static const PageContent content{
        // 1. Page settings; line 2 is read by two clips, the second writing the same slot
        PageSettings{
            "SceneRead08",
            "sfx/Shared/BS02",
            {
                {"sVoice1", "sfx/vid08a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid08b", 2, 2, 4.4},
                {"sVoice2_add", "sfx/vid08badd", 2, 2, 3.9},
                {"sVoice3", "sfx/vid08c", 3, 3, 2.6},
                {"sVoice4", "sfx/vid08d", 4, 4, 4.3},
            },
            6.5,
            {HandOver::PageTurnBackward, "SceneRead07"},
            {HandOver::PageTurnForward, "SceneRead09"},
        },
        // 2. Story text
        {
            "Si anak terkejut memandang kakinya yang mulai berubah menjadi batu.",
            "Sedikit demi sedikit merambat naik ke tubuhnya. Ia lantas berteriak memanggil Ibu.",
            "Berusaha meminta maaf dan mengakui semua kesalahannya.",
            "Namun, semua itu sudah terlambat. Tubuhnya telah berubah menjadi batu.",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings
        {
            {"Background1", "SceneRead08/Background1.jpg", {512, 384}, kCentre, 1, ""},
            {"Background2", "SceneRead08/Background2.png", {512, 304}, kCentre, 2, ""},
            {"Pohon", "SceneRead08/Pohon.png", {282, 539}, kCentre, 3, ""},
            {"Tanah", "SceneRead08/Tanah.png", {512, 240}, kCentre, 10, ""},
            {"CewekTanganKanan2", "SceneRead08/CewekTanganKanan2.png", {623, 440}, {1, 1}, 11, ""},
            {"CewekTanganKanan1", "SceneRead08/CewekTanganKanan1.png", {589, 387}, {1, 0}, 12, ""},
            {"CewekTanganKiri", "SceneRead08/CewekTanganKiri.png", {666, 433}, {0, 1}, 16, "rotation -15"},
            {"CewekBadan1", "SceneRead08/CewekBadan1.png", {650, 320}, kCentre, 13, ""},
            {"CewekBadan2", "SceneRead08/CewekBadan2.png", {650, 315}, kCentre, 14, "opacity 0"},
            {"CewekBadan3", "SceneRead08/CewekBadan3.png", {647, 315}, kCentre, 15, "opacity 0"},
            {"IbuBadan", "SceneRead08/IbuBadan.png", {883, 266}, kCentre, 17, ""},
            {"IbuKepala", "SceneRead08/IbuKepala.png", {916, 344}, kCentre, 18, ""},
            {"IbuKeranjang", "SceneRead08/IbuKeranjang.png", {838, 210}, kCentre, 19, ""},
            {"IbuTanganKanan", "SceneRead08/IbuTanganKanan.png", {875, 253}, {0, 0}, 21, ""},
            {"IbuTanganKiri", "SceneRead08/IbuTanganKiri.png", {917, 256}, {0, 0}, 20, ""},
            {"Kelelawar 1", "SceneRead08/Kelelawar.png", {25, 605}, kCentre, 22, ""},
            {"Kelelawar 2", "SceneRead08/Kelelawar.png", {312, 683}, kCentre, 23, ""},
            {"KupukupuSprite", "SceneRead08/KupukupuSprite_01.png", {761, 572}, kCentre, 24, ""},
            {"Pemuda1TanganKiri2", "SceneRead08/Pemuda1TanganKiri2.png", {432, 430}, {0, 1}, 25, ""},
            {"Pemuda1Badan", "SceneRead08/Pemuda1Badan.png", {413, 299}, kCentre, 26, ""},
            {"Pemuda1Kepala", "SceneRead08/Pemuda1Kepala.png", {399, 490}, kCentre, 27, ""},
            {"Pemuda1TanganKiri1", "SceneRead08/Pemuda1TanganKiri1.png", {469, 348}, {0, 0}, 28, ""},
            {"Pemuda2Badan", "SceneRead08/Pemuda2Badan.png", {314, 306}, kCentre, 29, ""},
            {"Pemuda2Kepala", "SceneRead08/Pemuda2Kepala.png", {296, 490}, kCentre, 30, ""},
            {"Pemuda2Tangan", "SceneRead08/Pemuda2Tangan.png", {311, 348}, {0, 0}, 31, ""},
            {"Pemuda3Badan", "SceneRead08/Pemuda3Badan.png", {140, 270}, kCentre, 32, ""},
            {"Pemuda3Kepala", "SceneRead08/Pemuda3Kepala.png", {173, 404}, kCentre, 33, ""},
            {"Pemuda3Tangan", "SceneRead08/Pemuda3Tangan.png", {235, 321}, {0, 0}, 34, ""},
            {"Pemuda4Tangan2", "SceneRead08/Pemuda4Tangan2.png", {77, 331}, {1, 1}, 35, ""},
            {"Pemuda4Tangan1", "SceneRead08/Pemuda4Tangan1.png", {29, 246}, {0, 0}, 36, ""},
            {"Foreground", "SceneRead08/Foreground.png", {94, 108}, kCentre, 37, ""},
            {"Buah1 1", "SceneRead08/Buah1.png", {30, 732}, kCentre, 4, ""},
            {"Buah2 1", "SceneRead08/Buah2.png", {46, 690}, kCentre, 5, ""},
            {"Buah1 2", "SceneRead08/Buah1.png", {116, 701}, kCentre, 6, ""},
            {"Buah2 2", "SceneRead08/Buah2.png", {70, 647}, kCentre, 7, ""},
            {"Buah1 3", "SceneRead08/Buah1.png", {224, 745}, kCentre, 8, ""},
            {"Buah2 3", "SceneRead08/Buah2.png", {357, 724}, kCentre, 9, ""},
        },
        // 4. Sounds; both bat steps play one file
        {
            {"sAnak", "sfx/Shared/08Anak"},
            {"sPemuda1", "sfx/Shared/08Pemuda1"},
            {"sPemuda2", "sfx/Shared/08Pemuda2"},
            {"sPemuda3", "sfx/Shared/08Pemuda3"},
            {"sIbu", "sfx/Shared/08Ibu"},
            {"sKupu1", "sfx/Shared/08Kupu1"},
            {"sKupu2", "sfx/Shared/08Kupu2"},
            {"sLawa1", "sfx/Shared/06Lawa"},
            {"sLawa2", "sfx/Shared/06Lawa"},
            {"sBuah1", "sfx/Shared/04Buah1"},
            {"sBuah2", "sfx/Shared/06Jatuh2"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor
        {
            {"Anak", {555, 120, 180, 400},
             {"CewekTanganKanan2", "CewekTanganKanan1", "CewekTanganKiri", "CewekBadan1", "CewekBadan2", "CewekBadan3"},
             "Pemuda1"},
            {"Pemuda1", {352, 125, 150, 400}, {"Pemuda1Kepala", "Pemuda1TanganKiri2", "Pemuda1TanganKiri1", "Pemuda1Badan"},
             "Pemuda2"},
            {"Pemuda2", {250, 127, 100, 400}, {"Pemuda2Kepala", "Pemuda2Tangan", "Pemuda2Badan"}, "Pemuda3"},
            {"Pemuda3", {39, 121, 200, 350},
             {"Pemuda3Kepala", "Pemuda3Badan", "Pemuda3Tangan", "Pemuda4Tangan2", "Pemuda4Tangan1"}, "Ibu"},
            {"Ibu", {786, 154, 180, 250}, {"IbuKepala", "IbuKeranjang", "IbuTanganKanan", "IbuTanganKiri"}, "Kupu"},
            {"Kupu", {711, 522, 100, 100}, {"KupukupuSprite"}, "Kelelawar1"},
            {"Kelelawar1", {-13, 538, 100, 100}, {"Kelelawar 1"}, "Kelelawar2"},
            {"Kelelawar2", {268, 618, 100, 100}, {"Kelelawar 2"}, "Buah"},
            {"Buah", {-4, 617, 400, 150}, {"Buah1 1", "Buah2 1", "Buah1 2", "Buah2 2", "Buah1 3", "Buah2 3"}, "Anak"},
        },
        "Anak",
        // 6. Animation scripts
        {
            {"Anak",
             {
                 {"CewekTanganKanan2", kArmShake},
                 {"CewekTanganKanan1", kArmShake},
                 {"CewekTanganKiri", kArmShake},
                 {"CewekBadan1",
                  "sound Anak; {move (-3, 0) 0.3} + {fadeout 0.3}; move (3, 0) 0.3; move (-3, 0) 0.3; "
                  "move (3, 0) 0.3; wait 1.6; finish"},
                 {"CewekBadan2",
                  "{move (-3, 0) 0.3} + {fadein 0.3}; move (3, 0) 0.3; move (-3, 0) 0.3; move (3, 0) 0.3; sound Anak; "
                  "{move (-3, 0) 0.3} + {fadeout 0.3}; move (3, 0) 0.3; move (-3, 0) 0.3; move (3, 0) 0.3"},
                 {"CewekBadan3",
                  "wait 1.2; sound Anak; {move (-3, 0) 0.3} + {fadein 0.3}; move (3, 0) 0.3; move (-3, 0) 0.3; "
                  "move (3, 0) 0.3; wait 0.4"},
             }},
            {"Pemuda1",
             {
                 {"Pemuda1Kepala", "sound Pemuda1; call Animasi1; move (0, -4) 0.4; wait 0.4; move (0, 4) 0.4; finish"},
                 {"Pemuda1TanganKiri2", "call Animasi1; rotate -5 0.4; wait 0.4; rotate 5 0.4"},
                 {"Pemuda1TanganKiri1",
                  "call Animasi1; {rotate -10 0.4} + {move (5, 3) 0.4}; wait 0.4; {rotate 10 0.4} + {move (-5, -3) 0.4}"},
                 {"Pemuda1Badan", "call Animasi1"},
             }},
            {"Pemuda2",
             {
                 {"Pemuda2Kepala", "sound Pemuda2; call Animasi2; (rotate 4 0.4; rotate -4 0.4) x 2; finish"},
                 {"Pemuda2Tangan", "call Animasi2; (rotate -8 0.4; rotate 8 0.4) x 2"},
                 {"Pemuda2Badan", "call Animasi2"},
             }},
            {"Pemuda3",
             {
                 {"Pemuda3Kepala", "sound Pemuda3; call Animasi2; move (0, -4) 0.4; wait 0.8; move (0, 4) 0.4; finish"},
                 {"Pemuda3Badan", "call Animasi2"},
                 {"Pemuda3Tangan", "call Animasi2; (rotate 8 0.4; rotate -8 0.4) x 2"},
                 {"Pemuda4Tangan2", "call Animasi2; (rotate -5 0.4; rotate 5 0.4) x 2"},
                 {"Pemuda4Tangan1", "call Animasi2; (move (6, 0) 0.4; move (-6, 0) 0.4) x 2"},
             }},
            {"Ibu",
             {
                 {"IbuKepala", "sound Ibu; (move (0, -4) 0.5; move (0, 4) 0.5) x 2; finish"},
                 {"IbuKeranjang", "move (10, 0) 0.5; wait 1; move (-10, 0) 0.5"},
                 {"IbuTanganKanan", "(rotate -5 0.5; rotate 5 0.5) x 2"},
                 {"IbuTanganKiri", "(rotate 5 0.5; rotate -5 0.5) x 2"},
             }},
            // Off the left edge, put beyond the right edge, and back to its place (the drift aside).
            {"Kupu",
             {
                 {"KupukupuSprite",
                  "sound Kupu1; jump (-220, -50) 10 1 2; (jump (-220, 40) -10 1 2) x 2; jump (-220, 0) 10 1 2; "
                  "place (1161, 572); sound Kupu2; jump (-200, -50) 10 1 1.8; sound Kupu2; jump (-200, 50) -10 1 1.8; "
                  "finish"},
             }},
            {"Kelelawar1",
             {
                 {"Kelelawar 1",
                  "anchor (0.5, 1); sound Lawa1; rotate -6 0.4; rotate 6 0.4; move (0, 5) 0.4; move (0, -5) 0.4; finish"},
             }},
            {"Kelelawar2",
             {
                 {"Kelelawar 2",
                  "anchor (0.5, 1); sound Lawa2; rotate 6 0.4; rotate -6 0.4; move (0, -5) 0.4; move (0, 5) 0.4; finish"},
             }},
            {"Buah",
             {
                 {"Buah1 1",
                  "sound Buah1; ease-out(0.4) move (0, -300) 0.9; sound Buah2; wait 0.5; fadeout 0.3; "
                  "move (0, 300) 0; fadein 0.4"},
                 {"Buah2 1", "wait 0.2; ease-out(0.4) move (0, -300) 0.9; wait 0.5; fadeout 0.3; move (0, 300) 0; fadein 0.4"},
                 {"Buah1 2", "wait 0.4; ease-out(0.4) move (0, -330) 0.9; wait 0.5; fadeout 0.3; move (0, 330) 0; fadein 0.4"},
                 {"Buah2 2", "wait 0.6; ease-out(0.4) move (0, -300) 0.9; wait 0.5; fadeout 0.3; move (0, 300) 0; fadein 0.4"},
                 {"Buah1 3", "wait 0.8; ease-out(0.4) move (0, -330) 0.9; wait 0.5; fadeout 0.3; move (0, 330) 0; fadein 0.4"},
                 {"Buah2 3",
                  "wait 1; ease-out(0.4) move (0, -300) 0.9; wait 0.5; fadeout 0.3; move (0, 300) 0; fadein 0.4; finish"},
             }},
        },
        // 7. Ambient animations: the butterfly flaps and drifts from the opening on, in both modes
        {
            {"KupukupuSprite",
             "forever (frames \"SceneRead08/KupukupuSprite_02.png\", \"SceneRead08/KupukupuSprite_01.png\" 0.2)"},
            {"KupukupuSprite", "forever (move (5, 4) 1; move (-5, -4) 1)"},
        },
        // Step scripts, called by the young men's tracks
        {
            {"Animasi1", "move (-4, 0) 0.4; wait 0.4; move (4, 0) 0.4"},
            {"Animasi2", "(move (4, 0) 0.4; move (-4, 0) 0.4) x 2"},
        },
    };
    // The two butterfly entries in the ambient list are separate because forever never ends: a
    // drift written after the flapping in one script would not get its turn. Long scripts above
    // are split into neighbouring string literals, which the compiler joins without adding
    // anything, so the space at the end of a piece is part of the script.
    return content;
}

}  // namespace story

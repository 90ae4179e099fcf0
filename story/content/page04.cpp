// Story page 4: mother and daughter walk to the market; the daughter is ashamed of her mother.
#include "story/content/pages.h"

namespace story {

// Hands out one constant table that describes a whole story page as data: how it is left, its
// text, pictures, sounds, touch targets and animation scripts. The parts are tied together by name
// alone: a touch target lists pictures by short name, the script block under the same target name
// holds a track for each of them, and a track names the sounds and step scripts it uses. Each
// target also names its successor, which forms a closed ring of ten that starts and ends at Ibu.
// Page turns lead back to SceneRead03 and on to SceneRead05. No script runs here; the function
// only builds the table and returns it.
const PageContent& page04Content() {
    // The table is a function-local static, so it is built on the first call, once even if several
    // threads arrive together, and later calls get the same object. Names must match to the
    // letter, because the compiler cannot check them: "Burung 1" with a space is a picture, while
    // "Burung1" is the touch target that animates it. Scripts write sound names without the
    // leading s, so "sound Walang1" belongs to the entry sWalang1. Values are given by position,
    // so two neighbouring numbers that change places still compile.
    static const PageContent content{
        // 1. Page settings
        PageSettings{
            "SceneRead04",
            "sfx/Shared/BS04",
            {
                {"sVoice1", "sfx/vid04a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid04b", 2, 2, 5.3},
                {"sVoice3", "sfx/vid04c", 3, 3, 6.1},
                {"sVoice4", "sfx/vid04d", 4, 4, 4.9},
            },
            6.2,
            {HandOver::PageTurnBackward, "SceneRead03"},
            {HandOver::PageTurnForward, "SceneRead05"},
        },
        // 2. Story text
        {
            "Setelah uang terkumpul, sang Ibu mengajak anaknya pergi ke pasar.",
            "Mereka berdua harus berjalan cukup jauh melewati ladang yang sangat luas.",
            "Ketika sampai di desa, si anak tidak mau berjalan di dekat Ibunya.",
            "Ia merasa malu dengan penampilan Ibunya yang sudah tua dan kotor.",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings
        {
            {"Background", "SceneRead04/Background.jpg", {512, 384}, kCentre, 1, ""},
            {"Tanah", "SceneRead04/Tanah.png", {512, 384}, kCentre, 2, ""},
            {"Burung 1", "SceneRead04/Burung.png", {408, 687}, kCentre, 3, ""},
            {"Burung 2", "SceneRead04/Burung.png", {491, 487}, kCentre, 4, ""},
            {"Burung 3", "SceneRead04/Burung.png", {391, 402}, kCentre, 5, ""},
            {"Buah2 1", "SceneRead04/Buah2.png", {52, 574}, kCentre, 6, ""},
            {"Buah2 2", "SceneRead04/Buah2.png", {45, 427}, kCentre, 7, ""},
            {"Buah2 3", "SceneRead04/Buah2.png", {184, 480}, kCentre, 8, ""},
            {"Buah2 4", "SceneRead04/Buah2.png", {380, 529}, kCentre, 9, ""},
            {"Buah2 5", "SceneRead04/Buah2.png", {341, 469}, kCentre, 10, ""},
            {"Buah2 6", "SceneRead04/Buah2.png", {218, 585}, kCentre, 11, ""},
            {"Buah1 1", "SceneRead04/Buah1.png", {551, 618}, kCentre, 12, ""},
            {"Buah1 2", "SceneRead04/Buah1.png", {714, 591}, kCentre, 13, ""},
            {"Buah1 3", "SceneRead04/Buah1.png", {802, 501}, kCentre, 14, ""},
            {"Buah1 4", "SceneRead04/Buah1.png", {994, 513}, kCentre, 15, ""},
            {"BungaMerah", "SceneRead04/BungaMerah.png", {915, 236}, {0.5, 0}, 16, ""},
            {"Batu", "SceneRead04/Batu.png", {946, 243}, kCentre, 17, ""},
            {"BelalangSprite1", "SceneRead04/BelalangSprite1.png", {69, 300}, kCentre, 26, ""},
            {"BelalangSprite2", "SceneRead04/BelalangSprite2.png", {69, 300}, kCentre, 27, "opacity 0"},
            {"BungaKuning", "SceneRead04/BungaKuning.png", {943, 113}, kCentre, 18, ""},
            {"CewekKepala", "SceneRead04/CewekKepala.png", {623, 505}, kCentre, 19, ""},
            {"CewekTanganKiri2", "SceneRead04/CewekTanganKiri2.png", {653, 523}, {0, 1}, 20, ""},
            {"CewekBadan", "SceneRead04/CewekBadan.png", {640, 334}, kCentre, 21, ""},
            {"CewekTanganKanan1", "SceneRead04/CewekTanganKanan1.png", {585, 453}, {1, 1}, 23, ""},
            {"CewekTanganKanan2", "SceneRead04/CewekTanganKanan2.png", {612, 513}, {1, 1}, 22, ""},
            {"CewekTanganKiri1", "SceneRead04/CewekTanganKiri1.png", {694, 462}, {0, 0}, 24, ""},
            {"Foreground", "SceneRead04/Foreground.png", {101, 150}, kCentre, 25, ""},
            {"IbuBadan", "SceneRead04/IbuBadan.png", {282, 304}, kCentre, 28, ""},
            {"IbuKepala", "SceneRead04/IbuKepala.png", {275, 421}, kCentre, 29, ""},
            {"IbuTanganKanan", "SceneRead04/IbuTanganKanan.png", {241, 328}, {0, 0}, 30, ""},
            {"IbuTanganKiri", "SceneRead04/IbuTanganKiri.png", {321, 337}, {1, 0}, 31, ""},
            {"Kepik", "SceneRead04/Kepik.png", {941, 317}, kCentre, 32, ""},
            {"Siput", "SceneRead04/Siput.png", {430, 144}, kCentre, 33, ""},
        },
        // 4. Sounds; the daughter's is page 1's
        {
            {"sIbu", "sfx/Shared/04Ibu"},
            {"sAnak", "sfx/Shared/01Anak"},
            {"sBunga", "sfx/Shared/04Bunga"},
            {"sSiput", "sfx/Shared/04Siput"},
            {"sWalang1", "sfx/Shared/04Walang1"},
            {"sWalang2", "sfx/Shared/04Walang2"},
            {"sBurung", "sfx/Shared/04Burung"},
            {"sBuah1", "sfx/Shared/04Buah1"},
            {"sBuah2", "sfx/Shared/04Buah2"},
            {"sBuah3", "sfx/Shared/04Buah3"},
            {"sBuah4", "sfx/Shared/04Buah4"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor.
        // Buah1 shakes the pictures of Buah2.png, Buah2 those of Buah1.png.
        {
            {"Ibu", {219, 182, 120, 300}, {"IbuKepala", "IbuBadan", "IbuTanganKanan", "IbuTanganKiri"}, "Anak"},
            {"Anak", {556, 148, 200, 450},
             {"CewekBadan", "CewekKepala", "CewekTanganKiri2", "CewekTanganKiri1", "CewekTanganKanan2",
              "CewekTanganKanan1"},
             "Bunga"},
            {"Bunga", {866, 267, 100, 100}, {"BungaMerah", "Kepik"}, "Siput"},
            {"Siput", {387, 98, 100, 100}, {"Siput"}, "Belalang"},
            {"Belalang", {17, 242, 100, 100}, {"BelalangSprite1", "BelalangSprite2"}, "Burung1"},
            {"Burung1", {360, 657, 100, 60}, {"Burung 1"}, "Burung2"},
            {"Burung2", {444, 462, 100, 60}, {"Burung 2"}, "Burung3"},
            {"Burung3", {340, 366, 100, 60}, {"Burung 3"}, "Buah1"},
            {"Buah1", {16, 413, 400, 250}, {"Buah2 1", "Buah2 2", "Buah2 3", "Buah2 4", "Buah2 5", "Buah2 6"}, "Buah2"},
            {"Buah2", {521, 484, 500, 250}, {"Buah1 1", "Buah1 2", "Buah1 3", "Buah1 4"}, "Ibu"},
        },
        "Ibu",
        // 6. Animation scripts
        {
            {"Ibu",
             {
                 {"IbuKepala", "sound Ibu; call Animasi1; (move (0, -4) 0.5; move (0, 4) 0.5) x 2; finish"},
                 {"IbuBadan", "call Animasi1"},
                 {"IbuTanganKanan", "call Animasi1; (rotate 5 0.5; rotate -5 0.5) x 2"},
                 {"IbuTanganKiri", "call Animasi1; (rotate -5 0.5; rotate 5 0.5) x 2"},
             }},
            {"Anak",
             {
                 {"CewekBadan", "call Animasi2"},
                 {"CewekKepala", "call Animasi2"},
                 {"CewekTanganKiri2", "anchor (0.1, 1); call Animasi2; sound Anak; (rotate -4 0.5; rotate 4 0.5) x 2; finish"},
                 {"CewekTanganKiri1",
                  "({move (-2, -1) 0.5} + {rotate 10 0.5}; {move (2, 1) 0.5} + {rotate -10 0.5}) x 2"},
                 {"CewekTanganKanan2", "call Animasi2; (rotate 4 0.5; rotate -4 0.5) x 2"},
                 {"CewekTanganKanan1",
                  "anchor (1, 0.8); call Animasi2; ({move (-8, 0) 0.5} + {rotate 10 0.5}; "
                  "{move (8, 0) 0.5} + {rotate -10 0.5}) x 2"},
             }},
            {"Bunga",
             {
                 {"BungaMerah", "(sound Bunga; rotate 4 0.4; rotate -4 0.4) x 2; finish"},
                 {"Kepik", "(move (-5, 4) 0.4; move (5, -4) 0.4) x 2"},
             }},
            {"Siput",
             {
                 {"Siput", "(sound Siput; sine-out move (-6, 0) 0.5; sine-out move (6, 0) 0.5) x 2; finish"},
             }},
            {"Belalang",
             {
                 {"BelalangSprite1",
                  "fadeout 0; sound Walang1; jump (65, -25) 40 1 0.8; fadein 0; wait 1; flipx true; fadeout 0; "
                  "sound Walang2; jump (-210, -70) 50 1 1; wait 1; flipx false; place (69, 300); fadein 0.3; finish"},
                 {"BelalangSprite2",
                  "fadein 0; jump (65, -25) 40 1 0.8; fadeout 0; wait 1; flipx true; fadein 0; "
                  "jump (-210, -70) 50 1 1; wait 1; flipx false; fadeout 0; place (69, 300)"},
             }},
            {"Burung1",
             {
                 {"Burung 1",
                  "sound Burung; {jump (20, 0) -5 1 0.8} + {rotate -10 0.8}; {jump (-20, 0) -5 1 0.8} + {rotate 10 0.8}; "
                  "finish"},
             }},
            {"Burung2",
             {
                 {"Burung 2",
                  "sound Burung; {jump (-20, 0) -5 1 0.8} + {rotate 10 0.8}; {jump (20, 0) -5 1 0.8} + {rotate -10 0.8}; "
                  "finish"},
             }},
            {"Burung3",
             {
                 {"Burung 3",
                  "sound Burung; {jump (20, 0) -5 1 0.8} + {rotate -10 0.8}; {jump (-20, 0) -5 1 0.8} + {rotate 10 0.8}; "
                  "finish"},
             }},
            {"Buah1",
             {
                 {"Buah2 2",
                  "sound Buah1; ease-out(0.4) move (0, -240) 1; sound Buah2; wait 0.5; fadeout 0.3; move (0, 240) 0; "
                  "wait 1.7; sine-in fadein 0.4; finish"},
                 {"Buah2 1",
                  "wait 0.3; ease-out(0.4) move (0, -340) 1; sound Buah2; wait 0.5; fadeout 0.3; move (0, 340) 0; "
                  "wait 1.4; sine-in fadein 0.4"},
                 {"Buah2 3",
                  "wait 0.6; ease-out(0.4) move (0, -290) 1; sound Buah2; wait 0.5; fadeout 0.3; move (0, 290) 0; "
                  "wait 1.1; sine-in fadein 0.4"},
                 {"Buah2 6",
                  "wait 0.9; ease-out(0.4) move (0, -370) 1; sound Buah2; wait 0.5; fadeout 0.3; move (0, 370) 0; "
                  "wait 0.8; sine-in fadein 0.4"},
                 {"Buah2 5",
                  "wait 1.2; ease-out(0.4) move (0, -260) 1; sound Buah2; wait 0.5; fadeout 0.3; move (0, 260) 0; "
                  "wait 0.5; sine-in fadein 0.4"},
                 {"Buah2 4",
                  "wait 1.5; ease-out(0.4) move (0, -300) 1; sound Buah2; wait 0.5; fadeout 0.3; move (0, 300) 0; "
                  "wait 0.2; sine-in fadein 0.4"},
             }},
            {"Buah2",
             {
                 {"Buah1 1",
                  "sound Buah3; ease-out(0.4) move (0, -390) 1; sound Buah4; wait 0.5; fadeout 0.3; move (0, 390) 0; "
                  "wait 1.2; sine-in fadein 0.4; finish"},
                 {"Buah1 2",
                  "wait 0.3; ease-out(0.4) move (0, -360) 1; sound Buah4; wait 0.5; fadeout 0.3; move (0, 360) 0; "
                  "wait 0.9; sine-in fadein 0.4"},
                 {"Buah1 3",
                  "wait 0.6; ease-out(0.4) move (0, -300) 1; sound Buah4; wait 0.5; fadeout 0.3; move (0, 300) 0; "
                  "wait 0.6; sine-in fadein 0.4"},
                 {"Buah1 4",
                  "wait 0.9; ease-out(0.4) move (0, -240) 1; sound Buah4; wait 0.5; fadeout 0.3; move (0, 240) 0; "
                  "wait 0.1; sine-in fadein 0.4"},
             }},
        },
        // 7. Ambient animations: none; step scripts, called by the mother's and the daughter's tracks
        {},
        {
            {"Animasi1", "(move (5, -3) 0.5; move (-5, 3) 0.5) x 2"},
            {"Animasi2", "(move (-5, -3) 0.5; move (5, 3) 0.5) x 2"},
        },
    };
    // In the Buah1 block the waits are balanced so that all six pictures return together. Each
    // start is 0.3 later than the one before and its last wait is 0.3 shorter: "Buah2 2" takes 1 +
    // 0.5 + 0.3 + 1.7 + 0.4 = 3.9, and "Buah2 4" takes 1.5 + 1 + 0.5 + 0.3 + 0.2 + 0.4 = 3.9.
    // Change one wait and its partner must change too. The move back has duration 0 and comes
    // after the fadeout, so the return is not seen; it must undo the fall exactly, or the picture
    // would drift with each run.
    return content;
}

}  // namespace story

// Story page 2: the daughter asks for jewels, powder and a comb; her mother grows sad.
#include "story/content/pages.h"

namespace story {

// The page is one constant object, built on the first call and shared by reference afterwards.
// Beyond the touch scripts it fills two further tables: ambient loops, grouped under the name
// "Animasi1" given as the last field, and step scripts, which tracks run by name through call. A
// called name must match its entry exactly, since it is plain text to the compiler. The scripts
// are plain text too: one that does not parse still compiles, and parseScript then gives an error
// message and no track.
const PageContent& page02Content() {
    static const PageContent content{
        // 1. Page settings
        PageSettings{
            "SceneRead02",
            "sfx/Shared/BS02",
            {
                {"sVoice1", "sfx/vid02a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid02b", 2, 2, 3.9},
                {"sVoice3", "sfx/vid02c", 3, 3, 5.9},
                {"sVoice4", "sfx/vid02d", 4, 4, 4.2},
            },
            4.2,
            {HandOver::PageTurnBackward, "SceneRead01"},
            {HandOver::PageTurnForward, "SceneRead03"},
        },
        // 2. Story text
        {
            "Suatu hari, si anak meminta kepada Ibunya",
            "agar dibelikan sepasang perhiasan yang mahal, bedak dan sisir baru.",
            "Ia tidak peduli meskipun Ibunya tidak mempunyai uang.",
            "Hal ini membuat hati sang Ibu merasa sedih.",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings
        {
            {"Background", "SceneRead02/Background.jpg", {512, 384}, kCentre, 1, ""},
            {"Labu2", "SceneRead02/Labu2.png", {939, 202}, kCentre, 2, ""},
            {"Labu1", "SceneRead02/Labu1.png", {984, 189}, kCentre, 3, ""},
            {"Kursi", "SceneRead02/Kursi.png", {863, 192}, kCentre, 4, ""},
            {"BallText1", "SceneRead02/BallText1.png", {554, 582}, kCentre, 5, "opacity 0"},
            {"BallText2", "SceneRead02/BallText2.png", {438, 626}, kCentre, 6, "opacity 0"},
            {"BallText3", "SceneRead02/BallText3.png", {400, 616}, kCentre, 7, "opacity 0"},
            {"BallTextPerhiasan", "SceneRead02/BallTextPerhiasan.png", {557, 597}, kCentre, 8, "opacity 0"},
            {"Buah", "SceneRead02/Buah.png", {435, 343}, kCentre, 9, ""},
            {"Apel 1", "SceneRead02/Apel.png", {452, 360}, kCentre, 10, ""},
            {"Apel 2", "SceneRead02/Apel.png", {469, 357}, kCentre, 11, ""},
            {"Apel 3", "SceneRead02/Apel.png", {468, 333}, kCentre, 12, ""},
            {"CewekBadan", "SceneRead02/CewekBadan.png", {326, 324}, kCentre, 13, ""},
            {"CewekTanganKiri2", "SceneRead02/CewekTanganKiri2.png", {419, 451}, kCentre, 14, ""},
            {"CewekTanganKiri1", "SceneRead02/CewekTanganKiri1.png", {435, 404}, {0, 0}, 15, ""},
            {"Cicak", "SceneRead02/Cicak.png", {909, 399}, kCentre, 16, ""},
            {"Dupa", "SceneRead02/Dupa.png", {136, 586}, kCentre, 17, ""},
            {"SayurTempat", "SceneRead02/SayurTempat.png", {619, 353}, kCentre, 18, ""},
            {"SayurPiring", "SceneRead02/SayurPiring.png", {556, 329}, kCentre, 19, ""},
            {"Gelas 1", "SceneRead02/Gelas.png", {519, 335}, kCentre, 20, ""},
            {"Gelas 2", "SceneRead02/Gelas.png", {680, 348}, kCentre, 21, ""},
            {"IbuBadan", "SceneRead02/IbuBadan.png", {742, 335}, kCentre, 22, ""},
            {"IbuKepala", "SceneRead02/IbuKepala.png", {698, 516}, kCentre, 23, ""},
            {"IbuTangan", "SceneRead02/IbuTangan.png", {757, 383}, {1, 0}, 24, ""},
            {"KucingEkor", "SceneRead02/KucingEkor.png", {632, 144}, {0, 0}, 25, ""},
            {"KucingBadan", "SceneRead02/KucingBadan.png", {620, 131}, kCentre, 26, ""},
            {"KucingKepala", "SceneRead02/KucingKepala.png", {580, 137}, {0.5, 0}, 27, ""},
            {"Labalaba", "SceneRead02/Labalaba.png", {651, 235}, kCentre, 28, ""},
            {"BungaVas", "SceneRead02/BungaVas.png", {95, 297}, kCentre, 29, ""},
            {"BungaKuning 1", "SceneRead02/BungaKuning.png", {109, 275}, kCentre, 30, ""},
            {"BungaKuning2 1", "SceneRead02/BungaKuning2.png", {104, 296}, kCentre, 31, ""},
            {"BungaKuning2 2", "SceneRead02/BungaKuning2.png", {77, 294}, kCentre, 32, ""},
            {"BungaKuning2 3", "SceneRead02/BungaKuning2.png", {129, 298}, kCentre, 33, ""},
            {"BungaKuning 2", "SceneRead02/BungaKuning.png", {131, 281}, kCentre, 34, ""},
            {"BungaKuning 3", "SceneRead02/BungaKuning.png", {81, 273}, kCentre, 35, ""},
            {"Foreground", "SceneRead02/Foreground.png", {87, 77}, kCentre, 36, ""},
        },
        // 4. Sounds
        {
            {"sAnak", "sfx/Shared/02Anak"},
            {"sImpian", "sfx/Shared/02Impian"},
            {"sIbu", "sfx/Shared/02Ibu"},
            {"sMakanan1", "sfx/Shared/02Makanan1"},
            {"sMakanan2", "sfx/Shared/02Makanan2"},
            {"sKursi1", "sfx/Shared/02Kursi1"},
            {"sKursi2", "sfx/Shared/02Kursi2"},
            {"sLabu1", "sfx/Shared/02Labu1"},
            {"sLabu2", "sfx/Shared/02Labu2"},
            {"sCicak", "sfx/Shared/02Cicak"},
            {"sKucing", "sfx/Shared/02Kucing"},
            {"sLaba", "sfx/Shared/02Laba"},
            {"sBunga1", "sfx/Shared/02Bunga"},
            {"sDupa1", "sfx/Shared/02Dupa1"},
            {"sDupa2", "sfx/Shared/02Dupa2"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor
        {
            {"Anak", {237, 34, 200, 600},
             {"CewekTanganKiri2", "CewekTanganKiri1", "BallText3", "BallText2", "BallText1", "BallTextPerhiasan"},
             "Ibu"},
            {"Ibu", {664, 257, 150, 300}, {"IbuKepala", "IbuTangan"}, "Makanan"},
            {"Makanan", {436, 294, 230, 100},
             {"Apel 3", "Apel 2", "Apel 1", "SayurTempat", "SayurPiring", "Gelas 1", "Gelas 2"}, "Kursi"},
            {"Kursi", {809, 145, 100, 100}, {"Kursi"}, "Labu"},
            {"Labu", {912, 146, 100, 100}, {"Labu2", "Labu1"}, "Cicak"},
            {"Cicak", {864, 348, 100, 100}, {"Cicak"}, "Kucing"},
            {"Kucing", {547, 96, 120, 100}, {"KucingEkor", "KucingBadan", "KucingKepala"}, "Laba"},
            {"Laba", {605, 195, 80, 80}, {"Labalaba"}, "Vas"},
            {"Vas", {28, 146, 150, 300},
             {"BungaVas", "BungaKuning 1", "BungaKuning2 1", "BungaKuning2 2", "BungaKuning2 3", "BungaKuning 2",
              "BungaKuning 3"},
             "Tungku"},
            {"Tungku", {86, 532, 100, 100}, {"Dupa"}, "Anak"},
        },
        "Anak",
        // 6. Animation scripts
        {
            {"Anak",
             {
                 {"CewekTanganKiri2",
                  "anchor (0, 0.55); sound Anak; rotate -3 0.4; sound Impian; rotate 3 0.4; "
                  "(rotate -3 0.4; rotate 3 0.4) x 2; finish"},
                 {"CewekTanganKiri1", "({rotate 10 0.4} + {move (4, 4) 0.4}; {rotate -10 0.4} + {move (-4, -4) 0.4}) x 3"},
                 {"BallText3", "move (-5, -5) 0; {fadein 0.2} + {move (5, 5) 0.2}; wait 1.9; sine-out fadeout 0.3"},
                 {"BallText2",
                  "move (-5, -5) 0; wait 0.2; {fadein 0.2} + {move (5, 5) 0.2}; wait 1.7; sine-out fadeout 0.3"},
                 {"BallText1",
                  "move (-5, -5) 0; wait 0.4; {fadein 0.2} + {move (5, 5) 0.2}; wait 1.5; sine-out fadeout 0.3"},
                 {"BallTextPerhiasan", "wait 0.6; fadein 0.2; wait 1.3; sine-out fadeout 0.3"},
             }},
            {"Ibu",
             {
                 {"IbuKepala", "sound Ibu; rotate -7 0.4; wait 0.8; rotate 7 0.4; finish"},
                 {"IbuTangan", "(rotate 7 0.4; rotate -7 0.4) x 2"},
             }},
            {"Makanan",
             {
                 {"Apel 3", "sound Makanan1; move (0, 20) 0.5; ease-out(0.4) move (0, -20) 0.5; finish"},
                 {"Apel 2", "wait 0.2; move (0, 20) 0.5; ease-out(0.4) move (0, -20) 0.5"},
                 {"Apel 1", "wait 0.4; move (0, 20) 0.5; ease-out(0.4) move (0, -20) 0.5"},
                 {"SayurTempat", "(sound Makanan2; move (5, 0) 0.35; move (-5, 0) 0.35) x 2"},
                 {"SayurPiring", "(move (-5, 0) 0.35; move (5, 0) 0.35) x 2"},
                 {"Gelas 1", "jump (0, 0) 7 3 1.4"},
                 {"Gelas 2", "jump (0, 0) 10 2 1.4"},
             }},
            {"Kursi",
             {
                 {"Kursi",
                  "sound Kursi1; move (0, 30) 0.4; ease-out(0.3) move (0, -30) 0.4; sound Kursi2; "
                  "jump (0, 0) 7 1 0.2; finish"},
             }},
            {"Labu",
             {
                 {"Labu2", "sound Labu1; (move (0, 7) 0.3; move (0, -7) 0.3) x 2; sound Labu2"},
                 {"Labu1", "wait 0.3; (move (0, 7) 0.3; move (0, -7) 0.3) x 2; finish"},
                 {"Labu2", "move (0, 30) 0.6; move (0, -30) 0.6"},
                 {"Labu1", "wait 0.3; move (0, 30) 0.6; move (0, -30) 0.6"},
             }},
            {"Cicak",
             {
                 {"Cicak",
                  "(sound Cicak; {move (-8, 5) 0.4} + {rotate -20 0.4}; {move (8, -5) 0.4} + {rotate 20 0.4}) x 2; "
                  "finish"},
             }},
            {"Kucing",
             {
                 {"KucingEkor", "sound Kucing; call Animasi2; wait 0.5; (rotate 10 0.3; rotate -10 0.3) x 2; wait 0.8; finish"},
                 {"KucingBadan", "call Animasi2"},
                 {"KucingKepala", "call Animasi2; wait 0.5; (rotate -6 0.3; rotate 6 0.3) x 2"},
             }},
            {"Laba",
             {
                 {"Labalaba", "(sound Laba; move (-6, -5) 0.4; move (6, 5) 0.4) x 2; finish"},
             }},
            {"Vas",
             {
                 {"BungaVas", "call Animasi3"},
                 {"BungaKuning 1", "sound Bunga1; call Animasi3; rotate 440 2; rotate -80 0.6; finish"},
                 {"BungaKuning2 1", "call Animasi3; rotate -440 2; rotate 80 0.6"},
                 {"BungaKuning2 2", "call Animasi3; rotate -440 2; rotate 80 0.6"},
                 {"BungaKuning2 3", "call Animasi3; rotate 440 2; rotate -80 0.6"},
                 {"BungaKuning 2", "call Animasi3; rotate -440 2; rotate 80 0.6"},
                 {"BungaKuning 3", "call Animasi3; rotate 440 2; rotate -80 0.6"},
             }},
            {"Tungku",
             {
                 {"Dupa",
                  "anchor (0.8, 0); sound Dupa1; sine-out rotate 30 0.7; ease-out(0.4) rotate -30 0.7; sound Dupa2; "
                  "rotate 5 0.15; rotate -5 0.15; finish"},
             }},
        },
        // 7. Ambient animations (Animasi1, started by the opening) and step scripts
        {
            {"BallText3", "forever (rotateto -10 0.3; rotateto 10 0.3)"},
            {"BallText2", "forever (rotateto 10 0.35; rotateto -10 0.35)"},
            {"BallText1", "forever (move (2, 5) 0.7; move (-2, -5) 0.7)"},
            {"BallTextPerhiasan", "forever (move (2, 5) 0.7; move (-2, -5) 0.7)"},
            {"BallTextPerhiasan", "forever (rotate 10 0.3; rotate -10 0.3)"},
        },
        {
            {"Animasi2", "jump (-30, -10) 10 1 0.5; wait 1.2; jump (30, 10) 14 2 0.8"},
            {"Animasi3", "move (0, 30) 0.7; (move (0, -10) 0.3; move (0, 10) 0.3) x 2; move (0, -30) 0.7"},
        },
        "Animasi1",
    };
    // The four BallText pictures start at opacity 0 and are seen only while the Anak set runs.
    // Their staggered starts are balanced by shorter waits so that they vanish together: BallText3
    // takes 0.2 + 1.9 + 0.3 = 2.4 s, BallText2 0.2 + 0.2 + 1.7 + 0.3 = 2.4 s, BallText1 0.4 + 0.2
    // + 1.5 + 0.3 = 2.4 s and BallTextPerhiasan 0.6 + 0.2 + 1.3 + 0.3 = 2.4 s. The arm's finish
    // also comes at 2.4 s. Delaying one balloon means taking the same time off its wait.
    return content;
}

}  // namespace story

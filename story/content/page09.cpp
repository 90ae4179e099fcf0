// Story page 9: the mother beside the stone statue of her daughter; she
// forgives her and goes home. Prev turns back to page 8; Next, and the end
// of the voice clips in auto mode, fade to the ending page.
#include "story/content/pages.h"

namespace story {

// Supplies the constant data of page 9 as one object that is built on first use and then shared.
// Touching a target is answered by the script block that bears the target's name, with one track
// for each picture in the target's list. Target names and picture names are separate sets here and
// do not always agree: the target Apel1 moves the picture Buah 1, and the target Bungamerah moves
// the picture BungaMerah, with a capital M. Script blocks follow the target's spelling and tracks
// follow the picture's.
const PageContent& page09Content() {
    // Draw order decides what hides what, and a higher number lies in front. One arm picture is
    // used twice for the mother: IbuTangan2 1 at 19 passes behind the statue (20), while
    // IbuTangan2 2 at 26 lies over her body (24). The tears at 21 and 22 come just above the
    // statue and below the mother's pictures from 23 on. The fruits stand near the end of the
    // table but are drawn at 5 to 8, right after the ground. Each number from 1 to 35 is used
    // once.
    static const PageContent content{
        // 1. Page settings
        PageSettings{
            "SceneRead09",
            "sfx/Shared/BS03",
            {
                {"sVoice1", "sfx/vid09a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid09b", 2, 2, 3.5},
                {"sVoice3", "sfx/vid09c", 3, 3, 3.5},
                {"sVoice4", "sfx/vid09d", 4, 4, 4.8},
            },
            3.6,
            {HandOver::PageTurnBackward, "SceneRead08"},
            {HandOver::FadeForward, "SceneTamat"},
        },
        // 2. Story text
        {
            "Sang ibu berdiri di samping patung anaknya.",
            "Sambil mengusap pipi anaknya, sang ibu berkata :",
            "\"Aku memaafkanmu nak, tapi semua sudah terlambat\"",
            "Kemudian, sang ibu pun pulang kerumahnya.",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings.
        // "Backgound2" is the asset's own spelling.
        {
            {"Background", "SceneRead09/Background.jpg", {512, 384}, kCentre, 1, ""},
            {"Backgound2", "SceneRead09/Backgound2.png", {512, 349}, kCentre, 2, ""},
            {"Pohon", "SceneRead09/Pohon.png", {231, 588}, kCentre, 3, ""},
            {"Tanah", "SceneRead09/Tanah.png", {512, 223}, kCentre, 4, ""},
            {"BungaMerah", "SceneRead09/BungaMerah.png", {48, 238}, {0.5, 0}, 9, ""},
            {"Alangalang", "SceneRead09/Alangalang.png", {53, 267}, kCentre, 10, ""},
            {"Penduduk", "SceneRead09/Penduduk.png", {570, 408}, kCentre, 11, ""},
            {"Pemuda1Badan", "SceneRead09/Pemuda1Badan.png", {916, 345}, kCentre, 16, ""},
            {"Pemuda1Kepala", "SceneRead09/Pemuda1Kepala.png", {890, 412}, {0.5, 0}, 17, ""},
            {"Pemuda1Tangan", "SceneRead09/Pemuda1Tangan.png", {1001, 387}, {1, 1}, 18, ""},
            {"Pemuda2Badan", "SceneRead09/Pemuda2Badan.png", {801, 371}, kCentre, 12, ""},
            {"Pemuda2Kepala", "SceneRead09/Pemuda2Kepala.png", {860, 475}, {1, 0}, 13, ""},
            {"Pemuda3Badan", "SceneRead09/Pemuda3Badan.png", {699, 364}, kCentre, 14, ""},
            {"Pemuda3Kepala", "SceneRead09/Pemuda3Kepala.png", {700, 479}, {0.5, 0}, 15, ""},
            {"IbuTangan2 1", "SceneRead09/IbuTangan2.png", {270, 386}, {0, 1}, 19, ""},  // behind the statue
            {"CewekBatu", "SceneRead09/CewekBatu.png", {484, 395}, kCentre, 20, ""},
            {"IbuKeranjang", "SceneRead09/IbuKeranjang.png", {176, 240}, kCentre, 23, ""},
            {"IbuBadan", "SceneRead09/IbuBadan.png", {223, 286}, kCentre, 24, ""},
            {"IbuKepala", "SceneRead09/IbuKepala.png", {297, 460}, kCentre, 25, ""},
            {"IbuTangan2 2", "SceneRead09/IbuTangan2.png", {180, 381}, {0, 1}, 26, ""},
            {"IbuTangan1", "SceneRead09/IbuTangan1.png", {269, 282}, {0, 0}, 27, ""},
            {"Batu1 1", "SceneRead09/Batu1.png", {469, 124}, kCentre, 28, ""},
            {"Batu2", "SceneRead09/Batu2.png", {580, 139}, kCentre, 29, ""},
            {"Batu1 2", "SceneRead09/Batu1.png", {707, 136}, kCentre, 30, ""},
            {"Foreground", "SceneRead09/Foreground.png", {865, 137}, kCentre, 31, ""},
            {"BungaBiru 1", "SceneRead09/BungaBiru.png", {863, 109}, kCentre, 32, ""},
            {"BungaBiru 2", "SceneRead09/BungaBiru.png", {890, 169}, kCentre, 33, ""},
            {"BungaBiru 3", "SceneRead09/BungaBiru.png", {915, 147}, kCentre, 34, ""},
            {"BungaBiru 4", "SceneRead09/BungaBiru.png", {931, 172}, kCentre, 35, ""},
            {"Buah 1", "SceneRead09/Buah.png", {35, 617}, kCentre, 5, ""},
            {"Buah 2", "SceneRead09/Buah.png", {238, 610}, kCentre, 6, ""},
            {"Buah 3", "SceneRead09/Buah.png", {80, 734}, kCentre, 7, ""},
            {"Buah 4", "SceneRead09/Buah.png", {270, 712}, kCentre, 8, ""},
            {"AirMata 1", "SceneRead09/AirMata.png", {440, 510}, kCentre, 21, "opacity 0"},
            {"AirMata 2", "SceneRead09/AirMata.png", {550, 510}, kCentre, 22, "opacity 0"},
        },
        // 4. Sounds
        {
            {"sIbu", "sfx/Shared/09Ibu"},
            {"sPemuda1", "sfx/Shared/08Pemuda1"},
            {"sPemuda2", "sfx/Shared/08Pemuda2"},
            {"sPemuda3", "sfx/Shared/08Pemuda3"},
            {"sBungaBiru", "sfx/Shared/03BungaBiru"},
            {"sBunga", "sfx/Shared/04Bunga"},
            {"sBuah1", "sfx/Shared/09Buah1"},
            {"sBuah2", "sfx/Shared/09Buah2"},
            {"sBuah3", "sfx/Shared/09Buah3"},
            {"sBuah4", "sfx/Shared/09Buah2"},  // apple 4 sounds like apple 2
            {"sJatuh", "sfx/Shared/04Buah2"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor
        {
            {"Ibu", {148, 83, 500, 500},
             {"IbuKepala", "IbuTangan2 1", "IbuKeranjang", "IbuTangan2 2", "IbuTangan1", "Batu1 1", "Batu2", "Batu1 2",
              "AirMata 1", "AirMata 2"},
             "Pemuda1"},
            {"Pemuda1", {863, 225, 150, 300}, {"Pemuda1Kepala", "Pemuda1Tangan"}, "Pemuda2"},
            {"Pemuda2", {761, 216, 100, 350}, {"Pemuda2Kepala", "Pemuda2Badan"}, "Pemuda3"},
            {"Pemuda3", {656, 207, 100, 350}, {"Pemuda3Kepala"}, "BungaBiru"},
            {"BungaBiru", {800, 86, 200, 120}, {"BungaBiru 1", "BungaBiru 2", "BungaBiru 3", "BungaBiru 4"},
             "Bungamerah"},
            {"Bungamerah", {-1, 187, 100, 200}, {"BungaMerah"}, "Apel1"},
            {"Apel1", {0, 555, 100, 100}, {"Buah 1"}, "Apel2"},
            {"Apel2", {186, 555, 100, 100}, {"Buah 2"}, "Apel3"},
            {"Apel3", {36, 679, 100, 100}, {"Buah 3"}, "Apel4"},
            {"Apel4", {217, 661, 100, 100}, {"Buah 4"}, "Ibu"},
        },
        "Ibu",
        // 6. Animation scripts
        {
            {"Ibu",
             {
                 {"IbuKepala", "sound Ibu; rotate 6 0.5; rotate -6 0.5; rotate 6 0.5; rotate -6 0.5; finish"},
                 {"IbuTangan2 1", "rotate -6 0.5; rotate 6 0.5; rotate -6 0.5; rotate 6 0.5"},
                 {"IbuKeranjang", "move (8, 0) 0.5; wait 1.0; move (-8, 0) 0.5"},
                 {"IbuTangan2 2", "rotate 6 0.5; rotate -6 0.5; rotate 6 0.5; rotate -6 0.5"},
                 {"IbuTangan1", "({move (-4, -12) 0.5} + {rotate -6 0.5}; {move (4, 12) 0.5} + {rotate 6 0.5}) x 2"},
                 {"Batu1 1", "(move (2, 0) 0.25; move (-2, 0) 0.25) x 4"},
                 {"Batu2", "(move (-2, 0) 0.25; move (2, 0) 0.25) x 4"},
                 {"Batu1 2", "(move (2, 0) 0.25; move (-2, 0) 0.25) x 4"},
                 {"AirMata 1",
                  "{move (0, -110) 1.0} + {fadeto 100 1.0}; {move (0, -90) 1.0} + {fadeto 0 1.0}; place (440, 510)"},
                 {"AirMata 2",
                  "{move (0, -90) 1.0} + {fadeto 100 1.0}; {move (0, -110) 1.0} + {fadeto 0 1.0}; place (550, 510)"},
             }},
            {"Pemuda1",
             {
                 {"Pemuda1Kepala",
                  "sound Pemuda1; move (0, -4) 0.4; move (0, 4) 0.4; move (0, -4) 0.4; move (0, 4) 0.4; finish"},
                 {"Pemuda1Tangan", "rotate 7 0.4; rotate -7 0.4; rotate 7 0.4; rotate -7 0.4"},
             }},
            {"Pemuda2",
             {
                 {"Pemuda2Kepala", "sound Pemuda2; call Animasi1; rotate -7 0.4; wait 0.4; rotate 7 0.4; finish"},
                 {"Pemuda2Badan", "call Animasi1"},
             }},
            {"Pemuda3",
             {
                 {"Pemuda3Kepala",
                  "sound Pemuda3; move (0, -4) 0.3; move (0, 4) 0.3; move (0, -4) 0.3; move (0, 4) 0.3; finish"},
             }},
            {"BungaBiru",
             {
                 {"BungaBiru 1", "sound BungaBiru; rotate -80 0.5; sine-out rotate 440 1.2; finish"},
                 {"BungaBiru 2", "rotate 80 0.5; sine-out rotate -440 1.2"},
                 {"BungaBiru 3", "rotate -80 0.5; sine-out rotate 440 1.2"},
                 {"BungaBiru 4", "rotate 80 0.5; sine-out rotate -440 1.2"},
             }},
            {"Bungamerah",
             {
                 {"BungaMerah",
                  "sound Bunga; rotate 10 0.4; rotate -10 0.4; sound Bunga; rotate 10 0.4; rotate -10 0.4; finish"},
             }},
            // An apple falls faster and faster, bounces, fades away and grows back
            // from half size where it hung.
            {"Apel1",
             {
                 {"Buah 1",
                  "sound Buah1; ease-out(0.4) move (0, -350) 0.9; sound Jatuh; jump (0, 0) 5 1 0.3; wait 0.5; "
                  "fadeout 0.3; move (0, 350) 0; scale 0.5 0; {fadein 0.4} + {scale 1.0 0.4}; finish"},
             }},
            {"Apel2",
             {
                 {"Buah 2",
                  "sound Buah2; ease-out(0.4) move (0, -300) 0.9; sound Jatuh; jump (0, 0) 5 1 0.3; wait 0.5; "
                  "fadeout 0.3; move (0, 300) 0; scale 0.5 0; {fadein 0.4} + {scale 1.0 0.4}; finish"},
             }},
            {"Apel3",
             {
                 {"Buah 3",
                  "sound Buah3; ease-out(0.4) move (0, -460) 1.0; sound Jatuh; jump (0, 0) 5 1 0.3; wait 0.5; "
                  "fadeout 0.3; move (0, 460) 0; scale 0.5 0; {fadein 0.4} + {scale 1.0 0.4}; finish"},
             }},
            {"Apel4",
             {
                 {"Buah 4",
                  "sound Buah4; ease-out(0.4) move (0, -350) 0.9; sound Jatuh; jump (0, 0) 5 1 0.3; wait 0.5; "
                  "fadeout 0.3; move (0, 350) 0; scale 0.5 0; {fadein 0.4} + {scale 1.0 0.4}; finish"},
             }},
        },
        // 7. Ambient animations: none. Step scripts: the hop young man 2's head and body share.
        {},
        {
            {"Animasi1", "jump (-6, 0) 5 1 0.4; wait 0.4; move (6, 0) 0.4"},
        },
    };
    // Callers share this one static object, so the reference outlives the call. Among the targets
    // only Ibu and Apel2 overlap, in the strip x 186 to 286 and y 555 to 583, where Ibu is tested
    // first; enlarging the mother's rectangle upwards would take more of that apple's area. The
    // successors run in a ring from Ibu through Apel4 back to Ibu.
    return content;
}

}  // namespace story

// Story page 3: the mother, sad and at a loss, has not the money her daughter's wishes cost.
#include "story/content/pages.h"

namespace story {

// One constant object is built on the first call and returned by reference on each call. Its
// numbers depend on each other across sections: a script may hold an absolute place derived from a
// position in the picture table, and rectangles are set around those same positions, so moving a
// picture can mean editing sections 3, 5 and 6 together. List order and draw order are independent
// here: Kursi stands in the middle of the list but has the highest draw order, 25, while Sapu,
// listed after it, has 6. Draw orders run from 1 to 25 without a repeat.
const PageContent& page03Content() {
    static const PageContent content{
        // 1. Page settings; line 2 is read by two clips, the second writing the same slot
        PageSettings{
            "SceneRead03",
            "sfx/Shared/BS03",
            {
                {"sVoice1", "sfx/vid03a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid03b", 2, 2, 3.8},
                {"sVoice2_add", "sfx/vid03badd", 2, 2, 2.0},
                {"sVoice3", "sfx/vid03c", 3, 3, 4.5},
                {"sVoice4", "sfx/vid03d", 4, 4, 4.1},
            },
            3.7,
            {HandOver::PageTurnBackward, "SceneRead02"},
            {HandOver::PageTurnForward, "SceneRead04"},
        },
        // 2. Story text
        {
            "Sang Ibu terlihat begitu sedih dan kebingungan.",
            "Untuk membeli perhiasan, bedak dan sisir tentunya membutuhkan uang yang sangat banyak.",
            "Sedangkan saat ini, ia tidak mempunyai uang yang cukup.",
            "Tabungan yang ada pun jumlahnya tidak seberapa.",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings
        {
            {"Background", "SceneRead03/Background.jpg", {512, 384}, kCentre, 1, ""},
            {"Cicak", "SceneRead03/Cicak.png", {741, 601}, kCentre, 2, ""},
            {"Dupa", "SceneRead03/Dupa.png", {850, 727}, kCentre, 3, ""},
            {"Foreground", "SceneRead03/Foreground.png", {73, 139}, kCentre, 4, ""},
            {"Gelas", "SceneRead03/Gelas.png", {71, 544}, kCentre, 5, ""},
            {"Tikus", "SceneRead03/Tikus.png", {182, 341}, kCentre, 7, ""},
            {"Ibu1", "SceneRead03/Ibu1.png", {553, 421}, kCentre, 8, ""},
            {"Ibu2", "SceneRead03/Ibu2.png", {475, 388}, kCentre, 9, "opacity 0"},
            {"Kursi", "SceneRead03/Kursi.png", {219, 401}, kCentre, 25, ""},
            {"Labalaba", "SceneRead03/Labalaba.png", {978, 281}, kCentre, 10, ""},
            {"Sapu", "SceneRead03/Sapu.png", {879, 372}, kCentre, 6, ""},
            {"BungaBiru 1", "SceneRead03/BungaBiru.png", {65, 269}, kCentre, 11, ""},
            {"BungaBiru 2", "SceneRead03/BungaBiru.png", {129, 225}, kCentre, 12, ""},
            {"BungaBiru 3", "SceneRead03/BungaBiru.png", {39, 205}, kCentre, 13, ""},
            {"BungaBiru 4", "SceneRead03/BungaBiru.png", {26, 138}, kCentre, 14, ""},
            {"BungaBiru 5", "SceneRead03/BungaBiru.png", {63, 141}, kCentre, 15, ""},
            {"BungaBiru 6", "SceneRead03/BungaBiru.png", {46, 149}, kCentre, 16, ""},
            {"BungaVas1", "SceneRead03/BungaVas1.png", {364, 661}, kCentre, 17, ""},
            {"BungaVas2", "SceneRead03/BungaVas2.png", {266, 562}, kCentre, 18, ""},
            {"BungaKuning 1", "SceneRead03/BungaKuning.png", {242, 612}, kCentre, 19, ""},
            {"BungaKuning2 1", "SceneRead03/BungaKuning2.png", {255, 630}, kCentre, 20, ""},
            {"BungaKuning 2", "SceneRead03/BungaKuning.png", {279, 620}, kCentre, 21, ""},
            {"BungaKuning2 2", "SceneRead03/BungaKuning2.png", {260, 606}, kCentre, 22, ""},
            {"BungaKuning 3", "SceneRead03/BungaKuning.png", {296, 610}, kCentre, 23, ""},
            {"BungaKuning2 3", "SceneRead03/BungaKuning2.png", {277, 633}, kCentre, 24, ""},
        },
        // 4. Sounds
        {
            {"sIbu1", "sfx/Shared/03Ibu1"},
            {"sIbu2", "sfx/Shared/03Ibu2"},
            {"sSapu", "sfx/Shared/03Sapu"},
            {"sCicak", "sfx/Shared/03Cicak"},
            {"sVasBiru", "sfx/Shared/03VasBiru"},
            {"sBungaKuning1", "sfx/Shared/03BungaKuning1"},
            {"sBungaKuning2", "sfx/Shared/03BungaKuning2"},
            {"sKursi", "sfx/Shared/03Kursi"},
            {"sTikus", "sfx/Shared/03Tikus"},
            {"sGelas", "sfx/Shared/03Gelas"},
            {"sDupa1", "sfx/Shared/03Dupa1"},
            {"sDupa2", "sfx/Shared/03Dupa2"},
            {"sBungaBiru", "sfx/Shared/03BungaBiru"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor
        {
            {"Ibu", {393, 211, 240, 430}, {"Ibu1", "Ibu2"}, "Sapu"},
            {"Sapu", {797, 202, 200, 350}, {"Sapu", "Labalaba"}, "Cicak"},
            {"Cicak", {689, 543, 100, 100}, {"Cicak"}, "Vas1"},
            {"Vas1", {316, 606, 100, 130}, {"BungaVas1"}, "Vas2"},
            {"Vas2", {216, 546, 100, 100},
             {"BungaKuning 1", "BungaKuning2 1", "BungaKuning 2", "BungaKuning2 2", "BungaKuning 3", "BungaKuning2 3"},
             "Kursi"},
            {"Kursi", {155, 324, 120, 150}, {"Kursi", "Tikus"}, "Gelas"},
            {"Gelas", {26, 491, 100, 100}, {"Gelas"}, "Tungku"},
            {"Tungku", {809, 668, 100, 100}, {"Dupa"}, "Bunga"},
            {"Bunga", {3, 96, 150, 200},
             {"BungaBiru 1", "BungaBiru 2", "BungaBiru 3", "BungaBiru 4", "BungaBiru 5", "BungaBiru 6"}, "Ibu"},
        },
        "Ibu",
        // 6. Animation scripts
        {
            {"Ibu",
             {
                 {"Ibu1",
                  "sound Ibu1; move (-10, -5) 0.3; sound Ibu2; {fadeout 0.3} + {move (10, 5) 0.3}; wait 0.5; "
                  "move (-10, -5) 0.3; {fadein 0.3} + {move (10, 5) 0.3}; finish"},
                 {"Ibu2",
                  "move (-10, -5) 0.3; {fadein 0.3} + {move (10, 5) 0.3}; wait 0.5; move (-10, -5) 0.3; "
                  "{fadeout 0.3} + {move (10, 5) 0.3}"},
             }},
            {"Sapu",
             {
                 {"Sapu",
                  "sound Sapu; {move (20, 15) 0.5} + {rotate -40 0.5}; {move (-20, 0) 0.5} + {rotate 12 0.5}; "
                  "sound Sapu; {move (20, 0) 0.5} + {rotate -12 0.5}; {move (-20, -15) 0.5} + {rotate 40 0.5}; finish"},
                 {"Labalaba",
                  "{jump (-30, 0) 20 1 0.5} + {fadeout 0.3}; wait 1; move (80, 30) 0; "
                  "{fadein 0.5} + {jump (-50, -30) 30 1 0.5}"},
             }},
            {"Cicak",
             {
                 {"Cicak",
                  "(sound Cicak; {move (-8, 5) 0.4} + {rotate -20 0.4}; {move (8, -5) 0.4} + {rotate 20 0.4}) x 2; "
                  "finish"},
             }},
            {"Vas1",
             {
                 {"BungaVas1", "(sound VasBiru; move (0, -20) 0.4; move (0, 20) 0.4) x 2; finish"},
             }},
            {"Vas2",
             {
                 {"BungaKuning 1",
                  "sound BungaKuning1; {ease-in(0.5) move (0, -200) 1} + {rotate 100 1}; wait 1; fadeout 0.4; "
                  "move (0, 200) 0; back-out fadein 0.4; finish"},
                 {"BungaKuning2 1",
                  "wait 0.2; sound BungaKuning1; {ease-in(0.5) move (0, -200) 1} + {rotate -100 1}; wait 0.8; "
                  "fadeout 0.4; move (0, 200) 0; back-out fadein 0.4"},
                 {"BungaKuning 2",
                  "wait 0.4; sound BungaKuning1; {ease-in(0.5) move (0, -200) 1} + {rotate 100 1}; wait 0.6; "
                  "fadeout 0.4; move (0, 200) 0; back-out fadein 0.4"},
                 {"BungaKuning2 2",
                  "wait 0.6; sound BungaKuning1; {ease-in(0.5) move (0, -200) 1} + {rotate -100 1}; wait 0.4; "
                  "fadeout 0.4; move (0, 200) 0; back-out fadein 0.4"},
                 {"BungaKuning 3",
                  "wait 0.8; sound BungaKuning1; {ease-in(0.5) move (0, -200) 1} + {rotate 100 1}; wait 0.2; "
                  "fadeout 0.4; move (0, 200) 0; back-out fadein 0.4"},
                 {"BungaKuning2 3",
                  "wait 1; sound BungaKuning1; {ease-in(0.5) move (0, -200) 1} + {rotate -100 1}; fadeout 0.4; "
                  "move (0, 200) 0; sound BungaKuning2; back-out fadein 0.4"},
             }},
            {"Kursi",
             {
                 {"Kursi",
                  "anchor (0.8, 0); sound Kursi; bounce-out rotate 90 0.8; wait 2.5; "
                  "{jump (0, 0) 20 1 0.5} + {rotate -90 0.5}; finish"},
                 {"Tikus",
                  "move (3, -3) 0.2; sound Tikus; move (450, -50) 1.2; sound Tikus; move (450, -140) 1.2; "
                  "place (-38, 341); wait 0.5; sound Tikus; move (220, 0) 0.7"},
             }},
            {"Gelas",
             {
                 {"Gelas",
                  "sound Gelas; jump (-15, 0) 20 1 0.5; sound Gelas; jump (0, 0) 10 1 0.4; sound Gelas; "
                  "jump (15, 0) 10 1 0.4; finish"},
             }},
            {"Tungku",
             {
                 {"Dupa",
                  "anchor (0.2, 0); sound Dupa1; sine-out rotate -30 0.7; ease-out(0.4) rotate 30 0.7; sound Dupa2; "
                  "rotate -5 0.15; rotate 5 0.15; finish"},
             }},
            {"Bunga",
             {
                 {"BungaBiru 1", "sound BungaBiru; sine-out rotate 360 1.3; finish"},
                 {"BungaBiru 2", "sine-out rotate -360 1.25"},
                 {"BungaBiru 3", "sine-out rotate 360 1.2"},
                 {"BungaBiru 4", "sine-out rotate -360 1.15"},
                 {"BungaBiru 5", "sine-out rotate 360 1.1"},
                 {"BungaBiru 6", "sine-out rotate -360 1.05"},
                 {"BungaBiru 1", "jump (0, 0) 40 1 1.3"},
                 {"BungaBiru 2", "jump (0, 0) 40 1 1.25"},
                 {"BungaBiru 3", "jump (0, 0) 40 1 1.2"},
                 {"BungaBiru 4", "jump (0, 0) 40 1 1.15"},
                 {"BungaBiru 5", "jump (0, 0) 40 1 1.1"},
                 {"BungaBiru 6", "jump (0, 0) 40 1 1.05"},
             }},
        },
        // 7. Ambient animations and step scripts: none
        {},
        {},
    };
    // Ibu1 and Ibu2 are two pictures swapped by a cross-fade, with Ibu2 at opacity 0 between runs.
    // Both make the same moves at the same times: 0.3 s aside, 0.3 s back while one fades out and
    // the other in, a wait of 0.5, then the same again with the fades exchanged, 1.7 s in all. The
    // two tracks must keep equal timing; otherwise both pictures, or neither, would be visible for
    // a moment.
    return content;
}

}  // namespace story

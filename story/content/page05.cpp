// Story page 5: at the market the daughter cannot choose among the jewels; her mother watches from afar.
#include "story/content/pages.h"

namespace story {

// Supplies the constant table for a page with a crowded scene: four voice clips with their text
// lines, thirty-six pictures, nine sounds and eight touch targets with their scripts. A touch
// target leads by its name to a script block, whose tracks move the pictures that the target lists
// and start sounds from the sound list. The successors run in the same order as the targets are
// listed, from Anak to Laba and back to Anak. The tracks are self-contained, as no step script is
// called. Page turns lead to SceneRead04 and SceneRead06.
const PageContent& page05Content() {
    // Built on the first call and then shared by all callers as a constant, so nothing a page does
    // at run time can be stored in it. Several pictures may use one image file: the four Kambing
    // entries differ only in short name, position and draw order, which is why the short name and
    // not the path identifies a picture. Pictures that no target lists, such as these four, Pohon
    // or PerhiasanKaca, have no track here and are simply part of the scene. Renaming a picture
    // means changing its target's list and its track as well.
    static const PageContent content{
        // 1. Page settings
        PageSettings{
            "SceneRead05",
            "sfx/Shared/BS05",
            {
                {"sVoice1", "sfx/vid05a", 1, 1, 1.0},
                {"sVoice2", "sfx/vid05b", 2, 2, 4.8},
                {"sVoice3", "sfx/vid05c", 3, 3, 3.7},
                {"sVoice4", "sfx/vid05d", 4, 4, 4.4},
            },
            5.8,
            {HandOver::PageTurnBackward, "SceneRead04"},
            {HandOver::PageTurnForward, "SceneRead06"},
        },
        // 2. Story text
        {
            "Setelah sampai di pasar, si anak langsung sibuk memilih barang.",
            "Ia berhenti di sebuah toko yang menjual perhiasan.",
            "Semua perhiasan itu sungguh cantik sehingga membuatnya bingung.",
            "Sementara itu, sang ibu berdiri di kejauhan sambil menatap anaknya.",
        },
        // 3. Pictures, in member order: short name, picture, position, anchor, draw order, settings
        {
            {"Background", "SceneRead05/Background.jpg", {512, 384}, kCentre, 1, ""},
            {"Background2", "SceneRead05/Background2.png", {512, 335}, kCentre, 2, ""},
            {"Tanah", "SceneRead05/Tanah.png", {512, 229}, kCentre, 3, ""},
            {"Pohon", "SceneRead05/Pohon.png", {512, 550}, kCentre, 4, ""},
            {"Rusa", "SceneRead05/Rusa.png", {77, 392}, kCentre, 5, ""},
            {"Kambing 1", "SceneRead05/Kambing.png", {852, 371}, kCentre, 6, ""},
            {"Kambing 2", "SceneRead05/Kambing.png", {926, 375}, kCentre, 7, ""},
            {"Kambing 3", "SceneRead05/Kambing.png", {954, 340}, kCentre, 8, ""},
            {"Kambing 4", "SceneRead05/Kambing.png", {861, 344}, kCentre, 9, ""},
            {"Atap2", "SceneRead05/Atap2.png", {837, 470}, kCentre, 10, ""},
            {"Atap1", "SceneRead05/Atap1.png", {511, 528}, kCentre, 11, ""},
            {"Ayam1", "SceneRead05/Ayam1.png", {499, 348}, kCentre, 13, ""},
            {"Ayam2", "SceneRead05/Ayam2.png", {451, 417}, kCentre, 12, ""},
            {"CewekBadan", "SceneRead05/CewekBadan.png", {261, 343}, kCentre, 14, ""},
            {"CewekMataSprite_01", "SceneRead05/CewekMataSprite_01.png", {182, 497}, kCentre, 15, ""},
            {"CewekTanganKanan", "SceneRead05/CewekTanganKanan.png", {276, 390}, {1, 0}, 16, ""},
            {"CewekTanganKiri", "SceneRead05/CewekTanganKiri.png", {332, 434}, {1, 0}, 17, ""},
            {"Foreground", "SceneRead05/Foreground.png", {945, 53}, kCentre, 18, ""},
            {"Labalaba", "SceneRead05/Labalaba.png", {20, 597}, kCentre, 19, ""},
            {"PedagangBarang", "SceneRead05/PedagangBarang.png", {829, 252}, kCentre, 20, ""},
            {"PedagangBuahKepala", "SceneRead05/PedagangBuahKepala.png", {777, 340}, {0.5, 0}, 21, ""},
            {"PedagangBuahTanganKanan", "SceneRead05/PedagangBuahTanganKanan.png", {731, 336}, kCentre, 22, ""},
            {"PedagangIkanIkan", "SceneRead05/PedagangIkanIkan.png", {860, 343}, kCentre, 25, ""},
            {"PedagangIkanKepala", "SceneRead05/PedagangIkanKepala.png", {942, 318}, {0.5, 0}, 23, ""},
            {"PedagangIkanTanganKanan", "SceneRead05/PedagangIkanTanganKanan.png", {894, 280}, {1, 0}, 24, ""},
            {"IbuKeranjang", "SceneRead05/IbuKeranjang.png", {655, 429}, kCentre, 26, ""},
            {"IbuBadan", "SceneRead05/IbuBadan.png", {629, 298}, kCentre, 27, ""},
            {"IbuKepala", "SceneRead05/IbuKepala.png", {570, 450}, kCentre, 28, ""},
            {"IbuTanganKiri", "SceneRead05/IbuTanganKiri.png", {659, 353}, {1, 0}, 29, ""},
            {"Perhiasan4", "SceneRead05/Perhiasan4.png", {86, 269}, kCentre, 30, ""},
            {"Perhiasan5", "SceneRead05/Perhiasan5.png", {54, 268}, kCentre, 31, ""},
            {"Perhiasan6", "SceneRead05/Perhiasan6.png", {18, 274}, kCentre, 32, ""},
            {"Perhiasan1", "SceneRead05/Perhiasan1.png", {34, 240}, kCentre, 33, ""},
            {"Perhiasan2", "SceneRead05/Perhiasan2.png", {74, 243}, kCentre, 34, ""},
            {"Perhiasan3", "SceneRead05/Perhiasan3.png", {110, 245}, kCentre, 35, ""},
            {"PerhiasanKaca", "SceneRead05/PerhiasanKaca.png", {89, 275}, kCentre, 36, ""},
        },
        // 4. Sounds
        {
            {"sAnak", "sfx/Shared/05Anak"},
            {"sPermata1", "sfx/Shared/05Permata1"},
            {"sPermata2", "sfx/Shared/05Permata2"},
            {"sIbu", "sfx/Shared/05Ibu"},
            {"sAyam", "sfx/Shared/05Ayam"},
            {"sPenjual1", "sfx/Shared/05Penjual1"},
            {"sPenjual2", "sfx/Shared/05Penjual2"},
            {"sRusa", "sfx/Shared/05Rusa"},
            {"sLaba", "sfx/Shared/05Laba"},
        },
        // 5. Touch targets, in touch-test order: name, rectangle, pictures animated, successor
        {
            {"Anak", {165, 151, 200, 400}, {"CewekBadan", "CewekTanganKanan", "CewekTanganKiri", "CewekMataSprite_01"},
             "Perhiasan"},
            {"Perhiasan", {-8, 226, 170, 100},
             {"Perhiasan1", "Perhiasan2", "Perhiasan3", "Perhiasan4", "Perhiasan5", "Perhiasan6"}, "Ibu"},
            {"Ibu", {534, 150, 160, 350}, {"IbuKepala", "IbuKeranjang", "IbuTanganKiri"}, "Ayam"},
            {"Ayam", {406, 299, 130, 160}, {"Ayam1", "Ayam2"}, "Pedagang1"},
            {"Pedagang1", {697, 205, 120, 200}, {"PedagangBuahKepala", "PedagangBuahTanganKanan"}, "Pedagang2"},
            {"Pedagang2", {816, 203, 200, 200}, {"PedagangIkanKepala", "PedagangIkanIkan", "PedagangIkanTanganKanan"},
             "Rusa"},
            {"Rusa", {38, 350, 100, 140}, {"Rusa"}, "Laba"},
            {"Laba", {-6, 548, 100, 100}, {"Labalaba"}, "Anak"},
        },
        "Anak",
        // 6. Animation scripts
        {
            {"Anak",
             {
                 {"CewekBadan",
                  "sound Anak; move (-10, 0) 0.5; move (10, 0) 0.5; move (-10, 0) 0.5; move (10, 0) 0.5; finish"},
                 {"CewekTanganKanan",
                  "({rotate -4 0.5} + {move (-10, 0) 0.5}; {rotate 4 0.5} + {move (10, 0) 0.5}) x 2"},
                 {"CewekTanganKiri", "({rotate 4 0.5} + {move (-10, 0) 0.5}; {rotate -4 0.5} + {move (10, 0) 0.5}) x 2"},
                 {"CewekMataSprite_01", "move (-10, 0) 0.5; move (10, 0) 0.5; move (-10, 0) 0.5; move (10, 0) 0.5"},
                 // The eyes blink three times and end on the open eyes.
                 {"CewekMataSprite_01",
                  "frames \"SceneRead05/CewekMataSprite_01.png\", \"SceneRead05/CewekMataSprite_01.png\", "
                  "\"SceneRead05/CewekMataSprite_01.png\", \"SceneRead05/CewekMataSprite_02.png\", "
                  "\"SceneRead05/CewekMataSprite_01.png\", \"SceneRead05/CewekMataSprite_01.png\", "
                  "\"SceneRead05/CewekMataSprite_02.png\", \"SceneRead05/CewekMataSprite_01.png\", "
                  "\"SceneRead05/CewekMataSprite_02.png\", \"SceneRead05/CewekMataSprite_01.png\" 0.2"},
             }},
            {"Perhiasan",
             {
                 {"Perhiasan4",
                  "sound Permata1; sound Permata2; move (0, 20) 0.6; ease-out(0.3) move (0, -20) 0.6"},
                 {"Perhiasan5", "wait 0.1; move (0, 20) 0.6; ease-out(0.3) move (0, -20) 0.6"},
                 {"Perhiasan6", "wait 0.2; move (0, 20) 0.6; ease-out(0.3) move (0, -20) 0.6"},
                 {"Perhiasan1", "wait 0.3; move (0, 20) 0.6; ease-out(0.3) move (0, -20) 0.6"},
                 {"Perhiasan2", "wait 0.4; move (0, 20) 0.6; ease-out(0.3) move (0, -20) 0.6"},
                 {"Perhiasan3", "wait 0.5; move (0, 20) 0.6; ease-out(0.3) move (0, -20) 0.6; finish"},
             }},
            {"Ibu",
             {
                 {"IbuKepala", "sound Ibu; rotate -4 0.4; wait 0.8; rotate 4 0.4; finish"},
                 {"IbuKeranjang",
                  "{move (-2, -4) 0.4} + {rotate 5 0.4}; wait 0.8; {move (2, 4) 0.4} + {rotate -5 0.4}"},
                 {"IbuTanganKiri", "(rotate -9 0.4; rotate 9 0.4) x 2"},
             }},
            {"Ayam",
             {
                 {"Ayam1",
                  "anchor (0.4, 0.1); sound Ayam; jump (-10, 0) 13 1 0.4; (rotate -5 0.3; rotate 5 0.3) x 2; "
                  "jump (10, 0) 13 1 0.4; finish"},
                 {"Ayam2",
                  "anchor (0.6, 0.1); jump (10, 0) 13 1 0.4; (rotate 5 0.3; rotate -5 0.3) x 2; jump (-10, 0) 13 1 0.4"},
             }},
            {"Pedagang1",
             {
                 {"PedagangBuahKepala", "sound Penjual1; (rotate -5 0.4; rotate 5 0.4) x 2; finish"},
                 {"PedagangBuahTanganKanan", "(move (5, 0) 0.4; move (-5, 0) 0.4) x 2"},
             }},
            {"Pedagang2",
             {
                 {"PedagangIkanKepala", "sound Penjual2; (rotate -5 0.4; rotate 5 0.4) x 2; finish"},
                 {"PedagangIkanIkan",
                  "({jump (0, 0) 10 1 0.4} + {rotate 10 0.4}; {jump (0, 0) 10 1 0.4} + {rotate -10 0.4}) x 2"},
                 {"PedagangIkanTanganKanan", "(rotate 5 0.4; rotate -5 0.4) x 2"},
             }},
            {"Rusa",
             {
                 {"Rusa", "sound Rusa; (move (8, 0) 0.4; move (-8, 0) 0.4) x 2; finish"},
             }},
            {"Laba",
             {
                 {"Labalaba", "(sound Laba; move (10, -6) 0.4; move (-10, 6) 0.4) x 2; finish"},
             }},
        },
        // 7. Ambient animations and step scripts: none
        {},
        {},
    };
    // CewekMataSprite_01 has two tracks in the Anak block, one that moves it and one that changes
    // its image. The four moves take 4 x 0.5 = 2.0, and ten frames at 0.2 also make 2.0, so the
    // eyes follow the body for as long as they blink. Adding a frame without changing the 0.2
    // would break this match. The moves repeat those of CewekBadan, 10 units out and back twice,
    // because the eyes are a separate picture and would slide off the face if only one of the two
    // were changed.
    return content;
}

}  // namespace story

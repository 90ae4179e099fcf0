// The memory-cards game's tables: pictures by number, then the layouts by level.
#include "games/memory_layouts.h"

#include <set>

namespace games {

// A picture's position in the first list is its number, so inserting one renumbers those behind
// it. The lone 5 at the end is lastLevel.
const MemoryContent& memoryContent() {
    static const MemoryContent content{
        // Pictures, numbers 0 to 15
        {
            "SceneGame02/Ayam.png", "SceneGame02/Bedak.png", "SceneGame02/Berlian.png", "SceneGame02/Celengan.png",
            "SceneGame02/Cermin.png", "SceneGame02/Gelas.png", "SceneGame02/Keranjang.png", "SceneGame02/Kucing.png",
            "SceneGame02/Kumbang.png", "SceneGame02/Kursi.png", "SceneGame02/Labu.png", "SceneGame02/Pistol.png",
            "SceneGame02/Sapu.png", "SceneGame02/Sayur.png", "SceneGame02/Sendok.png", "SceneGame02/VasBunga.png",
        },
        "SceneGame02/KartuTutup.png",
        "SceneGame02/KartuBuka.png",
        // Layouts: cards, columns x, rows y (top to bottom), card scale, picture scale
        {
            {4, {387, 637}, {514, 234}, 1.0f, 0.9f},
            {6, {272, 512, 752}, {534, 234}, 0.9f, 0.8f},
            {12, {212, 412, 612, 812}, {570, 379, 188}, 0.7f, 0.8f},
            {18, {137, 287, 437, 587, 737, 887}, {564, 384, 204}, 0.6f, 0.75f},
            {28, {152, 272, 392, 512, 632, 752, 872}, {601, 455, 309, 163}, 0.5f, 0.75f},
            // A sixth layout, all sixteen pictures; the game ends after level 5 and never deals it.
            {32, {141, 247, 353, 459, 565, 671, 777, 883}, {601, 455, 313, 167}, 0.5f, 0.65f},
        },
        5,
    };
    return content;
}

std::vector<std::string> checkMemoryContent(const MemoryContent& content) {
    std::vector<std::string> problems;
    std::set<std::string> pictures;
    for (std::size_t i = 0; i < content.pictures.size(); ++i) {
        // Only a usable name reaches the set, since a std::string cannot be built from a null
        // pointer. Names are compared by text.
        if (!content.pictures[i] || !*content.pictures[i]) problems.push_back("picture " + std::to_string(i) + ": no name");
        else if (!pictures.insert(content.pictures[i]).second) problems.push_back("picture " + std::to_string(i) + ": used twice");
    }
    if (!content.cardBack || !*content.cardBack || !content.cardFace || !*content.cardFace) {
        problems.push_back("a card picture without a name");
    }
    // Only the existence of a layout is tested: with six layouts 6 would pass too, and 7 would
    // not.
    if (content.lastLevel < 1 || content.lastLevel > static_cast<int>(content.layouts.size())) {
        problems.push_back("the last level " + std::to_string(content.lastLevel) + " has no layout");
    }
    for (std::size_t i = 0; i < content.layouts.size(); ++i) {
        const MemoryLayout& layout = content.layouts[i];
        const std::string where = "level " + std::to_string(i + 1);
        // Every crossing of a column and a row is one place, so level 4 with 6 columns and 3 rows
        // needs exactly 18 cards.
        const std::size_t grid = layout.columns.size() * layout.rows.size();
        if (layout.cards < 2 || layout.cards % 2 != 0) problems.push_back(where + ": " + std::to_string(layout.cards) + " cards do not make pairs");
        if (static_cast<std::size_t>(layout.cards) != grid) {
            problems.push_back(where + ": " + std::to_string(layout.cards) + " cards on a grid of " + std::to_string(grid));
        }
        if (layout.cards > memory_layout::maxCards) problems.push_back(where + ": more cards than card tags");
        // Each pair takes a picture of its own: 28 cards need 14 of the 16, and 32 cards use them
        // all.
        if (layout.cards / 2 > static_cast<int>(content.pictures.size())) problems.push_back(where + ": more pairs than pictures");
        if (layout.cardScale <= 0.0f || layout.pictureScale <= 0.0f) problems.push_back(where + ": a scale of 0 or less");
    }
    return problems;
}

// In level 3, with 4 columns, slot 5 has remainder 1 and quotient 1, so it takes x 412 and y 379
// and stands at (412, 409) once raised by 30.
engine::Vec2 memoryCardPlace(const MemoryLayout& layout, int slot) {
    const int columns = static_cast<int>(layout.columns.size());
    // The test for no columns must stand before the division by their number. In level 3 slot 12
    // gives row 3, one past the last, and so the origin.
    if (slot < 0 || columns == 0 || slot / columns >= static_cast<int>(layout.rows.size())) return engine::Vec2::ZERO;
    return {layout.columns[static_cast<std::size_t>(slot % columns)],
            layout.rows[static_cast<std::size_t>(slot / columns)] + memory_layout::cardRaise};
}

}  // namespace games

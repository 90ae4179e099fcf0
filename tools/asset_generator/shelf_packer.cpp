/*
 * Arranges frames in rows for an atlas and picks the smallest result. packFrames checks the sizes,
 * sorts indices rather than the frames themselves, and runs packIntoWidth once per candidate
 * width. Each run fills a layout of its own, and the best by area is handed to the caller.
 */
#include "tools/asset_generator/shelf_packer.h"

#include <algorithm>
#include <numeric>

namespace assets {

namespace {

// Atlas widths tried: multiples of this, from the widest frame up to the cap.
constexpr int kWidthStep = 256;

// Packs into a fixed width; returns false when a frame is wider than it or
// the height grows past the cap.
bool packIntoWidth(const std::vector<FrameSize>& sizes, const std::vector<std::size_t>& tallestFirst,
                   int atlasWidth, const ShelfPackerSettings& settings, AtlasLayout& layout) {
    layout = AtlasLayout{};
    layout.placements.resize(sizes.size());
    int shelfTop = 0;
    int shelfHeight = 0;
    int cursorX = 0;
    int usedWidth = 0;
    for (const std::size_t index : tallestFirst) {
        const FrameSize& size = sizes[index];
        if (size.width > atlasWidth) {
            return false;
        }
        // The gap is already in cursorX, so it counts between frames but not after the last. With
        // width 256 and gap 2, frames of 100x50, 100x40 and 100x30 land at (0,0), (102,0) and
        // (0,52), and the picture is 202x82.
        if (cursorX > 0 && cursorX + size.width > atlasWidth) {
            shelfTop += shelfHeight + settings.gap;
            shelfHeight = 0;
            cursorX = 0;
        }
        // Stored under the input index, so placements keep the caller's order although frames are
        // visited tallest first.
        layout.placements[index] = FramePlacement{cursorX, shelfTop};
        usedWidth = std::max(usedWidth, cursorX + size.width);
        cursorX += size.width + settings.gap;
        shelfHeight = std::max(shelfHeight, size.height);
        if (shelfTop + shelfHeight > settings.maxSide) {
            return false;
        }
    }
    layout.width = usedWidth;
    layout.height = shelfTop + shelfHeight;
    return true;
}

}  // namespace

bool packFrames(const std::vector<FrameSize>& sizes, const ShelfPackerSettings& settings,
                AtlasLayout& layout) {
    layout = AtlasLayout{};
    if (sizes.empty()) {
        return false;
    }
    for (const FrameSize& size : sizes) {
        if (size.width <= 0 || size.height <= 0) {
            return false;
        }
    }
    std::vector<std::size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), std::size_t{0});
    // The first frame on a shelf is its tallest, so later ones add no height. The stable sort
    // keeps equal sizes in input order, which makes the layout repeatable.
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(), [&sizes](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) {
            return sizes[a].height > sizes[b].height;
        }
        return sizes[a].width > sizes[b].width;
    });

    const int widest = std::max_element(sizes.begin(), sizes.end(), [](const FrameSize& a, const FrameSize& b) {
                           return a.width < b.width;
                       })->width;
    bool found = false;
    long long bestArea = 0;
    for (int step = kWidthStep;; step += kWidthStep) {
        // Widths below the widest frame are raised to it: for 700 the tries are 700, 700, 768,
        // 1024 and so on. The cap wins last, so a frame wider than maxSide fails in packIntoWidth
        // and the loop still ends.
        const int width = std::min(std::max(step, widest), settings.maxSide);
        AtlasLayout candidate;
        if (packIntoWidth(sizes, tallestFirst, width, settings, candidate)) {
            const long long area = static_cast<long long>(candidate.width) * candidate.height;
            // The strict comparison keeps the narrowest candidate width when areas tie.
            if (!found || area < bestArea) {
                found = true;
                bestArea = area;
                layout = std::move(candidate);
            }
        }
        if (width >= settings.maxSide) {
            break;
        }
    }
    if (!found) {
        layout = AtlasLayout{};
    }
    return found;
}

}  // namespace assets

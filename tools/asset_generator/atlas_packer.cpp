#include "tools/asset_generator/atlas_packer.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace assets {

namespace {

// Atlas widths tried: the widest frame, multiples of this above it, the cap.
constexpr int kWidthStep = 256;

// Packs into `width` (and at most the cap in height). Each frame is packed
// with the gap added on its right and bottom, into a target as much larger,
// so gaps lie between frames and never along the atlas's own edges.
bool packIntoWidth(const std::vector<FrameSize>& sizes, int width, int heuristic, const AtlasPackerSettings& settings,
                   AtlasLayout& layout) {
    const int targetWidth = width + settings.gap;
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(targetWidth));
    stbrp_context context;
    stbrp_init_target(&context, targetWidth, settings.maxSide + settings.gap, nodes.data(), targetWidth);
    stbrp_setup_heuristic(&context, heuristic);

    std::vector<stbrp_rect> rects(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[i].width + settings.gap;
        rects[i].h = sizes[i].height + settings.gap;
    }
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return false;

    layout = AtlasLayout{};
    layout.placements.resize(sizes.size());
    for (const stbrp_rect& rect : rects) {
        const FrameSize& size = sizes[static_cast<std::size_t>(rect.id)];
        layout.placements[static_cast<std::size_t>(rect.id)] = FramePlacement{rect.x, rect.y};
        layout.width = std::max(layout.width, rect.x + size.width);
        layout.height = std::max(layout.height, rect.y + size.height);
    }
    return true;
}

}  // namespace

bool packFrames(const std::vector<FrameSize>& sizes, const AtlasPackerSettings& settings, AtlasLayout& layout) {
    layout = AtlasLayout{};
    if (sizes.empty() || settings.maxSide <= 0 || settings.gap < 0) return false;
    int widest = 0;
    for (const FrameSize& size : sizes) {
        if (size.width <= 0 || size.height <= 0 || size.width > settings.maxSide || size.height > settings.maxSide) {
            return false;
        }
        widest = std::max(widest, size.width);
    }

    std::vector<int> widths{widest};
    for (int width = (widest / kWidthStep + 1) * kWidthStep; width < settings.maxSide; width += kWidthStep) {
        widths.push_back(width);
    }
    if (widest < settings.maxSide) widths.push_back(settings.maxSide);

    bool found = false;
    long long bestArea = 0;
    for (const int width : widths) {
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            AtlasLayout candidate;
            if (!packIntoWidth(sizes, width, heuristic, settings, candidate)) continue;
            const long long area = static_cast<long long>(candidate.width) * candidate.height;
            if (!found || area < bestArea) {
                found = true;
                bestArea = area;
                layout = std::move(candidate);
            }
        }
    }
    return found;
}

}  // namespace assets

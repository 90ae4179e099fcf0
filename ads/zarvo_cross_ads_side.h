// ZarvoCrossAdsSide: the strip of cross-promotion along one edge of a host
// screen: a more-apps button that leads to the more-apps page and, only when
// the pictures of all four promoted-app units ("icon_ads1" to "icon_ads4")
// are on disk, four icons that open their apps, on a dark gradient that
// slides in. Its look is decided once, when it is added.
//
// The panel is the host layer's child named "SIDE_ADS"; the class keeps no
// state and finds it again by that name. Its buttons act whenever the panel
// is visible, whatever the host screen's own guards say. Main thread only.
#pragma once

namespace engine {
class Node;
}

class ZarvoCrossAdsSide {
public:
    ZarvoCrossAdsSide() = delete;

    enum Position { Left = 0, Top = 1, Bottom = 2 };

    static void add(engine::Node* layer, Position position, int zOrder);
    static void setZOrder(engine::Node* layer, int zOrder);
    static void setVisible(engine::Node* layer, bool visible);
    // 0 and false when the layer has no panel.
    static int getZOrder(engine::Node* layer);
    static bool isVisible(engine::Node* layer);
};

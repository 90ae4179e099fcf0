// Scene: the root of what the director shows. Its content size is the
// window size in design units; its position is its lower-left corner.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();

    // The class name of the screen this scene holds (its child tagged 1, else
    // its first child that is a layer, else the scene itself), as traces
    // report it.
    std::string getScreenName() const;

protected:
    Scene();
};

}  // namespace engine

// SceneRenderer: draws what the scene graph holds through a RenderDevice.
//
// The scene is drawn depth first in draw order (children with a z order
// below 0, then the node, then the other children), each node with its
// transform (position, anchor, scale, rotation), flip, and the opacity and
// colour the engine computed for it with what cascades from its parents.
// An invisible node hides its subtree. Sprites draw their frame (trimmed and
// rotated frames included); colour and gradient layers fill their
// rectangle; labels draw glyphs rasterised with FreeType in their text and
// outline colours; draw nodes their segments; progress timers the shown part
// of their sprite (bar or radial); particle systems their living particles.
// A running transition draws its two scenes as its kind says.
//
// Design units map to output pixels as the view says (its scale and the
// letter-box margins of ShowAll), stretched to the device's output when
// that differs from the view's frame. A picture that cannot be read draws
// as nothing, as a missing frame does. Main thread only; the renderer only
// reads the graph, never changes it.
#pragma once

#include <memory>

#include "engine/base/types.h"
#include "engine/render/render_device.h"

namespace engine {

class Node;
class View;

class SceneRenderer {
public:
    struct FrameStats {
        int nodes = 0;  // nodes visited
        int triangles = 0;
        int drawCalls = 0;
    };

    explicit SceneRenderer(RenderDevice& device);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output to black and draws the scene (null: nothing) for the
    // view (null: one design unit a pixel). Does not present.
    void render(Node* scene, const View* view);

    // Design units to output pixels (y down) for the view on this device.
    AffineTransform designToOutput(const View* view) const;

    const FrameStats& lastFrameStats() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

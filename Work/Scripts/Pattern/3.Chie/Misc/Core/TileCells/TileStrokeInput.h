#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/RectTransform.h"

namespace Platform {
class Node;
class SpriteRenderer;
class Tilemap;
}  // namespace Platform
namespace Sorvel {
class SingleTouchEvent;
}
namespace MyProject {
class DragTutorial;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::TileCells {

// A finger's strokes over a tile layer drawn on a picture: the touch counts only inside the picture's
// rectangle (leaving it ends the stroke), a sample while taps are blocked or over an element of the
// work input layer does nothing, the cursor follows the finger and shows only in frames with a sample,
// and the first touch or sample stops the drag hint. What a sample does to its cell is the work's.
class TileStrokeInput final {
public:
    struct Parts {
        IWorkMixScene* scene = nullptr;
        Platform::Tilemap* tilemap = nullptr;
        Platform::Node* cursor = nullptr;
        DragTutorial* hint = nullptr;
    };
    // onCell: a sample's cell of the layer (z 0); onEndStroke: the stroke ended, by a lift, by leaving
    // the rectangle or before a new touch.
    void Setup(const Parts& parts, std::function<void(glm::ivec3)> onCell, std::function<void()> onEndStroke);
    void Subscribe(Sorvel::SingleTouchEvent* touch, std::function<Platform::Rect()> area);

    void OnStarted(glm::vec2 screenPoint);
    void Draw(glm::vec2 screenPoint);
    void EndDraw();
    // Once a frame, after every update.
    void LateUpdate();

    // A renderer's world rectangle: its node's position as centre, its bounds as size.
    static Platform::Rect WorldRect(const Platform::SpriteRenderer* renderer);

private:
    void StopHint();

    Parts m_parts;
    std::function<void(glm::ivec3)> m_onCell;
    std::function<void()> m_onEndStroke;
    bool m_isTouching = false;
    bool m_hintStopped = false;
};

}  // namespace MyProject::TileCells

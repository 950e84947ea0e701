#pragma once
#include <vector>
#include "Platform/UI/IRaycaster.h"

namespace Platform {

class Canvas;
class Graphic;

// Ray casts against the graphics of the canvas on its node: an active, enabled graphic with
// raycastTarget is hit when the point is inside its rect (plus padding) and every filter at and above
// it agrees (alpha threshold, masks, rect masks, canvas groups that block). Overlay canvases sort
// above everything seen through a camera, by their sorting order.
class GraphicRaycaster final : public BaseRaycaster {
public:
    // Hits behind these are dropped; reserved for blocking by 2D/3D objects.
    enum class BlockingObjects { None, TwoD, ThreeD, All };

    bool ignoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { m_ignoreReversedGraphics = value; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const IRaycaster* rootRaycaster() const override;

    Canvas* canvas() const;
    void VisitFields(FieldVisitor& visitor) override;

private:
    bool m_ignoreReversedGraphics = true;
};

}  // namespace Platform

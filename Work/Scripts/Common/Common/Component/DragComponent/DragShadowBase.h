#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IDragShadow.h"

namespace MyProject {

// A shadow on a child node of the piece: shown, it slides out to the lower right, so the piece looks
// raised without being scaled or tinted.
class DragShadowBase : public Sorvel::CacheableBehaviour, public IDragShadow {
public:
    static constexpr float SHOW_X = 0.2f;
    static constexpr float SHOW_Y = -0.2f;
    static constexpr float DURATION = 0.2f;

    void Show() override { MoveTo(SHOW_X, SHOW_Y); }
    void Hide() override { MoveTo(0.0f, 0.0f); }

protected:
    DragShadowBase() = default;

private:
    void MoveTo(float x, float y);
    Platform::Tween m_tween;
};

}  // namespace MyProject

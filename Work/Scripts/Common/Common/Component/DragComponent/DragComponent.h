#pragma once
#include <functional>
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponentBase.h"

namespace MyProject {

// A piece that follows one finger and, let go, settles on the first drop target under it that the
// work calls right, or goes back home. It knows nothing of what is right: the callbacks decide.
class DragComponent final : public DragComponentBase {
public:
    // May be called again to re-arm the same piece; home becomes where it is now.
    void Setup(Platform::Collider2D* collider2D, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag = {},
               DropDelegate onEndDrag = {}, DropDelegate onCorrect = {}, DropDelegate onIncorrect = {});

    // False: the piece's centre jumps under the finger; true: it keeps where it was grabbed.
    bool IsKeepOffset = false;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

private:
    IsCorrectDelegate m_onIsCorrect;
    std::function<void()> m_onBeginDrag;
    DropDelegate m_onEndDrag;
    DropDelegate m_onCorrect;
    DropDelegate m_onIncorrect;
    glm::vec2 m_offset{0.0f};
};

}  // namespace MyProject

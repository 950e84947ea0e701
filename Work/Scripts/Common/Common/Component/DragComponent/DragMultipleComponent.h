#pragma once
#include <functional>
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponentBase.h"

namespace MyProject {

// A piece judged against every drop target under it: it settles on the first right one and is then
// done (its collider goes off); with none right it reports the first wrong one and goes home.
class DragMultipleComponent final : public DragComponentBase {
public:
    void Setup(Platform::Collider2D* collider2D, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag = {},
               DropDelegate onCorrect = {}, DropDelegate onIncorrect = {});

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

private:
    IsCorrectDelegate m_onIsCorrect;
    std::function<void()> m_onBeginDrag;
    DropDelegate m_onCorrect;
    DropDelegate m_onIncorrect;
};

}  // namespace MyProject

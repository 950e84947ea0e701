#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// The touchable part of one square: a finger pressed down on it or moved onto it enters it. A mouse
// enters only while its button is held, so that passing over the grid paints nothing.
class DrawSquareComponent final : public Sorvel::CacheableBehaviour, public Platform::IPointerEnterHandler, public Platform::IPointerDownHandler {
public:
    void Setup(std::function<void()> onEnter) { m_onEnter = std::move(onEnter); }
    // What a pointer entering does; the grid's tests and the automatic play call it too.
    void Enter() {
        if (m_onEnter) m_onEnter();
    }

    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;

private:
    std::function<void()> m_onEnter;
};

}  // namespace MyProject

/*
 * Passes a touch callback on to the DrawSquareComponent the square refers to, and hands that
 * component out for direct use.
 */
#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"

namespace MyProject::WisdomDrawSquare2 {

// A square of the several-colour grid; the work colours it itself.
class ColorSquare final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::function<void()> onEnter) {
        // Without a DrawSquareComponent the callback is dropped silently; Touch() returns null in
        // that case.
        if (auto* touch = m_drawSquareComponent.Get()) touch->Setup(std::move(onEnter));
    }
    DrawSquareComponent* Touch() const { return m_drawSquareComponent.Get(); }

private:
    Platform::Ref<DrawSquareComponent> m_drawSquareComponent;
    PLATFORM_FIELDS(ColorSquare, m_drawSquareComponent)
};

}  // namespace MyProject::WisdomDrawSquare2

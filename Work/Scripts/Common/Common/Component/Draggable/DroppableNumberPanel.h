/*
 * Declares a panel that displays a number and exposes the drop component that cards are dropped
 * on.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"

namespace MyProject {

// A drop target that shows a number with its dots.
class DroppableNumberPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number);
    // The type is qualified because the method has the same name and hides it inside the class.
    MyProject::DropComponent* DropComponent() const { return m_dropComponent.Get(); }

private:
    // The numeral and the dot layout may each be empty without affecting the other.
    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    Platform::Ref<MyProject::DropComponent> m_dropComponent;
    PLATFORM_FIELDS(DroppableNumberPanel, m_numberText, m_numberDotLayout, m_dropComponent)
};

}  // namespace MyProject

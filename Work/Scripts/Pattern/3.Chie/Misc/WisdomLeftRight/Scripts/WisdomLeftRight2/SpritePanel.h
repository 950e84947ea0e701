#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace MyProject::WisdomLeftRight2 {

// One of the two places, left or right, the card is carried to.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    DropComponent* GetDropComponent() const { return m_dropComponent.Get(); }

    Platform::Ref<DropComponent> m_dropComponent;
    PLATFORM_FIELDS(SpritePanel, m_dropComponent)
};

}  // namespace MyProject::WisdomLeftRight2

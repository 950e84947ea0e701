#pragma once
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {
class SealMaster;
}

namespace MyProject::WorkRecord {

// One mission's slot in a record row: the outline of the seal chosen for it, or nothing.
class MissionIcon final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const SealMaster* sealMaster);
    bool IsVisible() const;

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<SealIcon> m_sealIcon;

public:
    PLATFORM_FIELDS(MissionIcon, m_canvasGroup, m_sealIcon)
};

}  // namespace MyProject::WorkRecord

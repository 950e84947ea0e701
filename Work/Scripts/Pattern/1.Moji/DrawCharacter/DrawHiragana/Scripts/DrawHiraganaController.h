#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced component is complete here, as its serialised field needs.
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterCore/Scripts/DrawCharacterCoreController.h"

namespace MyProject {

// Each task writes the hiragana whose number is the task id, beside its stroke-order model.
class DrawHiraganaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DrawCharacterCoreController> m_coreController;

    PLATFORM_FIELDS(DrawHiraganaController, m_coreController)
};

}  // namespace MyProject

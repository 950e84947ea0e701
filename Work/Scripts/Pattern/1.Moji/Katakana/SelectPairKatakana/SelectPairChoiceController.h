#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectCharacterForCore/SelectCharacterForCoreController.h"

namespace MyProject::SelectPairKatakana {

// A kana of the task row not picked yet in this work scene, in the row's "answer" script, tapped
// among two others of the row under its sample in the other script; the choice core owns the task
// from there.
class SelectPairChoiceController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SelectCharacterForCoreController> m_coreController;

    PLATFORM_FIELDS(SelectPairChoiceController, m_coreController)
};

}  // namespace MyProject::SelectPairKatakana

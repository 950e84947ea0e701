#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter1/SelectPairCharacter1CoreController.h"

namespace MyProject::SelectKatakana {

// The katakana the task id numbers (1 is ア) among two others of the 46, dragged onto its hiragana;
// the drag core owns the task from there. The hand hint runs in the first task of the first mission.
class SelectKatakanaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SelectPariCharacter1::SelectPairCharacter1CoreController> m_coreController;

    PLATFORM_FIELDS(SelectKatakanaController, m_coreController)
};

}  // namespace MyProject::SelectKatakana

#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter1/SelectPairCharacter1CoreController.h"

namespace MyProject::SelectPairKatakana {

// A kana of the task row not picked yet in this work scene and two others of the row, as cards in
// the row's "answer" script, one dragged onto the sample of the same reading; the drag core owns the
// task from there. The hand hint runs in the task whose id is 1.
class SelectPairDragController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SelectPariCharacter1::SelectPairCharacter1CoreController> m_coreController;

    PLATFORM_FIELDS(SelectPairDragController, m_coreController)
};

}  // namespace MyProject::SelectPairKatakana

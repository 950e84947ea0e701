#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter2/SelectPairCharacter2CoreController.h"

namespace MyProject::SelectPairKatakana {

// Every kana of the task row as a card in the row's "answer" script, each dragged onto the panel of
// its other-script form; the panels keep the row's order. The pair core owns the task from there.
// A row with more kana than the core has colours is refused at load.
class SelectPairCardsController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SelectPairCharacter2::SelectPairCharacter2CoreController> m_coreController;

    PLATFORM_FIELDS(SelectPairCardsController, m_coreController)
};

}  // namespace MyProject::SelectPairKatakana

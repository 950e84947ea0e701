#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectName1Core/SelectName1CoreController.h"

namespace MyProject {

// A picture for a katakana of the task row and its name written in katakana and in hiragana; the
// katakana card is dragged onto it. The hand hint shows on the row's tutorial task.
class SelectAnyKatakana3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SelectName1CoreController> m_coreController;

    PLATFORM_FIELDS(SelectAnyKatakana3Controller, m_coreController)
};

}  // namespace MyProject

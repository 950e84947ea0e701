#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana1Core/SelectAnyKatakana1CoreController.h"

namespace MyProject {

// One katakana of the task row, not yet asked in the work scene, among the row's other katakana
// written in hiragana; ヘ, which looks the same in both scripts, is left out.
class SelectAnyKatakana1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SelectAnyKatakana1CoreController> m_coreController;
    float m_layoutSpacing = 2.75f;
    int m_maxColumn = 5;
    int m_maxRow = 2;

    PLATFORM_FIELDS(SelectAnyKatakana1Controller, m_coreController, m_layoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject

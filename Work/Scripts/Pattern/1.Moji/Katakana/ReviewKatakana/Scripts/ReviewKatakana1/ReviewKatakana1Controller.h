#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana1Core/SelectAnyKatakana1CoreController.h"

namespace MyProject {

// Every katakana of the task row (ヘ left out) once in each script; the child finds all the
// katakana, each marked in a colour drawn from the list, the last colour repeating when it runs out.
class ReviewKatakana1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SelectAnyKatakana1CoreController> m_coreController;
    float m_layoutSpacing = 2.75f;
    int m_maxColumn = 4;
    int m_maxRow = 3;
    std::vector<CommonSpriteColorType> m_colorTypes;

    PLATFORM_FIELDS(ReviewKatakana1Controller, m_coreController, m_layoutSpacing, m_maxColumn, m_maxRow, m_colorTypes)
};

}  // namespace MyProject

#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectName1Core/SelectName1CoreController.h"

namespace MyProject {

// The look-alike task's name against the name with its first asked kana written as its look-alike,
// dragged onto the picture; the hand hint on the row's tutorial task of its tutorial mission.
class SimilarCharacterSelect4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SelectName1CoreController> m_coreController;

    PLATFORM_FIELDS(SimilarCharacterSelect4Controller, m_coreController)
};

}  // namespace MyProject

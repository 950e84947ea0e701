#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"

namespace MyProject {

// The look-alike task's kana written by hand into its name, the kana and its look-alike shown as
// samples in random order. The writing fill core owns the task and its title.
class SimilarCharacterDrawController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DrawCharacterFillCoreController> m_coreController;

    PLATFORM_FIELDS(SimilarCharacterDrawController, m_coreController)
};

}  // namespace MyProject

#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"

namespace MyProject {

// The look-alike task's name with its first asked kana left open; the kana and its look-alike are
// the cards. The drag core owns the task and its title.
class SimilarCharacterSelect3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DragCharacterCoreController> m_coreController;

    PLATFORM_FIELDS(SimilarCharacterSelect3Controller, m_coreController)
};

}  // namespace MyProject

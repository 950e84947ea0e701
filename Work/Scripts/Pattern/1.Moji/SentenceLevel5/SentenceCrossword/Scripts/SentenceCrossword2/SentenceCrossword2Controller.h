#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore2Controller.h"

namespace MyProject::SentenceCrossword::SentenceCrossword2 {

// Two descriptive words crossing at their empty cell and the two pictures they describe: the child writes
// the missing hiragana. The handwriting core judges and answers; the right one is read once written.
class SentenceCrossword2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<CrosswordCore2Controller> m_coreController;
    PLATFORM_FIELDS(SentenceCrossword2Controller, m_coreController)
};

}  // namespace MyProject::SentenceCrossword::SentenceCrossword2

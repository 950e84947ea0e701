#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore1Controller.h"

namespace MyProject::SentenceCrossword::SentenceCrossword1 {

// Two descriptive words crossing at their empty cell, the two pictures they describe, and three hiragana
// cards: the child drags the missing one in. The drag core judges and answers; a card picked up is read.
class SentenceCrossword1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<CrosswordCore1Controller> m_coreController;
    PLATFORM_FIELDS(SentenceCrossword1Controller, m_coreController)
};

}  // namespace MyProject::SentenceCrossword::SentenceCrossword1

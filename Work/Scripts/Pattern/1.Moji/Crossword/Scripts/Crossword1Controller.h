#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore1Controller.h"

namespace MyProject::Crossword {

// The drag crosswords: a crossword of the task's grade on the drag core, its words kana picture
// names (the card's kana read as it is picked up, wrong cards from the basic kana of the script) or
// kanji words (wrong cards from the crossword's own row, nothing read).
class Crossword1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<CrosswordCore1Controller> m_coreController;
    PLATFORM_FIELDS(Crossword1Controller, m_coreController)
};

}  // namespace MyProject::Crossword

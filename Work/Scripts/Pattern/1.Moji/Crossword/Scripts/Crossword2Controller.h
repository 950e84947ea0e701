#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore2Controller.h"

namespace MyProject::Crossword {

// The written crosswords: a crossword of the task's grade on the handwriting core, its words kana
// picture names (the answer alone in the recognition, read after a right writing) or kanji words (the
// answer among the kanji of its row in the row's "incorrects" table, nothing read).
class Crossword2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<CrosswordCore2Controller> m_coreController;
    PLATFORM_FIELDS(Crossword2Controller, m_coreController)
};

}  // namespace MyProject::Crossword

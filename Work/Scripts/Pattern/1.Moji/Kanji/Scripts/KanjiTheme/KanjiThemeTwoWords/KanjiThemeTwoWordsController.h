#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore26/KanjiCore26Controller.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemeTwoWords {

// The task row's first two kanji, each with a word of the row that holds it drawn without repeats in the
// work scene, handed to kanji core 26: the child finds the kanji swapped between the two words. The core
// sets the title.
class KanjiThemeTwoWordsController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The load check refuses, naming the task, a row of fewer than two different kanji or one whose
    // first two kanji lack a word of the row (kanji core 26's check).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<KanjiCore::KanjiCore26::KanjiCore26Controller> m_coreController;

    PLATFORM_FIELDS(KanjiThemeTwoWordsController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeTwoWords

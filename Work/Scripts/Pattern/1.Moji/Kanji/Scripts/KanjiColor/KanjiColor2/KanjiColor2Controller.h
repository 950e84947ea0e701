#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore8/KanjiCore8Controller.h"

namespace MyProject {
class KanjiWordMaster;
}

namespace MyProject::Kanji::KanjiColor::KanjiColor2 {

// A word of the task row with its first character left open on kanji core 8, which sets the title and
// runs the task; the cards are the first pieces of the row's "cards" words, in random order. A word
// whose first piece no card carries is refused at load, as is a card without a kanji_word row.
class KanjiColor2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The word handed to the core, for tests and the work player.
    const KanjiWordMaster* Word() const { return m_word; }

    Platform::Ref<KanjiCore::KanjiCore8::KanjiCore8Controller> m_coreController;

private:
    const KanjiWordMaster* m_word = nullptr;

public:

    PLATFORM_FIELDS(KanjiColor2Controller, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiColor::KanjiColor2

#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class KanjiWordMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiWordPick;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore9 {

// A word's picture above two word buttons in one row: the word as written and the word with two of
// its characters swapped; the child taps the one written correctly. The driver picks the word and
// the positions and sets the title.
class KanjiCore9Controller final : public Sorvel::CacheableBehaviour {
public:
    // The first two swapIndexes are the character positions to swap. InvalidOperationException,
    // naming the core and the word, for fewer than two positions, one outside the word, and a swap
    // that leaves the word as it is (see also KanjiWordPick::SetupAsync). The row must outlive the task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster, std::vector<int> swapIndexes);

    const KanjiWordPick& Pick() const { return *m_pick; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    float m_textButtonLayoutSpacing = 5.0f;

private:
    std::shared_ptr<KanjiWordPick> m_pick;

public:
    PLATFORM_FIELDS(KanjiCore9Controller, m_spriteButton, m_kanjiButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore9

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject {
class KanjiWordMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiWordPick;

// A word's picture above two word buttons in random order, the word as written and a wrong form of it;
// the child taps the one written correctly. The driver picks the word and the wrong form (a word
// written with a kanji easily taken for it, or the word with two characters swapped) and sets the
// title; the template lays the buttons out.
class KanjiWordPickCoreController final : public Sorvel::CacheableBehaviour {
public:
    // See KanjiWordPick::SetupAsync for what is refused. The row must outlive the task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster, std::string incorrectKanjiWord);
    // The wrong form is the word with the characters (not pieces) at the first two swapIndexes
    // exchanged. InvalidOperationException, naming the core and the word, for fewer than two positions,
    // one outside the word, and a swap that leaves the word as it is.
    Platform::Task<> SetupSwappedAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster, std::vector<int> swapIndexes);

    const KanjiWordPick& Pick() const { return *m_pick; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    float m_textButtonLayoutSpacing = 5.0f;
    int m_textButtonColumn = CloneExtensionMethods::kNoColumnLimit;
    // The picture's tap area is fitted to the picture.
    bool m_refitPicture = false;

private:
    std::shared_ptr<KanjiWordPick> m_pick;

public:
    PLATFORM_FIELDS(KanjiWordPickCoreController, m_spriteButton, m_kanjiButtonSource, m_textButtonLayoutSpacing, m_textButtonColumn, m_refitPicture)
};

}  // namespace MyProject::Kanji::KanjiCore

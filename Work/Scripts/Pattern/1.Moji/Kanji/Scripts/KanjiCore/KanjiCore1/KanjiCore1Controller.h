#pragma once
#include <memory>
#include <string>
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

namespace MyProject::Kanji::KanjiCore::KanjiCore1 {

// A word's picture above two word buttons: the word in kanji and a word written with a kanji easily
// taken for it; the child names the picture by tapping the right one. The driver picks both words
// and sets the title.
class KanjiCore1Controller final : public Sorvel::CacheableBehaviour {
public:
    // See KanjiWordPick::SetupAsync for what is refused. The row must outlive the task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster, std::string incorrectKanjiWord);

    const KanjiWordPick& Pick() const { return *m_pick; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    float m_textButtonLayoutSpacing = 5.0f;
    int m_textButtonColumn = 2;

private:
    std::shared_ptr<KanjiWordPick> m_pick;

public:
    PLATFORM_FIELDS(KanjiCore1Controller, m_spriteButton, m_kanjiButtonSource, m_textButtonLayoutSpacing, m_textButtonColumn)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore1

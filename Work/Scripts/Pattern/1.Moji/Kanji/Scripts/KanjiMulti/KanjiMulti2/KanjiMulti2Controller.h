#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject::Kanji::KanjiCore {
class KanjiWordPick;
}

namespace MyProject::Kanji::KanjiMulti::KanjiMulti2 {

// A word's picture and the word in hiragana; two buttons one above the other, the word in kanji and
// the word with two of its kanji exchanged. The problem is a pattern of the task row not used before
// in the work scene; the row gives the title.
class KanjiMulti2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    bool HasPick() const { return m_pick != nullptr; }
    const KanjiCore::KanjiWordPick& Pick() const { return *m_pick; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.4f;

private:
    std::shared_ptr<KanjiCore::KanjiWordPick> m_pick;

public:
    PLATFORM_FIELDS(KanjiMulti2Controller, m_spriteButton, m_hiraganaWordText, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiMulti::KanjiMulti2

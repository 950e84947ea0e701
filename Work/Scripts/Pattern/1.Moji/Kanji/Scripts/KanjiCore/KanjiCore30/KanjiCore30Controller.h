#pragma once
#include <memory>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject {
enum class CommonSpriteColorType : int;
class TweenSequenceIn;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiCircleRound;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore30 {

// A word's picture, the word under it with one kanji behind the circle, and up to three kanji buttons
// in one column, each in the colour of its place; the child taps the kanji for the circle. The core
// picks from the task row a kanji, a word not drawn before in the work scene that holds it, and the
// wrong kanji, and sets its title.
class KanjiCore30Controller final : public KanjiCoreControllerBase {
public:
    using KanjiCoreControllerBase::SetupAsync;
    // InvalidOperationException, naming the core and the task, for a row without kanji, a word without
    // a kanji_word row or without the kanji, or more buttons than colours.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) override;

    // The buttons from the top down, each showing its kanji.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const KanjiCircleRound& Round() const { return *m_round; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<KanjiRubyWordText> m_kanjiRubyWordText;
    Platform::Ref<ClickableCharacterText> m_rubyButtonSource;
    float m_layoutSpacing = 2.2f;
    std::vector<CommonSpriteColorType> m_colorTypes;

private:
    std::shared_ptr<KanjiCircleRound> m_round;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiCore30Controller, m_spriteButton, m_kanjiRubyWordText, m_rubyButtonSource, m_layoutSpacing, m_colorTypes)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore30

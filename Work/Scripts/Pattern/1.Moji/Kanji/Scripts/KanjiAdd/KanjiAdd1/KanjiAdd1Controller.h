#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class TweenSequenceIn;
}

namespace MyProject::Kanji::KanjiCore {
class KanjiFindRound;
}

namespace MyProject::Kanji::KanjiAdd::KanjiAdd1 {

// Two kanji parts side by side and a question mark; the child taps, in a row of kanji buttons, the
// kanji the two make. The task row of the "tasks" table names the kanji, its two parts and pools of
// wrong kanji; the right tap puts the kanji, red, in place of the question mark.
class KanjiAdd1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Wrong kanji beside the right one, when the drawn pool holds as many.
    static constexpr int kWrongCount = 4;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const std::vector<std::string>& Choices() const { return m_choices; }
    const std::string& CorrectKanji() const { return m_correctKanji; }
    const std::vector<std::string>& Parts() const { return m_parts; }

    Platform::Ref<Platform::TextMesh> m_leftCharacterText;
    Platform::Ref<Platform::TextMesh> m_rightCharacterText;
    // Its text on the template is the question mark.
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    float m_layoutSpacing = 3.375f;

private:
    std::string m_correctKanji;
    std::vector<std::string> m_parts;
    std::vector<std::string> m_choices;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<KanjiCore::KanjiFindRound> m_round;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiAdd1Controller, m_leftCharacterText, m_rightCharacterText, m_questionText, m_characterButtonSource, m_layoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiAdd::KanjiAdd1

#pragma once
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;

// One sample kana and a few character buttons; the child taps the character of the same reading in
// the other script.
//
// The driver gives the sample and, when it likes, the wrong characters (totalCount - 1 of them, in
// the answer's script, none the answer); without them the core draws them from the 46 kana of the
// answer's script. The buttons stand on a random shared layout. The core owns the title by the
// answer's script, the judging, one miss per wrong tap, and the host's Answer() after the right one.
class SelectCharacterForCoreController final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::string& beforeCharacter,
                                const std::optional<std::vector<std::string>>& incorrectCharacters, int totalCount);

    const std::string& CorrectCharacter() const { return m_correctCharacter; }
    const std::vector<std::string>& Characters() const { return m_characters; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<Platform::TextMesh> m_sampleText;
    Platform::Ref<ButtonEvent> m_sampleButton;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_layoutSpacing{2.6f, 2.6f};

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::string m_beforeCharacter;
    std::string m_correctCharacter;
    std::vector<std::string> m_characters;
    std::vector<ClickableCharacterText*> m_buttons;

public:
    PLATFORM_FIELDS(SelectCharacterForCoreController, m_sampleText, m_sampleButton, m_characterButtonSource, m_tweenSpriteCorrect, m_layoutSpacing)
};

}  // namespace MyProject

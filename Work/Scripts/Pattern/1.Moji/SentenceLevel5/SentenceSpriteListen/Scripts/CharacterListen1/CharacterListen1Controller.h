#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkCharacterListen1PatternMaster;

namespace CommonSpriteListen::CommonSpriteListen1 {

// The case of the title and the index of the listen button's caption for a row's script (hiragana 0,
// katakana 1, kanji 2); ArgumentOutOfRangeException for any other script.
struct ScriptTexts {
    std::string titleCase;
    size_t captionIndex = 0;
};
ScriptTexts TextsOf(const WorkCharacterListen1PatternMaster& row);

// Listen to a character (a kana, or a kanji's reading) and tap the button that shows it.
class CharacterListen1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const std::vector<std::string>& Characters() const { return m_characters; }
    const std::string& Asked() const { return m_asked; }

    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Platform::Ref<ListenButton> m_listenButton;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_layoutSpacing = 6.0f;
    PLATFORM_FIELDS(CharacterListen1Controller, m_textButtonSource, m_listenButton, m_workVoicePlayer, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    std::string m_asked;
    std::vector<ClickableCharacterText*> m_buttons;
    std::vector<std::string> m_characters;
    std::vector<std::string> m_voices;
    std::shared_ptr<TweenSequenceIn> m_listenEntrance;
};

}  // namespace CommonSpriteListen::CommonSpriteListen1
}  // namespace MyProject

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/SplineGroup/Trace/TraceObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/FadeImage/TraceHiraganaWordFadeImage.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"

namespace Platform {
class TemplateAsset;
}

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::TraceCharacterWordCore {

// A whole word traced one character after the other in reading order. The progress text shows the
// traced characters and a circle for each one still to come, the current one aqua; a cover fades over
// the field while the next character's strokes are put in place. The last character reads the word
// with the progress jumping and answers. No wrong answers; the caller sets the title.
class TraceCharacterWordCoreController final : public Sorvel::CacheableBehaviour {
public:
    // The word's characters are hiragana, katakana or "ー" (never first); the picture row must outlive
    // the task (the master tables live for the run).
    Platform::Task<void> SetupAsync(const WorkMixPatternSetupData& setupData, std::string word, const CommonSpriteMaster& picture);

    // The progress text for `current` characters traced of `characters`.
    static std::string ProgressText(const std::vector<std::string>& characters, int current);
    // The kana spoken for character `index`: "ー" speaks the vowel of the character before it.
    static std::string SpokenCharacter(const std::vector<std::string>& characters, int index);

    int CurrentIndex() const { return m_currentIndex; }
    const std::vector<std::string>& Characters() const { return m_characters; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<ButtonEvent> m_wordButton;
    Platform::Ref<Platform::TextMesh> m_wordText;
    Platform::Ref<TraceObject> m_traceObject;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<TraceHiraganaWord::FadeImage> m_fadeImage;

private:
    void SetupSpriteButton();
    void SetupTraceObject();
    void PlayWordVoice();
    Platform::Task<void> AnswerAsync();
    Platform::Task<void> CompleteAsync();

    int m_currentIndex = 0;
    IWorkMixScene* m_scene = nullptr;
    std::string m_word;
    std::vector<std::string> m_characters;
    const CommonSpriteMaster* m_picture = nullptr;
    SpritePtr m_sprite;
    std::vector<std::shared_ptr<Platform::TemplateAsset>> m_templates;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;

public:
    PLATFORM_FIELDS(TraceCharacterWordCoreController, m_spriteButton, m_wordButton, m_wordText, m_traceObject, m_charTweenerScale,
                    m_charTweenerJump, m_fadeImage)
};

}  // namespace MyProject::TraceCharacterWordCore

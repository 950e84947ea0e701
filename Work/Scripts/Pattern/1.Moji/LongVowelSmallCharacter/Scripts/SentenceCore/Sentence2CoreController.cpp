/*
 * Puts up a handwriting exercise on a picture and a sentence, then plays the feedback for a right
 * writing. Setup stores what the feedback will need, fills the picture, sentence and title, and
 * gives the drawing component a callback into PlayCorrectAsync. That callback reads nothing but
 * members, so they must be filled before the drawing component is set up.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence2CoreController.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Sentence2CoreController, Sentence2CoreController);

Platform::Task<> Sentence2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::shared_ptr<Platform::Sprite> patternSprite,
                                                     std::string correctCharacter, int hideIndex, std::vector<std::string> choiceCharacters,
                                                     std::string incorrectSentence, std::string correctSentence, std::string voiceFileName) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_setupData->WorkMixScene());
    // The parameter is empty or unspecified after this move, so the canvas setup below reads the
    // member instead.
    m_correctCharacter = std::move(correctCharacter);
    m_hideIndex = hideIndex;
    m_correctSentence = std::move(correctSentence);
    m_voiceFileName = std::move(voiceFileName);

    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), patternSprite);
    m_sentenceText->SetText(incorrectSentence);

    // The loop below indexes the list once for each of its two names, so a shorter list would be
    // read past its end.
    if (choiceCharacters.size() != 2)
        throw Platform::ArgumentException("Sentence2Core: " + std::to_string(choiceCharacters.size()) + " kana to choose from, not two");
    std::vector<WorkTitleValue> values;
    for (const char* name : {"first", "second"}) {
        // The number of values built so far serves as the index: 0 while "first" is handled, 1 for
        // "second".
        const std::string& choice = choiceCharacters[values.size()];
        // A kana without a voice file gets an empty file name here rather than stopping the setup.
        values.push_back({name, choice, VoiceUtils::GetVoiceFileName(choice).value_or("")});
    }
    KanaCoreTitle::SetSingle(*m_setupData, "Sentence2Core", values);

    // The list is moved away here, so this has to stay after the title, which still reads it.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, m_correctCharacter, std::move(choiceCharacters),
                                                                   [this] { return PlayCorrectAsync(); }, false, false);
    co_await canvas;
}

Platform::Task<> Sentence2CoreController::PlayCorrectAsync() {
    VoiceUtils::Play(this, m_correctCharacter, m_setupData->WorkMixScene());
    m_sentenceText->SetText(m_correctSentence);
    // A negative index, such as the member's initial -1, leaves out the scaling.
    if (m_hideIndex >= 0) m_charTweenerScale->Play(m_hideIndex);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited so that the second picture effect starts after the jump has ended.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_sentenceText.Get(), m_workVoicePlayer.get(), m_voiceFileName);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject

/*
 * Shows a picture's name with a kana blanked out and lets the child tap the kana that fills it.
 * SetupAsync stores the full name, the choices and the right kana, checks that an answer exists
 * before loading, and then wires the buttons to AnswerAsync. The blanked text and m_fillIndex come
 * from the same BlankName call, so the later highlight matches the blank. After a right tap
 * AnswerAsync restores the full name, reads it aloud with an effect timed to the voice, and calls
 * the scene's Answer().
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/FillCharacterCore/FillCharacterCoreController.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreAnswer/KanaCoreAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FillCharacterCoreController, FillCharacterCoreController);

namespace {
// Released on every way out of the feedback: a voice still playing stops with it.
struct VoiceScope {
    // Empty until the name voice is started, so leaving after a wrong tap disposes nothing.
    VoicePlayer::HandlePtr handle;
    ~VoiceScope() {
        if (handle) handle->Dispose();
    }
};
}  // namespace

Platform::Task<> FillCharacterCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::string correctCharacter, bool isKatakana,
                                                         std::vector<std::string> characters, const CommonSpriteMaster* commonSpriteMaster) {
    m_scene = setupData.WorkMixScene();
    m_commonSpriteMaster = commonSpriteMaster;
    m_correctCharacter = std::move(correctCharacter);
    m_characters = std::move(characters);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_name = commonSpriteMaster->GetName(isKatakana);
    // A circle the name does not hold, or choices without its kana, leave no right tap.
    if (m_name.find(m_correctCharacter) == std::string::npos || std::find(m_characters.begin(), m_characters.end(), m_correctCharacter) == m_characters.end())
        throw Platform::InvalidOperationException("no right choice for " + m_correctCharacter + " in the name " + m_name);

    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, commonSpriteMaster);
    m_spriteRenderer->SetSprite(std::move(sprite));
    // A tap on the picture also plays the m_tweenTextInOut effect; a tap on the name plays the
    // voice alone.
    m_spriteButton->SetOnClick([this] {
        m_tweenTextInOut->Play();
        m_workVoicePlayer->Play(*m_commonSpriteMaster);
    });
    m_nameButton->SetOnClick([this] { m_workVoicePlayer->Play(*m_commonSpriteMaster); });

    m_hintText->SetText(m_name);
    // Writes the blank's position to m_fillIndex as well as returning the text, and AnswerAsync
    // needs that position later.
    m_nameText->SetText(DrawCharacterFillCoreController::BlankName(m_name, m_correctCharacter, &m_fillIndex));

    m_characterButtons = CloneExtensionMethods::Clone(m_characterButtonSource.Get(), static_cast<int>(m_characters.size()), m_layoutSpacing);
    for (size_t i = 0; i < m_characterButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        m_characterButtons[i]->Setup(m_characters[i], [this, index] { AnswerAsync(index).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);

    KanaCoreTitle::Set(setupData, "FillCharacterCore", isKatakana);
}

Platform::Task<> FillCharacterCoreController::AnswerAsync(int index) {
    auto block = TapBlocker::Block("FillCharacterCore.Answer");
    // Declared after block and therefore destroyed before it: the voice is disposed first, then
    // the tap block is released.
    VoiceScope voice;
    const std::string& choice = m_characters[static_cast<size_t>(index)];
    ClickableCharacterText* button = m_characterButtons[static_cast<size_t>(index)];
    // Judged by the kana, not by its position, so if the choices held the right kana twice, either
    // button would be accepted.
    const bool isCorrect = choice == m_correctCharacter;
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, choice, m_scene);
    if (!co_await KanaCoreAnswer::JudgeTapAsync(m_scene, m_spriteRenderer.Get(), button, isCorrect)) co_return;
    m_nameText->SetText(m_name);
    // A negative index means there is no single letter to scale, so the effect is skipped while
    // the rest of the answer goes on.
    if (m_fillIndex >= 0) m_charTweenerScale->Play(m_fillIndex);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // Played through VoicePlayer directly because the handle gives both the length and a task to
    // wait for.
    voice.handle = co_await VoicePlayer::PlayAsync(this, *m_commonSpriteMaster);
    // The effect gets the voice's length: a voice of 1.5 seconds passes 1.5. Without a handle it
    // gets 0, the wait below is skipped, and the round still reaches Answer().
    m_charTweenScaleJump->Play(voice.handle ? voice.handle->Length() : 0.0f);
    // Without this wait the picture's closing effect would start while the name is still being
    // read.
    if (voice.handle) co_await voice.handle->Task();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject

/*
 * Builds one clickable text per kana of a picture's name, turns one of them by 180 degrees and
 * judges a tap by comparing positions. SetupAsync checks the name before it loads anything, then
 * fills m_characters, m_characterButtons and m_reverseIndex; each button's callback starts
 * AnswerAsync with its own position in those lists. A wrong tap ends early and leaves the fields
 * unchanged, so another tap can follow. The right one runs a chain of awaited steps, each starting
 * after the one before, that ends in the scene's Answer().
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore1Controller.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreAnswer/KanaCoreAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectTurn.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterIncorrectCore1Controller, CharacterIncorrectCore1Controller);

namespace {
// Pause in seconds between the end of the kana hop and the picture's correct effect.
constexpr double kBeforeHopSeconds = 0.375;
}  // namespace

Platform::Task<> CharacterIncorrectCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string character,
                                                               const CommonSpriteMaster* commonSpriteMaster) {
    m_scene = setupData.WorkMixScene();
    m_commonSpriteMaster = commonSpriteMaster;
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const bool isKatakana = KatakanaUtils::IsKatakana(character);
    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(commonSpriteMaster->GetName(isKatakana));
    // For sa-ka-na and the kana ka this gives 1. When the kana occurs twice, as na in ba-na-na,
    // the first position, 1, is kept and a tap on the upright na at 2 is judged wrong.
    m_reverseIndex = CharacterIncorrectTurn::FirstIndexOf(m_characters, character);
    // Without the kana in the name no tap could ever be right.
    if (m_reverseIndex < 0) throw Platform::InvalidOperationException("the name " + commonSpriteMaster->GetName(isKatakana) + " does not hold " + character);

    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, commonSpriteMaster);
    m_spriteRenderer->SetSprite(std::move(sprite));
    // The record is read at tap time, so the pointer must stay valid after SetupAsync has ended.
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(*m_commonSpriteMaster, true); });

    m_characterButtons = CloneExtensionMethods::Clone(m_characterButtonSource.Get(), static_cast<int>(m_characters.size()), m_layoutSpacing);
    for (size_t i = 0; i < m_characterButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        // The position is captured by value because the loop variable is gone by the time of a
        // tap. The click handler returns nothing, so the task is detached with Forget().
        m_characterButtons[i]->Setup(m_characters[i], [this, index] { AnswerAsync(index).Forget(); });
        m_characterButtons[i]->SetTextAngle(index == m_reverseIndex ? CharacterIncorrectTurn::kReversedAngle : 0.0f);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);

    KanaCoreTitle::Set(setupData, "CharacterIncorrectCore1", isKatakana);
}

Platform::Task<> CharacterIncorrectCore1Controller::AnswerAsync(int index) {
    // Lives in the coroutine frame, so it is held across the awaits below and released at the
    // early co_return as well as at the end.
    auto block = TapBlocker::Block("CharacterIncorrectCore1.Answer");
    const bool isCorrect = index == m_reverseIndex;
    ClickableCharacterText* button = m_characterButtons[static_cast<size_t>(index)];
    // Stops a name reading started from the picture before the tapped kana's own voice begins.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, m_characters[static_cast<size_t>(index)], m_scene);
    if (!co_await KanaCoreAnswer::JudgeTapAsync(m_scene, m_spriteRenderer.Get(), button, isCorrect)) co_return;
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await CharacterIncorrectTurn::TurnBackAsync(button->Text());
    co_await m_workVoicePlayer->PlayAsync(*m_commonSpriteMaster);
    // The name voice must have been started first, since the hop is handed the same player.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(m_characterButtons),
                                                                    m_workVoicePlayer.get());
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeHopSeconds);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject

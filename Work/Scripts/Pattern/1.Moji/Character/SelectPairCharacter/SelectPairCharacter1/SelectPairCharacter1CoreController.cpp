/*
 * Shows a kana in one script and has the child drag the card with the same kana in the other
 * script onto the drop place. SetupAsync prepares the sample, the cards, the title and the drag
 * tutorial. From then on a fitting card leads into AnswerAsync, which ends the task, while another
 * card only plays the wrong-answer feedback. m_scene and m_sample are set first because the
 * callbacks read them later.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter1/SelectPairCharacter1CoreController.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"

namespace MyProject::SelectPariCharacter1 {

PLATFORM_REGISTER_COMPONENT(SelectPairCharacter1CoreController, SelectPairCharacter1CoreController);

namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;

Platform::Task<> SelectPairCharacter1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const std::string& correctCharacter,
                                                                const std::vector<std::string>& characters, bool isKatakana,
                                                                bool isDragTutorial) {
    m_scene = setupData.WorkMixScene();
    // Were the kana missing, this would equal characters.size(), and m_cards.at() below would
    // throw instead of reading past the end. If it occurs twice, the first one counts.
    const size_t correctIndex = static_cast<size_t>(std::find(characters.begin(), characters.end(), correctCharacter) - characters.begin());
    // The sample is in the script opposite to the cards: for ア with isKatakana true it is あ, for あ
    // with false it is ア. m_hiraganaText can therefore hold either script.
    m_sample = isKatakana ? Kana::ToHiragana(correctCharacter) : Kana::ToKatakana(correctCharacter);
    m_hiraganaText->SetText(m_sample);
    m_hiraganaButton->SetOnClick([this] { VoiceUtils::Play(this, m_sample, m_scene); });

    m_cards = CloneExtensionMethods::Clone(m_textCardSource.Get(), static_cast<int>(characters.size()), m_textCardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        m_cards, correctCharacter, characters, [this](DraggableTextCard* card) { return AnswerAsync(card); },
        [this] { m_tweenSpriteCorrect->PlayAnswer(false); }, DraggableCardBase::LIFTED_SORTING_ORDER);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    KanaCoreTitle::Set(setupData, "SelectPairCharacter1Core", isKatakana, {{"sample", m_sample, VoiceUtils::GetVoiceFileName(m_sample).value_or("")}});
    // The caller guarantees the right kana is among the choices.
    m_dragTutorial->Setup(isDragTutorial, m_cards.at(correctIndex), m_dropComponent.Get());
    // Nothing above is awaited, so this statement is what makes the function a coroutine.
    co_return;
}

Platform::Task<> SelectPairCharacter1CoreController::AnswerAsync(DraggableTextCard* card) {
    // Held until the coroutine ends, so the delay below is covered too.
    auto block = TapBlocker::Block("SelectPairCharacter1Core.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Locked before the effects start, so the card cannot be picked up again while it fades out.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    m_tweenSpriteCorrect->PlayAnswer(true);

    // The component may be destroyed during the delay. The reference is taken before the wait and
    // tested after it, so m_scene is not read through a dead object.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectPariCharacter1

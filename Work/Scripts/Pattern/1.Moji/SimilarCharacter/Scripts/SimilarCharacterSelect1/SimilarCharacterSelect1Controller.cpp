/*
 * Runs a task in which a missing kana is picked from two look-alikes. SetupAsync draws the row,
 * loads the picture, shows the name with a circle in place of the kana, and wires the picture and
 * name to the voice and the two kana to AnswerAsync. A wrong tap counts a miss and leaves the task
 * open, while the right one sets m_isCorrected and plays the closing steps up to the scene's
 * Answer. Taps reach AnswerAsync as an index into the shuffled m_similarCharacters, so that list
 * must stay as it was at setup.
 */
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterSelect1/SimilarCharacterSelect1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/SimilarNames.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/UsedSimilarCharacterManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SimilarCharacterSelect1Controller, SimilarCharacterSelect1Controller);

Platform::Task<> SimilarCharacterSelect1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited picture here.
    const WorkMixPatternSetupData setupData = given;
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_answerDelay = setupData.Row().Float("answer_delay");
    const SelectSimilarNameMaster& row = UsedSimilarCharacterManager::Get(setupData);
    m_picture = &UsedSimilarCharacterManager::Picture(row);
    m_correctName = row.CorrectName();
    m_similarCharacter1 = row.SimilarCharacter1();
    // The script is read off the drawn kana, and it selects the title's format at the end.
    const bool isKatakana = KatakanaUtils::IsKatakana(m_similarCharacter1);
    m_similarCharacters = {row.SimilarCharacter1(), row.SimilarCharacter2()};
    // m_similarCharacter1 still holds the right kana, so the shuffled list needs no marker for it.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_similarCharacters);

    Platform::Task<CommonSpriteLoader::SpritePtr> load = CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, m_picture);
    CommonSpriteLoader::SpritePtr sprite = co_await load;
    m_spriteButtonRenderer->SetSprite(std::move(sprite));
    const std::string circle = setupData.Row().String("circle");
    // Only the first match becomes the circle: in a name ABA with kana A it stands at place 0, the
    // same place IndexOf finds when the right answer pops the kana.
    m_nameText->SetText(SimilarNames::Replace(m_correctName, m_similarCharacter1, ColorTagExtensionMethods::WithColorTag(circle, CommonSpriteColorType::AQUA), false));
    auto speakName = [this] { m_workVoicePlayer->Play(*m_picture); };
    m_spriteButton->SetOnClick(speakName);
    m_nameButton->SetOnClick(speakName);

    std::vector<ClickableCharacterText*> buttons;
    for (const Platform::Ref<ClickableCharacterText>& button : m_characterButtons) buttons.push_back(button.Get());
    // The callback's index picks the tapped kana out of m_similarCharacters, so the buttons are
    // bound to the list in its shuffled order.
    ISetupWithButtonExtensionMethods::Setup(buttons, m_similarCharacters,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    // Sorted from left to right for the entrance tween. This comes after Setup, so the new order
    // of this local list does not change which kana a button was given.
    std::sort(buttons.begin(), buttons.end(), [](const ClickableCharacterText* a, const ClickableCharacterText* b) {
        return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x;
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle(isKatakana ? "katakana" : "hiragana", {});
}

// Judges one tap by comparing kana, not places, since the order was shuffled. The steps up to the
// first await run without a break.
Platform::Task<> SimilarCharacterSelect1Controller::AnswerAsync(int index, ClickableCharacterText* characterButton) {
    // A tap after the right one changes nothing.
    if (m_isCorrected) co_return;
    const std::string character = m_similarCharacters[static_cast<size_t>(index)];
    const bool isCorrect = character == m_similarCharacter1;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceHiraganaTypeExtensionMethods::Play(this, character);
    // Ends the mark of an earlier tap before the next one plays, as wrong taps may follow each
    // other quickly.
    m_tweenSpriteCorrect->Stop();
    if (!isCorrect) {
        // No block: the child may try again at once.
        m_tweenSpriteCorrect->PlayIncorrect();
        m_scene->Miss();
        co_return;
    }
    // Set before the first await, so a second tap during the delays below returns at the top and
    // Answer is not called twice.
    m_isCorrected = true;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(characterButton);
    m_tweenSpriteCorrect->Play();
    // The plain name goes back in before the pop, because the place from IndexOf counts characters
    // of that name, not of the text with the colour tag.
    m_nameText->SetText(m_correctName);
    CharTweenerScaleExtensionMethods::PlayCharTweenerScale(m_nameText.Get(), SimilarNames::IndexOf(m_correctName, m_similarCharacter1));
    // Kept as a local of the coroutine, so it lasts through the waits and is released on the early
    // returns too.
    auto block = TapBlocker::Block("SimilarCharacterSelect1.Answer");
    // The controller may be destroyed during a wait. This reference lives in the coroutine and can
    // be tested without touching a member, so it is checked after each wait before the next member
    // is used.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_nameText.Get(), m_workVoicePlayer.get(), *m_picture);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerDelay);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject

/*
 * Builds one round of the game of tapping out extra kana and follows it to its end. SetupAsync
 * settles the picture and the extra kana, inserts them, and records their places twice: as a fixed
 * list and as a set that is used up. Each character tap runs AnswerAsync, which reports a miss,
 * marks a find, or on the last find plays the closing and answers the scene. Indices refer to the
 * mixed name, so m_characters must stay unchanged after the insertion.
 */
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/RaccoonDog2/RaccoonDog2Controller.h"

#include <algorithm>
#include <optional>
#include "Base/Master/RaccoonDogMaster/Master/Generated/Scripts/Runtime/WorkRaccoonDog1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/Common/RaccoonDogWord.h"

namespace MyProject::RaccoonDog2 {

PLATFORM_REGISTER_COMPONENT(RaccoonDog2Controller, RaccoonDog2Controller);

Platform::Task<> RaccoonDog2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRaccoonDog1Master& row = RaccoonDog::TaskRow(setupData, &RaccoonDog::ValidateTaps);
    m_incorrectCharacters = row.IncorrectCharacters();
    // The filter works on its own copy of the row's kana, since the member may be filled with
    // drawn kana further down.
    const std::vector<std::string> given = m_incorrectCharacters;
    m_picture = &RaccoonDog::PickPicture(row.NameLength(),
                                         [&](const CommonSpriteMaster& p) { return !Sorvel::StringExtensionMethods::ContainsAny(p.Name(), given); });
    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_picture->Name());
    // Kana can be drawn only now, because they must be absent from the chosen name; a kana shared
    // with the name would make a tap on the name's own character count as right.
    if (m_incorrectCharacters.empty())
        m_incorrectCharacters = UsedCharacters::UnusedElementsAtRandom(RaccoonDog::KanaNotIn(m_picture->Name()), row.AnswerCount());
    // With た and も slipped into いぬ as た, い, も, ぬ, the returned places are 0 and 2.
    m_incorrectIndexes = RaccoonDog::InsertEach(m_characters, m_incorrectCharacters);
    const std::vector<std::string> extra = m_incorrectCharacters;
    // The same places are found again by matching characters, giving the set of finds still to be
    // made.
    m_correctIndices = CorrectIndices::Create(
        m_characters, [&extra](const std::string& c) { return std::find(extra.begin(), extra.end(), c) != extra.end(); });

    const Platform::Ref<Platform::Component> alive(this);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_picture, this);
    if (!alive) co_return;
    // The button callback returns nothing, so the task is started and let go; no caller waits for
    // it or sees its result.
    m_characterButtons = RaccoonDog::CloneCharacterButtons(m_characterButtonSource.Get(), m_characters, m_characterButtonLayoutSpacing,
                                                           [this](int index, ClickableCharacterText* button) { AnswerAsync(index, button).Forget(); });
    // The picture's tap handler captures the shared player and the picture pointer instead of
    // this, so it holds the player alive itself and does not reach through the component.
    std::shared_ptr<WorkVoicePlayer> player = m_voicePlayer;
    const CommonSpriteMaster* picture = m_picture;
    m_spriteButton->Setup(std::optional<std::string>(std::string()), sprite, [player, picture] { player->Play(*picture); });
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);
    setupData.SetRowTitle({});
}

Platform::Task<> RaccoonDog2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("RaccoonDog2.Answer");
    // Taken before the first wait and tested after each one, since the component may be destroyed
    // during the delays.
    const Platform::Ref<Platform::Component> alive(this);
    const std::string character = m_characters[static_cast<size_t>(index)];
    // Tested by character, not by place, which is enough because the name holds none of the extra
    // kana.
    const bool isCorrect = std::find(m_incorrectCharacters.begin(), m_incorrectCharacters.end(), character) != m_incorrectCharacters.end();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    VoiceUtils::Play(this, character, nullptr);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButton.Get(), isCorrect);
    // A miss is reported at once, without waiting for the voice, and the buttons stay as they are.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // True means other kana are still to be found, so this tap ends here and gives up its block.
    // With places 0 and 2, the first find stops at this line and the second goes on to the
    // closing.
    if (m_correctIndices.Remove(index)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The split uses the fixed list of places, because m_correctIndices has been used up by now.
    const RaccoonDog::SplitButtons split = RaccoonDog::Split(m_characterButtons, [this](size_t i) {
        return std::find(m_incorrectIndexes.begin(), m_incorrectIndexes.end(), static_cast<int>(i)) != m_incorrectIndexes.end();
    });
    TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(split.removed);
    // The short wait lets the extra kana shrink before the kept buttons start to slide together.
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    if (!alive) co_return;
    co_await RaccoonDog::CloseWordAsync(this, split.kept, m_characterButtonLayoutSpacing, m_voicePlayer.get(), *m_picture, m_spriteButton.Get());
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::RaccoonDog2

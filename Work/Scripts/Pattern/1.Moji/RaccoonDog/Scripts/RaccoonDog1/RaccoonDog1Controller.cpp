/*
 * Builds one round of the picture-choice game and judges the taps on it. SetupAsync picks a
 * picture, mixes a kana into its name, gathers rival pictures, loads the sprites and clones two
 * rows of buttons whose handlers come back here. AnswerAsync compares the tapped choice with
 * m_picture, then either reports a miss or plays the closing and answers the scene. Both share
 * parallel lists: character button i shows m_characters[i] and picture button i shows
 * m_choices[i], so neither list may be reordered once the buttons exist.
 */
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/RaccoonDog1/RaccoonDog1Controller.h"

#include <optional>
#include "Base/Master/RaccoonDogMaster/Master/Generated/Scripts/Runtime/WorkRaccoonDog1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/Common/RaccoonDogWord.h"

namespace MyProject::RaccoonDog1 {

PLATFORM_REGISTER_COMPONENT(RaccoonDog1Controller, RaccoonDog1Controller);

// setupData is a reference that is used again after the sprite load, so the caller has to keep it
// alive until the task finishes.
Platform::Task<> RaccoonDog1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRaccoonDog1Master& row = RaccoonDog::TaskRow(setupData, &RaccoonDog::ValidateChoice);
    // An empty row list leaves the kana undecided until the picture is known; otherwise the first
    // entry is the one used.
    m_incorrectCharacter = row.IncorrectCharacters().empty() ? std::string() : row.IncorrectCharacters().front();
    const bool hasIncorrectCharacter = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(m_incorrectCharacter);
    const int nameLength = row.NameLength();
    const std::string given = m_incorrectCharacter;
    // A kana given by the row limits the picture to names without it. With none given, the filter
    // passes every name and the kana is drawn afterwards from those the name lacks. Either way the
    // kana does not occur in the name, which the split in AnswerAsync relies on.
    m_picture = &RaccoonDog::PickPicture(
        nameLength, [&](const CommonSpriteMaster& p) { return !hasIncorrectCharacter || p.Name().find(given) == std::string::npos; });
    const std::string& name = m_picture->Name();
    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    if (!hasIncorrectCharacter) m_incorrectCharacter = UsedCharacters::UnusedElementAtRandom(RaccoonDog::KanaNotIn(name));
    // One copy goes in per character of the name, so いぬ with た becomes four characters, for
    // example た, い, た, ぬ.
    RaccoonDog::InsertEverywhere(m_characters, m_incorrectCharacter, static_cast<int>(m_picture->NameCharacters().size()));

    // Rivals have the same name length, so counting characters does not give the answer away, and
    // a different name, so no second choice is right.
    std::vector<const CommonSpriteMaster*> candidates;
    for (const CommonSpriteMaster* p : CommonSpriteMasterTable::DistinctAll())
        if (!p->IsIndependent() && p != m_picture && p->CommonSpriteGroupId() != m_picture->CommonSpriteGroupId() && p->Name() != name &&
            static_cast<int>(p->NameCharacters().size()) == nameLength)
            candidates.push_back(p);
    // An AnswerCount of 4 asks for three rivals and then adds the right picture. Null results are
    // skipped, which leaves fewer buttons rather than a null choice.
    m_choices.clear();
    for (const CommonSpriteMaster* p : UsedCommonSpriteManager::UnusedElementsAtRandom(candidates, row.AnswerCount() - 1))
        if (p) m_choices.push_back(p);
    m_choices.push_back(m_picture);
    // The shuffle has to come before the sprites, labels and buttons, which all take their order
    // from m_choices.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    // The component can be destroyed while the sprites load; the Ref then tests false and the
    // coroutine stops before touching its members.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_choices.begin(), m_choices.end()), this);
    if (!alive) co_return;
    m_characterButtons = RaccoonDog::CloneCharacterButtons(m_characterButtonSource.Get(), m_characters, m_characterButtonLayoutSpacing,
                                                           [this](int index, ClickableCharacterText*) {
                                                               VoiceUtils::Play(this, m_characters[static_cast<size_t>(index)], m_scene);
                                                           });
    m_spriteButtons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), static_cast<int>(m_choices.size()), m_spriteButtonLayoutSpacing);
    std::vector<std::optional<std::string>> labels;
    for (const CommonSpriteMaster* p : m_choices) labels.emplace_back(p->Name());
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_spriteButtons, labels, sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); }));
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);
    // A kana without a voice file still gets its title, with an empty voice name.
    const std::optional<std::string> kanaVoice = VoiceUtils::GetVoiceFileName(m_incorrectCharacter);
    setupData.SetRowTitle({{"kana", m_incorrectCharacter, kanaVoice.value_or(std::string())}});
}

Platform::Task<> RaccoonDog1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // The block lives in the coroutine frame, so it is held across each co_await until the tap has
    // been dealt with.
    auto block = TapBlocker::Block("RaccoonDog1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* tapped = m_choices[static_cast<size_t>(index)];
    // Comparing addresses is enough, because m_picture was kept out of the rivals and added once.
    const bool isCorrect = tapped == m_picture;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Labels are stopped on all picture buttons, so one started by an earlier wrong tap does not
    // run on beside the next.
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_spriteButtons);
    if (!isCorrect) {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
        // The miss is reported after the tapped picture's voice has been awaited, and not at all
        // if the component is gone by then.
        co_await m_voicePlayer->PlayAsync(*tapped);
        if (!alive) co_return;
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // For た, い, た, ぬ with た slipped in, buttons 0 and 2 are removed and 1 and 3 are kept, which
    // spell the name in order.
    const RaccoonDog::SplitButtons split =
        RaccoonDog::Split(m_characterButtons, [this](size_t i) { return m_characters[i] == m_incorrectCharacter; });
    TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(split.removed);
    for (ClickableCharacterText* b : split.kept) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(b);
        SetColorComponentExtensionMethods::MarkAsRed2(b);
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await RaccoonDog::CloseWordAsync(this, split.kept, m_characterButtonLayoutSpacing, m_voicePlayer.get(), *m_picture, button);
    if (!alive) co_return;
    // The scene is answered last, once the closing has been awaited, so the round does not end
    // before the name has come together.
    co_await m_scene->Answer();
}

}  // namespace MyProject::RaccoonDog1

/*
 * Builds one round of the writing game and plays its closing. SetupAsync settles the picture and
 * one extra kana, shows the mixed name, and finally hands the kana, its rivals and a callback to
 * the drawing component. That component decides when OnPlayCorrectAsync runs; here the character
 * and picture buttons only play voices. The callback points out the extra kana, removes it and
 * closes up the name, but unlike the other two games it reports neither a miss nor an answer to
 * the scene itself.
 */
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/RaccoonDog3/RaccoonDog3Controller.h"

#include <optional>
#include "Base/Master/RaccoonDogMaster/Master/Generated/Scripts/Runtime/WorkRaccoonDog1Master.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/Common/RaccoonDogWord.h"

namespace MyProject::RaccoonDog::RaccoonDog3 {

PLATFORM_REGISTER_COMPONENT(RaccoonDog3Controller, RaccoonDog3Controller);

Platform::Task<> RaccoonDog3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRaccoonDog1Master& row = RaccoonDog::TaskRow(setupData, &RaccoonDog::ValidateWriting);
    m_incorrectCharacter = row.IncorrectCharacters().empty() ? std::string() : row.IncorrectCharacters().front();
    const bool hasIncorrectCharacter = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(m_incorrectCharacter);
    // A separate copy for the filter, because m_incorrectCharacter is overwritten below when the
    // row gives no kana.
    const std::string given = m_incorrectCharacter;
    m_picture = &RaccoonDog::PickPicture(
        row.NameLength(), [&](const CommonSpriteMaster& p) { return !hasIncorrectCharacter || p.Name().find(given) == std::string::npos; });
    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_picture->Name());
    // The draw has to wait for the picture, since the kana must not be in its name; otherwise the
    // closing would take a character of the name away too.
    if (!hasIncorrectCharacter) m_incorrectCharacter = UsedCharacters::UnusedElementAtRandom(RaccoonDog::KanaNotIn(m_picture->Name()));
    // A three-character name such as さくら has two inner places, so た gives さ, た, く, ら or さ, く, た,
    // ら.
    RaccoonDog::InsertInside(m_characters, m_incorrectCharacter);
    // The shown kana are the writing's rivals.
    std::vector<std::string> candidates = m_characters;
    candidates.push_back(m_incorrectCharacter);

    // Guards the members against the component being destroyed while the sprite loads.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_picture, this);
    if (!alive) co_return;
    // A character tap just plays that kana's voice; it is not judged, so the child can listen to
    // the row freely.
    m_characterButtons = RaccoonDog::CloneCharacterButtons(m_characterButtonSource.Get(), m_characters, m_characterButtonLayoutSpacing,
                                                           [this](int index, ClickableCharacterText*) {
                                                               VoiceUtils::Play(this, m_characters[static_cast<size_t>(index)], nullptr);
                                                           });
    // Capturing the player and picture rather than this keeps the player alive for as long as the
    // picture button holds the handler.
    std::shared_ptr<WorkVoicePlayer> player = m_voicePlayer;
    const CommonSpriteMaster* picture = m_picture;
    m_spriteButton->Setup(std::optional<std::string>(std::string()), sprite, [player, picture] { player->Play(*picture); });
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);
    setupData.SetRowTitle({});
    // Drawing is set up last, when the buttons the callback animates already exist. The callback
    // captures this, so it must not be run after the component is gone.
    co_await m_drawCharacterComponent->SetupAsync(setupData, m_incorrectCharacter, candidates, [this] { return OnPlayCorrectAsync(); }, false, false);
}

Platform::Task<> RaccoonDog3Controller::OnPlayCorrectAsync() {
    const Platform::Ref<Platform::Component> alive(this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    VoiceUtils::Play(this, m_incorrectCharacter, m_scene);
    // The kana was inserted once and is absent from the name, so removed holds one button. For さ,
    // た, く, ら that is index 1, and kept holds 0, 2 and 3.
    const RaccoonDog::SplitButtons split =
        RaccoonDog::Split(m_characterButtons, [this](size_t i) { return m_characters[i] == m_incorrectCharacter; });
    for (ClickableCharacterText* button : split.removed) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
        SetColorComponentExtensionMethods::MarkAsRed2(button);
    }
    // The marked kana stays in view for this wait before it shrinks, so the child sees which one
    // was extra.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(split.removed);
    // The shrinking gets its own short wait, so that the gap is clear before the row closes.
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    if (!alive) co_return;
    // Nothing touches the component after this wait, so no further alive check is needed.
    co_await RaccoonDog::CloseWordAsync(this, split.kept, m_characterButtonLayoutSpacing, m_voicePlayer.get(), *m_picture, m_spriteButton.Get());
}

}  // namespace MyProject::RaccoonDog::RaccoonDog3

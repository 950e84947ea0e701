/*
 * Builds and drives what card memory screens have in common: copying a row of cards and a row of
 * choices, filling in their pictures, turning cards and handing over from the memory button to the
 * choices. LayOutAsync comes first and returns the copies; the other functions keep no state of
 * their own and work on the components they are given. A screen then awaits TurnDownAsync, which
 * swaps the groups, and PopInAsync, which scales the choices up. Ask comes last, so that taps
 * count only once the choices can be seen.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/Common/MemoryCardScreen.h"
#include <string>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/MemoryCard/MemoryCardComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::MemoryCard {

namespace {
// Throws with the path when either the node or its component is missing, so callers use the result
// without a null check.
template <class T>
T* Part(const Platform::Component* holder, std::string_view path) {
    Platform::Node* node = holder->GetNode()->Find(std::string(path));
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) throw Platform::InvalidOperationException("card memory: the template has no " + std::string(path));
    return part;
}

// Keeps the order and length of the cards, because LayOutAsync pairs sprite i with copy i by index
// alone.
std::vector<const ILoadableSprite*> Pictures(const std::vector<Card>& cards) {
    std::vector<const ILoadableSprite*> out;
    for (const Card& card : cards) out.push_back(card.picture);
    return out;
}
}  // namespace

Platform::Task<LaidOut> LayOutAsync(const Platform::Component* owner, const Sources& sources, const std::vector<Card>& cards,
                                    const std::vector<Card>& choices, const std::vector<CommonSpriteColorType>& tints) {
    LaidOut out;
    out.cards = CloneExtensionMethods::Clone(sources.card, static_cast<int>(cards.size()), sources.cardSpacing);
    out.choices = CloneExtensionMethods::Clone(sources.choice, static_cast<int>(choices.size()), sources.choiceSpacing);
    // Both loads are requested before the first await; awaiting each in turn would put the
    // choices' request behind the cards' loading.
    auto cardLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(Pictures(cards), owner);
    auto choiceLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(Pictures(choices), owner);
    const std::vector<std::shared_ptr<Platform::Sprite>> cardSprites = co_await cardLoad;
    const std::vector<std::shared_ptr<Platform::Sprite>> choiceSprites = co_await choiceLoad;

    // at() turns a sprite list shorter than the row of copies into an exception instead of a read
    // past its end.
    for (size_t i = 0; i < out.cards.size(); ++i) out.cards[i]->Setup(cardSprites.at(i));
    TweenSequenceInExtensionMethods::TweenSequenceIn(out.cards);
    // An empty tint list switches off colours and names together: the plates keep the template's
    // colour, and each name text is emptied even when its choice carries a named row.
    const bool named = !tints.empty();
    if (named) {
        const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetMostLightColors(tints);
        for (size_t i = 0; i < out.cards.size(); ++i) Part<Platform::SpriteRenderer>(out.cards[i], "Front/Plate")->SetColor(colors.at(i));
    }
    for (size_t i = 0; i < out.choices.size(); ++i) {
        ButtonEvent* button = out.choices[i];
        Part<Platform::SpriteRenderer>(button, "Picture")->SetSprite(choiceSprites.at(i));
        Part<Platform::TextMesh>(button, "Name")->SetText(named && choices[i].named ? choices[i].named->Name() : "");
        // Only x and y go to zero. PopInAsync has to run later, or the choices stay invisible
        // although their group is active.
        button->GetNode()->SetLocalScale({0, 0, 1});
    }
    co_return out;
}

// The tween is not tied to an owner here, so that TurnDownAsync can join several into one sequence
// and tie that instead. A caller that uses it alone passes it to AddTo, as TurnAsync does.
Platform::Tween TurnTween(MemoryCardComponent* card, float angle, float duration, Platform::Ease ease) {
    return TweenRotateExtensionMethods::DORotateY(card, angle, duration, Platform::RotateMode::Fast).SetEase(ease);
}

Platform::Task<> TurnAsync(const Platform::Component* owner, MemoryCardComponent* card, float angle, float duration, Platform::Ease ease) {
    return TweenAddToExtensionMethods::AddTo(TurnTween(card, angle, duration, ease), owner);
}

// The reference parameters are read again after each wait, so the caller must keep the groups,
// setup data, voice player and card list alive until the task ends.
Platform::Task<> TurnDownAsync(const Platform::Component* owner, const Groups& groups, const WorkMixPatternSetupData& setupData,
                               WorkVoicePlayer& voicePlayer, const std::vector<MemoryCardComponent*>& cards, float duration, Platform::Ease ease) {
    // The button acts once: its group goes away below.
    groups.memoryButton->SetOnClick(nullptr);
    SeTypeExtensionMethods::Play(SeType::POCO);
    co_await voicePlayer.PlayAsync(setupData.Row().String("memory_voice"), true);
    Platform::Sequence turn = Platform::Sequence::Create();
    // Joined tweens run side by side, so four cards at 0.5 seconds take 0.5 seconds in all, not 2.
    for (MemoryCardComponent* card : cards) turn.Join(TurnTween(card, 180.0f, duration, ease));
    co_await TweenAddToExtensionMethods::AddTo(turn, owner);
    // The shrink is awaited before the button's group is switched off; the other order would hide
    // the button before it had shrunk.
    co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(groups.memoryButton);
    groups.memoryBase->SetActive(false);
    groups.choiceBase->SetActive(true);
}

// The interval is in seconds. The choices are read only after the pause, so the caller's list must
// outlive it.
Platform::Task<> PopInAsync(const Platform::Component* owner, float interval, const std::vector<ButtonEvent*>& choices) {
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, interval);
    co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(choices);
}

// Each handler holds its own copy of onChoice and of the index, so neither the caller's function
// nor the list has to outlive this call. Indexes count from 0 in the order of the list: a tap on
// the third choice calls onChoice(2). The title is set before the speech call, so that the
// question is what gets spoken.
void Ask(const std::vector<ButtonEvent*>& choices, const std::function<void(int)>& onChoice, const WorkMixPatternSetupData& setupData, IWorkMixScene& scene) {
    for (size_t i = 0; i < choices.size(); ++i) choices[i]->SetOnClick([onChoice, i] { onChoice(static_cast<int>(i)); });
    setupData.SetRowTitle("question", {});
    IWorkMixSceneExtensionMethods::SpeechTitleText(scene);
}

// A null side is accepted, and a side without the tween also gives nullptr, so callers test the
// result before they play or stop anything on it.
const Platform::Component* SideFeedback(Platform::Node* side) { return side ? side->GetComponentInChildren<TweenSpriteCorrect>(true) : nullptr; }

}  // namespace MyProject::MemoryCard

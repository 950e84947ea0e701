/*
 * Collects the steps addition screens put together in their own order: making pictures and choice
 * buttons, judging a tap, showing a counter, and settling dragged cards. The functions keep no
 * state between calls; what must last, such as the placed flags, belongs to the caller.
 * JudgeChoiceAsync and ShowCounter return whether the value was right, and the screen then decides
 * whether to go on to GatherCountAndAnswerAsync, which reports the answer to the scene.
 */
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tween/Sequence.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DroppableNumberPanel.h"
#include <algorithm>
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"

namespace MyProject::NumberAdditionSharedSteps {

// Both groups use the same template, columns, spacing and sprite, and differ in count and parent.
Groups MakeGroups(SpriteButtonWithNumberSimple* source, int leftNumber, Platform::Node* leftParent, int rightNumber, Platform::Node* rightParent,
                  int column, glm::vec2 spacing, const std::shared_ptr<Platform::Sprite>& sprite) {
    Groups groups;
    groups.left = CountingChoice::ClonePictures(source, leftNumber, leftParent, column, spacing, sprite);
    groups.right = CountingChoice::ClonePictures(source, rightNumber, rightParent, column, spacing, sprite);
    // all holds the same pointers as left and right, not further clones. With 3 on the left and 2
    // on the right, all[3] is the first right picture.
    groups.all = groups.left;
    groups.all.insert(groups.all.end(), groups.right.begin(), groups.right.end());
    return groups;
}

// Nothing is awaited inside, so the sounds and tweens are started and the result comes back
// without waiting for them to end.
Platform::Task<bool> JudgeChoiceAsync(const Platform::Component* core, IWorkMixScene* scene, int number, int correctNumber, const NumberButton* button,
                                      const std::vector<SpriteButtonWithNumberSimple*>& pictures, const Platform::Component* questionText) {
    VoiceUtils::Play(core, number, scene);
    const bool isCorrect = number == correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(pictures, isCorrect);
    if (!isCorrect) {
        // The slot is optional: null skips its shake, but the miss is still reported.
        if (questionText) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(questionText);
        scene->Miss();
    }
    co_return isCorrect;
}

// The clone count comes from choiceNumbers, which gives SetupChoiceButtons its one button per
// number.
std::vector<NumberButton*> MakeChoiceButtons(NumberButton* source, const std::vector<int>& choiceNumbers, int column, float spacing, OnTap onTap,
                                             bool isSequenceIn, bool isColorAtRandom) {
    std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(choiceNumbers.size()), column, spacing);
    SetupChoiceButtons(buttons, choiceNumbers, std::move(onTap), isSequenceIn, isColorAtRandom);
    return buttons;
}

void SetupChoiceButtons(const std::vector<NumberButton*>& buttons, const std::vector<int>& choiceNumbers, OnTap onTap, bool isSequenceIn,
                        bool isColorAtRandom) {
    ISetupWithButtonExtensionMethods::Setup(buttons, choiceNumbers, std::move(onTap));
    // With isColorAtRandom false the buttons keep the colours they already have.
    if (isColorAtRandom) NumberButtonExtensionMethods::SetColorAtRandom(TweenSequenceInExtensionMethods::AsComponents(buttons));
    // No buttons means no entrance to play, so an empty list skips the tween.
    if (isSequenceIn && !buttons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
}

// answerSlot is required here, unlike the optional text in JudgeChoiceAsync.
void ShowRightChoice(const NumberButton* button, Platform::TextBase* answerSlot, int number) {
    Platform::Component* slot = answerSlot->AsComponent();
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The slot may still be shaking from an earlier wrong tap. That is stopped before the number
    // is set and popped in, so the two animations do not run on it together.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(slot);
    Sorvel::TextExtensionMethods::SetText(answerSlot, number);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(slot);
    SetColorComponentExtensionMethods::MarkAsRed2(slot);
}

// Both texts must exist. Each step calls this with the new value: with an answer of 5, values 3
// and 4 pulse the texts and return false, and 5 plays the right sound and returns true.
bool ShowCounter(const Platform::Component* core, IWorkMixScene* scene, int value, int correctNumber, Platform::TextBase* currentText,
                 Platform::TextBase* questionText) {
    VoiceUtils::Play(core, value, scene);
    Sorvel::TextExtensionMethods::SetText(currentText, value);
    Sorvel::TextExtensionMethods::SetText(questionText, value);
    Platform::Component* current = currentText->AsComponent();
    Platform::Component* question = questionText->AsComponent();
    // Colour is reset before the value is judged, so red left on the slot by an earlier mark does
    // not stay on a value that is not the answer.
    SetColorComponentExtensionMethods::SetColor2(question, CommonSpriteColorType::BLACK);
    if (value != correctNumber) {
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(current);
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(question);
        return false;
    }
    SeTypeExtensionMethods::Play(true);
    for (Platform::Component* text : {current, question}) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text);
        SetColorComponentExtensionMethods::MarkAsRed2(text);
    }
    return true;
}

// pictures and gather are taken by value, so the coroutine owns them across its awaits and the
// caller's copies may go. The core and the scene are raw pointers and must outlive the task.
Platform::Task<> GatherCountAndAnswerAsync(const Platform::Component* core, IWorkMixScene* scene, std::vector<SpriteButtonWithNumberSimple*> pictures,
                                           Gather gather) {
    co_await CountingChoice::DelayGatherAndCountAsync(
        core,
        CountingChoice::GatherInto(gather.frame, gather.parent, std::move(pictures), gather.totalNumber, gather.column, gather.spacing,
                                              gather.scale),
        gather.numberEffectSpeedType, gather.addNumber);
    // The pause comes after the count has finished and before Answer, so the last number can be
    // seen before the scene takes over.
    co_await WorkMixConst::DelayCorrectSeconds(core);
    co_await scene->Answer();
}

// Dragging is shut off before the looks start, so the card cannot be pulled away while it hops and
// fades. Only this card is touched; what the others may do is up to the caller.
void SettleRightCard(IWorkMixScene& scene, DraggableCardBase* card) {
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
}

// placed runs parallel to cards: flag i belongs to cards[i], so the caller must pass the same
// order and the same array for every drop. Example: dropping card 1 first gives {false, true},
// opens card 0 and returns false; dropping card 0 then gives {true, true} and returns true.
bool PlaceMatchingCard(IWorkMixScene& scene, const std::vector<DraggableNumberCard*>& cards, std::array<bool, 2>& placed,
                       DraggableNumberCard* card, DroppableNumberPanel* panel) {
    SettleRightCard(scene, card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(panel);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    const auto at = std::find(cards.begin(), cards.end(), card);
    // A card that is not in the list, lies beyond the flags or is already marked changes nothing
    // in placed. It returns false, so a repeated drop cannot report completion a second time. The
    // looks above have played by then.
    if (at == cards.end() || static_cast<size_t>(at - cards.begin()) >= placed.size() || placed[static_cast<size_t>(at - cards.begin())]) return false;
    placed[static_cast<size_t>(at - cards.begin())] = true;
    if (std::count(placed.begin(), placed.end(), true) < static_cast<long>(placed.size())) {
        // Both sizes bound the loop, so a list shorter or longer than the flags is not read past
        // its end.
        for (size_t i = 0; i < cards.size() && i < placed.size(); ++i)
            if (!placed[i]) cards[i]->SetCanDrag(true);
        return false;
    }
    return true;
}

// choiceNumbers needs at least one entry per card, since it is indexed without a check. The
// handlers outlive this call, so they capture copies of the sample numbers, the card list and
// onRight; the card pointers in them must stay valid as long as the handlers can run.
void WireCardsOntoPanels(const std::vector<DroppableNumberPanel*>& panels, const std::vector<DraggableNumberCard*>& cards,
                         std::array<int, 2> sampleNumbers, const std::vector<int>& choiceNumbers,
                         std::function<void(DraggableNumberCard*, DroppableNumberPanel*)> onRight) {
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableNumberCard* card = cards[i];
        card->Setup<DroppableNumberPanel>(
            panels, choiceNumbers[i],
            [card, sampleNumbers](DraggableData<DroppableNumberPanel> data) {
                // The index is tested before it is used, so one outside the samples counts as
                // wrong. With samples {3, 5} a card showing 5 is right at index 1 and wrong at
                // index 0; with {4, 4} a card showing 4 is right on either panel.
                return data.Index >= 0 && data.Index < static_cast<int>(sampleNumbers.size()) &&
                       card->Number() == sampleNumbers[static_cast<size_t>(data.Index)];
            },
            [cards, card] { DraggableNumberCardExtensionMethods::Detail::BringToFrontAndSay(cards, card, false); },
            [card, onRight](DraggableData<DroppableNumberPanel> data) { onRight(card, data.Component); },
            [](DraggableData<DroppableNumberPanel> data) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(data.Component); });
        // The offset is taken from the card's present order: two cards both at 10 become 10 and 9,
        // which settles which one is drawn over the other where they overlap.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(i));
        // Dragging opens last, once the card has its number, handlers and order.
        card->SetCanDrag(true);
    }
}

}  // namespace MyProject::NumberAdditionSharedSteps

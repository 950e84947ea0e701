/*
 * Runs a drag question in which a column of picture cards is matched to three numerals. One index
 * ties the parts together: samples, numerals, drop boxes and placed cards all run total, left
 * part, right part, while the cards in the column are shuffled. SetupAsync wires the cards and
 * leaves only the first one draggable; a right drop calls AnswerAsync, which stores the card under
 * its box and unlocks the next. The third right drop hands the stored cards' pictures and the
 * numerals to the shared replay.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose11/NumberDecompose11Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeReplay.h"

namespace MyProject::NumberDecompose::NumberDecompose11 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose11Controller, NumberDecompose11Controller);


namespace {
// More than the largest offset in the column, which is 2: a card lowered from offset 0 goes to -3,
// under a waiting card at -2.
constexpr int kLowerPlacedCard = 3;
const Platform::Component* Of(const Platform::Ref<Platform::TextBase>& text) { return text ? text->AsComponent() : nullptr; }
}  // namespace

// There is no range check: index must be below 3, the size SetupAsync insists on.
const Platform::Component* NumberDecompose11Controller::NumberText(size_t index) const { return Of(m_numberTexts[index]); }

// setupData is read again after the picture has been awaited, so it must stay alive for the whole
// task.
Platform::Task<> NumberDecompose11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit2(setupData);
    if (m_numberTexts.size() != 3) throw Platform::InvalidOperationException("decompose 11: the template needs three numerals");
    auto context = std::make_shared<AnswerContext>();
    context->samples = {split.TotalNumber(), split.LeftNumber(), split.RightNumber()};
    context->workMixScene = setupData.WorkMixScene();
    context->voices = NumberDecomposeReplay::SignVoicesOf(setupData.Row());
    const std::vector<DropComponent*> boxes = NumberDecomposeCards::Targets(m_dropComponents, 3, "decompose 11");

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallWidth);
    // Only the cards are shuffled. The numerals keep the order of samples, because one box index
    // looks up both.
    const std::vector<int> numbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(std::vector<int>(context->samples.begin(), context->samples.end()));
    for (size_t i = 0; i < 3; ++i) CountingChoice::ShowNumber(m_numberTexts[i].Get(), context->samples[i]);

    context->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), 3, 1, glm::vec2(0.0f, m_numberCardLayoutSpacings));
    const WorkArea& area = context->workMixScene->WorkArea();
    std::weak_ptr<AnswerContext> weak = context;
    // Turns a drop box into its index in samples. A box that is not in the list gives 3, the end
    // position, which callers must rule out before indexing. The list is captured by copy because
    // the card callbacks outlive this function.
    auto boxIndex = [boxes](DropComponent* drop) { return static_cast<int>(std::find(boxes.begin(), boxes.end(), drop) - boxes.begin()); };
    for (size_t k = 0; k < context->cards.size(); ++k) {
        DraggableNumberSpriteCard* card = context->cards[k];
        const int number = numbers[k];
        card->Setup(
            number, picture.sprite,
            [weak, number, boxIndex](DropComponent* drop) {
                // The test compares numbers, not cards: when 4 splits into 2 and 2, either card of
                // 2 matches box 1 and box 2 alike. If the context has expired, the result is
                // false.
                auto c = weak.lock();
                const int i = boxIndex(drop);
                return c && i < 3 && number == c->samples[static_cast<size_t>(i)];
            },
            [this, number] { VoiceNumberTypeExtensionMethods::Play(this, number); },
            [this, context, card, boxIndex](DropComponent* drop) { AnswerAsync(context, boxIndex(drop), card).Forget(); },
            [this, boxIndex](DropComponent* drop) {
                if (const int i = boxIndex(drop); i < 3) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(NumberText(static_cast<size_t>(i)));
            });
        // Card k sits k lower than its cloned order, so in this tight column the earlier card,
        // which is dragged first, lies above the later ones.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(k));
        // Has to agree with placedCount starting at 0: card 0 is open from the start and
        // AnswerAsync opens the others.
        card->SetCanDrag(k == 0);
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);
    setupData.SetRowTitle({});
    // numbers is a shuffle of samples, so a match is found. With samples 4, 2, 2 and a first card
    // of 2, the tutorial points to box 1, the first that fits.
    const auto box = std::find(context->samples.begin(), context->samples.end(), numbers.front());
    if (DragTutorial* tutorial = m_dragTutorial.Get())
        tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), context->cards.front(), boxes[static_cast<size_t>(box - context->samples.begin())]);
}

// Expects an index from 0 to 2, which a drop that passed the card's own test has.
Platform::Task<> NumberDecompose11Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, DraggableNumberSpriteCard* card) {
    IWorkMixScene& scene = *context->workMixScene;
    // Held until this coroutine returns, so on the third drop it lasts through the whole replay.
    auto block = NumberDecomposeCards::TakeRightCard(scene, card);
    card->SetSortingOrder(card->SortingOrder() - kLowerPlacedCard);
    const size_t i = static_cast<size_t>(index);
    context->placed[i] = card;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(NumberText(i));
    SetColorComponentExtensionMethods::MarkAsRed2(NumberText(i));
    // The cards unlock strictly in column order, one after each right drop.
    if (++context->placedCount < 3) {
        // After the first right drop placedCount is 1, the index of the second card. The third
        // drop makes it 3 and skips this branch, so cards[3] is not read.
        context->cards[static_cast<size_t>(context->placedCount)]->SetCanDrag(true);
        co_return;
    }

    NumberDecomposeReplay::Replay replay;
    // placed is filled by box, so the replay runs total, left, right whatever order the cards were
    // dropped in. An entry must be set for each box, as it is dereferenced here.
    for (size_t k = 0; k < 3; ++k) {
        replay.groups[k] = context->placed[k]->SpriteButtons();
        replay.hops[k] = NumberText(k);
    }
    replay.equalText = Of(m_equalText);
    replay.andText = Of(m_andText);
    replay.voices = context->voices;
    replay.gatherParent = m_leftRightSpriteButtonParent.Get();
    // There is one place for each picture of the total, since both parts gather here. Columns and
    // spacing come from the last dropped card, a clone of the same source as the others.
    replay.gatherTargets = LayoutPositionCalculator::GetPositions(context->samples[0], card->Column(), card->LayoutSpacing());
    // The gathering place's frame fades in as the parts move there.
    replay.beforeGather = [parent = m_leftRightSpriteButtonParent.Get()] {
        if (auto* frame = parent ? parent->GetComponentInChildren<TweenFadeInOneShot>(true) : nullptr) TweenFadeInOneShotExtensionMethods::PlayFadeInAll(frame);
    };
    co_await NumberDecomposeReplay::PlayAsync(this, scene, std::move(replay));
}

}  // namespace MyProject::NumberDecompose::NumberDecompose11

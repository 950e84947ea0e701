/*
 * Runs the screen on which two exchanged neighbours are to be found. SetupAsync picks the pair,
 * builds the line with it exchanged and gives the labels a tap handler that leads to AnswerAsync.
 * There a tap outside the pair is a miss, while a tap on either half marks both labels, slides
 * each to the other's place and reports the answer. Everything is keyed by place and not by
 * number: the tapped index, swapped, shown and labels all use the same 0 to 10.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/NumberLine4/NumberLine4Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Master/Generated/Scripts/Runtime/WorkNumberLine1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"

namespace MyProject::NumberLine::NumberLine4 {

PLATFORM_REGISTER_COMPONENT(NumberLine4Controller, NumberLine4Controller);

// Shared by the tap handlers. Both lists keep the order of the setup; the closing move shifts only
// the nodes on screen.
struct NumberLine4Controller::Context {
    std::vector<int> shown;
    int swapped = 0;  // the places swapped and swapped + 1
    std::vector<ClickableCharacterText*> labels;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberLine4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberLine1Master& row = NumberLineRows::TaskRow(setupData, false);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    // Left places of the ten neighbouring pairs; 9 is the last, since AnswerAsync and SwappedAt
    // also reach for the place after it.
    const std::vector<int> pairs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    context->swapped = UsedValuesStatic::Get(pairs);
    // With a first number of 20 and swapped at 3, place 3 shows 24 and place 4 shows 23.
    context->shown = NumberLineRows::SwappedAt(NumberLineRows::Numbers(NumberLineRows::DrawFirstNumber(row)), context->swapped);

    context->labels = NumberLineLayout::BuildLabels(m_numberTextSource.Get(), NumberLineRows::kCount, m_layoutSpacing);
    NumberLineLayout::BuildMarks(m_numberLineSource.Get(), m_underline.Get(), NumberLineRows::kCount, m_layoutSpacing, m_underlineSizeOffset);
    // The handler holds the context, which keeps it alive after this method ends, and returns the
    // answer's task to the helper instead of dropping it.
    ISetupWithButtonExtensionMethods::Setup(context->labels, context->shown, [this, context](int index, ClickableCharacterText* label) {
        return AnswerAsync(context, index, label);
    });

    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->labels);
    co_return;
}

Platform::Task<> NumberLine4Controller::AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* label) {
    // Lasts until the coroutine returns, so no second tap comes in during the waits and the move.
    auto block = TapBlocker::Block("NumberLine4.Answer");
    // With swapped at 3, places 3 and 4 are right and all others are wrong.
    const bool isCorrect = index == context->swapped || index == context->swapped + 1;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // Reads the number seen at the tapped place, on a right tap too: place 3 in the line above
    // says 24, not 23.
    VoiceUtils::Play(this, context->shown.at(static_cast<size_t>(index)), context->scene);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(label);
        context->scene->Miss();
        // The line stays as it was and the tap block ends, so another number can be tried.
        co_return;
    }
    // Both labels are found from swapped and not from the tapped one, so the whole pair reacts
    // whichever half was tapped.
    ClickableCharacterText* left = context->labels.at(static_cast<size_t>(context->swapped));
    ClickableCharacterText* right = context->labels.at(static_cast<size_t>(context->swapped + 1));
    const std::vector<ClickableCharacterText*> pair{left, right};
    SetColorComponentExtensionMethods::MarkAsRed2(std::vector<const Platform::Component*>{left, right});
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(pair);
    // The pair is marked in its wrong places first; the move waits for this.
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // Both positions are read before anything moves, as each label's target is the other's start.
    const glm::vec3 leftAt = left->GetNode()->LocalPosition(), rightAt = right->GetNode()->LocalPosition();
    Platform::Sequence sequence = Platform::Sequence::Create();
    // The targets are crossed: left goes to rightAt and right to leftAt.
    SequenceExtensionMethods::DOLayoutPositions(sequence, std::vector<Platform::Node*>{left->GetNode(), right->GetNode()},
                                                std::vector<glm::vec2>{{rightAt.x, rightAt.y}, {leftAt.x, leftAt.y}});
    // Waiting for the move to end puts the second feedback and sound on the line in its right
    // order.
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(pair);
    SeTypeExtensionMethods::Play(true);
    // Gives that second feedback time before the scene is told of the answer.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberLine::NumberLine4

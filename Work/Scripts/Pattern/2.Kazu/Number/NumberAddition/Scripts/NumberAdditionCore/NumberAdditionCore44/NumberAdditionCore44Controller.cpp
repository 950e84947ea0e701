/*
 * Runs a task in which an arrow is dragged along a number line from the left number to the sum.
 * The row overload settles the step and the start, checks them against the marks on the line, and
 * passes them to the longer overload, which wires up the arrow, the line, the title and the drag
 * hint. Dragging changes the selected index, which makes a numeral jump; letting go starts
 * AnswerAsync. The code works in mark indices and turns them into numbers with the start and the
 * step.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DraggableArrow/DraggableArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionLineStart.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionNumberLineTitle.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionStep.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore44 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore44Controller, NumberAdditionCore44Controller);

// State of the current problem, owned by m_context. The arrow and change callbacks refer to it
// without owning it; a running answer holds its own share.
struct NumberAdditionCore44Controller::Context {
    // An index of a mark, not a number: with a start of 20 and a step of 10, index 3 stands for
    // 50.
    Sorvel::Selectable<int> selectedIndex{0};
    int startNumber = 0;
    int step = 1;
    float hopInterval = 0.25f;
    // The sum of left and right, which a release is judged by; totalNumber below is what the line
    // is given for its animation.
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int totalNumber = 0;
};

Platform::Task<> NumberAdditionCore44Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const int step = NumberAdditionStep::Of(row);
    // The arrow snaps to the marks only: a total past the last one could never be answered.
    const int marks = m_numberLine->Count();
    // Comes before a problem is picked and needs just the step and the number of marks. The check
    // after the pick tests the chosen problem with its actual start.
    NumberAdditionLineStart::CheckTask(setupData, true, step, marks);
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    const int start = NumberAdditionLineStart::Of(row, problem, true);
    NumberAdditionLineStart::Check(setupData, problem, start, step, marks);
    co_await SetupAsync(setupData, problem, start, row.Bool("drag_hint"), step, row.Float("hop_seconds"));
}

Platform::Task<> NumberAdditionCore44Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster, int startNumber,
                                                            bool isDragTutorial, int step, float hopInterval) {
    auto context = std::make_shared<Context>();
    const int left = patternMaster.LeftNumber();
    context->startNumber = startNumber;
    context->step = step;
    context->hopInterval = hopInterval;
    context->correctNumber = left + patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    // Set without the callback because standing on the left number is not a move. With left 30,
    // start 10 and step 10 the index is 2. The difference must be a multiple of the step, as the
    // division would otherwise drop the remainder and pick a lower mark.
    context->selectedIndex.SetValueWithoutCallback((left - startNumber) / step);
    // This is the lasting owner. The plain pointer taken below is valid just as long as this
    // member holds the context.
    m_context = context;

    const std::vector<Platform::TextBase*> numerals = m_numberLine->NumberTexts();
    // A left number off the line makes at() throw; a negative index also throws, since the cast
    // turns it into a huge one.
    Platform::TextBase* leftNumeral = numerals.at(static_cast<size_t>((left - startNumber) / step));
    Context* raw = context.get();
    // The arrow starts at the left numeral's local x. While it is dragged, an unchanged index is
    // ignored, so staying on one mark does not repeat the jump and the sound.
    m_draggableArrow->Setup(
        leftNumeral->AsComponent()->GetNode()->LocalPosition().x, [raw](int index) { raw->selectedIndex.SetValueIfNotEqual(index); },
        [this, weak = std::weak_ptr<Context>(context)](int index) {
            // If the context is already gone the release does nothing. Otherwise the locked
            // pointer moves into the answer and keeps the context alive while the task runs on its
            // own, since this callback cannot await it.
            if (auto c = weak.lock()) AnswerAsync(std::move(c), index).Forget();
        });
    // This callback is stored inside the context itself, so it captures a plain pointer; a shared
    // one would make the context own itself and never be freed.
    context->selectedIndex.OnChange() = [this, raw] {
        const std::vector<Platform::TextBase*> texts = m_numberLine->NumberTexts();
        const int index = raw->selectedIndex.Value();
        // An index off the line makes no numeral jump, though the sound still plays.
        if (index >= 0 && index < static_cast<int>(texts.size()))
            TweenJumpOneShotExtensionMethods::PlayJumpOneShot(texts[static_cast<size_t>(index)]->AsComponent());
        SeTypeExtensionMethods::Play(SeType::POCO);
    };

    m_numberLine->SetStartNumber(startNumber, step);
    m_numberLine->SetLeftNumber(left, CommonSpriteColorType::RED);
    NumberAdditionNumberLineTitle::Set(setupData, NumberAdditionNumberLineTitle::Kind::DragToBigger, left, patternMaster.RightNumber());

    std::vector<const Platform::Component*> numeralComponents;
    for (Platform::TextBase* text : numerals) numeralComponents.push_back(text->AsComponent());
    TweenSequenceInExtensionMethods::TweenSequenceIn(numeralComponents);
    // Uses the same formula as the left numeral: a start of 1, a step of 1 and an answer of 8 give
    // index 7. An answer off the line throws here.
    Platform::TextBase* answerNumeral = numerals.at(static_cast<size_t>((context->correctNumber - startNumber) / step));
    // The hint needs both the caller's flag and the first task of a first-half mission, and it
    // runs from the left numeral to the answer.
    m_dragTutorial->Setup(isDragTutorial && setupData.IsFirstHalfMissionAndFirstTask(), leftNumeral->AsComponent(), answerNumeral->AsComponent());
    co_return;
}

// Judges the mark the arrow was released on. The context is taken by value so that it outlasts the
// awaits, even if a new setup replaces m_context.
Platform::Task<> NumberAdditionCore44Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    auto block = TapBlocker::Block("NumberAdditionCore44.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    // Turns the mark back into a number: with a start of 10 and a step of 10, index 4 gives 50,
    // which is right for 30 + 20.
    const bool isCorrect = context->startNumber + context->step * index == context->correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    const std::vector<Platform::TextBase*> numerals = m_numberLine->NumberTexts();
    // Null when the index is off the line. The numeral's animation is then skipped, but the
    // release is still judged.
    const Platform::Component* numeral = index >= 0 && index < static_cast<int>(numerals.size()) ? numerals[static_cast<size_t>(index)]->AsComponent()
                                                                                               : nullptr;
    if (!isCorrect) {
        if (numeral) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(numeral);
        // A wrong release reports a miss and ends here, before the line is given the total.
        context->scene->Miss();
        co_return;
    }
    // The numeral may still be jumping from the moment the arrow reached it, so that is stopped
    // before the line's own animation.
    if (numeral) TweenJumpOneShotExtensionMethods::StopJumpOneShot(numeral);
    // Given to the line after a right release, ahead of the hops that PlayAsync shows.
    m_numberLine->SetTotalNumber(context->totalNumber);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_numberLine->PlayAsync(context->hopInterval);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The scene hears of the answer last, once the hops and the pauses around them are done.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore44

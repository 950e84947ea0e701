/*
 * Lets a subtraction be answered by dragging an arrow along a number line. Setup creates the
 * shared Drag state, hooks up the arrow's two callbacks and brings in the numerals. While the
 * arrow moves, its index goes into selectedIndex, whose change handler makes the numeral jump and
 * plays a sound; on release AnswerAsync turns the index back into a number and judges it. The
 * caller must hold the returned Drag while the arrow can still report moves, since that callback
 * uses a raw pointer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractArrowLine.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DraggableArrow/DraggableArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"

namespace MyProject::NumberSubtractArrowLine {

namespace {

// Gives null for an index off the line, which callers use to skip the animation.
const Platform::Component* NumeralAt(const Line& line, int index) {
    const std::vector<Platform::TextBase*> texts = line.numberLine->NumberTexts();
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(index)]->AsComponent() : nullptr;
}

// Line and Drag are taken by value so that the coroutine's frame owns them across the await, even
// if the caller lets go of the Drag meanwhile.
Platform::Task<> AnswerAsync(Line line, std::shared_ptr<Drag> drag, int index) {
    auto block = TapBlocker::Block("NumberSubtractArrowLine.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*drag->scene);
    // The inverse of indexOf in Setup: start 0, step 5 and index 3 give 15, right if the result is
    // 15.
    const bool isCorrect = drag->startNumber + index * drag->step == drag->resultNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    const Platform::Component* numeral = NumeralAt(line, index);
    // A miss changes nothing in the Drag, so the next release is judged afresh.
    if (!isCorrect) {
        if (numeral) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(numeral);
        drag->scene->Miss();
        co_return;
    }
    // The jump began when the arrow reached this numeral; it is stopped before the answer's own
    // animation.
    if (numeral) TweenJumpOneShotExtensionMethods::StopJumpOneShot(numeral);
    NumberLineAddition1* numberLine = line.numberLine;
    const int result = drag->resultNumber;
    const float hopSeconds = drag->hopSeconds;
    NumberSubtractLineAnswer::Show show{line.core, [numberLine, result] { numberLine->SetTotalNumber(result); },
                                        [numberLine, hopSeconds] { return numberLine->Play2Async(hopSeconds); }, nullptr};
    co_await NumberSubtractLineAnswer::ReportAsync(std::move(show), drag->scene);
}

}  // namespace

std::shared_ptr<Drag> Setup(const Line& line, int startNumber, int leftNumber, int resultNumber, IWorkMixScene* scene, bool showTutorial) {
    auto drag = std::make_shared<Drag>();
    drag->startNumber = startNumber;
    drag->step = line.step;
    drag->hopSeconds = line.hopSeconds;
    drag->resultNumber = resultNumber;
    drag->scene = scene;
    // With startNumber 10 and step 2, the value 16 gives (16 - 10) / 2 = 3. The step must not be
    // zero.
    auto indexOf = [startNumber, step = line.step](int value) { return (value - startNumber) / step; };
    // Set silently, so the starting position causes no jump or sound.
    drag->selectedIndex.SetValueWithoutCallback(indexOf(leftNumber));

    // The numeral is used without a null check below, so leftNumber has to lie on the line.
    const Platform::Component* leftNumeral = NumeralAt(line, indexOf(leftNumber));
    Drag* raw = drag.get();
    // The release callback holds the Drag weakly and locks it for the answer, so a release after
    // the Drag is gone does nothing.
    line.arrow->Setup(
        leftNumeral->GetNode()->LocalPosition().x, [raw](int index) { raw->selectedIndex.SetValueIfNotEqual(index); },
        [line, weak = std::weak_ptr<Drag>(drag)](int index) {
            if (auto d = weak.lock()) AnswerAsync(line, std::move(d), index).Forget();
        });
    // The handler is stored inside the Drag itself, so capturing a shared_ptr would keep the Drag
    // alive forever. The sound plays even when the index has no numeral.
    drag->selectedIndex.OnChange() = [line, raw] {
        if (const Platform::Component* numeral = NumeralAt(line, raw->selectedIndex.Value()))
            TweenJumpOneShotExtensionMethods::PlayJumpOneShot(numeral);
        SeTypeExtensionMethods::Play(SeType::POCO);
    };

    line.numberLine->SetStartNumber(startNumber, line.step);
    line.numberLine->SetLeftNumber(leftNumber, CommonSpriteColorType::RED);
    std::vector<const Platform::Component*> numerals;
    for (Platform::TextBase* text : line.numberLine->NumberTexts()) numerals.push_back(text->AsComponent());
    TweenSequenceInExtensionMethods::TweenSequenceIn(numerals);
    line.tutorial->Setup(showTutorial, leftNumeral, NumeralAt(line, indexOf(resultNumber)));
    return drag;
}

}  // namespace MyProject::NumberSubtractArrowLine

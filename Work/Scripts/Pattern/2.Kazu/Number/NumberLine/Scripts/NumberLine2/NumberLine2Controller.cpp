/*
 * Runs the screen on which an arrow is dragged to a hidden number. SetupAsync builds the line,
 * puts the number into the title and gives the arrow two callbacks, one following the place it is
 * over and one comparing the place where it is released. A match starts AnswerAsync, which counts
 * up to the question, uncovers its number and reports the answer. The controller owns the Context
 * through m_context, while the arrow's callbacks hold it weakly.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/NumberLine2/NumberLine2Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Master/Generated/Scripts/Runtime/WorkNumberLine1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"

namespace MyProject::NumberLine::NumberLine2 {

PLATFORM_REGISTER_COMPONENT(NumberLine2Controller, NumberLine2Controller);

namespace {
// The middle place is never among the hidden ones, so the arrow does not start on the answer.
constexpr int kStartIndex = 5;
}  // namespace

struct NumberLine2Controller::Context : NumberLineLayout::HiddenLine {
    int firstNumber = 0;
    // Starts at the arrow's own first place, so reporting that place again is no change and makes
    // no sound.
    Sorvel::Selectable<int> selectedIndex{kStartIndex};
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberLine2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberLine1Master& row = NumberLineRows::TaskRow(setupData, false);
    m_context = std::make_shared<Context>();
    const std::shared_ptr<Context> context = m_context;
    context->scene = setupData.WorkMixScene();
    // Kept in the context because the release callback turns a place into a number with it.
    context->firstNumber = NumberLineRows::DrawFirstNumber(row);
    static_cast<NumberLineLayout::HiddenLine&>(*context) = NumberLineLayout::BuildHiddenLine(context->firstNumber, m_numberTextSource.Get(), m_layoutSpacing);
    NumberLineLayout::BuildMarks(m_numberLineSource.Get(), m_underline.Get(), NumberLineRows::kCount, m_layoutSpacing, m_underlineSizeOffset);

    // The sound hangs on a change of the selected place, not on each report from the arrow.
    context->selectedIndex.OnChange() = [] { SeTypeExtensionMethods::Play(SeType::POCO); };
    // Read from the built label, so the line must exist first; the arrow then starts at place 5
    // whatever the spacing is.
    const float startX = context->labels.at(kStartIndex)->GetNode()->LocalPosition().x;
    std::weak_ptr<Context> weak = context;
    m_draggableArrow->Setup(
        startX,
        [weak](int index) {
            // Once the controller has let go of the context, the lock fails and the report is
            // dropped.
            if (auto c = weak.lock()) c->selectedIndex.SetValueIfNotEqual(index);
        },
        [this, weak](int index) {
            auto c = weak.lock();
            // With a first number of 20 and the question 27, only a release at place 7 goes on.
            if (!c || c->firstNumber + index != c->questionNumber) return;
            // The locked pointer moves into the task, so the context lasts through the whole
            // answer even if m_context changes. The callback cannot wait, hence Forget.
            AnswerAsync(std::move(c)).Forget();
        });

    const std::string voice = VoiceUtils::GetVoiceFileName(context->questionNumber);
    const std::string text = std::to_string(context->questionNumber);
    // The title has two slots for the number, and both get the same text and voice.
    setupData.SetRowTitle({{"number", text, voice}, {"number_again", text, voice}});
    NumberLineLayout::PlayShownIn(*context);
    co_return;
}

Platform::Task<> NumberLine2Controller::AnswerAsync(std::shared_ptr<Context> context) {
    auto block = TapBlocker::Block("NumberLine2.Answer");
    SeTypeExtensionMethods::Play(true);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_draggableArrow.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The question's label stays hidden during the count, which ends at the place before it; its
    // number is read and uncovered only afterwards.
    co_await NumberLineLayout::CountUpAsync(context->labels, context->numbers, context->questionIndex);
    VoiceUtils::Play(this, context->questionNumber, context->scene);
    SetColorComponentExtensionMethods::MarkAsRed2(context->questionLabel);
    // Set after the red and before the fade, so that the fade starts from nothing whatever alpha
    // the colouring left.
    context->questionLabel->SetAlpha(0);
    TweenFadeInOneShotExtensionMethods::PlayFadeInAll(context->questionLabel);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->questionLabel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberLine::NumberLine2

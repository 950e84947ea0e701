#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan3/NumberSubtractLessThan3Controller.h"
#include <utility>
#include <vector>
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
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractLessThan3Controller, NumberSubtractLessThan3Controller);

namespace {
namespace Frame = NumberAdditionCore::Frame;
}  // namespace

struct NumberSubtractLessThan3Controller::Context {
    Sorvel::Selectable<int> selectedIndex{0};
    int resultNumber = 0;
    int step = 1;
    float hopSeconds = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractLessThan3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The answer leaves at least one step, so it has a numeral on the line from the step.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    const int left = problem.LeftNumber();
    const int step = NumberSubtractRowPicker::Step(setupData.Row());
    // Numeral i shows step × (i + 1).
    auto indexOf = [step](int value) { return value / step - 1; };
    if (indexOf(left) >= m_numberLine->Count())
        throw Platform::InvalidOperationException(setupData.Row().TablePath("tasks") + ": task " + std::to_string(setupData.TaskId()) + " drew the left number " +
                                                  std::to_string(left) + ", past the " + std::to_string(m_numberLine->Count()) + " numerals of the line");
    auto context = std::make_shared<Context>();
    context->resultNumber = problem.ResultNumber();
    context->step = step;
    context->hopSeconds = setupData.Row().Float("hop_seconds");
    context->scene = setupData.WorkMixScene();
    context->selectedIndex.SetValueWithoutCallback(indexOf(left));
    m_context = context;

    const std::vector<Platform::TextBase*> numerals = m_numberLine->NumberTexts();
    Platform::TextBase* leftNumeral = numerals.at(static_cast<size_t>(indexOf(left)));
    Context* raw = context.get();
    m_draggableArrow->Setup(
        leftNumeral->AsComponent()->GetNode()->LocalPosition().x, [raw](int index) { raw->selectedIndex.SetValueIfNotEqual(index); },
        [this, weak = std::weak_ptr<Context>(context)](int index) {
            if (auto c = weak.lock()) AnswerAsync(std::move(c), index).Forget();
        });
    context->selectedIndex.OnChange() = [this, raw] {
        const std::vector<Platform::TextBase*> texts = m_numberLine->NumberTexts();
        const int index = raw->selectedIndex.Value();
        if (index >= 0 && index < static_cast<int>(texts.size()))
            TweenJumpOneShotExtensionMethods::PlayJumpOneShot(texts[static_cast<size_t>(index)]->AsComponent());
        SeTypeExtensionMethods::Play(SeType::POCO);
    };

    m_numberLine->SetStartNumber(step, step);
    m_numberLine->SetLeftNumber(left, CommonSpriteColorType::RED);
    NumberSubtractRowPicker::SetNumbersTitle(setupData, left, problem.RightNumber());

    std::vector<const Platform::Component*> numeralComponents;
    for (Platform::TextBase* text : numerals) numeralComponents.push_back(text->AsComponent());
    TweenSequenceInExtensionMethods::TweenSequenceIn(numeralComponents);
    Platform::TextBase* answerNumeral = numerals.at(static_cast<size_t>(indexOf(context->resultNumber)));
    m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), leftNumeral->AsComponent(), answerNumeral->AsComponent());
    co_return;
}

Platform::Task<> NumberSubtractLessThan3Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    auto block = TapBlocker::Block("NumberSubtractLessThan3.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    const bool isCorrect = (index + 1) * context->step == context->resultNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    const std::vector<Platform::TextBase*> numerals = m_numberLine->NumberTexts();
    const Platform::Component* numeral = index >= 0 && index < static_cast<int>(numerals.size()) ? numerals[static_cast<size_t>(index)]->AsComponent()
                                                                                               : nullptr;
    if (!isCorrect) {
        if (numeral) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(numeral);
        context->scene->Miss();
        co_return;
    }
    if (numeral) TweenJumpOneShotExtensionMethods::StopJumpOneShot(numeral);
    m_numberLine->SetTotalNumber(context->resultNumber);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_numberLine->Play2Async(context->hopSeconds);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan3

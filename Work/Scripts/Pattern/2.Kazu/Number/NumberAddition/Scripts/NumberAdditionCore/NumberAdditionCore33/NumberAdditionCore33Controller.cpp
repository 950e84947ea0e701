/*
 * Lets the child set the missing right number with plus and minus buttons, then plays the number
 * line once it is correct. The count lives in an observable value inside a Context; a button press
 * changes the value, and the change itself starts AnswerAsync, so there is no separate confirm
 * step. The controller's m_context is the lasting owner of that state, while the callbacks hold it
 * weakly or by plain pointer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore33/NumberAdditionCore33Controller.h"
#include <algorithm>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition2.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionScreenPlace.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore33 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore33Controller, NumberAdditionCore33Controller);

// Both limits are set to the right number, so the counter runs from 0 up to the answer and can't
// pass it. The scene is not owned.
struct NumberAdditionCore33Controller::Context {
    Sorvel::Selectable<int> rightNumber{0};
    int maxNumber = 0;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberAdditionCore33Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    NumberAdditionScreenPlace::Place(GetNode(), setupData.Row());
    co_await SetupAsync(setupData, problem, setupData.Row().Int("start_number"));
}

// Reads 0 before any setup, when there is no context yet.
int NumberAdditionCore33Controller::CurrentNumber() const { return m_context ? m_context->rightNumber.Value() : 0; }

Platform::Task<> NumberAdditionCore33Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster, int startNumber) {
    auto context = std::make_shared<Context>();
    context->maxNumber = patternMaster.RightNumber();
    context->correctNumber = patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    // This share keeps the context alive after setup returns. The button callbacks use a raw
    // pointer into it, so it must stay held for as long as they can be pressed.
    m_context = context;

    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), patternMaster.TotalNumber());
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), patternMaster.LeftNumber());
    // Shows the starting 0 directly, because OnChange is attached later and setting up changes no
    // value.
    Sorvel::TextExtensionMethods::SetText(m_currentNumberText.Get(), context->rightNumber.Value());
    // The line is prepared here but played in AnswerAsync, after the right count has been reached.
    m_numberLine->Setup(startNumber, patternMaster.LeftNumber(), patternMaster.TotalNumber());

    // Weak: the value holds its own callback, and the context holds the value.
    Context* raw = context.get();
    // Runs for every accepted change, so each intermediate count is judged as well: on the way to
    // 3, the values 1 and 2 also go through AnswerAsync. The task is forgotten because a plain
    // callback can't await it.
    context->rightNumber.OnChange() = [this, weak = std::weak_ptr<Context>(context)] {
        if (auto c = weak.lock()) AnswerAsync(std::move(c)).Forget();
    };
    // At the upper limit the clamp returns the present value: with a right number of 3, pressing
    // plus at 3 gives 4, clamped to 3. Nothing changes, so no new answer starts.
    m_plusButton->SetOnClick([raw] { raw->rightNumber.SetValueIfNotEqual(std::clamp(raw->rightNumber.Value() + 1, 0, raw->maxNumber)); });
    // With nothing more to add the answer already stands at 0 and no press could change it: minus
    // there answers "none".
    m_minusButton->SetOnClick([this, raw, weak = std::weak_ptr<Context>(context)] {
        // Calls the answer directly, since setting 0 over 0 would not fire OnChange. With a right
        // number above 0, minus at 0 falls through to the clamp and does nothing.
        if (raw->rightNumber.Value() == 0 && raw->correctNumber == 0) {
            if (auto c = weak.lock()) AnswerAsync(std::move(c)).Forget();
            return;
        }
        raw->rightNumber.SetValueIfNotEqual(std::clamp(raw->rightNumber.Value() - 1, 0, raw->maxNumber));
    });

    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{m_minusButton.Get(), m_plusButton.Get()});
    WorkKindTitle::Set(setupData, "NumberAdditionCore33", {{"total", std::to_string(patternMaster.TotalNumber()), VoiceUtils::GetVoiceFileName(patternMaster.TotalNumber())},
                                                     {"left", std::to_string(patternMaster.LeftNumber()), VoiceUtils::GetVoiceFileName(patternMaster.LeftNumber())}});
    // Nothing above is awaited, so this statement is what makes the function a coroutine that can
    // return its Task.
    co_return;
}

// Owns a share of the context for the whole sequence, so the numbers and the scene pointer stay
// readable across the waits even if a new setup replaces m_context.
Platform::Task<> NumberAdditionCore33Controller::AnswerAsync(std::shared_ptr<Context> context) {
    auto block = TapBlocker::Block("NumberAdditionCore33.Answer");
    // Shows and judges the present count in one call. A false result ends here, which leaves the
    // counter open for the next press.
    if (!NumberAdditionSharedSteps::ShowCounter(this, context->scene, context->rightNumber.Value(), context->correctNumber, m_currentNumberText.Get(),
                                                 m_questionText.Get()))
        co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Waited for in full, so the question's effect and the report to the scene follow the finished
    // number line.
    co_await m_numberLine->PlayAsync();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_questionText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore33

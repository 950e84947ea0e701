// The drag works (variants 1 and 3): one ribbon from mark 0 whose right end the child drags.
#include <algorithm>
#include <cmath>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SliderHandleSmoothDampComponent/SliderHandleSmoothDampComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthSteps.h"

namespace MyProject::NumberLength {

namespace {
// How long the settled handle must be left alone before it is judged.
double JudgeDelaySeconds(int variant) { return variant == 1 ? 0.5 : 1.0; }
}  // namespace

// Variant 1 shows a sample ribbon of the answer's length to match; variant 3 names the length in
// the title instead. Both then share the same ribbon, handle and ruler setup.
void NumberLengthController::SetupDrag(const WorkNumberLength1Master& task, const WorkMixPatternSetupData& setupData) {
    Platform::Slider* main = m_mainSlider.Get();
    SliderHandleSmoothDampComponent* handle = m_sliderHandleSmoothDampComponent.Get();
    if (!main || !handle) throw Platform::NullReferenceException("a drag work without its ribbon and handle");
    const float units = static_cast<float>(task.MaxValue());
    const std::string& mark = setupData.Row().String("mark");
    std::vector<WorkTitleValue> values;
    if (m_variant == 1) {
        Platform::Slider* sample = m_sampleSlider.Get();
        if (!sample) throw Platform::NullReferenceException("the sample ribbon");
        // Index 0 is the sample's colour and index 1 the dragged ribbon's; the title values below
        // must keep to the same indexes, or the title would name the wrong ribbon.
        const std::vector<CommonSpriteColorType> types = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, 2);
        SetColorComponentExtensionMethods::SetColor2(sample, CommonSpriteColorTypeExtensionMethods::GetColor(types[0]));
        SetColorComponentExtensionMethods::SetColor2(main, CommonSpriteColorTypeExtensionMethods::GetColor(types[1]));
        // The range is set before the value, so that the answer is placed on a scale of the
        // ruler's units.
        sample->SetMaxValue(units);
        sample->SetValueWithoutNotify(static_cast<float>(m_answer));
        values = {NumberLengthSteps::ColorValue("main", mark, types[1]), NumberLengthSteps::ColorValue("sample", mark, types[0])};
    } else {
        const CommonSpriteColorType type = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
        SetColorComponentExtensionMethods::SetColor2(main, CommonSpriteColorTypeExtensionMethods::GetColor(type));
        values = {NumberLengthSteps::ColorValue("main", mark, type), NumberLengthSteps::LengthValue("length", m_answer)};
    }
    main->SetMaxValue(units);
    main->SetValueWithoutNotify(1.0f);
    // Matches the starting value of the ribbon, so in variant 3 a handle let go at length 1 is not
    // read aloud as a change.
    m_previousLength = 1;
    // A judgement still waiting from before this setup would otherwise be made on the new task.
    m_pending.Drop();
    handle->Setup([this] { OnDragStarted(); }, [this] { JudgeDragAsync().Forget(); });
    m_numberLengthTable->Setup(task.MaxValue());
    if (m_variant == 1) {
        if (DragTutorial* tutorial = m_dragTutorial.Get()) {
            tutorial->Setup(setupData.TaskId() == 1, m_dragTutorialStartNode.Get(), m_dragTutorialEndNode.Get());
            if (Sorvel::SingleTouchEvent* touch = m_singleTouchEvent.Get()) {
                // The touch subscription may outlast the tutorial, so it holds a reference that is
                // tested before use.
                Platform::Ref<DragTutorial> hint(tutorial);
                touch->OnStarted().Subscribe([hint](glm::vec2) {
                    if (hint) hint->Stop();
                });
            }
        }
    }
    setupData.SetRowTitle(values);
}

void NumberLengthController::OnDragStarted() {
    // A touch drops the judgement that was waiting.
    m_pending.Drop();
}

// Runs when the handle settles: snaps the ribbon down to a whole unit, waits for it to be left
// alone, then compares. A ribbon let go at 6.8 becomes 6 and, if no touch comes within the delay,
// is judged as 6.
Platform::Task<> NumberLengthController::JudgeDragAsync() {
    if (m_isAnswered) co_return;
    Platform::Slider* main = m_mainSlider.Get();
    m_workVoicePlayer->Stop();
    // Lengths are whole units and never below 1.
    main->SetValueWithoutNotify(std::max(1.0f, std::floor(main->value())));
    const int length = static_cast<int>(main->value());
    // Letting go at 6.2 and then at 6.9 gives length 6 both times, and it is read once.
    if (m_variant == 3 && length != m_previousLength) VoiceUtils::Play(this, length, nullptr, false);
    m_previousLength = length;
    // A new touch or a later settling makes this false, so of several drags in a row the last one
    // is judged.
    if (!co_await m_pending.WaitAsync(this, JudgeDelaySeconds(m_variant))) co_return;
    // Checked again because the answer may have been given while this call was suspended.
    if (m_isAnswered) co_return;
    // Held in the coroutine's frame, so it lasts through the counting and the Answer call, and is
    // let go at once on the return for a wrong length.
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // A wrong length plays no sound and counts no miss; the child can simply drag on.
    if (static_cast<int>(main->value()) != m_answer) co_return;
    // Set before the first wait that follows, so that another settling of the handle cannot answer
    // a second time.
    m_isAnswered = true;
    main->SetInteractable(false);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_tweenCheckmark->Play();
    // The numbers are laid out before the pause and played after it, counting from mark 0 up to
    // the answer.
    if (m_variant == 3) PrepareCounting(0, m_answer, true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (m_variant == 3) {
        co_await PlayCountingAsync();
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::NumberLength

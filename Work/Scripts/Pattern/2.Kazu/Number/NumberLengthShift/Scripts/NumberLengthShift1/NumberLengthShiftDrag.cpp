// The two-end drag works (variants 1 and 3): one ribbon whose two ends the child drags along the ruler.
#include <cstdlib>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLengthShift1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/NumberLengthShiftController.h"

namespace MyProject::NumberLength {

namespace {
double JudgeDelaySeconds(int variant) { return variant == 1 ? 0.5 : 1.0; }

// Whole numbers 0 to n - 1 that pass.
template <class P>
std::vector<int> Starts(int n, P pass) {
    std::vector<int> out;
    for (int s = 0; s < n; ++s)
        if (pass(s)) out.push_back(s);
    return out;
}
}  // namespace

// Places the ribbon one ruler unit long and wires its events to the judgement. Variant 1 also
// draws the sample's place, which becomes the target; variant 3 has only a target length, so it
// leaves m_start alone.
void NumberLengthShiftController::SetupDrag(const WorkNumberLengthShift1Master&, const WorkMixPatternSetupData& setupData) {
    Platform::RangeSlider* main = m_mainSlider.Get();
    RangeSliderEventComponent* snapping = m_rangeSliderEventComponent.Get();
    if (!main || !snapping) throw Platform::NullReferenceException("a two-end drag work without its ribbon and its snapping");
    const int n = m_units, d = m_answer, r = m_rate;
    const std::string& mark = setupData.Row().String("mark");
    std::vector<WorkTitleValue> values;
    int from = 0;
    // n * r instead of 100 keeps the marks on whole multiples of r: 30 units at rate 3 give a
    // ribbon running to 90.
    main->SetUpperLimit(static_cast<float>(n * r));
    if (m_variant == 1) {
        Platform::RangeSlider* sample = m_sampleSlider.Get();
        if (!sample) throw Platform::NullReferenceException("the sample ribbon");
        // Starts that leave room for the whole sample: 10 units and a length of 4 allow 0 to 6. A
        // length above n would allow none.
        m_start = Sorvel::EnumerableExtensionMethods::ElementAtRandom(Starts(n, [&](int s) { return s + d <= n; }));
        // A sample from 3 to 7 rules out 3 and 6 as starts of the one-unit ribbon, so neither end
        // is right before the child drags.
        const int end = m_start + d;
        // The one-unit ribbon shares neither end with the sample.
        from = Sorvel::EnumerableExtensionMethods::ElementAtRandom(Starts(n, [&](int s) { return s != m_start && s + 1 != end; }));
        const std::vector<CommonSpriteColorType> types = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, 2);
        SetColorComponentExtensionMethods::SetColor2(sample, CommonSpriteColorTypeExtensionMethods::GetColor(types[0]));
        SetColorComponentExtensionMethods::SetColor2(main, CommonSpriteColorTypeExtensionMethods::GetColor(types[1]));
        sample->SetUpperLimit(static_cast<float>(n));
        sample->SetValuesWithoutNotify(static_cast<float>(m_start), static_cast<float>(end));
        // Lets a ribbon still held by a finger be judged; variant 3 has no such listener and is
        // judged only after a release.
        main->onValueChanged().AddListener([this](float, float) { JudgeDragAsync().Forget(); });
        values = {NumberLengthSteps::ColorValue("main", mark, types[1]), NumberLengthSteps::ColorValue("sample", mark, types[0])};
    } else {
        // Near the middle of the ruler, not where the scene's last tasks started.
        from = UsedValuesStatic::Get(std::vector<int>{n / 2 - 1, n / 2, n / 2 + 1});
        const CommonSpriteColorType type = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
        SetColorComponentExtensionMethods::SetColor2(main, CommonSpriteColorTypeExtensionMethods::GetColor(type));
        values = {NumberLengthSteps::ColorValue("main", mark, type), NumberLengthSteps::LengthValue("length", d)};
    }
    // Set without notifying, because in variant 1 the listener is already in place and would start
    // a judgement.
    main->SetValuesWithoutNotify(static_cast<float>(from * r), static_cast<float>((from + 1) * r));
    m_pending.Drop();
    m_numberLengthTable->Setup(n);
    // The snap on release doesn't notify the slider's listeners, so the release asks for its own
    // judgement of the snapped values.
    snapping->Setup(r, [this] { OnDragStarted(); }, [this] { JudgeDragAsync().Forget(); });
    setupData.SetRowTitle(values);
}

void NumberLengthShiftController::OnDragStarted() {
    // A touch drops the judgement that was waiting.
    m_pending.Drop();
}

// Several calls may overlap during one drag. Each waits out the delay, and m_isAnswered, checked
// before and after the wait, lets only one go on to the answer.
Platform::Task<> NumberLengthShiftController::JudgeDragAsync() {
    if (m_isAnswered) co_return;
    m_workVoicePlayer->Stop();
    if (!co_await m_pending.WaitAsync(this, JudgeDelaySeconds(m_variant))) co_return;
    // A judgement the snapped release starts after one found the ribbon right has nothing to do.
    if (m_isAnswered) co_return;
    // The coroutine holds this until it returns, so a wrong ribbon lets go of it at once and a
    // right one keeps it through the counting.
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    Platform::RangeSlider* main = m_mainSlider.Get();
    // Whole marks, rounded down: at rate 10 an end held at 72 reads as mark 7.
    const int start = static_cast<int>(main->lowerValue()) / m_rate;
    const int end = static_cast<int>(main->upperValue()) / m_rate;
    // Variant 1 wants the exact place, variant 3 only the length. A wrong ribbon is not reported
    // to the scene, and the child can drag on.
    const bool isCorrect = m_variant == 1 ? start == m_start && end == m_start + m_answer : std::abs(end - start) == m_answer;
    if (!isCorrect) co_return;
    // Set before the next co_await, so that a judgement resuming during the delays stops at its
    // check.
    m_isAnswered = true;
    main->SetInteractable(false);
    main->SetEnabled(false);
    main->onValueChanged().RemoveAllListeners();
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_tweenCheckmark->Play();
    if (m_variant == 3) {
        if (!m_arrowSpriteRendererSource) throw Platform::NullReferenceException("the counted units' arrow template");
        // Counting starts at the ribbon's own start mark, since this ribbon doesn't slide to 0.
        m_counting.Prepare(*m_numberLengthTable, m_correctNumberEffectSource.Get(), m_arrowSpriteRendererSource.Get(), start, m_answer);
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (m_variant == 3) {
        co_await m_counting.PlayAsync(this, m_tweenJumpSetting);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::NumberLength

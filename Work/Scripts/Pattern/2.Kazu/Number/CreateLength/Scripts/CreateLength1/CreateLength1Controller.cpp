/*
 * Builds two matching sets of ribbons from one task row and one of its patterns, then compares
 * them whenever a working ribbon's handle reports back. Index i ties everything together: sample
 * ribbon, working ribbon, colour and entry i of m_correctValues belong to one pair. SetupAsync
 * fills these lists and gives each handle a callback that runs CheckAsync for its ribbon.
 * CheckAsync snaps that ribbon to a whole length, compares the whole set and, once it matches,
 * sets m_isAnswered and answers the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Scripts/CreateLength1/CreateLength1Controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SliderHandleSmoothDampComponent/SliderHandleSmoothDampComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIdsNotReset.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Master/Generated/Scripts/Runtime/WorkCreateLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Master/Generated/Scripts/Runtime/WorkCreateLength1PatternMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Scripts/Common/CreateLengthRows.h"

namespace MyProject::CreateLength::CreateLength1 {

PLATFORM_REGISTER_COMPONENT(CreateLength1Controller, CreateLength1Controller);

namespace {
// Changes the height alone and keeps the width; a null node or one without a rect is passed over.
void SetHeight(Platform::Node* node, float height) {
    if (Platform::RectTransform* rect = node ? node->Rect() : nullptr) rect->SetSizeDelta({rect->sizeDelta().x, height});
}
}  // namespace

// A pattern does not say its direction, its task does, so it must fit the shorter of the two
// spacing lists. With 3 and 4 spacings the limit is 1 + 3 = 4 ribbons. An empty list gives 1, and
// the row check then refuses every pattern.
int CreateLength1Controller::MaxSliderCount() const {
    return 1 + static_cast<int>(std::min(m_horizontalData.m_sliderLayoutSpacings.size(), m_verticalData.m_sliderLayoutSpacings.size()));
}

Platform::Task<> CreateLength1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkCreateLength1Master>("tasks").All();
    const auto& patterns = tables.Get<WorkCreateLength1PatternMaster>("patterns").All();
    // The limit comes from this screen's own layout data, so the rows are measured against the
    // spacings that are really there.
    tables.CheckOnce([&] { CreateLengthRows::Check(row.TablePath("tasks"), tasks, row.TablePath("patterns"), patterns, MaxSliderCount()); });
    const WorkCreateLength1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int patternId = UsedPatternIdsNotReset::Get(task->PatternIds());
    const WorkCreateLength1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    if (!pattern) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no pattern " + std::to_string(patternId));

    // The direction changes only the layout: angle, scale, spacing and heights. Lengths and ribbon
    // count come from the pattern either way.
    const Data& d = task->IsHorizontal() ? m_horizontalData : m_verticalData;
    const int n = pattern->SliderCount();
    // Spacings start at two ribbons, so n ribbons use entry n - 2. With 3 spacings, n = 4 reads
    // entry 2 and n = 5 throws. The lower bound matters too: n = 1 would turn into a huge index in
    // the unsigned cast below.
    if (n < 2 || n - 2 >= static_cast<int>(d.m_sliderLayoutSpacings.size()))
        throw Platform::ArgumentOutOfRangeException("SliderCount " + std::to_string(n) + " has no ribbon spacing");
    // Shuffled once and kept, because the sample ribbons and CheckAsync must read the same order.
    m_correctValues = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pattern->CorrectValues());
    const float spacing = d.m_sliderLayoutSpacings[static_cast<size_t>(n - 2)];
    const std::vector<CommonSpriteColorType> colorTypes = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, n);
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetColors(colorTypes);

    // Both sets get the same count and spacing, so the ribbons of a pair take the same place in
    // their areas.
    m_mainSliders = CloneExtensionMethods::Clone(m_mainSliderSource.Get(), n, 1, spacing);
    m_sampleSliders = CloneExtensionMethods::Clone(m_sampleSliderSource.Get(), n, 1, spacing);
    // The direction is made by turning the whole areas about z; the ribbons are cloned the same
    // way for both.
    for (Platform::Node* area : {m_sampleAreaTransform.Get(), m_mainAreaTransform.Get()}) area->SetLocalEulerAngles({0.0f, 0.0f, d.m_angle});
    const glm::vec3 mainScale = m_mainAreaTransform->LocalScale();
    m_mainAreaTransform->SetLocalScale({d.m_mainAreaScale, d.m_mainAreaScale, mainScale.z});
    const float maxValue = static_cast<float>(pattern->MaxValue());
    for (int i = 0; i < n; ++i) {
        Platform::Slider* main = m_mainSliders[static_cast<size_t>(i)];
        SetColorComponentExtensionMethods::SetColor2(main, colors[static_cast<size_t>(i)]);
        main->SetMaxValue(maxValue);
        // Working ribbons start at 1, the shortest length CheckAsync leaves. A sample length of 1
        // therefore matches from the start, but the task is answered only when a check runs.
        main->SetValueWithoutNotify(1.0f);
        SetHeight(main->GetNode(), d.m_sliderHeight);
        Platform::Slider* sample = m_sampleSliders[static_cast<size_t>(i)];
        SetColorComponentExtensionMethods::SetColor2(sample, colors[static_cast<size_t>(i)]);
        sample->SetMaxValue(maxValue);
        sample->SetValueWithoutNotify(static_cast<float>(m_correctValues[static_cast<size_t>(i)]));
        SetHeight(sample->GetNode(), d.m_sliderHeight);
    }
    for (const Platform::Ref<Platform::RectTransform>& mark : m_scaleTransforms)
        if (mark) SetHeight(mark->GetNode(), d.m_scaleHeight);
    for (Platform::Slider* main : m_mainSliders) {
        // Without this component the ribbon would have nothing to start a check, so the setup
        // fails at once.
        auto* handle = main->GetNode()->GetComponentInChildren<NumberLength::SliderHandleSmoothDampComponent>();
        if (!handle) throw Platform::NullReferenceException("a working ribbon without its smoothed handle");
        IWorkMixScene* scene = m_scene;
        // The check is started and not awaited here, so CheckAsync has to notice by itself when
        // the controller goes away during its wait.
        handle->Setup([scene] { IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene); }, [this, main] { CheckAsync(main).Forget(); });
    }
    m_sampleNumberLengthTable->Setup(pattern->MaxValue());
    m_mainNumberLengthTable->Setup(pattern->MaxValue());
    m_isAnswered = false;
    setupData.SetRowTitle(task->IsHorizontal() ? "horizontal" : "vertical", {});
    co_return;
}

Platform::Task<> CreateLength1Controller::CheckAsync(Platform::Slider* slider) {
    if (m_isAnswered) co_return;
    // The local holds the block until the coroutine ends, early returns included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    m_workVoicePlayer->Stop();
    // Lengths are whole units and never below 1.
    slider->SetValueWithoutNotify(std::max(1.0f, std::floor(slider->value())));
    // The int cast drops fractions, so another ribbon not yet snapped, say at 5.6, counts as 5.
    for (size_t i = 0; i < m_mainSliders.size(); ++i)
        if (static_cast<int>(m_mainSliders[i]->value()) != m_correctValues[i]) co_return;
    // Set before the wait below, so a further check started meanwhile returns at its first line
    // and the scene is not answered twice.
    m_isAnswered = true;
    for (Platform::Slider* main : m_mainSliders) main->SetInteractable(false);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The controller may be gone after the delay, and m_scene is its member, so the reference is
    // tested before that is read.
    if (!alive) co_return;
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::CreateLength::CreateLength1

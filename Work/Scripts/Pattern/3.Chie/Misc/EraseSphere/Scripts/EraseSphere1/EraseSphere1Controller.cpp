/*
 * Picks one pattern and a colour set for the sphere-erasing task, then builds a playable try from
 * a prefab. SetupAsync stores the pattern's cells, size and colours in members and BuildAsync
 * reads them back, so a retry gives the same puzzle in the same colours. Each build destroys the
 * previous core object and hands the new one a callback that starts the retry button's pulse when
 * no sphere is left. The drawing in SetupAsync must therefore be done before the first build.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseSphere/Scripts/EraseSphere1/EraseSphere1Controller.h"
#include <algorithm>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Base/Master/EraseSphereMaster/Master/Generated/Scripts/Runtime/WorkEraseSphere1PatternMaster.h"

namespace MyProject::EraseSphere::EraseSphere1 {

PLATFORM_REGISTER_COMPONENT(EraseSphere1Controller, EraseSphere1Controller);

namespace {

constexpr float kPulseScale = 1.125f;
constexpr float kPulseSeconds = 0.5f;

// The pattern's fault, or empty.
std::string PatternFault(const WorkEraseSphere1PatternMaster& pattern, int scaleCount) {
    const StringSplitResult stage = WorkEraseSphere1PatternMaster::ReadStage(pattern.Stage());
    const StringSplitResult target = WorkEraseSphere1PatternMaster::ReadStage(pattern.CorrectStage());
    if (stage.Count() == 0) return "a blank stage";
    // The core compares both arrays whole and lays them out with one column count, so a 3 x 4
    // target would be misread against a 4 x 3 stage although each has 12 cells.
    if (target.Width() != stage.Width() || target.Height() != stage.Height())
        return "its target is " + std::to_string(target.Width()) + " x " + std::to_string(target.Height()) + ", its stage " +
               std::to_string(stage.Width()) + " x " + std::to_string(stage.Height());
    // SetupAsync plays the stored cells and not the texts, so a difference would let an unchecked
    // stage through.
    if (pattern.Column() != stage.Width() || pattern.Row() != stage.Height() || pattern.Count() != stage.Count() || pattern.Cells() != stage.Array() ||
        pattern.CorrectCells() != target.Array())
        return "its stored size or cells differ from its texts";
    // Any count but 2 means three colours, as in SetupAsync. A cell value v takes colour v - 1 and
    // 0 is an empty cell, so with two colours a 3 would ask for an entry the list lacks.
    const int colours = pattern.ColorCount() == 2 ? 2 : 3;
    for (const auto* cells : {&stage.Array(), &target.Array()})
        for (int v : *cells)
            if (v < 0 || v > colours) return "a value " + std::to_string(v) + " outside its " + std::to_string(colours) + " colours";
    // The core reads its scale at rows - 1, so 5 rows need at least 5 scales.
    if (stage.Height() > scaleCount) return std::to_string(stage.Height()) + " rows, " + std::to_string(scaleCount) + " scales";
    return {};
}

}  // namespace

void EraseSphere1Controller::Validate(const TaskTable& tasks, const std::string& taskTableName, const PatternTable& patterns,
                                      const std::string& patternTableName, int scaleCount) {
    KanaTaskTable::CheckUniquePatternIds(patterns, patternTableName);
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = taskTableName + " task " + std::to_string(task.TaskId());
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no pattern to draw");
        for (int patternId : task.PatternIds()) {
            const std::string at = where + ", pattern " + std::to_string(patternId);
            const WorkEraseSphere1PatternMaster* row = KanaTaskTable::PatternRowIn(patterns, patternTableName, patternId);
            if (!row) throw Platform::InvalidOperationException(at + ": no row in " + patternTableName);
            std::string fault;
            // A Platform exception from reading a stage becomes a fault text, so that the final
            // message names the table, task and pattern as well.
            try {
                fault = PatternFault(*row, scaleCount);
            } catch (const Platform::Exception& e) {
                fault = std::string("its stage does not read: ") + e.what();
            }
            if (!fault.empty()) throw Platform::InvalidOperationException(at + ": " + fault);
        }
    }
}

Platform::Task<> EraseSphere1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    if (!setupData.WorkMixScene()) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_setupData = setupData;
    const auto& patterns = setupData.Tables().Get<WorkEraseSphere1PatternMaster>("patterns");
    const std::string& patternTable = setupData.Row().TablePath("patterns");
    const int scales = static_cast<int>(m_coreControllerPrefab->m_scales.size());
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const TaskTable& tasks, const std::string& path) { Validate(tasks, path, patterns, patternTable, scales); });
    const WorkEraseSphere1PatternMaster& pattern = *KanaTaskTable::PatternRowIn(patterns, patternTable, UsedPatternIds::GetUnusedPatternId(task));
    m_cells = pattern.Cells();
    m_correctCells = pattern.CorrectCells();
    m_count = pattern.Count();
    m_column = pattern.Column();
    m_row = pattern.Row();
    m_indexPoint = IndexPoint{m_column};

    // The candidates are positions in the colour table, 0 to 9 for two colours and 0 to 5 for
    // three; the value Get returns is used directly as the index.
    std::vector<int> indexes;
    m_colorTypes.clear();
    if (pattern.ColorCount() == 2) {
        for (int i = 0; i < static_cast<int>(COLOR_2_TYPES_ARRAY.size()); ++i) indexes.push_back(i);
        const auto& set = COLOR_2_TYPES_ARRAY[static_cast<size_t>(UsedValuesStatic::Get(indexes))];
        m_colorTypes.assign(set.begin(), set.end());
    } else {
        for (int i = 0; i < static_cast<int>(COLOR_3_TYPES_ARRAY.size()); ++i) indexes.push_back(i);
        const auto& set = COLOR_3_TYPES_ARRAY[static_cast<size_t>(UsedValuesStatic::Get(indexes))];
        m_colorTypes.assign(set.begin(), set.end());
    }
    // The order decides which cell value gets which colour: with {RED, GREEN} shuffled to {GREEN,
    // RED}, value 1 is drawn green. It is done here and not in BuildAsync, so that a retry does
    // not recolour the puzzle.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_colorTypes);

    m_retryButton->SetOnClick([this] {
        if (m_setupData) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_setupData->WorkMixScene());
        // With false the spheres are visible at once, since no entrance follows a retry.
        BuildAsync(false).Forget();
        m_tween.Kill();
        m_tween = {};
        // A killed pulse can leave the button anywhere between 1 and 1.125, so its scale is reset
        // by hand.
        if (auto* node = m_retryButtonTween.Get()) node->SetLocalScale({1.0f, 1.0f, 1.0f});
    });
    co_await BuildAsync(true);
}

Platform::Task<> EraseSphere1Controller::BuildAsync(bool isPlayEnter) {
    // Held until the coroutine ends, so no sphere takes a tap while the stage is half built.
    auto block = TapBlocker::Block("EraseSphere1.Build");
    if (EraseSphere1CoreController* old = m_coreController.Get()) Platform::Destroy(old->GetNode());
    EraseSphere1CoreController* core = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_coreControllerPrefab.Get(), GetNode());
    m_coreController = Platform::Ref<EraseSphere1CoreController>(core);
    // Whatever the stage draws shows only inside the basket's mask.
    Platform::SpriteRenderer* own = core->GetNode()->GetComponent<Platform::SpriteRenderer>();
    for (Platform::SpriteRenderer* renderer : core->GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>(true))
        if (renderer != own) renderer->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
    auto onEmpty = [this] { Pulse(); };
    // The cell vectors are passed by value: the core erases in its own copy, and m_cells here
    // stays the starting stage for the next retry.
    co_await core->SetupAsync(*m_setupData, m_column, m_row, m_count, m_cells, m_correctCells, m_colorTypes, m_indexPoint, isPlayEnter, onEmpty);
}

Platform::Task<> EraseSphere1Controller::OnAfterPlayInAsync() {
    if (EraseSphere1CoreController* core = m_coreController.Get()) co_await core->OnAfterPlayInAsync();
}

void EraseSphere1Controller::Pulse() {
    m_tween.Kill();
    Platform::Node* node = m_retryButtonTween.Get();
    if (!node) return;
    Platform::Sequence pulse = Platform::Sequence::Create();
    // Two yoyo loops make one beat, 0.5 s out and 0.5 s back; the sequence around them repeats
    // without end until it is killed.
    pulse.Append(Platform::DOScale(node, kPulseScale, kPulseSeconds).SetEase(Platform::Ease::OutCubic).SetLoops(2, Platform::LoopType::Yoyo));
    m_tween = pulse.SetLoops(-1).SetLink(GetNode());
}

void EraseSphere1Controller::OnDestroy() {
    m_tween.Kill();
    m_tween = {};
}

}  // namespace MyProject::EraseSphere::EraseSphere1

/*
 * Runs one slide puzzle task, from choosing its pattern to reporting the answer. SetupAsync picks
 * the pattern and colours and freezes the physics; after the play-in BuildBoardAsync clones the
 * board template, waits until the board is ready and then lets the physics run. The board reports
 * back through two callbacks, one for the start of a drag and one for the solved state, and the
 * latter leads to AnswerAsync. The chosen cells and colours stay in members, so a retry rebuilds
 * the same board without a new draw. SetupAsync has to come first, since the later steps use
 * m_scene without a check.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzle1Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Master/Generated/Scripts/Runtime/WorkSlidePuzzle1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/Common/SlidePuzzleUtils.h"

namespace MyProject::SlidePuzzle::SlidePuzzle1 {

PLATFORM_REGISTER_COMPONENT(SlidePuzzle1Controller, SlidePuzzle1Controller);

namespace {
// Kept for the whole run: the goal shapes shown lately and the colours handed out lately.
struct Memory {
    // One list serves all grades, so when GetPatternIds empties it for one grade, the shapes
    // remembered for the others are forgotten too.
    std::vector<std::string> usedCorrectFrames;
    UsedObjects<CommonSpriteColorType> usedColorTypes{"SlidePuzzle1.ColorTypes"};
};
}  // namespace

std::vector<int> SlidePuzzle1Controller::GetPatternIds(const std::vector<WorkSlidePuzzle1PatternMaster>& patterns, int grade,
                                                       std::vector<std::string>& used) {
    // Compares goal shapes, not ids: once a shape is in the list, every pattern of the grade that
    // shares it drops out, even one not yet drawn.
    const auto collect = [&] {
        std::vector<int> ids;
        for (const auto& p : patterns)
            if (p.Grade() == grade && std::find(used.begin(), used.end(), p.CorrectFrame()) == used.end()) ids.push_back(p.PatternId());
        return ids;
    };
    std::vector<int> ids = collect();
    // An empty result means that every shape was used or that the grade has no pattern. With
    // shapes A and B both used, the second pass returns the ids of both; if it is empty again, the
    // grade has no pattern and SetupAsync throws.
    if (ids.empty()) {
        used.clear();
        ids = collect();
    }
    return ids;
}

Platform::Task<> SlidePuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // Refused here because the drag, retry and answer steps dereference m_scene later, outside
    // this call.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkSlidePuzzle1Master>("tasks").All();
    const auto& patterns = tables.Get<WorkSlidePuzzle1PatternMaster>("patterns").All();
    tables.CheckOnce([&] { SlidePuzzleUtils::Check(row.TablePath("tasks"), tasks, row.TablePath("patterns"), patterns, m_defaultColorTypes); });
    const WorkSlidePuzzle1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    m_grade = task->Grade();

    // Has to be a reference: GetPatternIds may empty the list and the push_back below adds to it,
    // and both must reach the next set-up.
    Memory& memory = PickerMemory::Run<Memory>();
    const std::vector<int> ids = GetPatternIds(patterns, m_grade, memory.usedCorrectFrames);
    if (ids.empty()) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no pattern of grade " + std::to_string(m_grade));
    const int patternId = UsedPatternIds::Get(ids);
    const WorkSlidePuzzle1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    if (!pattern) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no pattern " + std::to_string(patternId));
    m_startCells = pattern->SplitStartCells();
    m_correctCells = pattern->SplitCorrectCells();
    // Added only after the pattern's row was found, so a failed lookup does not mark a shape as
    // shown.
    memory.usedCorrectFrames.push_back(pattern->CorrectFrame());

    // The largest label, not the number of blocks, sets how many colours are asked for, because
    // label n reads entry n - 1. If the largest is 3, three colours are needed even when two
    // blocks share a label.
    const int labels = SlidePuzzleUtils::LargestLabel(m_startCells);
    const std::vector<CommonSpriteColorType>& palette = task->ColorTypes().empty() ? m_defaultColorTypes : task->ColorTypes();
    m_colorTypes = memory.usedColorTypes.GetMultiple(palette, labels);

    // Hidden until BuildBoardAsync has finished, so that a retry cannot start while the first
    // board is still missing or half built.
    if (ButtonEvent* retry = m_retryButton.Get()) retry->GetNode()->SetActive(false);
    Freeze();
    m_isAnswering = false;
    setupData.SetRowTitle({});
    if (ButtonEvent* retry = m_retryButton.Get()) retry->SetOnClick([this] { RetryAsync().Forget(); });
    co_return;
}

Platform::Task<> SlidePuzzle1Controller::OnAfterPlayInAsync() { return BuildBoardAsync(); }

void SlidePuzzle1Controller::Freeze() {
    // Call this only while no scope is held. The new scope saves the current setting before the
    // assignment destroys an old one, so a second Freeze in a row would save the frozen values and
    // the old scope would then undo the freeze.
    m_simulationModeScope = std::make_unique<SetPhysicsSimulationModeScope>(Platform::SimulationMode2D::Script);
    m_fixedTimeStepScope = std::make_unique<SetFixedTimeStepScope>(kFrozenFixedTimeStep);
}

void SlidePuzzle1Controller::Unfreeze() {
    // The simulation mode first, then the step, as they were set.
    if (m_simulationModeScope) m_simulationModeScope->Dispose();
    if (m_fixedTimeStepScope) m_fixedTimeStepScope->Dispose();
    // Dropping the scopes makes IsPhysicsFrozen false and lets a later Freeze save fresh values. A
    // further Unfreeze finds null pointers and does nothing.
    m_simulationModeScope.reset();
    m_fixedTimeStepScope.reset();
}

// Needed when the task ends before the board is ready, as the app-wide settings would otherwise
// stay frozen; after a finished build it changes nothing.
void SlidePuzzle1Controller::Teardown() { Unfreeze(); }

Platform::Task<> SlidePuzzle1Controller::BuildBoardAsync() {
    SlidePuzzle1Core* source = m_coreTemplate.Get();
    if (!source) throw Platform::InvalidOperationException("the slide puzzle has no board template");
    SlidePuzzle1Core* core = Sorvel::ObjectInstantiateExtensionMethods::Instantiate(source, this);
    core->GetNode()->SetActive(true);
    m_core = core;
    // Checked after the wait, because this component may be destroyed meanwhile and its members
    // must not be touched then.
    const Platform::Ref<Platform::Component> alive(this);
    const auto onBeginDrag = [this] { IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene); };
    const auto onCleared = [this] { AnswerAsync().Forget(); };
    // The colours are passed by value, so m_colorTypes keeps its content for a retry. The physics
    // stays frozen through this wait and runs only once the colliders are ready.
    co_await core->SetupAsync(m_startCells, m_correctCells, m_colorTypes, onBeginDrag, onCleared);
    if (!alive) co_return;
    Unfreeze();
    if (ButtonEvent* retry = m_retryButton.Get()) retry->GetNode()->SetActive(true);
}

Platform::Task<> SlidePuzzle1Controller::RetryAsync() {
    // Once the solved board has started its answer, a retry is ignored, so the board is not
    // removed under the success effects.
    if (m_isAnswering) co_return;
    // Held until the coroutine ends, so taps stay blocked through the whole rebuild.
    auto block = TapBlocker::Block("SlidePuzzle1.Retry");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (SlidePuzzle1Core* core = m_core.Get()) {
        core->GetNode()->SetActive(false);
        Platform::Destroy(core->GetNode());
    }
    m_core = nullptr;
    // Gives back any scopes still held, so that the Freeze below saves the normal settings and not
    // the frozen ones.
    Teardown();
    Freeze();
    co_await BuildBoardAsync();
}

Platform::Task<> SlidePuzzle1Controller::AnswerAsync() {
    if (m_isAnswering) co_return;
    // Set before the first wait, which closes the door to a retry or a second answer during the
    // delay. Only SetupAsync clears it again.
    m_isAnswering = true;
    auto block = TapBlocker::Block("SlidePuzzle1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    if (SlidePuzzle1Core* core = m_core.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(core);
        TweenCheckmarkExtensionMethods::PlayCheckmarkIn(core);
    }
    if (ButtonEvent* retry = m_retryButton.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(retry);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SlidePuzzle::SlidePuzzle1

/*
 * Runs a puzzle on a grid of cells read from a stage file and lets the child start it over.
 * SetupAsync checks the rows, then fixes the stage, colour, cells and target in members;
 * BuildBoardAsync makes a core controller from them, which runs the board itself. Retry replaces
 * only that controller, so the same puzzle comes back in the same colour. When the board reports
 * its squares clicked, the retry button starts to pulse, until Retry or OnDestroy stops it.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/DieCutting2Controller.h"

#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Master/Generated/Scripts/Runtime/WorkDieCutting1PatternMaster.h"

namespace MyProject::DieCutting::DieCutting2 {

PLATFORM_REGISTER_COMPONENT(DieCutting2Controller, DieCutting2Controller);

// CheckRows and SetupAsync both read stages through here, so a missing or unreadable file already
// shows up in the check.
JsonStage DieCutting2Controller::ReadStage(const TextAssetsSetting& stages, int fileNumber) {
    const Platform::TextAsset* file = stages.GetByPatternId(fileNumber);
    if (!file) throw Platform::InvalidDataException("no stage file " + std::to_string(fileNumber));
    return JsonStage::FromJson(file->text(), "stage file " + file->Name());
}

DieCutting2Utils::Cells DieCutting2Controller::ReadCorrectCells(const std::string& text, int column, int row) {
    // Blank text is allowed and means that the row gives no target; the empty result tells
    // SetupAsync to work one out from the cells.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return {};
    const StringSplitResult split = StringSplitter::Split(text);
    // A target of another size would be compared cell by cell with the wrong cells.
    if (split.Width() != column || split.Height() != row)
        throw Platform::FormatException("the target is " + std::to_string(split.Width()) + " x " + std::to_string(split.Height()) + " digits, the grid " +
                                        std::to_string(column) + " x " + std::to_string(row));
    return split.Array();
}

// Goes through all patterns of all tasks, not just the one about to be played, and throws at the
// first that fails.
void DieCutting2Controller::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                      const MasterTableObject<WorkDieCutting1PatternMaster>& patterns, const std::string& patternsName,
                                      const TextAssetsSetting& stages) {
    for (const WorkTaskPatternMaster& task : tasks) {
        // The place is put together in steps, giving for example "tasks: task 3: patterns pattern
        // 7: no row".
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no patterns");
        for (int id : task.PatternIds()) {
            const std::string named = where + patternsName + " pattern " + std::to_string(id) + ": ";
            const WorkDieCutting1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            if (!pattern) throw MasterDataException(named + "no row");
            try {
                // The stage is read first because its size is what the target is measured against.
                // Both results are dropped; only whether they can be read matters here.
                const JsonStage stage = ReadStage(stages, pattern->FileNumber());
                ReadCorrectCells(pattern->CorrectCells(), stage.Column(), stage.Row());
            } catch (const Platform::Exception& e) {
                // The readers know neither task nor pattern, so their message is thrown again with
                // the place in front.
                throw MasterDataException(named + e.what());
            } catch (const std::out_of_range& e) {
                // The standard library throws this type, for example for a checked index or a
                // number too large to convert; it gets the same place in front.
                throw MasterDataException(named + e.what());
            }
        }
    }
}

Platform::Task<> DieCutting2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept in a member because Retry builds a board after this method has returned and its
    // argument may be gone.
    m_setupData.emplace(setupData);
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkDieCutting1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) {
            CheckRows(table, name, patterns, patternsName, m_textAssetsSetting);
        });
    m_pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, UsedPatternIds::GetUnusedPatternId(task));
    if (!m_pattern) throw Platform::InvalidOperationException(patternsName + ": no pattern row for task " + std::to_string(task.TaskId()));
    m_stage = ReadStage(m_textAssetsSetting, m_pattern->FileNumber());
    // Chosen here and not in BuildBoardAsync, so that a retry does not change the colour.
    m_colorType = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
    // Has to follow the stage, whose column count it takes, and come before the cells and the
    // target, which are both made with it.
    m_indexPoint = IndexPoint{m_stage.Column()};
    m_cells = DieCutting2Utils::Create(m_stage.Column(), m_stage.Row(), m_stage.Cells(), m_indexPoint);
    m_correctCells = ReadCorrectCells(m_pattern->CorrectCells(), m_stage.Column(), m_stage.Row());
    // A target given in the row wins; this one is worked out only when the row left it blank.
    if (m_correctCells.empty()) m_correctCells = DieCutting2Utils::CreateCorrectCells(1, m_cells, m_stage.Column(), m_stage.Row(), m_indexPoint);
    if (ButtonEvent* retry = m_retryButton.Get()) retry->SetOnClick([this] { Retry(); });
    // Comes last, as the board is built from the members set above. True marks the first build;
    // Retry passes false.
    co_await BuildBoardAsync(true);
}

Platform::Task<> DieCutting2Controller::OnAfterPlayInAsync() {
    if (DieCutting2CoreController* core = m_coreController.Get()) co_await core->OnAfterPlayInAsync();
}

Platform::Task<> DieCutting2Controller::BuildBoardAsync(bool isPlayEnter) {
    auto block = TapBlocker::Block("DieCutting2.Build");
    // On a retry the former board goes first; on the first build there is none.
    if (DieCutting2CoreController* old = m_coreController.Get()) Platform::Destroy(old->GetNode());
    DieCutting2CoreController* core = Platform::Instantiate(m_coreControllerTemplate.Get(), GetNode());
    core->GetNode()->SetActive(true);
    // Stored before the wait below, so that a further build finds this board and removes it even
    // if its setup is still running.
    m_coreController = core;
    // The blocks drop in from above the frame: only what lies inside the mask shows.
    for (Platform::SpriteRenderer* renderer : core->GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>(true))
        if (renderer->GetNode() != core->GetNode()) renderer->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
    const int count = m_stage.Column() * m_stage.Row();
    std::function<void()> onClickAllSquares = [this] { PlayRetryPulse(); };
    co_await core->SetupAsync(*m_setupData, m_stage.Column(), m_stage.Row(), count, m_stage.Cells(), m_cells, m_correctCells, m_colorType, m_indexPoint,
                              isPlayEnter, std::move(onClickAllSquares));
    // Released only when the new board's setup is through, so the block covers the whole build.
    block->Dispose();
}

void DieCutting2Controller::Retry() {
    if (m_setupData) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_setupData->WorkMixScene());
    // Started without waiting, as a click handler cannot await; the pulse below is therefore
    // stopped without waiting for the board's setup to end.
    BuildBoardAsync(false).Forget();
    m_retryPulse.Kill();
    // A pulse killed in mid-swing leaves the button at some size between 1 and 1.125, so the scale
    // is put back by hand.
    if (Platform::Node* pulse = m_retryButtonTween.Get()) pulse->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void DieCutting2Controller::PlayRetryPulse() {
    // A pulse may already be running from an earlier report; two at once would both drive the same
    // scale.
    m_retryPulse.Kill();
    Platform::Node* pulse = m_retryButtonTween.Get();
    if (!pulse) return;
    // One beat grows to 1.125 in 0.5 seconds and returns in another 0.5, the two yoyo loops; the
    // outer -1 repeats that beat without end.
    m_retryPulse = Platform::Sequence::Create()
                       .Append(Platform::DOScale(pulse, 1.125f, 0.5f).SetLoops(2, Platform::LoopType::Yoyo).SetEase(Platform::Ease::OutCubic))
                       .SetLoops(-1)
                       .SetLink(GetNode());
}

// The pulse loops without end, so it has to be stopped when the component goes.
void DieCutting2Controller::OnDestroy() { m_retryPulse.Kill(); }

}  // namespace MyProject::DieCutting::DieCutting2

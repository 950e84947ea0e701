/*
 * Sets up one sentence question and answers taps on its clocks. SetupAsync checks the tables,
 * finds the task's row and a sentence pattern for it, and has ClockSentenceCreator draw the
 * problem into m_data. It then loads the faces, clones one button per clock and wires the buttons
 * to AnswerAsync. One index runs through m_data.ClockMasters, the faces and m_buttons, so their
 * order must stay the same after setup.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockSentence/ClockSentence1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSentenceMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockSentence1Controller, ClockSentence1Controller);

namespace {
// The faces of a row of clocks stay small enough to stand side by side.
constexpr int kMaxFaceSizeId = 1;

}  // namespace

// setupData is a reference that is read again after the await, for the row title, so the caller
// must keep it alive until the task finishes.
Platform::Task<> ClockSentence1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const std::string& tasksPath = setupData.Row().TablePath("tasks");
    const std::string& sentencesPath = setupData.Row().TablePath("sentences");
    const auto& rows = setupData.Tables().Get<WorkClockSentence1Master>("tasks");
    const auto& patternRows = setupData.Tables().Get<WorkClockSentence1SentencePatternMaster>("sentences");
    ClockSentenceCreator::Validate(rows.All(), patternRows.All(), tasksPath);
    const WorkClockSentence1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(tasksPath + ": no row for task id " + std::to_string(setupData.TaskId()));
    // Validate has already matched the row's pattern ids to patterns, so the lookup below fails
    // only for an id the row does not list.
    const int patternId = UsedPatternIds::GetUnusedPatternId(*row);
    const auto& patterns = patternRows.All();
    const auto pattern = std::find_if(patterns.begin(), patterns.end(), [patternId](const auto& p) { return p.SentenceId() == patternId; });
    if (pattern == patterns.end()) throw Platform::InvalidOperationException(sentencesPath + ": no sentence " + std::to_string(patternId));
    // Kept in a member because the taps come later and need the same time objects: the right one
    // is known by its pointer.
    m_data = ClockSentenceCreator::Create(*row, *pattern);

    const int count = static_cast<int>(m_data.ClockMasters.size());
    const auto faces = co_await ClockCoreSetup::LoadFacesAndVoicesAsync(this, m_data.ClockMasters, count, kMaxFaceSizeId);
    m_sentenceText->SetText(m_data.Sentence);
    m_buttons = CloneExtensionMethods::Clone(m_clockButtonSource.Get(), count, m_layoutSpacing);
    ClockCoreSetup::SetupButtons(m_buttons, faces, m_data.ClockMasters, [this](int index) { return AnswerAsync(index); });
    setupData.SetRowTitle({});
}

// Needs SetupAsync to have run, since it dereferences the scene and the voice player. An index
// without a button or a time throws from at().
Platform::Task<> ClockSentence1Controller::AnswerAsync(int index) {
    return ClockCoreSetup::FindTheClockAsync({this, *m_scene, *m_workVoicePlayer, ClockCoreSetup::AsComponents(m_buttons)},
                                             *m_buttons.at(static_cast<size_t>(index)), index, m_data.ClockMasters.at(static_cast<size_t>(index)),
                                             m_data.CorrectClockMaster, false);
}

}  // namespace MyProject

/*
 * Answers a controller's questions about its task from the mission and task numbers, and passes
 * titles on to the scene. A row title starts as the work row's own title, has its values filled in
 * by the formatter, and reaches the scene as text with a list of voices. SetRow must have attached
 * the row and its tables first, or the accessors throw.
 */
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

bool WorkMixPatternSetupData::IsFirstHalfMissionAndFirstTask() const { return m_missionNumber.Value() <= 5 && m_taskNumber == 1; }

bool WorkMixPatternSetupData::IsFirstMissionAndFirstTask() const { return m_missionNumber.Value() == 1 && m_taskNumber == 1; }

// Needs a scene: the pointer is dereferenced here, while Stop accepts null.
void WorkMixPatternSetupData::SetTitleText(const std::string& titleText, const std::string& voiceFileName) const {
    IWorkMixSceneExtensionMethods::SetTitleText(*m_workMixScene, titleText, voiceFileName);
}

void WorkMixPatternSetupData::SetTitleText(const std::string& titleText, const std::vector<std::string>& voiceFileNames) const {
    IWorkMixSceneExtensionMethods::SetTitleText(*m_workMixScene, titleText, voiceFileNames);
}

const WorkRow& WorkMixPatternSetupData::Row() const {
    if (!m_row) throw Platform::InvalidOperationException("work " + m_workId.Value() + ": the task's pattern is no work row");
    return *m_row;
}

WorkRowTables& WorkMixPatternSetupData::Tables() const {
    if (!m_tables) throw Platform::InvalidOperationException("work " + m_workId.Value() + ": the task's pattern is no work row");
    return *m_tables;
}

void WorkMixPatternSetupData::SetRowTitle(const std::vector<WorkTitleValue>& values) const { SetRowTitle({}, values); }

void WorkMixPatternSetupData::SetRowTitle(std::string_view titleCase, const std::vector<WorkTitleValue>& values) const {
    const WorkTitle title = WorkRowTitleFormat::Format(Row().Title(titleCase), values);
    SetTitleText(title.text, title.voices);
}

void WorkMixPatternSetupData::Stop() {
    if (m_workMixScene != nullptr) m_workMixScene->Stop();
}

int WorkMixPatternSetupData::GetRepeatedIndex(int count) const {
    if (count <= 0) return 0;
    // Five tasks to a mission, counted from 0: mission 2 task 3 gives 3 + 10 - 6 = 7, index 3 in a
    // list of 4. Mission 0 task 1 gives -5, whose remainder in C++ is -1; adding count makes it 3.
    const int running = m_taskNumber + 5 * m_missionNumber.Value() - 6;
    // A mission outside 1..10 must still give an index into the list.
    return ((running % count) + count) % count;
}

}  // namespace MyProject

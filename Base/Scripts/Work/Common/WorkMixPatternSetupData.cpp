#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"

namespace MyProject {

bool WorkMixPatternSetupData::IsFirstHalfMissionAndFirstTask() const { return m_missionNumber.Value() <= 5 && m_taskNumber == 1; }

bool WorkMixPatternSetupData::IsFirstMissionAndFirstTask() const { return m_missionNumber.Value() == 1 && m_taskNumber == 1; }

void WorkMixPatternSetupData::SetTitleText(const std::string& titleText, const std::string& voiceFileName) const {
    IWorkMixSceneExtensionMethods::SetTitleText(*m_workMixScene, titleText, voiceFileName);
}

void WorkMixPatternSetupData::SetTitleText(const std::string& titleText, const std::vector<std::string>& voiceFileNames) const {
    IWorkMixSceneExtensionMethods::SetTitleText(*m_workMixScene, titleText, voiceFileNames);
}

void WorkMixPatternSetupData::Stop() {
    if (m_workMixScene != nullptr) m_workMixScene->Stop();
}

int WorkMixPatternSetupData::GetRepeatedIndex(int count) const {
    if (count <= 0) return 0;
    const int running = m_taskNumber + 5 * m_missionNumber.Value() - 6;
    // A mission outside 1..10 must still give an index into the list.
    return ((running % count) + count) % count;
}

}  // namespace MyProject

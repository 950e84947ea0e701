#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/System/AgingTest/WorkAgingSceneType.h"

namespace MyProject {

// The entry data of the automatic-play scene: the run's kind, every work type and level, and whether
// the run stores locally. Read-only once made.
class WorkAgingSceneData final {
public:
    static constexpr const char* TypeName = "WorkAgingSceneData";

    WorkAgingSceneData();
    explicit WorkAgingSceneData(MyProject::WorkAgingSceneType type);
    WorkAgingSceneData(MyProject::WorkAgingSceneType type, bool isLocal);

    MyProject::WorkAgingSceneType WorkAgingSceneType() const { return m_type; }
    // MOJI, KAZU and CHIE, in that order.
    const std::vector<WorkType>& WorkTypes() const { return m_workTypes; }
    // 1 to 5.
    const std::vector<int>& WorkLevels() const { return m_workLevels; }
    bool IsLocal() const { return m_isLocal; }

private:
    MyProject::WorkAgingSceneType m_type;
    std::vector<WorkType> m_workTypes{WorkType::MOJI, WorkType::KAZU, WorkType::CHIE};
    std::vector<int> m_workLevels{1, 2, 3, 4, 5};
    bool m_isLocal;
};

}  // namespace MyProject

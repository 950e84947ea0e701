#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class Node;
}

namespace MyProject {
class TraceLineTaskMaster;
}

namespace MyProject::TraceLine {

// A line picture of its own for each mission and task, with the title that goes with it, both from the
// row's "tasks" table; the child traces it and the task is answered once the last stroke is done.
class TraceLineController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The first row of mission and task; none: InvalidOperationException naming the table.
    static const TraceLineTaskMaster& TaskRow(const MasterTableObject<TraceLineTaskMaster>& table, const std::string& name, int missionNumber,
                                              int taskNumber);
    // The line picture of the task, once set up.
    Platform::Node* Picture() const { return m_picture.Get(); }

private:
    Platform::Ref<Platform::Node> m_picture;

public:
    PLATFORM_FIELDS(TraceLineController)
};

}  // namespace MyProject::TraceLine

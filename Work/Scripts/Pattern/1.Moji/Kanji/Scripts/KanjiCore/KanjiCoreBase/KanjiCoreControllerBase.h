#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkKanjiMissionMaster;
class WorkMixPatternSetupData;

namespace Kanji::KanjiCore {

// A kanji core that takes a whole task row: a work's template carries one in its m_coreController and
// the work hands it the row, so the template alone decides which screen runs. The core picks its
// problem from the row, sets the title, builds the screen and completes; its answer routine ends the
// task later. The row must outlive the task (the master tables live for the run).
class KanjiCoreControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    virtual Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) = 0;

    // A work that is a row of the core's kind: the task row of the setup's task id in the row's "tasks"
    // table (every row checked once per work scene), handed to the core as a work would hand it.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
};

// A work's own check of its task rows beyond the common one: throws naming table, task and fault.
using TaskRowsCheck = void (*)(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

// The task row of the setup in the work row's "tasks" table of kanji task rows, every row checked once
// per work scene (the common check, then more); for the cores that take a row through a typed set-up
// of their own and the works that read kanji task rows.
const WorkKanjiMissionMaster& TaskRowOf(const WorkMixPatternSetupData& setupData, TaskRowsCheck more = nullptr);

}  // namespace Kanji::KanjiCore

}  // namespace MyProject

#pragma once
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
class KanjiCoreControllerBase : public Sorvel::CacheableBehaviour {
public:
    virtual Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) = 0;
};

}  // namespace Kanji::KanjiCore

}  // namespace MyProject

/*
 * Fills and writes the record through the shared field base and forwards changes to it, turning a
 * log reference into its path before it is appended.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/SelectionWorkRecordEntity.h"

namespace MyProject {

SelectionWorkRecordEntity SelectionWorkRecordEntity::FromMap(const Platform::Cloud::Map& fields) {
    SelectionWorkRecordEntity e;
    e.ReadFields(fields);
    return e;
}

Platform::Cloud::Map SelectionWorkRecordEntity::ToMap() const {
    Platform::Cloud::Map m;
    WriteFields(m);
    return m;
}

void SelectionWorkRecordEntity::AddPlayLog(int missionNumber, const Platform::Cloud::DocumentRef& logReference) {
    AppendPlayLog(missionNumber, PlayLogPath(logReference));
}

void SelectionWorkRecordEntity::CompleteAllForDebug(int progress) {
    // A progress of 3 completes missions 1 to 3 and gives each seal 1; zero or less does nothing.
    for (int n = 1; n <= progress; ++n) {
        Complete(n);
        SetSeal(n, 1);
    }
}

}  // namespace MyProject

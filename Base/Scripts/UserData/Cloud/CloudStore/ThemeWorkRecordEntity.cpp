/*
 * Adds a finish time to the shared work record fields and refreshes the update time on each
 * change. Reading and writing let the base handle its fields first and then treat "finishedAt"
 * separately.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/ThemeWorkRecordEntity.h"
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

using namespace EntityFieldCodec;

ThemeWorkRecordEntity ThemeWorkRecordEntity::FromMap(const Map& fields) {
    ThemeWorkRecordEntity e;
    e.ReadFields(fields);
    // Reading this through TimeValue would lose a value that is no time stamp.
    if (auto v = Find(fields, "finishedAt")) e.finishedAt = *v;
    return e;
}

Map ThemeWorkRecordEntity::ToMap() const {
    Map m;
    WriteFields(m);
    m.emplace("finishedAt", finishedAt);
    return m;
}

bool ThemeWorkRecordEntity::IsCompleted(int stageNumber) const {
    // The check guards the index: stage 1 is element 0 and stage 40 is element 39. GetSeal answers
    // 0 for the same bad numbers instead.
    if (!InRange(stageNumber)) throw ArgumentOutOfRange("stageNumber", stageNumber);
    return complete[stageNumber - 1];
}

void ThemeWorkRecordEntity::Complete(int stageNumber) {
    UpdateTimestamp();
    SetComplete(stageNumber);
    // The test looks at the last flag, not at stageNumber or the earlier stages. A finish time
    // already present stays, so repeating stage 40 does not move it.
    if (complete[Count - 1] && finishedAt.IsNull()) finishedAt = Value(Platform::Cloud::Timestamp::Now());
}

void ThemeWorkRecordEntity::SetSeal(int stageNumber, int32_t sealId) {
    UpdateTimestamp();
    SetSealField(stageNumber, sealId);
}

void ThemeWorkRecordEntity::AddPlayLog(int stageNumber, const Platform::Cloud::DocumentRef& logReference) {
    // Goes through the path overload so that the update time is refreshed there.
    AddPlayLog(stageNumber, PlayLogPath(logReference));
}

void ThemeWorkRecordEntity::AddPlayLog(int stageNumber, std::string logPath) {
    UpdateTimestamp();
    AppendPlayLog(stageNumber, std::move(logPath));
}

void ThemeWorkRecordEntity::CompleteAllForDebug(int progress) {
    for (int n = 1; n <= progress; ++n) {
        Complete(n);
        SetSeal(n, 1);
    }
}

}  // namespace MyProject

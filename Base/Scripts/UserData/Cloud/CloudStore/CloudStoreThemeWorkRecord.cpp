/*
 * Keeps a theme work's entity in step with the completion and seal arrays that callers see through
 * spans. Results are counted by stage, and a completing one also fills in the stages before it.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreThemeWorkRecord.h"

#include <algorithm>

#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

CloudStoreThemeWorkRecord::CloudStoreThemeWorkRecord(ThemeWorkRecordEntity entity)
    : m_entity(std::move(entity)), m_completes(m_entity.complete), m_seals(m_entity.seal) {}

std::optional<std::chrono::system_clock::time_point> CloudStoreThemeWorkRecord::FinishedAt() const {
    // A null finish time means not finished and gives an empty result; any other value that is not
    // a time stamp throws.
    if (m_entity.finishedAt.IsNull()) return std::nullopt;
    const std::optional<Platform::Cloud::Timestamp> stamp = m_entity.finishedAt.AsTimestamp();
    if (!stamp) throw Platform::InvalidCastException("The finish time of the theme work is not a time stamp.");
    return stamp->ToTimePoint();
}

void CloudStoreThemeWorkRecord::SetSeal(int32_t stageNumber, int32_t seal) {
    if (!ThemeWorkRecordEntity::InRange(stageNumber)) throw ArgumentOutOfRange("stageNumber", stageNumber);
    m_seals[stageNumber - 1] = seal;
    m_entity.SetSeal(stageNumber, seal);
}

int32_t CloudStoreThemeWorkRecord::AddResult(int32_t stageNumber, WorkResult result, const std::string& logPath) {
    if (WorkResultExtensionMethods::IsComplete(result)) {
        // Tested before the loop so that a stage number that is too high throws with nothing half
        // changed.
        if (stageNumber > ThemeWorkRecordEntity::Count) throw ArgumentOutOfRange("stageNumber", stageNumber);
        for (int32_t stage = 1; stage <= stageNumber; ++stage) {
            m_completes[stage - 1] = true;
            // Stages already complete in the entity are not completed again. With 1 and 2 done, a
            // completing result for stage 5 calls Complete for 3, 4 and 5, and the method returns
            // 5.
            if (!m_entity.complete[stage - 1]) m_entity.Complete(stage);
        }
    }
    m_entity.AddPlayLog(stageNumber, logPath);
    return GetNumberOfCompletedStage();
}

int32_t CloudStoreThemeWorkRecord::GetNumberOfCompletedStage() const {
    return static_cast<int32_t>(std::count(m_completes.begin(), m_completes.end(), true));
}

}  // namespace MyProject

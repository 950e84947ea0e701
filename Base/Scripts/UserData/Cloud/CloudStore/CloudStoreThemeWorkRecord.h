#pragma once
#include <array>
#include "Base/Scripts/UserData/Cloud/CloudStore/ThemeWorkRecordEntity.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"

namespace MyProject {

// A child's record of one theme work, as handed to callers and passed back for updates.
class CloudStoreThemeWorkRecord final : public IThemeWorkRecord {
public:
    explicit CloudStoreThemeWorkRecord(ThemeWorkRecordEntity entity);

    std::span<const bool> Completes() const override { return m_completes; }
    std::span<const int32_t> Seals() const override { return m_seals; }
    std::optional<std::chrono::system_clock::time_point> FinishedAt() const override;
    void SetSeal(int32_t stageNumber, int32_t seal) override;

    // A completing result completes every stage from 1 to stageNumber, so a theme has no gaps; the log is
    // appended to the played stage. The completed stages. A completing result above 40 throws
    // ArgumentOutOfRangeException and changes nothing.
    int32_t AddResult(int32_t stageNumber, WorkResult result, const std::string& logPath);
    int32_t GetNumberOfCompletedStage() const;

    ThemeWorkRecordEntity& Entity() { return m_entity; }
    const ThemeWorkRecordEntity& Entity() const { return m_entity; }

private:
    ThemeWorkRecordEntity m_entity;
    std::array<bool, ThemeWorkRecordEntity::Count> m_completes{};
    std::array<int32_t, ThemeWorkRecordEntity::Count> m_seals{};
};

}  // namespace MyProject

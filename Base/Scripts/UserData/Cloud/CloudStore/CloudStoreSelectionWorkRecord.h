#pragma once
#include <array>
#include "Base/Scripts/UserData/Cloud/CloudStore/SelectionWorkRecordEntity.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"

namespace MyProject {

// A child's record of one selection work, as handed to callers and passed back for updates.
class CloudStoreSelectionWorkRecord final : public ISelectionWorkRecord {
public:
    CloudStoreSelectionWorkRecord(std::string workId, SelectionWorkRecordEntity entity);

    const std::string& WorkId() const override { return m_workId; }
    std::span<const bool> Completes() const override { return m_completes; }
    std::span<const int32_t> Seals() const override { return m_seals; }
    void SetSeal(int32_t missionNumber, int32_t seal) override;

    // Completes the mission for a completing result and appends the log to it; the completed missions.
    // A completing result outside 1 to 10 throws ArgumentOutOfRangeException and changes nothing.
    int32_t AddResult(int32_t missionNumber, WorkResult result, const std::string& logPath);
    int32_t GetNumberOfCompletedMission() const;

    SelectionWorkRecordEntity& Entity() { return m_entity; }
    const SelectionWorkRecordEntity& Entity() const { return m_entity; }

private:
    std::string m_workId;
    SelectionWorkRecordEntity m_entity;
    std::array<bool, SelectionWorkRecordEntity::Count> m_completes{};
    std::array<int32_t, SelectionWorkRecordEntity::Count> m_seals{};
};

}  // namespace MyProject

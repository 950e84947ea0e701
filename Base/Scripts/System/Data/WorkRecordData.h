#pragma once
#include <array>
#include <string>
#include <vector>

namespace MyProject {

class ISelectionWorkRecord;
class SealMaster;
class WorkMaster;

// One selection work's record for the parent area: which missions are completed and which seals were
// chosen, with the work and seal rows looked up once, on the first read of any of them.
class WorkRecordData final {
public:
    explicit WorkRecordData(const ISelectionWorkRecord& workRecord);
    WorkRecordData(std::string workId, std::vector<int> sealIds, std::vector<bool> completes);

    const std::string& WorkId() const { return m_workId; }
    const std::vector<int>& SealIds() const { return m_sealIds; }
    const std::vector<bool>& Completes() const { return m_completes; }

    // Works out the rows; later calls do nothing.
    void Initialize() const;
    const MyProject::WorkMaster* WorkMaster() const;
    // Per mission (index = mission number - 1) its seal row; empty for no seal, -1, or an id without a row.
    const std::array<const SealMaster*, 10>& SealMasters() const;
    // All ten missions completed; a missing entry counts as not completed.
    bool IsCompleted() const;
    bool IsValid() const { return WorkMaster() != nullptr; }

private:
    std::string m_workId;
    std::vector<int> m_sealIds;
    std::vector<bool> m_completes;
    mutable bool m_isInitialized = false;
    mutable const MyProject::WorkMaster* m_workMaster = nullptr;
    mutable std::array<const SealMaster*, 10> m_sealMasters{};
    mutable bool m_isCompleted = false;
};

}  // namespace MyProject

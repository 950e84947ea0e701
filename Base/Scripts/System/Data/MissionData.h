#pragma once
#include <memory>
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/System/Data/IHasSealId.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class ISelectionWorkRecord;
class PlayerData;
class SealMaster;

// One mission of one selection work for one child, over the work's loaded record (shared by the ten
// missions of the work). Every property reads the record at the moment of the call.
class MissionData final : public IHasSealId {
public:
    // The child must outlive this object (the registry of children keeps it); the record is required.
    MissionData(PlayerData& playerData, MyProject::WorkId workId, MyProject::MissionNumber missionNumber,
                std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord);

    const MyProject::WorkId& WorkId() const { return m_workId; }
    MyProject::MissionNumber MissionNumber() const { return m_missionNumber; }
    const std::shared_ptr<ISelectionWorkRecord>& SelectionWorkRecord() const { return m_selectionWorkRecord; }

    int MissionIndex() const { return m_missionNumber.Value() - 1; }
    int Number() const override { return m_missionNumber.Value(); }
    bool IsCompleted() const;
    bool IsNotCompleted() const { return !IsCompleted(); }
    int SealId() const override;
    // Cleared, and its seal not chosen yet.
    bool CanAffix() const override { return IsCompleted() && SealId() == -1; }
    // -1 counts as affixed: the mission was cleared.
    bool IsCompletedAndAffixed() const { return IsCompleted() && SealId() != 0; }
    bool IsAffixed() const { return SealId() != 0; }
    bool IsNotAffixed() const { return SealId() == 0; }
    // Mission 1 always; later ones once the mission before is completed and its seal slot is not 0, so a
    // reset seal closes the next mission again.
    bool CanSelect() const;

    // The work's progress after the play, and the action that writes the chosen seal into the new log.
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLog(const Platform::Component* owner, WorkResult workResult);
    // The clear's form: the same play log with today's play count plus one, stored as one write.
    Platform::Task<AddPlayLogResult> AddSelectionWorkPlayLogAndCount(const Platform::Component* owner, WorkResult workResult);
    Platform::Task<bool> UpdateSelectionWorkMissionSeal(const Platform::Component* owner, int sealId);
    Platform::Task<bool> UpdateSelectionWorkMissionSeal(const Platform::Component* owner, const SealMaster& sealMaster);

private:
    PlayerData* m_playerData;
    MyProject::WorkId m_workId;
    MyProject::MissionNumber m_missionNumber;
    std::shared_ptr<ISelectionWorkRecord> m_selectionWorkRecord;
};

}  // namespace MyProject

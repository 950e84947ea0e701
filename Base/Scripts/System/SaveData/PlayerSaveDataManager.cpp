/*
 * Keeps the single play-count record of the process and passes loading, saving and deleting on to
 * its slot. Each change is made in memory first and then saved, so a getter called straight
 * afterwards already sees the new count.
 */
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"

#include "Base/Scripts/System/SaveData/PlayerSaveData.h"
#include "Base/Scripts/System/SaveData/Internal/SaveDataSlot.h"

namespace MyProject {

namespace {

SaveDataSlot<PlayerSaveData>& Slot() {
    static SaveDataSlot<PlayerSaveData> slot{"プレイヤーセーブデータ", "PlayerSaveData"};
    return slot;
}

}  // namespace

int32_t PlayerSaveDataManager::WorkPlayCount() { return Slot().Data().WorkPlayCount(); }
// A count of 9 gives false and 10 gives true.
bool PlayerSaveDataManager::IsStoreReview() { return Slot().Data().WorkPlayCount() > 9; }

void PlayerSaveDataManager::Load() { Slot().Load(); }

std::string PlayerSaveDataManager::LoadJson() { return Slot().LoadJson(); }

void PlayerSaveDataManager::Save() { Slot().Save(); }

void PlayerSaveDataManager::AddWorkPlayCountAndSave() {
    PlayerSaveData& d = Slot().Data();
    d.SetWorkPlayCount(d.WorkPlayCount() + 1);
    Save();
}

void PlayerSaveDataManager::ResetWorkPlayCountAndSave() {
    Slot().Data().SetWorkPlayCount(0);
    Save();
}

// Sets the lowest count for which IsStoreReview is true; the 10 here and the 9 there must change
// together.
void PlayerSaveDataManager::MaxWorkPlayCountAndSave() {
    Slot().Data().SetWorkPlayCount(10);
    Save();
}

void PlayerSaveDataManager::Delete() { Slot().Delete(); }

void PlayerSaveDataManager::Reinitialize() { Slot().Reinitialize(); }

}  // namespace MyProject

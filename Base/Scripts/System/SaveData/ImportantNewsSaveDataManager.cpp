/*
 * Passes static calls on to one SaveDataSlot, which holds the read ids in memory and the file
 * behind them. Load replaces the ids in memory, so it belongs before the first query.
 */
#include "Base/Scripts/System/SaveData/ImportantNewsSaveDataManager.h"

#include "Base/Scripts/System/SaveData/ImportantNewsSaveData.h"
#include "Base/Scripts/System/SaveData/Internal/SaveDataSlot.h"

namespace MyProject {

namespace {

SaveDataSlot<ImportantNewsSaveData>& Slot() {
    // Holds only the label and file name; the ids live in the current engine's store.
    static SaveDataSlot<ImportantNewsSaveData> slot{"重要なお知らせセーブデータ", "ImportantNewsSaveData"};
    return slot;
}

}  // namespace

void ImportantNewsSaveDataManager::Load() { Slot().Load(); }

std::string ImportantNewsSaveDataManager::LoadJson() { return Slot().LoadJson(); }

void ImportantNewsSaveDataManager::Save() { Slot().Save(); }

bool ImportantNewsSaveDataManager::IsAlreadyRead(std::string_view id) { return Slot().Data().IsAlreadyRead(id); }

void ImportantNewsSaveDataManager::Read(std::string id) {
    Slot().Data().Read(std::move(id));
    // Memory changes first, so IsAlreadyRead knows the id before the save has finished.
    Save();
}

void ImportantNewsSaveDataManager::Delete() { Slot().Delete(); }

void ImportantNewsSaveDataManager::Reinitialize() { Slot().Reinitialize(); }

}  // namespace MyProject

#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"

#include <optional>
#include "Base/Scripts/System/SaveData/PlayerSaveData.h"
#include "Base/Scripts/System/SaveData/SaveData.h"

namespace MyProject {

namespace {

struct State {
    PlayerSaveData m_data;
    SaveData m_saveData{"プレイヤーセーブデータ", "PlayerSaveData"};
};

std::optional<State>& Slot() {
    static std::optional<State> state;
    return state;
}

State& Get() {
    if (!Slot()) Slot().emplace();
    return *Slot();
}

}  // namespace

int32_t PlayerSaveDataManager::WorkPlayCount() { return Get().m_data.WorkPlayCount(); }
bool PlayerSaveDataManager::IsStoreReview() { return Get().m_data.WorkPlayCount() > 9; }

void PlayerSaveDataManager::Load() {
    State& s = Get();
    s.m_data = s.m_saveData.Load<PlayerSaveData>();
}

std::string PlayerSaveDataManager::LoadJson() { return Get().m_saveData.LoadJson(); }

void PlayerSaveDataManager::Save() {
    State& s = Get();
    s.m_saveData.SaveAsync(s.m_data).Forget();
}

void PlayerSaveDataManager::AddWorkPlayCountAndSave() {
    PlayerSaveData& d = Get().m_data;
    d.SetWorkPlayCount(d.WorkPlayCount() + 1);
    Save();
}

void PlayerSaveDataManager::ResetWorkPlayCountAndSave() {
    Get().m_data.SetWorkPlayCount(0);
    Save();
}

void PlayerSaveDataManager::MaxWorkPlayCountAndSave() {
    Get().m_data.SetWorkPlayCount(10);
    Save();
}

void PlayerSaveDataManager::Delete() {
    State& s = Get();
    s.m_saveData.Delete();
    s.m_data = PlayerSaveData();
}

void PlayerSaveDataManager::Reinitialize() { Slot().reset(); }

}  // namespace MyProject

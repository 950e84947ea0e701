#include "Base/Scripts/System/SaveData/ImportantNewsSaveDataManager.h"

#include <optional>
#include "Base/Scripts/System/SaveData/ImportantNewsSaveData.h"
#include "Base/Scripts/System/SaveData/SaveData.h"

namespace MyProject {

namespace {

struct State {
    ImportantNewsSaveData m_data;
    SaveData m_saveData{"重要なお知らせセーブデータ", "ImportantNewsSaveData"};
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

void ImportantNewsSaveDataManager::Load() {
    State& s = Get();
    s.m_data = s.m_saveData.Load<ImportantNewsSaveData>();
}

std::string ImportantNewsSaveDataManager::LoadJson() { return Get().m_saveData.LoadJson(); }

void ImportantNewsSaveDataManager::Save() {
    State& s = Get();
    s.m_saveData.SaveAsync(s.m_data).Forget();
}

bool ImportantNewsSaveDataManager::IsAlreadyRead(std::string_view id) { return Get().m_data.IsAlreadyRead(id); }

void ImportantNewsSaveDataManager::Read(std::string id) {
    Get().m_data.Read(std::move(id));
    Save();
}

void ImportantNewsSaveDataManager::Delete() {
    State& s = Get();
    s.m_saveData.Delete();
    s.m_data = ImportantNewsSaveData();
}

void ImportantNewsSaveDataManager::Reinitialize() { Slot().reset(); }

}  // namespace MyProject

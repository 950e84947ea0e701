/*
 * Keeps the last received minimum app version in memory for each engine and in a save file.
 * Initialize subscribes a handler to the broker's signal, which updates the record and starts a
 * save without waiting. Load reads the file once, until Initialize or Reinitialize clears the
 * flag.
 */
#include "Base/Scripts/System/SaveData/NeedUpdateSaveDataManager.h"

#include <memory>
#include "Base/Scripts/System/SaveData/GetMinimumAppVersionSignal.h"
#include "Base/Scripts/System/SaveData/NeedUpdateSaveData.h"
#include "Base/Scripts/System/SaveData/SaveData.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

struct State {
    NeedUpdateSaveData m_data;
    SaveData m_saveData{"アップデート必須セーブデータ", "NeedUpdateSaveData"};
    bool m_isLoaded = false;
};

struct Store final : Platform::EngineSystem {
    std::optional<State> state;
};

std::optional<State>& Slot() { return Platform::Engine::Current().GetSystem<Store>().state; }

State& Get() {
    if (!Slot()) Slot().emplace();
    return *Slot();
}

void OnGetMinimumAppVersion(const GetMinimumAppVersionSignal& signal) {
    // Sets the loaded flag first, so a later Load cannot put the file's older version over the one
    // received.
    NeedUpdateSaveDataManager::Load();
    State& s = Get();
    s.m_data.SetMinimumAppVersion(signal.MinimumAppVersion);
    s.m_saveData.SaveAsync(s.m_data).Forget();
}

}  // namespace

void NeedUpdateSaveDataManager::Initialize() {
    State& s = Get();
    s.m_data = NeedUpdateSaveData();
    s.m_isLoaded = false;
    // Removed before it is added, so a repeated Initialize does not leave the handler subscribed
    // twice.
    Sorvel::MessageBroker::Remove<GetMinimumAppVersionSignal>(&OnGetMinimumAppVersion);
    Sorvel::MessageBroker::Add<GetMinimumAppVersionSignal>(&OnGetMinimumAppVersion);
}

// The reference points into the engine's state and ends with Reinitialize.
const std::optional<std::string>& NeedUpdateSaveDataManager::MinimumAppVersion() { return Get().m_data.MinimumAppVersion(); }

void NeedUpdateSaveDataManager::Load() {
    State& s = Get();
    if (s.m_isLoaded) return;
    s.m_isLoaded = true;
    s.m_data = s.m_saveData.Load<NeedUpdateSaveData>();
}

std::string NeedUpdateSaveDataManager::LoadJson() { return Get().m_saveData.LoadJson(); }

// Drops record, file object and flag together; the next Get builds them anew. The broker
// subscription is not touched.
void NeedUpdateSaveDataManager::Reinitialize() { Slot().reset(); }

}  // namespace MyProject

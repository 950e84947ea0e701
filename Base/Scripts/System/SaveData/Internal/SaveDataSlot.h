#pragma once
#include <optional>
#include <string>
#include "Base/Scripts/System/SaveData/SaveData.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

// The in-memory copy of one save file and the file behind it, made on first use in each engine;
// Reinitialize puts it back as in a new engine. The slot object itself only names the file.
template <class TData>
class SaveDataSlot {
public:
    SaveDataSlot(const char* label, const char* fileName) : m_label(label), m_fileName(fileName) {}

    TData& Data() { return Get().data; }
    SaveData& File() { return Get().file; }
    void Load() { Get().data = File().template Load<TData>(); }
    std::string LoadJson() { return File().LoadJson(); }
    void Save() { File().SaveAsync(Data()).Forget(); }
    void Delete() {
        File().Delete();
        Data() = TData();
    }
    void Reinitialize() { Stored().state.reset(); }

private:
    struct State {
        State(const char* label, const char* fileName) : file(label, fileName) {}
        TData data;
        SaveData file;
    };
    struct Store final : Platform::EngineSystem {
        std::optional<State> state;
    };
    Store& Stored() { return Platform::Engine::Current().GetSystem<Store>(); }
    State& Get() {
        auto& state = Stored().state;
        if (!state) state.emplace(m_label, m_fileName);
        return *state;
    }
    const char* m_label;
    const char* m_fileName;
};

}  // namespace MyProject

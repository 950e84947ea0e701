#pragma once
#include <optional>
#include <string>
#include "Base/Scripts/System/SaveData/SaveData.h"

namespace MyProject {

// The in-memory copy of one save file and the file behind it, made on first use;
// Reinitialize puts it back as at process start.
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
    void Reinitialize() { m_state.reset(); }

private:
    struct State {
        State(const char* label, const char* fileName) : file(label, fileName) {}
        TData data;
        SaveData file;
    };
    State& Get() {
        if (!m_state) m_state.emplace(m_label, m_fileName);
        return *m_state;
    }
    const char* m_label;
    const char* m_fileName;
    std::optional<State> m_state;
};

}  // namespace MyProject

#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/System/ValueObject/Runtime/IHasWorkId.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

// One entry of a theme's stage list: which work and mission the stage plays.
class JsonThemeWorkStageData final : public IHasWorkId {
public:
    JsonThemeWorkStageData(std::string a, int b) : m_a(std::move(a)), m_b(b) {}

    MyProject::WorkId WorkId() const { return MyProject::WorkId(m_a); }
    MyProject::WorkId GetWorkId() const override { return WorkId(); }
    const std::string& WorkIdText() const { return m_a; }
    // As stored, not clamped.
    int MissionNumber() const { return m_b; }

private:
    std::string m_a;
    int m_b;
};

// A theme's stage list file: {"a": [{"a": work id, "b": mission number}, ...]}, entry k being stage k + 1.
class JsonThemeWorkData final {
public:
    explicit JsonThemeWorkData(std::vector<JsonThemeWorkStageData> a) : m_a(std::move(a)) {}

    const std::vector<JsonThemeWorkStageData>& StageDatas() const { return m_a; }

    // Throws FormatException, naming sourceName, for text that is not such a list.
    static JsonThemeWorkData FromJson(const std::string& text, const std::string& sourceName);

private:
    std::vector<JsonThemeWorkStageData> m_a;
};

}  // namespace MyProject

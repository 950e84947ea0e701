#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MyProject {

// The ids of the important news already read.
class ImportantNewsSaveData final {
public:
    const std::vector<std::string>& Ids() const { return m_ids; }
    bool IsAlreadyRead(std::string_view id) const;
    // Appends without a duplicate check.
    void Read(std::string id) { m_ids.push_back(std::move(id)); }

    std::string ToJson() const;
    static std::optional<ImportantNewsSaveData> FromJson(std::string_view text);

private:
    std::vector<std::string> m_ids;
};

}  // namespace MyProject

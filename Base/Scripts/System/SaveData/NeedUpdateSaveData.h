#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace MyProject {

// The last minimum app version received from the remote configuration (dotted, as sent).
class NeedUpdateSaveData final {
public:
    const std::optional<std::string>& MinimumAppVersion() const { return a; }
    void SetMinimumAppVersion(std::optional<std::string> version) { a = std::move(version); }

    std::string ToJson() const;
    static std::optional<NeedUpdateSaveData> FromJson(std::string_view text);

private:
    std::optional<std::string> a;
};

}  // namespace MyProject

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MyProject {

// The device-wide count of works started, which triggers the store-review request.
class PlayerSaveData final {
public:
    int32_t WorkPlayCount() const { return m_workPlayCount; }
    void SetWorkPlayCount(int32_t count) { m_workPlayCount = count; }

    std::string ToJson() const;
    static std::optional<PlayerSaveData> FromJson(std::string_view text);

private:
    int32_t m_workPlayCount = 0;
};

}  // namespace MyProject

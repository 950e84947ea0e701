#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace MyProject {

class IDeprecatedDeviceCheckerController {
public:
    virtual ~IDeprecatedDeviceCheckerController() = default;
    virtual bool IsDeprecated() = 0;
};

// Compares the device model with the list once and keeps the answer.
class DeprecatedDeviceCheckerController final : public IDeprecatedDeviceCheckerController {
public:
    bool IsDeprecated() override;

private:
    std::optional<bool> m_isDeprecated;
};

// Whether this device's model is one the app no longer supports well.
class DeprecatedDeviceChecker final {
public:
    DeprecatedDeviceChecker() = delete;

    // Exact, case-sensitive models.
    static const std::vector<std::string_view>& DEPRECATED_MODELS();
    static bool IsDeprecatedModel(std::string_view model);

    static bool IsDeprecated();
    static void SetController(std::unique_ptr<IDeprecatedDeviceCheckerController> controller);
};

}  // namespace MyProject

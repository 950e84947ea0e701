#pragma once
#include <memory>
#include <optional>
#include <string>

namespace MyProject {

class INativeDeviceInfoController {
public:
    virtual ~INativeDeviceInfoController() = default;
    virtual std::string Model() = 0;
    virtual std::string Brand() = 0;
};

// The machine's model and brand strings, read once each and kept; an absent value reads as "".
class NativeDeviceInfoController final : public INativeDeviceInfoController {
public:
    std::string Model() override;
    std::string Brand() override;

private:
    std::optional<std::string> m_model;
    std::optional<std::string> m_brand;
};

class NativeDeviceInfo final {
public:
    NativeDeviceInfo() = delete;

    static std::string Model();
    static std::string Brand();
    // Replaces the controller (tests); empty goes back to the device's on next use.
    static void SetController(std::unique_ptr<INativeDeviceInfoController> controller);
};

}  // namespace MyProject

/*
 * Answers the device's model and brand through a controller held per engine, which is created on
 * first use and asks the platform at most once for each string.
 */
#include "Base/Scripts/System/Device/NativeDeviceInfo.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/SystemInfo.h"

namespace MyProject {

namespace {

// The running engine's.
struct ControllerSlot final : Platform::EngineSystem {
    std::unique_ptr<INativeDeviceInfoController> value;
};
std::unique_ptr<INativeDeviceInfoController>& Controller() {
    std::unique_ptr<INativeDeviceInfoController>& controller = Platform::Engine::Current().GetSystem<ControllerSlot>().value;
    // Tested on each access, so a null left by SetController is replaced here and callers can
    // dereference the result unchecked.
    if (!controller) controller = std::make_unique<NativeDeviceInfoController>();
    return controller;
}

}  // namespace

std::string NativeDeviceInfoController::Model() {
    // An empty model still counts as read, because the test is on the optional and not on the
    // text.
    if (!m_model) m_model = Platform::SystemInfo::DeviceModel();
    return *m_model;
}

std::string NativeDeviceInfoController::Brand() {
    if (!m_brand) m_brand = Platform::SystemInfo::DeviceBrand();
    return *m_brand;
}

std::string NativeDeviceInfo::Model() { return Controller()->Model(); }

std::string NativeDeviceInfo::Brand() { return Controller()->Brand(); }

void NativeDeviceInfo::SetController(std::unique_ptr<INativeDeviceInfoController> controller) {
    Controller() = std::move(controller);
}

}  // namespace MyProject

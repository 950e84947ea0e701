/*
 * Tells whether the running device is one of a fixed list of models. The static question goes to a
 * controller held by the current engine, and the default controller compares the reported model
 * name with the list and remembers the answer.
 */
#include "Base/Scripts/System/Device/DeprecatedDeviceChecker.h"
#include <algorithm>
#include "Base/Scripts/System/Device/NativeDeviceInfo.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

// The running engine's.
struct ControllerSlot final : Platform::EngineSystem {
    std::unique_ptr<IDeprecatedDeviceCheckerController> value;
};
std::unique_ptr<IDeprecatedDeviceCheckerController>& Controller() {
    std::unique_ptr<IDeprecatedDeviceCheckerController>& controller = Platform::Engine::Current().GetSystem<ControllerSlot>().value;
    if (!controller) controller = std::make_unique<DeprecatedDeviceCheckerController>();
    return controller;
}

}  // namespace

// Built once, on the first call. The views point at string literals, which live as long as the
// program.
const std::vector<std::string_view>& DeprecatedDeviceChecker::DEPRECATED_MODELS() {
    static const std::vector<std::string_view> models = {"M10",    "T30",            "P25_T_ROW", "P25_T_EEA", "P80T_ROW", "Kids_10",
                                                         "PlimPad_P3_Pro", "M8", "TK708",     "M10_B01",   "KT1007",   "SKR-H0"};
    return models;
}

// Compares whole names, case included, so "M10" does not cover "M10_B01" and each variant needs
// its own entry.
bool DeprecatedDeviceChecker::IsDeprecatedModel(std::string_view model) {
    const auto& models = DEPRECATED_MODELS();
    return std::find(models.begin(), models.end(), model) != models.end();
}

bool DeprecatedDeviceCheckerController::IsDeprecated() {
    // Empty means not asked yet, so a false answer is remembered too and the model is read once
    // per controller.
    if (!m_isDeprecated) m_isDeprecated = DeprecatedDeviceChecker::IsDeprecatedModel(NativeDeviceInfo::Model());
    return *m_isDeprecated;
}

bool DeprecatedDeviceChecker::IsDeprecated() { return Controller()->IsDeprecated(); }

// After an empty pointer the next use makes a new default controller, which has no remembered
// answer and reads the model again.
void DeprecatedDeviceChecker::SetController(std::unique_ptr<IDeprecatedDeviceCheckerController> controller) {
    Controller() = std::move(controller);
}

}  // namespace MyProject

/*
 * Passes the key and app id from the settings to the install-attribution service and starts it,
 * stopping at the first step that fails.
 */
#include "Base/Scripts/System/GlobalInstance/AttributionInitializer.h"
#include "Base/Scripts/System/ServiceSettings/ServiceSettings.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/InstallAttribution.h"

namespace MyProject {

bool AttributionInitializer::Initialize() {
    const ServiceSettings::Values& settings = ServiceSettings::Get();
    if (settings.attributionDevKey.empty()) {
        // A build without the key (development, tests) simply runs without attribution.
        Platform::Log::Info("Install attribution: no developer key in the settings; not started.");
        return false;
    }
    auto& service = Platform::InstallAttribution::Get();
    // Start is reached only after Init succeeds, so false can mean no key, a failed Init or a
    // failed Start.
    if (!service.Init(settings.attributionDevKey, settings.attributionAppId)) return false;
    return service.Start();
}

}  // namespace MyProject

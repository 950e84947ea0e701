#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Object.h"
#include "Platform/Resources/Resources.h"

namespace Sorvel {

// Synchronous built-in resource reads for objects kept for the whole run: nothing is counted or
// unloaded, and a load that gives no object is reported through one replaceable hook.
class ResourcesWithLog final {
public:
    ResourcesWithLog() = delete;

    using OnFailureLoadDelegate = std::function<void(const std::string& path, std::type_index requestedType)>;
    // Until replaced in the running engine: one error line in the engine log. Set to none to stay silent.
    static Platform::EngineLocal<OnFailureLoadDelegate> OnFailureLoad;

    // The object, or nullptr (no such resource, or one of another type) after the hook has run.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::shared_ptr<T> result = Platform::Resources::Load<T>(path);
        if (result && result->IsAlive()) return result;
        ReportFailure(path, std::type_index(typeid(T)));
        return nullptr;
    }

    // The default hook's line: the path, the requested type's name and the reason.
    static std::string FailureMessage(const std::string& path, std::type_index requestedType);

private:
    static void ReportFailure(const std::string& path, std::type_index requestedType);
};

}  // namespace Sorvel

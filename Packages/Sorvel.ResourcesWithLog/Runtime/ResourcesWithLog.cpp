/*
 * Reports a resource load that gave no object. ReportFailure hands the path and requested type to
 * the replaceable hook, whose starting value logs the line built by FailureMessage, with the type
 * named by its last part.
 */
#include "Packages/Sorvel.ResourcesWithLog/Runtime/ResourcesWithLog.h"

#include <cxxabi.h>
#include <cstdlib>
#include "Platform/Core/Log.h"

namespace Sorvel {

namespace {
// "Platform::Sprite" -> "Sprite": the name a designer knows the type by.
std::string ShortTypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is freed here, after the copy; freeing
    // null does nothing.
    std::free(demangled);
    // In "Platform::Sprite" the last "::" is at 8, so the name starts at 10; without one the whole
    // name stays.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace

Platform::EngineLocal<ResourcesWithLog::OnFailureLoadDelegate> ResourcesWithLog::OnFailureLoad =
    ResourcesWithLog::OnFailureLoadDelegate([](const std::string& path, std::type_index type) {
        Platform::Log::Error(ResourcesWithLog::FailureMessage(path, type));
    });

std::string ResourcesWithLog::FailureMessage(const std::string& path, std::type_index requestedType) {
    return path + " に紐づく " + ShortTypeName(requestedType) + " を Resources から読み込めませんでした";
}

void ResourcesWithLog::ReportFailure(const std::string& path, std::type_index requestedType) {
    // Calling an empty std::function would throw, so a hook set to none is skipped.
    if (OnFailureLoad) OnFailureLoad(path, requestedType);
}

}  // namespace Sorvel

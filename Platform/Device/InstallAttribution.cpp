/*
 * Checks a developer key and app id, then records a single start event as a JSON line. Init must
 * succeed before Start does anything; the engine's slot holds the shared instance.
 */
#include "Platform/Device/InstallAttribution.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Core/Service.h"

namespace Platform {
namespace {
std::shared_ptr<InstallAttribution> Unwritten() { return std::make_shared<InstallAttribution>(JsonLinesFile::Nowhere()); }
using Slot = ServiceSlot<InstallAttribution, &Unwritten>;

// Plain ASCII ranges, unlike std::isalnum, do not depend on the locale and accept negative char
// values.
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

bool InstallAttribution::IsValidDevKey(const std::string& devKey) {
    return devKey.size() == 22 && std::all_of(devKey.begin(), devKey.end(), IsAlnum);
}

bool InstallAttribution::IsValidAppId(const std::string& appId) {
    // Between 1 and 20 digits: "123456789" passes, "id123456789" fails on its first letter.
    return !appId.empty() && appId.size() <= 20 && std::all_of(appId.begin(), appId.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool InstallAttribution::Init(const std::string& devKey, const std::string& appId) {
    // Cleared first, so a failed second Init also undoes an earlier success, and Start then
    // returns false even if it had already recorded.
    m_initialized = false;
    if (!IsValidDevKey(devKey)) {
        Log::Warning("Install attribution is off: the developer key is not 22 letters and digits.");
        return false;
    }
    if (!IsValidAppId(appId)) {
        Log::Warning("Install attribution is off: the app id is not a store number.");
        return false;
    }
    // Of the two values only the app id is kept; the key is checked and dropped.
    m_appId = appId;
    m_initialized = true;
    return true;
}

bool InstallAttribution::Start() {
    if (!m_initialized) return false;
    if (m_started) return true;
    nlohmann::json line = {{"time", JsonLinesFile::UtcTimestamp()}, {"event", "started"}, {"app_id", m_appId}};
    // Set before the append, which may log: a listener calling Start again returns early and no
    // second line is written.
    m_started = true;
    m_file.Append(line.dump());
    return true;
}

InstallAttribution& InstallAttribution::Get() { return Engine::Current().GetSystem<Slot>().Get(); }

void InstallAttribution::Set(std::shared_ptr<InstallAttribution> instance) { Engine::Current().GetSystem<Slot>().Set(std::move(instance)); }

}  // namespace Platform

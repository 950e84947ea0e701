/*
 * Keeps one set of service values for the whole process, read from a JSON text. Get fills it from
 * the settings asset on first use, Load replaces it, and Reset empties it so that the next Get
 * reads the asset again.
 */
#include "Base/Scripts/System/ServiceSettings/ServiceSettings.h"
#include <optional>
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

namespace {

// An empty optional means nothing is loaded yet, which differs from loaded values that are all
// defaults.
std::optional<ServiceSettings::Values>& Current() {
    static std::optional<ServiceSettings::Values> values;
    return values;
}

// A missing or null section or key leaves out as it was, so the default stays. A wrong type
// throws: {"store": null} passes, {"store": 5} does not.
void Read(const nlohmann::json& doc, const char* section, const char* key, std::string& out) {
    auto s = doc.find(section);
    if (s == doc.end() || s->is_null()) return;
    if (!s->is_object()) throw Platform::FormatException(std::string("app settings: \"") + section + "\" is not an object");
    auto v = s->find(key);
    if (v == s->end() || v->is_null()) return;
    if (!v->is_string()) throw Platform::FormatException(std::string("app settings: \"") + section + "." + key + "\" is not a text");
    out = v->get<std::string>();
}

}  // namespace

const ServiceSettings::Values& ServiceSettings::Get() {
    if (!Current()) LoadFromResources();
    return *Current();
}

void ServiceSettings::Load(std::string_view jsonText) {
    // With exceptions turned off, broken text comes back as a discarded value and ends in the same
    // FormatException as a non-object.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw Platform::FormatException("app settings: not a JSON object");
    Values values;
    Read(doc, "installAttribution", "devKey", values.attributionDevKey);
    Read(doc, "installAttribution", "appId", values.attributionAppId);
    Read(doc, "store", "iPhoneAppId", values.iPhoneAppId);
    Read(doc, "store", "androidPackageName", values.androidPackageName);
    Read(doc, "store", "iPhoneAppLinkBase", values.iPhoneAppLinkBase);
    Read(doc, "contact", "formPrefillUrl", values.contactFormPrefillUrl);
    // Stored only after every read has passed, so a throw leaves the earlier values in place.
    Current() = std::move(values);
}

void ServiceSettings::LoadFromResources() {
    auto asset = Platform::Resources::Load<Platform::TextAsset>(AppIdUtils::SETTINGS_RESOURCE_PATH);
    if (!asset) {
        // Storing defaults keeps Get from looking for the absent asset on each call.
        Current() = Values{};
        return;
    }
    Load(asset->text());
}

void ServiceSettings::Reset() { Current().reset(); }

}  // namespace MyProject

/*
 * Turns the settings JSON into one Record and keeps the outcome in a single variant shared by the
 * whole program: not read, read, or damaged. Get starts the reading on first use through
 * LoadFromResources, Load and Parse, and later calls answer from the kept outcome. Each change of
 * that outcome goes through Store, which also raises the revision number. Parse touches no shared
 * state, so it can check a text without disturbing the current record.
 */
#include "Base/Scripts/System/Const/AppSettings.h"
#include <variant>
#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

namespace {

// Indexed by AppIdSlot, so the order must match that enum: slot 2, IPhoneRelease, reads
// "iPhoneRelease". Reordering one without the other would hand out the wrong id without any error.
constexpr const char* kAppIdKeys[AppSettings::AppIdSlotCount] = {"androidRelease", "androidDevelopment", "iPhoneRelease",
                                                                 "iPhoneDevelopment", "iPhoneEducationRelease"};
constexpr const char* kDeletionWordKey = "anonymousAccountDeletionWord";

// Nothing read yet, the record, or the damage that stands in its place.
struct Unread {};
struct Damaged {
    std::string message;
};
// A static inside the function is built at the first call, so static initialisers elsewhere can
// use it too. It starts as Unread, the first alternative.
std::variant<Unread, AppSettings::Record, Damaged>& State() {
    static std::variant<Unread, AppSettings::Record, Damaged> state;
    return state;
}
uint64_t g_revision = 0;

// Every message names the file, so a damaged one is found from the message alone.
std::string Prefix() { return std::string(AppSettings::RESOURCE_PATH) + ".json: "; }

[[noreturn]] void Damage(const std::string& key, const char* what) {
    throw Platform::FormatException(Prefix() + "\"" + key + "\" is not " + what);
}

// The section's object, or nullptr when it is absent or null.
const nlohmann::json* Section(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    if (it == doc.end() || it->is_null()) return nullptr;
    if (!it->is_object()) Damage(name, "an object");
    return &*it;
}

// Copies one text value out, or gives nothing when the section, the key or the value is absent. An
// empty sectionName means a top-level key, so the message names "store.iPhoneAppId" inside a
// section but just the key at the top.
std::optional<std::string> Text(const nlohmann::json* section, const std::string& sectionName, const char* key) {
    if (section == nullptr) return std::nullopt;
    auto it = section->find(key);
    if (it == section->end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) Damage(sectionName.empty() ? key : sectionName + "." + key, "a text");
    return it->get<std::string>();
}

// An absent value leaves out as it was; Parse passes fields of a new Record, so they stay "".
void ReadText(const nlohmann::json* section, const char* sectionName, const char* key, std::string& out) {
    if (auto value = Text(section, sectionName, key)) out = std::move(*value);
}

// Compares bytes, not characters, so the locale has no influence and a letter outside a to z
// fails.
bool IsDeletionWord(const std::string& word) {
    if (word.size() != 6) return false;
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// The one place that changes the state. The revision also rises for damage and for Reset, so a
// view that compares revisions notices those as well.
void Store(std::variant<Unread, AppSettings::Record, Damaged> next) {
    State() = std::move(next);
    ++g_revision;
}

}  // namespace

AppSettings::Record AppSettings::Parse(std::string_view jsonText) {
    // With the last argument false the parser returns a discarded value instead of throwing its
    // own exception type, so bad syntax leaves here as the FormatException that Load catches.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw Platform::FormatException(Prefix() + "not a JSON object");
    Record record;
    const nlohmann::json* appIds = Section(doc, "appIds");
    for (size_t i = 0; i < AppIdSlotCount; ++i) ReadText(appIds, "appIds", kAppIdKeys[i], record.appIds[i]);

    const nlohmann::json* attribution = Section(doc, "installAttribution");
    ReadText(attribution, "installAttribution", "devKey", record.services.attributionDevKey);
    ReadText(attribution, "installAttribution", "appId", record.services.attributionAppId);
    const nlohmann::json* store = Section(doc, "store");
    ReadText(store, "store", "iPhoneAppId", record.services.iPhoneAppId);
    ReadText(store, "store", "androidPackageName", record.services.androidPackageName);
    ReadText(store, "store", "iPhoneAppLinkBase", record.services.iPhoneAppLinkBase);
    ReadText(Section(doc, "contact"), "contact", "formPrefillUrl", record.services.contactFormPrefillUrl);
    const nlohmann::json* strokeData = Section(doc, "strokeData");
    ReadText(strokeData, "strokeData", "host", record.services.strokeDataHost);
    ReadText(strokeData, "strokeData", "path", record.services.strokeDataPath);

    // A value that is not a text throws in Text like any other key, while a text of the wrong
    // form, such as "Abcdef", costs only this one setting.
    if (auto word = Text(&doc, "", kDeletionWordKey)) {
        if (IsDeletionWord(*word)) {
            record.anonymousAccountDeletionWord = std::move(*word);
        } else {
            Platform::Log::Warning(Prefix() + "\"" + kDeletionWordKey + "\" is not six lower-case letters; it is ignored.");
        }
    }
    return record;
}

// The reference points into the shared state, so it must not be kept across a Load or Reset.
const AppSettings::Record& AppSettings::Get() {
    if (std::holds_alternative<Unread>(State())) LoadFromResources();
    if (auto* damaged = std::get_if<Damaged>(&State())) throw Platform::FormatException(damaged->message);
    return std::get<Record>(State());
}

void AppSettings::Load(std::string_view jsonText) {
    try {
        Store(Parse(jsonText));
    } catch (const Platform::FormatException& e) {
        // Keeping the message lets later Get calls fail the same way without reading the file
        // again.
        Store(Damaged{e.what()});
        throw;
    }
}

void AppSettings::LoadFromResources() {
    auto asset = Platform::Resources::Load<Platform::TextAsset>(RESOURCE_PATH);
    if (!asset) {
        Platform::Log::Warning(Prefix() + "no settings file; every setting is unset.");
        // An empty record counts as read, so the warning is not repeated at every Get.
        Store(Record{});
        return;
    }
    Load(asset->text());
}

void AppSettings::Reset() { Store(Unread{}); }

uint64_t AppSettings::Revision() { return g_revision; }

}  // namespace MyProject

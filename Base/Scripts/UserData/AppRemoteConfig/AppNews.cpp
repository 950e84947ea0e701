/*
 * Decodes one news item from JSON, member by member, and opens its link in the browser.
 */
#include "Base/Scripts/UserData/AppRemoteConfig/AppNews.h"

#include <nlohmann/json.hpp>

#include "Platform/Device/UrlOpener.h"

namespace MyProject {

namespace {

template <class T>
void Read(const nlohmann::json& j, const char* key, T& into) {
    // A null value counts as a missing key, so {"Title": null} leaves Title empty instead of
    // throwing.
    if (auto it = j.find(key); it != j.end() && !it->is_null()) into = it->get<T>();
}

}  // namespace

AppNews AppNews::FromJson(const std::string& json) {
    const nlohmann::json j = nlohmann::json::parse(json);
    // A lookup in "[]" or "3" finds no key, so without this check such JSON would give a default
    // item.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "news must be a JSON object", &j);
    AppNews news;
    Read(j, "Id", news.Id);
    Read(j, "Date", news.Date);
    Read(j, "Until", news.Until);
    Read(j, "Title", news.Title);
    Read(j, "Description", news.Description);
    Read(j, "IsImportant", news.IsImportant);
    Read(j, "URL", news.URL);
    return news;
}

bool AppNews::OpenUrl() const { return Platform::UrlOpener::OpenURL(URL); }

}  // namespace MyProject

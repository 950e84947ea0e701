#include "Base/Scripts/UserData/Cloud/CloudStore/KeyCache.h"

#include <map>

namespace MyProject {

namespace {

using KeyMap = std::map<std::string, std::string, std::less<>>;

const std::string& Lookup(KeyMap& keys, std::string_view id, std::string_view suffix) {
    auto it = keys.find(id);
    if (it == keys.end()) it = keys.emplace(std::string(id), std::string(id) + std::string(suffix)).first;
    return it->second;
}

}  // namespace

const std::string& KeyCache::GetProgressKey(std::string_view id) {
    static KeyMap progressKeys;
    return Lookup(progressKeys, id, "_progress");
}

const std::string& KeyCache::GetSealKey(std::string_view id) {
    static KeyMap sealKeys;
    return Lookup(sealKeys, id, "_seal");
}

}  // namespace MyProject

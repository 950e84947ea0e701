/*
 * Builds a suffixed key the first time an id is asked for and returns the stored string
 * afterwards. Both maps live in a system fetched from the current engine on every call, which ties
 * the cached keys to that engine.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/KeyCache.h"

#include <map>
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

using KeyMap = std::map<std::string, std::string, std::less<>>;

struct Keys final : Platform::EngineSystem {
    KeyMap progress;
    KeyMap seal;
};

Keys& Current() { return Platform::Engine::Current().GetSystem<Keys>(); }

const std::string& Lookup(KeyMap& keys, std::string_view id, std::string_view suffix) {
    // The transparent comparison searches by view, so strings are built only on a miss. Map nodes
    // do not move, so references returned earlier survive later insertions.
    auto it = keys.find(id);
    if (it == keys.end()) it = keys.emplace(std::string(id), std::string(id) + std::string(suffix)).first;
    return it->second;
}

}  // namespace

const std::string& KeyCache::GetProgressKey(std::string_view id) { return Lookup(Current().progress, id, "_progress"); }

const std::string& KeyCache::GetSealKey(std::string_view id) { return Lookup(Current().seal, id, "_seal"); }

}  // namespace MyProject

/*
 * Keeps one table of type-erased values per engine, as an engine system keyed by address. Find
 * only looks and creates nothing, while Make adds the table and the value when they are absent.
 */
#include "Platform/Core/EngineLocal.h"

#include <unordered_map>
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {
struct Values final : EngineSystem {
    std::unordered_map<const void*, std::shared_ptr<void>> byKey;
};
}  // namespace

void* EngineLocalTable::Find(const void* key) {
    Engine* engine = Engine::CurrentOrNull();
    Values* values = engine ? engine->FindSystem<Values>() : nullptr;
    if (!values) return nullptr;
    auto it = values->byKey.find(key);
    return it == values->byKey.end() ? nullptr : it->second.get();
}

void* EngineLocalTable::Make(const void* key, std::shared_ptr<void> (*make)(const void* fallback), const void* fallback) {
    auto& values = Engine::Current().GetSystem<Values>();
    auto& slot = values.byKey[key];
    // make runs only for an empty slot, so a value set earlier survives.
    if (!slot) slot = make(fallback);
    return slot.get();
}

}  // namespace Platform

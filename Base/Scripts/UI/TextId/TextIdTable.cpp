/*
 * Answers text lookups from one of two caches: a program-wide one over the shipped table, or one
 * kept by the running engine once a source is set there. Get prefers the engine's source and falls
 * back to the shipped table when there is no engine or no source. Missing keys are stored as empty
 * strings, so they are not searched for again. Returned references point into the cache and hold
 * until it is cleared.
 */
#include "Base/Scripts/UI/TextId/TextIdTable.h"
#include <map>
#include <memory>
#include <optional>
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Engine.h"
#include "Platform/Resources/Resources.h"

namespace MyProject {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// The shipped table's texts, read once per resources root: the program's, the same for every run.
const std::string& Shipped(std::string_view key) {
    static std::string root;
    static std::optional<TextTable> table;
    static Texts texts;
    // A changed resources root means another table, so the old answers are dropped with it, which
    // also ends references handed out before.
    if (!table || root != Platform::Resources::Root()) {
        root = Platform::Resources::Root();
        table = TextTable::LoadFromResources();
        texts.clear();
    }
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    // Adding to a std::map does not move its existing entries, so references returned earlier stay
    // valid.
    return texts.emplace(std::string(key), table->Find(key).value_or(std::string())).first->second;
}

// A source set for a run, with what it answered.
struct Replaced final : Platform::EngineSystem {
    TextIdTable::Source source;
    Texts texts;
};

Replaced* FindReplaced() {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? engine->FindSystem<Replaced>() : nullptr;
}

}  // namespace

const std::string& TextIdTable::Get(std::string_view key) {
    Replaced* replaced = FindReplaced();
    // After Reset the system still exists but its source is empty, so both conditions are needed.
    if (!replaced || !replaced->source) return Shipped(key);
    if (auto it = replaced->texts.find(key); it != replaced->texts.end()) return it->second;
    std::optional<std::string> found = replaced->source(key);
    return replaced->texts.emplace(std::string(key), found.value_or(std::string())).first->second;
}

const std::string& TextIdTable::Get(const Sorvel::TextId& textId) { return Get(textId.Key()); }

void TextIdTable::SetSource(Source source) {
    auto& replaced = Platform::Engine::Current().GetSystem<Replaced>();
    replaced.source = std::move(source);
    // Answers from the former source must go, or Get would keep returning them for keys already
    // asked.
    replaced.texts.clear();
}

void TextIdTable::Reset() {
    if (Replaced* replaced = FindReplaced()) {
        replaced->source = nullptr;
        replaced->texts.clear();
    }
}

}  // namespace MyProject

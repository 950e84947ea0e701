#include "Base/Scripts/UI/TextId/TextIdTable.h"
#include <map>
#include <memory>
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"

namespace MyProject {
namespace {

struct State {
    std::map<std::string, std::string, std::less<>> table;
    TextIdTable::Source source;
};

State& GetState() {
    static State state;
    return state;
}

TextIdTable::Source DefaultSource() {
    auto loaded = std::make_shared<std::optional<TextTable>>();
    return [loaded](std::string_view key) -> std::optional<std::string> {
        if (!*loaded) *loaded = TextTable::LoadFromResources();
        return (*loaded)->Find(key);
    };
}

}  // namespace

const std::string& TextIdTable::Get(std::string_view key) {
    State& state = GetState();
    if (auto it = state.table.find(key); it != state.table.end()) return it->second;
    if (!state.source) state.source = DefaultSource();
    std::optional<std::string> found = state.source(key);
    return state.table.emplace(std::string(key), found.value_or(std::string())).first->second;
}

const std::string& TextIdTable::Get(const Sorvel::TextId& textId) { return Get(textId.Key()); }

void TextIdTable::SetSource(Source source) {
    GetState().source = std::move(source);
    GetState().table.clear();
}

void TextIdTable::Reset() {
    GetState().source = nullptr;
    GetState().table.clear();
}

}  // namespace MyProject

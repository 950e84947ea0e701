/*
 * Holds one table of layers, created on first use, and answers lookups by scanning it. An id names
 * a layer for good, while its position in the table is its draw order, so the two can differ.
 */
#include "Platform/Render/SortingLayer.h"

#include <algorithm>
#include <map>

namespace Platform {

namespace {
struct Table {
    std::vector<SortingLayer::Layer> layers{{0, "Default"}};
    std::map<std::string, int, std::less<>> ids{{"Default", 0}};  // every name ever seen keeps its id
    int nextId = 1;
};

Table& T() {
    static Table table;
    return table;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesInOrder) {
    Table& t = T();
    std::vector<Layer> layers;
    bool hasDefault = std::find(namesInOrder.begin(), namesInOrder.end(), "Default") != namesInOrder.end();
    if (!hasDefault) layers.push_back({0, "Default"});
    for (const auto& name : namesInOrder) {
        if (std::any_of(layers.begin(), layers.end(), [&](const Layer& l) { return l.name == name; })) continue;
        auto it = t.ids.find(name);
        // With {"A", "B"} the ids become 1 and 2. A later {"B"} gives Default, B: B keeps id 2 but
        // now has draw order 1, and A would get id 1 again if it came back.
        int id = it != t.ids.end() ? it->second : (t.ids[name] = t.nextId++);
        layers.push_back({id, name});
    }
    t.layers = std::move(layers);
}

const std::vector<SortingLayer::Layer>& SortingLayer::layers() { return T().layers; }

int SortingLayer::NameToID(std::string_view name) {
    for (auto& l : T().layers)
        if (l.name == name) return l.id;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (auto& l : T().layers)
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayer::IsValid(int id) {
    const auto& layers = T().layers;
    return std::any_of(layers.begin(), layers.end(), [&](const Layer& l) { return l.id == id; });
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = T().layers;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    // Default may stand anywhere in the list, so its position is searched for: with {"Back",
    // "Default"} an unknown id gives 1.
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == 0) return static_cast<int>(i);
    return 0;
}

}  // namespace Platform

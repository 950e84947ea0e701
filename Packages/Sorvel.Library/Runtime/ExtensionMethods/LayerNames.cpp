/*
 * Keeps one table of 32 layer names, filled with five defaults on first use and then shared by the
 * lookups and Define. An empty string marks an index without a name.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LayerNames.h"
#include <array>
#include <string>
#include "Platform/Core/Exceptions.h"

namespace Sorvel::LayerNames {
namespace {

std::array<std::string, 32>& Table() {
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}

}  // namespace

int NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match one of
    // them, index 3 in the initial table.
    if (name.empty()) return -1;
    auto& t = Table();
    for (int i = 0; i < 32; ++i)
        if (t[i] == name) return i;
    return -1;
}

std::string LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Table()[layer];
}

void Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) throw Platform::ArgumentOutOfRangeException("A layer index must be 0 to 31: " + std::to_string(layer));
    Table()[layer] = std::move(name);
}

}  // namespace Sorvel::LayerNames

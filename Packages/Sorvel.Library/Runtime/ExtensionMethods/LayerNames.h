#pragma once
#include <string>
#include <string_view>

namespace Sorvel::LayerNames {

// The layer names the app defines, index 0 to 31; the engine keeps only indices.
// Unknown names give -1.
int NameToLayer(std::string_view name);
// "" for an index without a name.
std::string LayerToName(int layer);
// Defines or renames a layer (index 0 to 31); an empty name removes it.
void Define(int layer, std::string name);

}  // namespace Sorvel::LayerNames

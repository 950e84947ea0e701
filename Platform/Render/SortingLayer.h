#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The process-wide table of sorting layers. Layers draw in table order; "Default" (id 0) is always there.
// A layer keeps its id when the table is set again, so renderers can hold ids.
class SortingLayer {
public:
    struct Layer {
        int id;
        std::string name;
    };

    // Replaces the table with these names in draw order; "Default" is added first when missing.
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    static const std::vector<Layer>& layers();

    // 0 (Default) for an unknown name.
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // Draw order of the layer; unknown ids sort as Default.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
};

}  // namespace Platform

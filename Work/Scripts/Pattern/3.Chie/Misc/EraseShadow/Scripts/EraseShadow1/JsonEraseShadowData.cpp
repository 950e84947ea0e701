/*
 * Turns a compressed cell file into a checked list of grid cells. FromFile unpacks the bytes and
 * passes the text to FromJson, which reads the array "a" and throws at the first entry it cannot
 * accept, naming the source and mostly the cell's index. A returned list has at least one cell,
 * and all its cells are on layer 0.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/JsonEraseShadowData.h"
#include <limits>
#include <string>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::EraseShadow1 {

namespace {

// A missing key counts as 0, so {"x": 3} gives (3, 0, 0) and {} gives the origin. A key that is
// present must hold a JSON integer: 1.0 and null are both refused.
int ReadCoordinate(const nlohmann::json& cell, const char* name, const std::string& where) {
    const auto it = cell.find(name);
    if (it == cell.end()) return 0;
    if (!it->is_number_integer()) throw Platform::FormatException(where + ": " + name + " is not an integer");
    return MasterJson::ReadValue<int>(*it, where + ": " + name);
}

}  // namespace

JsonEraseShadowData JsonEraseShadowData::FromJson(std::string_view json, std::string_view sourceName) {
    const std::string file(sourceName);
    // Parsing with exceptions switched off yields a discarded value on bad syntax, so the failure
    // can be reported with the file's name.
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw Platform::FormatException(file + ": not a JSON object");
    const auto list = root.find("a");
    if (list == root.end() || !list->is_array()) throw Platform::FormatException(file + ": no list of cells \"a\"");
    JsonEraseShadowData data;
    data.a.reserve(list->size());
    for (size_t n = 0; n < list->size(); ++n) {
        const nlohmann::json& cell = (*list)[n];
        const std::string where = file + ": cell " + std::to_string(n);
        if (!cell.is_object()) throw Platform::FormatException(where + " is not an object");
        const glm::ivec3 c(ReadCoordinate(cell, "x", where), ReadCoordinate(cell, "y", where), ReadCoordinate(cell, "z", where));
        if (c.z != 0)
            throw Platform::InvalidDataException(where + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) +
                                                 ") is off layer 0: it could never be rubbed out");
        data.a.push_back(c);
    }
    // An empty layer has nothing to rub: the task could never clear.
    if (data.a.empty()) throw Platform::InvalidDataException(file + ": no cells");
    return data;
}

JsonEraseShadowData JsonEraseShadowData::FromFile(std::span<const uint8_t> bytes, std::string_view sourceName) {
    // The unpacked text is a temporary that lasts until FromJson returns, which is enough because
    // the result keeps only numbers.
    return FromJson(Sorvel::GZipCompressor::Decompress(bytes, sourceName), sourceName);
}

}  // namespace MyProject::EraseShadow1

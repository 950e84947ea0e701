/*
 * Reads a drawing's cell file into the set of cells that take paint: FromFile decompresses,
 * FromJson parses the points, and CorrectPositions puts them at z 0 in a set.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PictureColorCells.h"
#include "Base/Scripts/System/SpriteOutline/JsonCommonSpriteOutlineData.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"

namespace MyProject::WisdomPictureColor1 {

// The cell file shares the outline files' form: one list "a" of integer points.
JsonPictureColorCorrectData JsonPictureColorCorrectData::FromJson(std::string_view json) {
    return {JsonCommonSpriteOutlineData::FromJson(json).a};
}

JsonPictureColorCorrectData JsonPictureColorCorrectData::FromFile(std::span<const uint8_t> bytes, std::string_view sourceName) {
    return FromJson(Sorvel::GZipCompressor::Decompress(bytes, sourceName));
}

CellSet CorrectPositions(const JsonPictureColorCorrectData& data) {
    // The list's length is room enough, as repeated points only make the set smaller.
    CellSet out(data.Cells().size());
    for (const glm::ivec2& c : data.Cells()) out.insert({c.x, c.y, 0});
    return out;
}

}  // namespace MyProject::WisdomPictureColor1

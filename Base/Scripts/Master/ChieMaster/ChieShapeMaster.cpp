/*
 * Supplies the fixed shape and size rows and finds shape pictures by id. Lookups by type return
 * pointers into static tables, and the text lookups go through GetMaster and fall back to an empty
 * string. The list versions keep the order and length of their input, so results can be matched by
 * position.
 */
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

// m_color is a copy taken at construction, while m_colorType keeps the key it came from.
ChieShapeMaster::ChieShapeMaster(ShapeType shapeType, int chieShapeId, std::string name, std::string symbol, CommonSpriteColorType colorType,
                                 std::string voiceFileName)
    : m_shapeType(shapeType),
      m_chieShapeId(chieShapeId),
      m_color(CommonSpriteColorTypeExtensionMethods::GetColor(colorType)),
      m_name(std::move(name)),
      m_symbol(std::move(symbol)),
      m_voiceFileName(std::move(voiceFileName)),
      m_colorType(colorType) {}

// The rows, and with them their colours, are made on the first call rather than at program start.
// Each id must equal the numeric value of its ShapeType, because ShapeSpriteSetting::GetSprite
// converts the type directly to an id.
const std::vector<ChieShapeMaster>& ChieShapeMasterTable::All() {
    static const std::vector<ChieShapeMaster> all{
        ChieShapeMaster(ShapeType::CIRCLE, 1, "まる", "●", CommonSpriteColorType::ORANGE, "common/015_common.ogg"),
        ChieShapeMaster(ShapeType::TRIANGLE, 2, "さんかく", "▲", CommonSpriteColorType::YELLOW_GREEN, "common/016_common.ogg"),
        ChieShapeMaster(ShapeType::SQUARE, 3, "しかく", "■", CommonSpriteColorType::AQUA, "common/017_common.ogg"),
        ChieShapeMaster(ShapeType::STAR, 4, "ほし", "★", CommonSpriteColorType::YELLOW, "common/033_common.ogg"),
        ChieShapeMaster(ShapeType::HEART, 5, "はーと", "♥", CommonSpriteColorType::PINK, "common/089_common.ogg"),
    };
    return all;
}

namespace {
// The static string lets the text lookups return a reference that outlives the call when there is
// no row.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

const ChieShapeMaster* ShapeTypeExtensionMethods::GetMaster(ShapeType self) {
    for (const ChieShapeMaster& row : ChieShapeMasterTable::All())
        if (row.GetShapeType() == self) return &row;
    return nullptr;
}
// A type without a row leaves a nullptr at its position; such a list must not go to GetSprites,
// which dereferences each entry.
std::vector<const ChieShapeMaster*> ShapeTypeExtensionMethods::GetMasters(std::span<const ShapeType> self) {
    std::vector<const ChieShapeMaster*> out;
    out.reserve(self.size());
    for (ShapeType t : self) out.push_back(GetMaster(t));
    return out;
}
const std::string& ShapeTypeExtensionMethods::GetName(ShapeType self) {
    const ChieShapeMaster* row = GetMaster(self);
    return row ? row->Name() : Empty();
}
const std::string& ShapeTypeExtensionMethods::GetSymbol(ShapeType self) {
    const ChieShapeMaster* row = GetMaster(self);
    return row ? row->Symbol() : Empty();
}
const std::string& ShapeTypeExtensionMethods::GetVoiceFileName(ShapeType self) {
    const ChieShapeMaster* row = GetMaster(self);
    return row ? row->VoiceFileName() : Empty();
}
// The names are copies, and a type without a row yields an empty string instead of being skipped.
std::vector<std::string> ShapeTypeExtensionMethods::GetNames(std::span<const ShapeType> self) {
    std::vector<std::string> out;
    out.reserve(self.size());
    for (ShapeType t : self) out.push_back(GetName(t));
    return out;
}

// With five pictures, id 1 reads index 0 and id 5 reads index 4, while 0 and 6 throw.
// ShapeType::NONE converts to 0 and so throws as well. The check precedes the subtraction, so the
// cast never sees a negative index.
const std::shared_ptr<Platform::Sprite>& ShapeSpriteSetting::GetSprite(int chieShapeId) const {
    if (chieShapeId < 1 || chieShapeId > static_cast<int>(m_sprites.size())) throw Platform::IndexOutOfRangeException();
    return m_sprites[static_cast<size_t>(chieShapeId - 1)];
}

// Requires non-null masters; one id outside the pictures makes the whole call throw.
std::vector<std::shared_ptr<Platform::Sprite>> ShapeSpriteSetting::GetSprites(std::span<const ChieShapeMaster* const> masters) const {
    std::vector<std::shared_ptr<Platform::Sprite>> out;
    out.reserve(masters.size());
    for (const ChieShapeMaster* master : masters) out.push_back(GetSprite(*master));
    return out;
}

// Each type appears both as the key and inside its row, and the two must agree. The returned
// pointer refers to the static map, so callers do not own it.
const ChieSizeMaster* ChieSizeMasterTable::GetMaster(ChieSizeType sizeType) {
    static const std::map<ChieSizeType, ChieSizeMaster> all{
        {ChieSizeType::SMALL, ChieSizeMaster(ChieSizeType::SMALL, "ちいさい", "common/023_common.ogg")},
        {ChieSizeType::MIDDLE, ChieSizeMaster(ChieSizeType::MIDDLE, "ちゅうくらい", "common/038_common.ogg")},
        {ChieSizeType::LARGE, ChieSizeMaster(ChieSizeType::LARGE, "おおきい", "common/022_common.ogg")},
    };
    auto it = all.find(sizeType);
    return it == all.end() ? nullptr : &it->second;
}

// Values without a row stay in the list as nullptr, so callers must check entries before use.
std::vector<const ChieSizeMaster*> ChieSizeMasterTable::GetMasters(std::span<const ChieSizeType> sizeTypes) {
    std::vector<const ChieSizeMaster*> out;
    out.reserve(sizeTypes.size());
    for (ChieSizeType t : sizeTypes) out.push_back(GetMaster(t));
    return out;
}

}  // namespace MyProject

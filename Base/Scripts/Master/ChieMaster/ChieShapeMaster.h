#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/Partial/Interface/IHasName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Platform/Core/Color.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

// One of the five shapes with its name, symbol, colour and voice; built in code.
class ChieShapeMaster final : public IHasVoiceFileName, public IHasName {
public:
    // The colour is read from the colour table once, here.
    ChieShapeMaster(ShapeType shapeType, int chieShapeId, std::string name, std::string symbol, CommonSpriteColorType colorType, std::string voiceFileName);

    ShapeType GetShapeType() const { return m_shapeType; }
    int ChieShapeId() const { return m_chieShapeId; }
    Platform::Color Color() const { return m_color; }
    const std::string& Name() const override { return m_name; }
    const std::string& Symbol() const { return m_symbol; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }
    CommonSpriteColorType ColorType() const { return m_colorType; }

private:
    ShapeType m_shapeType;
    int m_chieShapeId;
    Platform::Color m_color;
    std::string m_name;
    std::string m_symbol;
    std::string m_voiceFileName;
    CommonSpriteColorType m_colorType;
};

class ChieShapeMasterTable final {
public:
    ChieShapeMasterTable() = delete;
    // Circle, triangle, square, star, heart.
    static const std::vector<ChieShapeMaster>& All();
};

// Shapes by type; NONE has no row (nullptr, and empty texts).
namespace ShapeTypeExtensionMethods {
const ChieShapeMaster* GetMaster(ShapeType self);
std::vector<const ChieShapeMaster*> GetMasters(std::span<const ShapeType> self);
const std::string& GetName(ShapeType self);
const std::string& GetSymbol(ShapeType self);
const std::string& GetVoiceFileName(ShapeType self);
std::vector<std::string> GetNames(std::span<const ShapeType> self);
}  // namespace ShapeTypeExtensionMethods

// The plain shape pictures a work holds, indexed by shape id - 1.
class ShapeSpriteSetting final {
public:
    ShapeSpriteSetting() = default;
    explicit ShapeSpriteSetting(std::vector<std::shared_ptr<Platform::Sprite>> sprites) : m_sprites(std::move(sprites)) {}

    // IndexOutOfRangeException for an id below 1 or beyond the pictures.
    const std::shared_ptr<Platform::Sprite>& GetSprite(int chieShapeId) const;
    const std::shared_ptr<Platform::Sprite>& GetSprite(const ChieShapeMaster& master) const { return GetSprite(master.ChieShapeId()); }
    const std::shared_ptr<Platform::Sprite>& GetSprite(ShapeType shapeType) const { return GetSprite(static_cast<int>(shapeType)); }
    std::vector<std::shared_ptr<Platform::Sprite>> GetSprites(std::span<const ChieShapeMaster* const> masters) const;

private:
    std::vector<std::shared_ptr<Platform::Sprite>> m_sprites;
};

// A size with its name and voice; built in code.
class ChieSizeMaster final : public IHasVoiceFileName {
public:
    ChieSizeMaster(ChieSizeType sizeType, std::string name, std::string voiceFileName)
        : m_sizeType(sizeType), m_name(std::move(name)), m_voiceFileName(std::move(voiceFileName)) {}
    ChieSizeType SizeType() const { return m_sizeType; }
    const std::string& Name() const { return m_name; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }

private:
    ChieSizeType m_sizeType;
    std::string m_name;
    std::string m_voiceFileName;
};

class ChieSizeMasterTable final {
public:
    ChieSizeMasterTable() = delete;
    // nullptr for a value without a row.
    static const ChieSizeMaster* GetMaster(ChieSizeType sizeType);
    static std::vector<const ChieSizeMaster*> GetMasters(std::span<const ChieSizeType> sizeTypes);
};

}  // namespace MyProject

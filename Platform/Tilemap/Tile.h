#pragma once
#include <memory>
#include <string>
#include <string_view>
#include "Platform/Core/Color.h"
#include "Platform/Core/Object.h"

namespace Platform {

class Sprite;

// What a tile map cell shows: a sprite drawn at the cell's anchor, tinted by a colour. A tile is an
// asset shared by every cell that holds it; resources load it from "<name>.tile.json":
//   { "sprite": "Pictures/Block", "color": [1, 1, 1, 1], "lockColor": false }
class Tile final : public Object {
public:
    Tile() = default;
    explicit Tile(std::shared_ptr<Sprite> sprite, const Color& color = Color::White()) : m_sprite(std::move(sprite)), m_color(color) {}
    static std::shared_ptr<Tile> Create(std::shared_ptr<Sprite> sprite, const Color& color = Color::White()) {
        return std::make_shared<Tile>(std::move(sprite), color);
    }
    // FormatException naming sourceName for damaged text or a missing sprite.
    static std::shared_ptr<Tile> Parse(std::string_view json, const std::string& sourceName);

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    // The colour a cell takes when the tile is placed.
    Color color() const { return m_color; }
    void SetColor(const Color& c) { m_color = c; }
    // A locked tile keeps its own colour: per-cell colours do not apply unless the change ignores locks.
    bool lockColor() const { return m_lockColor; }
    void SetLockColor(bool v) { m_lockColor = v; }

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_lockColor = false;
};

}  // namespace Platform

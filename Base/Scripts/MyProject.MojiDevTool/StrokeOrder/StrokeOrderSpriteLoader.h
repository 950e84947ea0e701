#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

// The stroke-order picture of a character: its strokes with their numbers, in the asset bundles at
// "Sprites/stroke_order/<name>.png". Kana (no small ones) by romanisation, digits, and the 80 kanji of
// the first school year by number.
class StrokeOrderSpriteLoader final {
public:
    StrokeOrderSpriteLoader() = delete;

    static constexpr const char* kDirectory = "Sprites/stroke_order/";

    // Character -> picture name ("hiragana/a", "number/7", "kanji/80"), in table order.
    static const std::vector<std::pair<std::string, std::string>>& Table();
    // The picture name, or none for a character without a picture.
    static std::optional<std::string> FindName(const std::string& character);
    // The picture's path in the bundles, or none.
    static std::optional<std::string> FindSpritePath(const std::string& character);

    // The picture, loaded for the component; nullptr without loading for a character that has none.
    // A picture missing from the bundles fails the task.
    static Platform::Task<std::shared_ptr<Platform::Sprite>> LoadAsync(const Platform::Component* component, std::string character);
};

}  // namespace MyProject

#pragma once
#include <array>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

namespace Platform {
class Component;
class Node;
class Sprite;
class Template;
}  // namespace Platform

namespace MyProject {

// Small helpers many screens share: counter readings, level names, grid arithmetic, text-grid
// rotation, reading order, picture scale, and template instantiation.
class MyProjectUtils final {
public:
    MyProjectUtils() = delete;

    // Left, up, right, down in grid rows (row + 1 is the next row down).
    static const std::array<glm::ivec2, 4>& ADJOIN_DIRECTIONS();
    static const std::unordered_set<std::string>& SMALL_CHARACTERS();

    // There is no editor build: waits are never skipped for speeded-up editor runs.
    static bool IsEditorAndSpeedUp() { return false; }

    // "ふん" or "ぷん" after a minute count; ArgumentOutOfRangeException for a negative count not ending in 0.
    static std::string GetMinutesUnitText(int minutes);
    // "ひき", "ぴき" or "びき" after a count of small animals; same failure.
    static std::string GetCounterForSmallAnimalsUnitText(int count);
    // "ひよこ" to "らいおん" for levels 1 to 5; "" otherwise.
    static std::string GetWorkLevelText(int workLevel);

    // The text grid (rows split at "\n", empty rows dropped) turned a quarter turn clockwise.
    // IndexOutOfRangeException without any row, or with a row shorter than the first.
    static std::string RotateClockwise(std::string_view input);
    static std::string RotateClockwise(std::string_view input, int count);

    // Top row first (larger local y), then left to right; positions are compared in hundredths and
    // equal keys keep their input order.
    template <std::ranges::input_range R>
    static auto OrderByTopLeftToBottomRight(const R& items) {
        using T = std::ranges::range_value_t<R>;
        std::vector<T> input(std::ranges::begin(items), std::ranges::end(items));
        std::vector<Platform::Component*> components(input.begin(), input.end());
        std::vector<T> out;
        out.reserve(input.size());
        for (size_t i : ReadingOrder(components)) out.push_back(input[i]);
        return out;
    }

    // Display scale of a picture; NullReferenceException for no sprite.
    static float GetScaleRateFromSprite(const Platform::Sprite* sprite, std::optional<float> scaleRate = std::nullopt);
    // Degrees counter-clockwise from the positive x axis, -180 to 180.
    static float GetAngle(glm::vec2 from, glm::vec2 to);
    static std::string GetSymbolText(bool isSubtract) { return isSubtract ? "-" : "+"; }

    static glm::ivec2 GetPoint(int index, int column) { return {index % column, index / column}; }
    static int GetIndex(glm::ivec2 point, int column) { return point.x + column * point.y; }
    // Neighbours outside the grid are kept; callers filter.
    static std::array<glm::ivec2, 4> GetAdjoinPoints(glm::ivec2 point);
    static std::array<int, 4> GetAdjoinIndexes(glm::ivec2 point, int column);

    static bool IsSmallCharacter(Sorvel::NullableText character);
    static bool IsProlongedSoundMark(Sorvel::NullableText character) { return !character.IsNull() && character.View() == "ー"; }

    // The items, then defaultValue until the count is a multiple of columnCount (at least 1).
    template <std::ranges::input_range R, class T>
    static std::vector<T> FillToColumnCount(const R& items, int columnCount, const T& defaultValue) {
        std::vector<T> out;
        int k = 0;
        for (const auto& item : items) {
            out.push_back(item);
            k = (k + 1) % columnCount;
        }
        if (k != 0) {
            for (; k < columnCount; ++k) out.push_back(defaultValue);
        }
        return out;
    }

    // The copy of templateNode (or the template) made under parent.
    static Platform::Node* InstantiateTemplate(Platform::Node* templateNode, Platform::Node* parent);
    static Platform::Node* InstantiateTemplate(Platform::Node* templateNode, Platform::Component* parent);
    static Platform::Node* InstantiateTemplate(const Platform::Template& templateAsset, Platform::Node* parent);

private:
    static std::vector<size_t> ReadingOrder(std::span<Platform::Component* const> components);
};

}  // namespace MyProject

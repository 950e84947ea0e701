/*
 * Holds stateless helpers for counter words, text-grid rotation, reading order, sprite scale, grid
 * neighbours and template copies. Counter words come from tables indexed by the last digit, with
 * exceptions handled before the lookup. ReadingOrder returns indexes rather than items, so the
 * header's template can sort any item type through one compiled function. Bad input mostly ends in
 * an exception, though an unknown work level gives an empty text.
 */
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include <algorithm>
#include <cmath>
#include <numeric>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FloatExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject {

namespace {

// Indexed by the last digit: 13 takes entry 3, "ぷん", and 15 takes entry 5, "ふん". Entry 0 serves
// 10, 20 and so on.
const char* const kMinutes[] = {"ぷん", "ぷん", "ふん", "ぷん", "ぷん", "ふん", "ぷん", "ふん", "ぷん", "ふん"};
const char* const kSmallAnimals[] = {"ぴき", "ぴき", "ひき", "びき", "ひき", "ひき", "ぴき", "ひき", "ぴき", "ひき"};
const char* const kWorkLevels[] = {"ひよこ", "うさぎ", "きつね", "くま", "らいおん"};

std::string LastDigitEntry(const char* const (&table)[10], int value) {
    // The remainder keeps the sign of value: -3 gives -3 and throws, while -20 gives 0 and reads
    // entry 0.
    const int digit = value % 10;
    if (digit < 0) throw Platform::ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than the size of the collection.");
    return table[digit];
}

using Grid = std::vector<std::vector<std::string_view>>;

// Column i of the input, read from the last row up, becomes output row i: "ab\ncd" turns into
// "ca\ndb". The cells are views into input, so input must outlive the grid.
std::string RotateOnce(std::string_view input) {
    Grid rows;
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        if (end > start) rows.push_back(Sorvel::Utf8Characters::Split(input.substr(start, end - start)));
        start = end + 1;
    }
    if (rows.empty()) throw Platform::IndexOutOfRangeException();
    // The first row sets the width; characters beyond it in longer rows are dropped.
    const size_t n = rows.size(), m = rows[0].size();
    for (const auto& row : rows) {
        if (row.size() < m) throw Platform::IndexOutOfRangeException();
    }
    std::string out;
    out.reserve(input.size());
    for (size_t i = 0; i < m; ++i) {
        if (i > 0) out.push_back('\n');
        for (size_t j = 0; j < n; ++j) out.append(rows[n - 1 - j][i]);
    }
    return out;
}

// Truncates toward zero: 1.004 and 1.009 both give 100. Integer keys keep the sort order
// consistent, which comparing floats within a tolerance would not.
int Key(float v) { return static_cast<int>(v * 100.0f); }

}  // namespace

const std::array<glm::ivec2, 4>& MyProjectUtils::ADJOIN_DIRECTIONS() {
    static const std::array<glm::ivec2, 4> directions{glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(1, 0), glm::ivec2(0, -1)};
    return directions;
}

const std::unordered_set<std::string>& MyProjectUtils::SMALL_CHARACTERS() {
    static const std::unordered_set<std::string> set{"ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ",
                                                     "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ"};
    return set;
}

std::string MyProjectUtils::GetMinutesUnitText(int minutes) {
    // Zero is read differently from 10 or 20, which share its last digit and get "ぷん".
    if (minutes == 0) return "ふん";
    return LastDigitEntry(kMinutes, minutes);
}

std::string MyProjectUtils::GetCounterForSmallAnimalsUnitText(int count) {
    // 0, 1000 and 10000 end in 0 but do not take the table's "ぴき"; 100 gives the same word as the
    // table.
    switch (count) {
        case 0: return "ひき";
        case 100: return "ぴき";
        case 1000:
        case 10000: return "びき";
        default: return LastDigitEntry(kSmallAnimals, count);
    }
}

std::string MyProjectUtils::GetWorkLevelText(int workLevel) {
    if (workLevel < 1 || workLevel > 5) return "";
    return kWorkLevels[workLevel - 1];
}

std::string MyProjectUtils::RotateClockwise(std::string_view input) { return RotateOnce(input); }

std::string MyProjectUtils::RotateClockwise(std::string_view input, int count) {
    std::string text(input);
    // A count of 0 or less returns the text unchanged and unchecked, even when it is empty.
    for (int i = 0; i < count; ++i) text = RotateOnce(text);
    return text;
}

std::vector<size_t> MyProjectUtils::ReadingOrder(std::span<Platform::Component* const> components) {
    struct Item {
        int y, x;
    };
    std::vector<Item> keys;
    keys.reserve(components.size());
    for (Platform::Component* c : components) {
        if (Platform::IsNull(c)) throw Platform::NullReferenceException();
        const glm::vec3 p = c->transform()->LocalPosition();
        keys.push_back({Key(p.y), Key(p.x)});
    }
    std::vector<size_t> order(components.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Positions (0.5, 1.0), (0.1, 1.004) and (0.3, 2.0) give the order 2, 1, 0: the last is
    // highest, and the other two share row key 100, so x decides.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (keys[a].y != keys[b].y) return keys[a].y > keys[b].y;
        return keys[a].x < keys[b].x;
    });
    return order;
}

float MyProjectUtils::GetScaleRateFromSprite(const Platform::Sprite* sprite, std::optional<float> scaleRate) {
    if (sprite == nullptr || sprite->texture() == nullptr) throw Platform::NullReferenceException();
    const float ppu = sprite->pixelsPerUnit();
    const Platform::Texture2D& texture = *sprite->texture();
    // The caller's rate applies only to landscape textures at 200 pixels per unit; without a rate,
    // such a sprite gets 1.
    if (scaleRate && Sorvel::FloatExtensionMethods::SafeEquals(ppu, 200.0f) && texture.height() < texture.width()) return *scaleRate;
    if (Sorvel::FloatExtensionMethods::SafeEquals(ppu, 100.0f)) return texture.width() == 512 ? 1.0f : 0.5f;
    return 1.0f;
}

float MyProjectUtils::GetAngle(glm::vec2 from, glm::vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

std::array<glm::ivec2, 4> MyProjectUtils::GetAdjoinPoints(glm::ivec2 point) {
    std::array<glm::ivec2, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = point + ADJOIN_DIRECTIONS()[i];
    return out;
}

// Same order as ADJOIN_DIRECTIONS: point (2, 1) with 5 columns gives 6, 12, 8 and 2.
std::array<int, 4> MyProjectUtils::GetAdjoinIndexes(glm::ivec2 point, int column) {
    std::array<int, 4> out;
    const auto points = GetAdjoinPoints(point);
    for (size_t i = 0; i < 4; ++i) out[i] = GetIndex(points[i], column);
    return out;
}

bool MyProjectUtils::IsSmallCharacter(Sorvel::NullableText character) {
    // The null test must come before View. The whole text has to match, so two small characters
    // together give false.
    return !character.IsNull() && SMALL_CHARACTERS().contains(std::string(character.View()));
}

Platform::Node* MyProjectUtils::InstantiateTemplate(Platform::Node* templateNode, Platform::Node* parent) {
    if (Platform::IsNull(templateNode)) throw Platform::ArgumentNullException("original");
    return Platform::Instantiate(templateNode, parent, false);
}

Platform::Node* MyProjectUtils::InstantiateTemplate(Platform::Node* templateNode, Platform::Component* parent) {
    // Checked before the template, so when both are null the parent's exception is thrown.
    if (Platform::IsNull(parent)) throw Platform::NullReferenceException();
    return InstantiateTemplate(templateNode, parent->transform());
}

Platform::Node* MyProjectUtils::InstantiateTemplate(const Platform::Template& templateAsset, Platform::Node* parent) {
    return Platform::Instantiate(templateAsset, parent, false);
}

}  // namespace MyProject

/*
 * Applies colours to lines, sprites and lists of colour targets. The list forms work entry by
 * entry and check as they go, so an exception for a null target or a missing entry leaves the
 * earlier targets already coloured.
 */
#include "Work/Scripts/Common/Common/Utils/CommonSpriteColorTypeSetColor.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::CommonSpriteColorTypeExtensionMethods {

namespace {
// Turns a null entry into an exception before it is dereferenced.
Platform::IColorTarget& Target(Platform::IColorTarget* target) {
    if (!target) throw Platform::NullReferenceException();
    return *target;
}
template <class T>
const T& At(const std::vector<T>& values, size_t i) {
    if (i >= values.size()) throw Platform::IndexOutOfRangeException();
    return values[i];
}
}  // namespace

void SetColor(Platform::LineRenderer& line, CommonSpriteColorType type) {
    const Platform::Color color = GetColor(type);
    line.SetStartColor(color);
    line.SetEndColor(color);
}

void SetColorWithoutAlpha(Platform::SpriteRenderer& spriteRenderer, CommonSpriteColorType type) {
    Platform::Color color = GetColor(type);
    // The current alpha is read before the colour is written, so a sprite faded to 0.3 stays at
    // 0.3 whatever alpha the type's colour has.
    color.a = spriteRenderer.color().a;
    spriteRenderer.SetColor(color);
}

void SetColor(Platform::IColorTarget& target, const std::optional<Platform::Color>& color) {
    if (color) target.SetColor(*color);
}

void SetColor(const std::vector<Platform::IColorTarget*>& targets, CommonSpriteColorType type) {
    for (Platform::IColorTarget* t : targets) SetColor(Target(t), type);
}

void SetColor(const std::vector<std::vector<Platform::IColorTarget*>>& targets, CommonSpriteColorType type) {
    // Rows may differ in length or be empty, as each is handled as a list of its own.
    for (const auto& row : targets) SetColor(row, type);
}

void SetColor(const std::vector<Platform::IColorTarget*>& targets, const std::vector<Platform::Color>& colors) {
    // The targets set the length: surplus colours are ignored, while three targets with two
    // colours get the first two coloured and then throw.
    for (size_t i = 0; i < targets.size(); ++i) Target(targets[i]).SetColor(At(colors, i));
}

void SetColor(const std::vector<Platform::IColorTarget*>& targets, const std::vector<CommonSpriteColorType>& types) {
    for (size_t i = 0; i < targets.size(); ++i) SetColor(Target(targets[i]), At(types, i));
}

}  // namespace MyProject::CommonSpriteColorTypeExtensionMethods

/*
 * Turns a copy count and a column limit into local points: i % column gives the place in the row,
 * i / column the row. The three position functions differ in where the origin lies and in whether
 * y falls or rises with the row number. CharacterCount and TemplateSize supply the count and
 * spacing for callers that start from a text or a template.
 */
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include <algorithm>
#include "Base/Scripts/System/LayoutRule/GetSizeComponent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::CloneExtensionMethods {

namespace {
// Guards the division and remainder by column. It runs before the count is looked at, so a bad
// limit throws even when there is nothing to place.
void CheckColumn(int column) {
    if (column < 1) throw Platform::ArgumentOutOfRangeException("a column limit must be at least 1");
}
}  // namespace

std::vector<glm::vec2> GetCenterPositions(int count, int column, glm::vec2 s) {
    CheckColumn(column);
    std::vector<glm::vec2> out;
    if (count <= 0) return out;
    // Cut to count so that a single row under a huge limit is centred on the copies it really has.
    const int width = std::min(count, column);
    const int lastRow = (count - 1) / column;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int c = i % column, r = i / column;
        // With 5 copies, 3 columns and spacing 2, width is 3 and lastRow is 1: copy 0 lands at
        // (-2, 1), and copy 3, first of the second row, at (-2, -1).
        out.emplace_back(s.x * static_cast<float>(c) - s.x * static_cast<float>(width - 1) / 2.0f,
                         s.y * static_cast<float>(lastRow) / 2.0f - s.y * static_cast<float>(r));
    }
    return out;
}

std::vector<glm::vec2> GetLeftTopPositions(int count, int column, glm::vec2 s) {
    CheckColumn(column);
    std::vector<glm::vec2> out;
    for (int i = 0; i < count; ++i) out.emplace_back(s.x * static_cast<float>(i % column), -s.y * static_cast<float>(i / column));
    return out;
}

std::vector<glm::vec2> GetLeftBottomPositions(int count, int column, glm::vec2 s) {
    CheckColumn(column);
    std::vector<glm::vec2> out;
    for (int i = 0; i < count; ++i) out.emplace_back(s.x * static_cast<float>(i % column), s.y * static_cast<float>(i / column));
    // Compared in hundredths, truncated, so float noise does not split a row.
    auto key = [](float v) { return static_cast<int>(v * 100.0f); };
    // Changes which copy gets which point, not the points themselves. With 5 copies, 2 columns and
    // spacing 1 the order becomes (0,2), (0,1), (1,1), (0,0), (1,0), so copy 0 is the one on top.
    std::stable_sort(out.begin(), out.end(), [&](const glm::vec2& a, const glm::vec2& b) {
        if (key(a.y) != key(b.y)) return key(a.y) > key(b.y);
        return key(a.x) < key(b.x);
    });
    return out;
}

int CharacterCount(std::string_view characters) { return static_cast<int>(Sorvel::Utf8Characters::Count(characters)); }

glm::vec2 TemplateSize(const Platform::Component* self) {
    if (Platform::IsNull(self)) throw Platform::NullReferenceException();
    auto* size = self->GetNode()->GetComponentInChildren<GetSizeComponent>(true);
    if (!size) throw Platform::NullReferenceException("no GetSizeComponent under " + self->GetNode()->Name());
    return size->Get();
}

}  // namespace MyProject::CloneExtensionMethods

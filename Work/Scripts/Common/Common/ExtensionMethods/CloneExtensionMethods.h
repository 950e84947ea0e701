#pragma once
#include <climits>
#include <concepts>
#include <string_view>
#include <type_traits>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

// One inactive scene template turned into N placed copies: a centred row, column or grid, or a grid
// anchored at its top-left or bottom-left corner. Points are local to the parent, so the block sits
// on the parent's origin, not on the template's position. The count is a number, the characters of a
// text or the elements of a list (only counted). No column limit means one row.
namespace MyProject::CloneExtensionMethods {

inline constexpr int kNoColumnLimit = INT_MAX;
// The gap added to the template's own size by the size-reading forms.
inline constexpr float kSizeGap = 0.25f;

// Rows of `column` fill left to right and go downwards; the block of full rows is centred on the
// origin and a shorter last row starts at the left edge of the rows above.
std::vector<glm::vec2> GetCenterPositions(int count, int column, glm::vec2 layoutSpacing);
// The first copy at the origin, rows going right and down.
std::vector<glm::vec2> GetLeftTopPositions(int count, int column, glm::vec2 layoutSpacing);
// Rows built upwards from the origin and read top-left to bottom-right: the bottom row stands on
// y = 0 and a shorter row ends up on top.
std::vector<glm::vec2> GetLeftBottomPositions(int count, int column, glm::vec2 layoutSpacing);
int CharacterCount(std::string_view characters);
// The template's size from the first GetSizeComponent on its node or below; the template is
// inactive in its scene, so inactive nodes count. A template without one fails.
glm::vec2 TemplateSize(const Platform::Component* self);

template <class T>
concept ComponentType = std::derived_from<T, Platform::Component>;
template <class P>
concept ParentType = std::convertible_to<P*, Platform::Node*> || std::convertible_to<P*, const Platform::Component*>;

// Centred.
template <ComponentType T>
std::vector<T*> Clone(T* self, int count, int column, glm::vec2 layoutSpacing) {
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(self, count, GetCenterPositions(count, column, layoutSpacing));
}
template <ComponentType T>
std::vector<T*> Clone(T* self, int count, int column, float layoutSpacing) { return Clone(self, count, column, glm::vec2(layoutSpacing)); }
template <ComponentType T>
std::vector<T*> Clone(T* self, int count, float layoutSpacing) { return Clone(self, count, kNoColumnLimit, layoutSpacing); }
template <ComponentType T>
std::vector<T*> Clone(T* self, int count) { return Clone(self, count, kNoColumnLimit, 0.0f); }
template <ComponentType T, class D>
std::vector<T*> Clone(T* self, const std::vector<D>& datas) { return Clone(self, static_cast<int>(datas.size())); }
template <ComponentType T, class D>
std::vector<T*> Clone(T* self, const std::vector<D>& datas, float layoutSpacing) { return Clone(self, static_cast<int>(datas.size()), layoutSpacing); }
template <ComponentType T, class D>
std::vector<T*> Clone(T* self, const std::vector<D>& datas, int column, float layoutSpacing) {
    return Clone(self, static_cast<int>(datas.size()), column, layoutSpacing);
}
template <ComponentType T, class D>
std::vector<T*> Clone(T* self, const std::vector<D>& datas, int column, glm::vec2 layoutSpacing) {
    return Clone(self, static_cast<int>(datas.size()), column, layoutSpacing);
}
// One copy per character.
template <ComponentType T>
std::vector<T*> Clone(T* self, std::string_view characters, float layoutSpacing) { return Clone(self, CharacterCount(characters), layoutSpacing); }
template <ComponentType T>
std::vector<T*> Clone(T* self, std::string_view characters, int column, float layoutSpacing) {
    return Clone(self, CharacterCount(characters), column, layoutSpacing);
}
// Under another parent.
template <ComponentType T, ParentType P>
std::vector<T*> Clone(T* self, int count, P* parent, int column, glm::vec2 layoutSpacing) {
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(self, count, parent, GetCenterPositions(count, column, layoutSpacing));
}
template <ComponentType T, ParentType P>
std::vector<T*> Clone(T* self, int count, P* parent, int column, float layoutSpacing) {
    return Clone(self, count, parent, column, glm::vec2(layoutSpacing));
}
template <ComponentType T, ParentType P>
std::vector<T*> Clone(T* self, int count, P* parent, float layoutSpacing) { return Clone(self, count, parent, kNoColumnLimit, layoutSpacing); }
template <ComponentType T, class D, ParentType P>
std::vector<T*> Clone(T* self, const std::vector<D>& datas, P* parent, float layoutSpacing) {
    return Clone(self, static_cast<int>(datas.size()), parent, kNoColumnLimit, layoutSpacing);
}

// Spaced by the template's own size.
template <ComponentType T, class D>
std::vector<T*> CloneHorizontal(T* self, const std::vector<D>& list) {
    float spacing;
    if constexpr (std::is_base_of_v<Platform::TextBase, T>) spacing = MyProject_Text_TextExtensionMethods::GetLayoutSpacing(self);
    else spacing = TemplateSize(self).x + kSizeGap;
    return Clone(self, static_cast<int>(list.size()), kNoColumnLimit, spacing);
}
template <ComponentType T, class D>
std::vector<T*> CloneVertical(T* self, const std::vector<D>& list) {
    glm::vec2 size = TemplateSize(self);
    return Clone(self, static_cast<int>(list.size()), 1, glm::vec2(size.x, size.y + kSizeGap));
}
template <ComponentType T, class D>
std::vector<T*> CloneVertical(T* self, const std::vector<D>& list, float layoutSpacing) {
    return Clone(self, static_cast<int>(list.size()), 1, glm::vec2(0.0f, layoutSpacing));
}
template <ComponentType T, class D>
std::vector<T*> CloneGrid(T* self, const std::vector<D>& list, int column) {
    glm::vec2 size = TemplateSize(self);
    return Clone(self, static_cast<int>(list.size()), column, size + glm::vec2(kSizeGap));
}

// Anchored at the top-left corner.
template <ComponentType T>
std::vector<T*> CloneLeftTop(T* self, int count, int column, glm::vec2 layoutSpacing) {
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(self, count, GetLeftTopPositions(count, column, layoutSpacing));
}
template <ComponentType T>
std::vector<T*> CloneLeftTop(T* self, int count, int column, float layoutSpacing) { return CloneLeftTop(self, count, column, glm::vec2(layoutSpacing)); }
template <ComponentType T>
std::vector<T*> CloneLeftTop(T* self, int count, glm::vec2 layoutSpacing) { return CloneLeftTop(self, count, kNoColumnLimit, layoutSpacing); }
template <ComponentType T>
std::vector<T*> CloneLeftTop(T* self, int count, float layoutSpacing) { return CloneLeftTop(self, count, kNoColumnLimit, glm::vec2(layoutSpacing)); }
template <ComponentType T, ParentType P>
std::vector<T*> CloneLeftTop(T* self, int count, P* parent, int column, glm::vec2 layoutSpacing) {
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(self, count, parent, GetLeftTopPositions(count, column, layoutSpacing));
}
template <ComponentType T, ParentType P>
std::vector<T*> CloneLeftTop(T* self, int count, P* parent, int column, float layoutSpacing) {
    return CloneLeftTop(self, count, parent, column, glm::vec2(layoutSpacing));
}
template <ComponentType T, ParentType P>
std::vector<T*> CloneLeftTop(T* self, int count, P* parent, glm::vec2 layoutSpacing) { return CloneLeftTop(self, count, parent, kNoColumnLimit, layoutSpacing); }
template <ComponentType T, ParentType P>
std::vector<T*> CloneLeftTop(T* self, int count, P* parent, float layoutSpacing) {
    return CloneLeftTop(self, count, parent, kNoColumnLimit, glm::vec2(layoutSpacing));
}

// Anchored at the bottom-left corner.
template <ComponentType T>
std::vector<T*> CloneVerticalFromBottom(T* self, int count, int maxColumn, float layoutSpacing) {
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(self, count, GetLeftBottomPositions(count, maxColumn, glm::vec2(layoutSpacing)));
}
template <ComponentType T>
std::vector<T*> CloneVerticalFromBottom(T* self, int count, float layoutSpacing) { return CloneVerticalFromBottom(self, count, 1, layoutSpacing); }
template <ComponentType T>
std::vector<T*> CloneVerticalFromBottom(T* self, int count) {
    return CloneVerticalFromBottom(self, count, 1, TemplateSize(self).y + kSizeGap);
}
template <ComponentType T, class D>
std::vector<T*> CloneVerticalFromBottom(T* self, const std::vector<D>& list, float layoutSpacing) {
    return CloneVerticalFromBottom(self, static_cast<int>(list.size()), 1, layoutSpacing);
}
template <ComponentType T, class D>
std::vector<T*> CloneVerticalFromBottom(T* self, const std::vector<D>& list) { return CloneVerticalFromBottom(self, static_cast<int>(list.size())); }

}  // namespace MyProject::CloneExtensionMethods

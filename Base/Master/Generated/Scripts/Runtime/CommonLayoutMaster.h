#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/RowRef.h"

namespace Platform {
class Node;
}

namespace MyProject {

// One authored arrangement of Number items, in units of the caller's spacing.
class CommonLayoutMaster final {
public:
    static constexpr int MAX_POSITIONS = 12;

    CommonLayoutMaster(int number, std::string fileName, int column, int row, const std::vector<glm::vec2>& positions);

    int Number() const { return a; }
    const std::string& FileName() const { return b; }
    int Column() const { return c; }
    int Row() const { return d; }
    float X(int index) const { return m_xy[static_cast<size_t>(index) * 2]; }
    float Y(int index) const { return m_xy[static_cast<size_t>(index) * 2 + 1]; }
    int MaxSize() const { return a2; }
    int MinSize() const { return a3; }

    // The used positions: the first Number of the stored ones.
    const std::vector<glm::vec2>& LocalPositions() const { return a1; }
    // Fails with an index error at or beyond the used positions.
    glm::vec2 GetLocalPosition(int index) const;
    std::vector<glm::vec2> GetLocalPositions(glm::vec2 layoutSpacing) const;
    std::vector<glm::vec2> GetLocalPositions(float layoutSpacing) const { return GetLocalPositions(glm::vec2(layoutSpacing)); }

    // Moves component i to position i (x and y; z stays). More components than positions fail.
    template <class List>
    void Apply(const List& components, glm::vec2 layoutSpacing) const {
        int i = 0;
        for (const auto& component : components) ApplyTo(MasterDetail::Deref(component).transform(), i++, layoutSpacing);
    }
    template <class List>
    void Apply(const List& components, float layoutSpacing) const {
        Apply(components, glm::vec2(layoutSpacing));
    }

    std::string ToString() const;
    // Table file text to rows with their derived values.
    static std::vector<CommonLayoutMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    CommonLayoutMaster() = default;
    void Import();
    void ApplyTo(Platform::Node* node, int index, glm::vec2 layoutSpacing) const;

    static constexpr std::array<const char*, MAX_POSITIONS * 2> POSITION_FIELDS{
        "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "a4", "a5"};
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
        for (size_t i = 0; i < POSITION_FIELDS.size(); ++i) v(POSITION_FIELDS[i], s.m_xy[i]);
    }

    int a = 0;
    std::string b;
    int c = 0;
    int d = 0;
    std::array<float, MAX_POSITIONS * 2> m_xy{};

    std::vector<glm::vec2> a1;
    int a2 = 0;
    int a3 = 0;
};

}  // namespace MyProject

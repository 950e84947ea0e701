/*
 * Builds grids of squares from cell data, offers such grids as tappable pieces, and checks pattern
 * rows before they are played. Shape::Setup copies a source sprite for each non-zero cell and
 * keeps the squares, the cell numbers and the bottom right corner. ShapeButton::Setup relies on
 * that corner, so it sets up its shape before it places the checkmark. CheckPatterns runs
 * PatternFault on the rows and throws at the first fault.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCreateShape/Scripts/WisdomCreateShape1/CreateShapeParts.h"
#include <algorithm>
#include <glm/common.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCreateShape/Master/Generated/Scripts/Runtime/WorkWisdomCreateShape1PatternMaster.h"

namespace MyProject::WisdomCreateShape1 {

PLATFORM_REGISTER_COMPONENT(Shape, WisdomCreateShape1Shape);
PLATFORM_REGISTER_COMPONENT(ShapeButton, WisdomCreateShape1ShapeButton);

namespace {
constexpr float kFadeSeconds = 0.3f;

// The cells of `number` cut to their box, as a piece's own grid writes them.
std::vector<int> PieceOf(const ShapeData& sample, int number, int& width) {
    // The bounds start outside the grid, so the first matching cell sets all four. Without a match
    // bottom stays -1 and the loops below add nothing: the list comes back empty and width means
    // nothing.
    int top = sample.Height(), bottom = -1, left = sample.Width(), right = -1;
    for (int r = 0; r < sample.Height(); ++r)
        for (int c = 0; c < sample.Width(); ++c)
            if (sample.At(r, c) == number) {
                top = std::min(top, r), bottom = std::max(bottom, r), left = std::min(left, c), right = std::max(right, c);
            }
    std::vector<int> out;
    // For rows 1 1 2 / 1 2 2 and number 2 the box is columns 1 to 2 and rows 0 to 1: width 2,
    // cells 0 1 1 1.
    width = right - left + 1;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) out.push_back(sample.At(r, c) == number ? 1 : 0);
    return out;
}

// Brings any non-zero cell to 1, so a piece compares equal to PieceOf whatever number it was drawn
// with.
std::vector<int> Filled(const ShapeData& piece) {
    std::vector<int> out;
    for (int v : piece.List()) out.push_back(v != 0 ? 1 : 0);
    return out;
}
}  // namespace

std::vector<glm::vec2> GridPositions(int width, int height, float spacing) {
    return LayoutPositionCalculator::GetPositions(width * height, width, glm::vec2(spacing));
}

void Shape::Setup(const ShapeData& shapeData, Platform::Color color, float layoutSpacing) {
    // The raw numbers are kept, not just filled or empty: GetCenterPosition looks cells up by
    // number.
    m_cells = shapeData.List();
    m_width = shapeData.Width();
    const std::vector<glm::vec2> positions = GridPositions(shapeData.Width(), shapeData.Height(), layoutSpacing);
    // The source serves as a template: it is hidden, and each copy is switched on once it has its
    // place.
    m_shapeSpriteSource->GetNode()->SetActive(false);
    m_squares.clear();
    // The largest x and the smallest y may come from different squares, so the corner can lie on
    // an empty cell: a 2x2 grid 1 1 / 1 0 at spacing 1 gives (0.5, -0.5).
    glm::vec2 rightBottom{-1e9f, 1e9f};
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] == 0) continue;
        Platform::SpriteRenderer* square = Platform::Instantiate(m_shapeSpriteSource.Get(), m_shapeSpriteSource->GetNode()->Parent());
        square->GetNode()->SetLocalPosition(glm::vec3(positions[i], 0.0f));
        square->GetNode()->SetActive(true);
        square->SetColor(color);
        m_squares.push_back(square);
        rightBottom = {std::max(rightBottom.x, positions[i].x), std::min(rightBottom.y, positions[i].y)};
    }
    // The corner is stored with the node's scale of this moment, and a later change does not reach
    // it. The controller therefore scales the piece parent and the button before it sets the
    // button up.
    const glm::vec3 scale = GetNode()->LossyScale();
    m_rightBottom = {rightBottom.x * scale.x, rightBottom.y * scale.y};
}

// The positions must come from the same grid as Setup, since they are matched to cells by index. A
// number the shape lacks gives (0, 0), as the two start values cancel out.
glm::vec2 Shape::GetCenterPosition(int number, const std::vector<glm::vec2>& allLayoutPositions) const {
    glm::vec2 low{1e9f}, high{-1e9f};
    for (size_t i = 0; i < m_cells.size() && i < allLayoutPositions.size(); ++i) {
        if (m_cells[i] != number) continue;
        low = glm::min(low, allLayoutPositions[i]);
        high = glm::max(high, allLayoutPositions[i]);
    }
    return (low + high) * 0.5f;
}

void Shape::PlayFadeOut() {
    // A square's frame goes with it.
    for (Platform::SpriteRenderer* square : m_squares)
        for (auto* picture : square->GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>(false))
            Platform::DOFade(picture, 0.0f, kFadeSeconds).SetLink(picture->GetNode());
}

void ShapeButton::Setup(const ShapeData& shapeData, Platform::Color color, float layoutSpacing, std::function<void()> onClick) {
    m_shape->Setup(shapeData, color, layoutSpacing);
    m_button->SetOnClick(std::move(onClick));
    // The tap area is the whole box of the grid, its empty cells included.
    m_collider->SetSize({shapeData.Width() * layoutSpacing, shapeData.Height() * layoutSpacing});
    const glm::vec2 corner = m_shape->RightBottomLocalPosition();
    m_checkmark->SetLocalPosition({corner.x + m_checkMarkOffset, corner.y - m_checkMarkOffset, m_checkmark->LocalPosition().z});
}

// Grows the piece from whatever scale the controller gave m_scaleBase to full size. Destroying the
// node kills the tween and cancels the wait.
Platform::Task<> ShapeButton::PlayScaleAsync(float duration) {
    co_await Platform::ToTask(Platform::DOScale(m_scaleBase.Get(), 1.0f, duration).SetEase(Platform::Ease::OutCubic).SetLink(GetNode()),
                              GetNode()->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
}

void ShapeButton::PlayFadeOutCheckMark() {
    for (auto* picture : m_checkmark->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        Platform::DOFade(picture, 0.0f, kFadeSeconds).SetLink(picture->GetNode());
}

std::string PatternFault(const WorkWisdomCreateShape1PatternMaster& pattern, int scaleCount) {
    const ShapeData sample(pattern.Sample());
    if (sample.Width() < 1) return "has an empty sample";
    // The controller takes scale number width - 3, and the first one for narrower samples: three
    // scales allow widths up to 5.
    if (sample.Width() > 2 + scaleCount) return "has a sample " + std::to_string(sample.Width()) + " wide, the screen scales " + std::to_string(2 + scaleCount);
    for (int v : sample.List())
        if (v != 0 && v != 1 && v != 2) return "has a sample cell " + std::to_string(v) + ": only 1 and 2 name the pieces";
    const ShapeData pieces[] = {ShapeData(pattern.Correct1()), ShapeData(pattern.Correct2())};
    for (int number = 1; number <= 2; ++number) {
        int width = 0;
        const std::vector<int> own = PieceOf(sample, number, width);
        const ShapeData& piece = pieces[number - 1];
        if (own.empty()) return "has no cell " + std::to_string(number) + " in its sample";
        // The width is compared too, because a full 2x2 and a full 4x1 piece have the same flat
        // list 1 1 1 1.
        if (piece.Width() != width || Filled(piece) != own) return "has a right piece " + std::to_string(number) + " that is not the sample's cells " + std::to_string(number);
    }
    const ShapeData wrong(pattern.Incorrect());
    // Pieces are compared as drawn: a turned copy of a right piece passes if its grid differs.
    for (const ShapeData& piece : pieces)
        if (wrong.Width() == piece.Width() && Filled(wrong) == Filled(piece)) return "has a wrong piece that is one of the right ones";
    if (wrong.Width() < 1) return "has an empty wrong piece";
    return "";
}

void CheckPatterns(const std::string& patternsPath, std::span<const WorkWisdomCreateShape1PatternMaster> patterns, int scaleCount) {
    // All rows given are checked, not just those the current task names.
    for (const WorkWisdomCreateShape1PatternMaster& pattern : patterns)
        if (const std::string fault = PatternFault(pattern, scaleCount); !fault.empty())
            throw MasterDataException(patternsPath + ": pattern " + std::to_string(pattern.PatternId()) + " " + fault);
}

}  // namespace MyProject::WisdomCreateShape1

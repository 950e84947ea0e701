/*
 * Turns a ball grid into sprites and animates them. Setup copies the grid and makes one sprite per
 * cell in the same order, so the other methods can go from a cell to its sprite by index.
 * PlayInTween and PlayMoveAsync share m_sequence, and each completes the previous one before
 * building its own. The shrinking of the vanishing balls runs outside that sequence. Setup has to
 * come before PlayMoveAsync, which reads the stored grid.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"
#include <string>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/WisdomFallShapeUtils.h"

namespace MyProject::WisdomFallShape1 {

PLATFORM_REGISTER_COMPONENT(ShapePanel, WisdomFallShape1ShapePanel);
PLATFORM_REGISTER_COMPONENT(SampleShapePanel, WisdomFallShape1SampleShapePanel);

namespace {
// Pause before the fall is awaited, used only when at least one ball moves.
constexpr float kBeforeFallSeconds = 0.5f;
}

void ShapePanel::Setup(const FaceShapeData& shapeData, std::span<const Platform::Color> colors, std::span<const Platform::Color> shadowColors,
                       glm::vec2 shapeSpriteLayoutSpacing, float basketPositionY, float basketSize, glm::vec2 basketSizeOffset) {
    // Value v reads entry v - 1, so a largest value of 3 needs three entries. The check comes
    // before any member is written, so a refused call leaves the panel as it was.
    const size_t needed = static_cast<size_t>(shapeData.MaxValue());
    if (colors.size() < needed || shadowColors.size() < needed)
        throw Platform::ArgumentException("ShapePanel: " + std::to_string(colors.size()) + " colours and " + std::to_string(shadowColors.size()) +
                                          " shadows for values up to " + std::to_string(needed));
    // The panel keeps its own copy, so the fall does not depend on how long the caller's grid
    // lives.
    m_shapeData = shapeData;
    m_layoutSpacing = shapeSpriteLayoutSpacing;
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(shapeData.Count(), shapeData.Width(), shapeSpriteLayoutSpacing);
    // Sprite i belongs to cell i, and PlayMoveAsync finds it again as x + y * width, so this order
    // must not change.
    m_shapeSprites = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_shapeSpriteSource.Get(), shapeData.Count(), positions);
    for (size_t i = 0; i < m_shapeSprites.size(); ++i) {
        const FaceShapeCell& cell = shapeData.List()[i];
        ShapeSprite* ball = m_shapeSprites[i];
        // Empty cells keep an inactive sprite; leaving it out would shift the index of every later
        // ball.
        ball->GetNode()->SetActive(cell.Value != 0);
        // Value 0 must not go on, as 0 - 1 cast to size_t would index far outside the colour
        // lists.
        if (cell.Value == 0) continue;
        const auto at = static_cast<size_t>(cell.Value - 1);
        ball->Setup(cell.Value == WisdomFallShapeUtils::BLUE_NUMBER, cell.FaceIndex, colors[at], shadowColors[at]);
    }
    m_basketSpriteRenderer->Setup(shapeData.Width(), shapeData.Height(), basketPositionY, basketSize, basketSizeOffset);
}

Platform::Sequence ShapePanel::PlayInTween(float fadeInDuration, float moveInEndValue, float moveInDuration, float interval) {
    // A sequence still running ends where it was going, so no ball is left halfway.
    m_sequence.Complete();
    m_sequence = Platform::Sequence::Create().SetLink(GetNode());
    for (size_t i = 0; i < m_shapeSprites.size(); ++i) {
        ShapeSprite* ball = m_shapeSprites[i];
        // With an interval of 0.1, ball 3 starts at 0.3 seconds; hidden balls use up their slot
        // too.
        const float at = static_cast<float>(i) * interval;
        for (Platform::SpriteRenderer* renderer : {ball->SpriteRenderer(), ball->ShadowSpriteRenderer(), ball->FaceSpriteRenderer()}) {
            // Alpha is cleared right here, not by the tween, and the fade ends at 1 whatever alpha
            // Setup's colours had.
            renderer->SetColor(renderer->GetColor().WithAlpha(0.0f));
            m_sequence.Insert(at, Platform::DOFade(renderer, 1.0f, fadeInDuration).SetEase(Platform::Ease::OutCubic));
        }
        Platform::Node* node = ball->GetNode();
        // The resting place, read before the ball is lifted. This relies on the Complete above: a
        // ball caught in mid-drop would take its current height as its goal.
        const glm::vec3 place = node->LocalPosition();
        node->SetLocalPosition(place + glm::vec3(0.0f, moveInEndValue, 0.0f));
        m_sequence.Insert(at, Platform::DOLocalMoveY(node, place.y, moveInDuration).SetEase(Platform::Ease::OutBounce));
    }
    return m_sequence;
}

Platform::Task<> ShapePanel::PlayScaleOutAsync() {
    std::vector<Platform::Task<>> outs;
    // The tasks are gathered first and awaited together, so the step lasts as long as the slowest
    // ball. The stored grid keeps its vanishing cells, which PlayMoveAsync counts.
    for (ShapeSprite* ball : m_shapeSprites)
        if (ball->IsBlue()) outs.push_back(TweenScaleOutOneShotExtensionMethods::PlayScaleOutAsync(ball));
    co_await Platform::WhenAll(std::move(outs));
}

Platform::Task<> ShapePanel::PlayMoveAsync(float duration, float durationRate, Platform::Ease ease) {
    m_sequence.Complete();
    m_sequence = Platform::Sequence::Create().SetLink(GetNode());
    bool anyMoves = false;
    // The grid stays in its state before the fall, and sprites keep their old index after moving.
    const FaceShapeData& grid = *m_shapeData;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            if (grid.At(x, y).Value == 0 || grid.At(x, y).Value == WisdomFallShapeUtils::BLUE_NUMBER) continue;
            // Only the places of vanished balls are fallen into: an empty place below stays empty.
            int rows = 0;
            // For a column 2, 1, 3, 1 from the top, ball 2 counts two rows and ball 3 counts one,
            // which gives 0, 0, 2, 3 as in CreateCorrectPattern.
            for (int below = y + 1; below < grid.Height(); ++below)
                if (grid.At(x, below).Value == WisdomFallShapeUtils::BLUE_NUMBER) ++rows;
            if (rows == 0) continue;
            Platform::Node* node = m_shapeSprites[static_cast<size_t>(x + y * grid.Width())]->GetNode();
            // rows is at least 1 here. A duration of 0.3 and a rate of 0.1 give 0.5 seconds for
            // three rows.
            const float seconds = duration + durationRate * static_cast<float>(rows - 1);
            // Join lets all balls start together; the relative move takes each down by its rows
            // from where it stands.
            m_sequence.Join(Platform::DOLocalMoveY(node, -static_cast<float>(rows) * m_layoutSpacing.y, seconds).SetRelative().SetEase(ease).SetLink(node));
            anyMoves = true;
        }
    // Without a falling ball the pause below is skipped as well.
    if (!anyMoves) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeFallSeconds);
    co_await TweenAddToExtensionMethods::AddTo(m_sequence, this);
}

void ShapePanel::OnDestroy() {
    m_sequence.Kill();
    m_sequence = {};
}

}  // namespace MyProject::WisdomFallShape1

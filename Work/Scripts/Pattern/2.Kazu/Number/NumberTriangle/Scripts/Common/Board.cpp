/*
 * Builds a figure from coded cells and plays its explanation, in which hidden triangles leave the
 * figure, line up on a counting grid, turn upright and are numbered. Setup must come first: it
 * computes the grid positions and gathers the pieces and triangles that the three Play methods
 * work on. The order of m_invisibleSprites decides which grid place a triangle takes and its turn
 * in the counting, so both agree. Each Play method returns a task that ends with its animation, so
 * a caller can await them in turn.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/Board.h"

#include <cmath>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::NumberTriangle {

// Other families have boards and sprites of these names.
PLATFORM_REGISTER_COMPONENT_SCOPED(Board, NumberTriangleBoard, "NumberTriangle::Board");
PLATFORM_REGISTER_COMPONENT_SCOPED(ShapeSprite, NumberTriangleShapeSprite, "NumberTriangle::ShapeSprite");
PLATFORM_REGISTER_COMPONENT_SCOPED(VisibleSprite, NumberTriangleVisibleSprite, "NumberTriangle::VisibleSprite");
PLATFORM_REGISTER_COMPONENT_SCOPED(InvisibleSprite, NumberTriangleInvisibleSprite, "NumberTriangle::InvisibleSprite");

namespace {
constexpr float kRotateDuration = 0.75f;
constexpr float kUprightTolerance = 0.00001f;
// The counting pace: three quarters of the widgets' step.
constexpr float kCountIntervalRate = 0.75f;

// Offset of an item in a row centred on 0: three items at spacing 1 lie at -1, 0 and 1, two items
// at -0.5 and 0.5.
float CentredAt(int index, int count, float spacing) { return static_cast<float>(index) * spacing - static_cast<float>(count - 1) / 2.0f * spacing; }
}  // namespace

void InvisibleSprite::Awake() { Initialize(); }

// Can be reached from Awake, Ready or PlayNumberWithoutVoice, whichever comes first; the flag lets
// the body run once.
void InvisibleSprite::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (m_correctNumberEffect) m_correctNumberEffect->Ready();
}

// Readies the effect on each call, unlike Initialize, so a triangle can be prepared again before
// another count.
void InvisibleSprite::Ready() {
    Initialize();
    if (m_correctNumberEffect) m_correctNumberEffect->Ready();
}

// Initializes first in case it is called before Awake. The effect is optional elsewhere but
// required here, so a missing one throws. The fade and the jump start together and are not
// awaited.
void InvisibleSprite::PlayNumberWithoutVoice(int number) {
    Initialize();
    if (!m_correctNumberEffect) throw Platform::NullReferenceException("a counted triangle without its number");
    m_correctNumberEffect->Setup(number);
    m_correctNumberEffect->PlayFadeInAsync().Forget();
    m_tweenJumpSetting.PlayAsync(m_correctNumberEffect.Get()).Forget();
}

void Board::Setup(const std::vector<int>& cells, int columns, int rows, const Platform::Color& color) {
    const float s = m_layoutSpacing;
    m_borderLayoutPositions.clear();
    // Grid places run left to right, then downwards, starting two steps left of and two steps
    // above the centre.
    for (int k = 0; k < kGridColumns * kGridColumns; ++k)
        m_borderLayoutPositions.emplace_back(static_cast<float>(k % kGridColumns - 2) * s, static_cast<float>(2 - k / kGridColumns) * s, 0.0f);
    // An even-sized shape sits on the counting grid's lattice.
    const float dx = columns % 2 == 0 ? 0.5f * s : 0.0f;
    // Centring puts two columns at -0.5 and 0.5 steps, between grid places; the half step moves
    // them to 0 and 1. Two rows likewise move from 0.5 and -0.5 to 0 and -1.
    const float dy = rows % 2 == 0 ? -0.5f * s : 0.0f;
    m_shapeSprites.clear();
    m_visibleSprites.clear();
    m_invisibleSprites.clear();
    // Cells are read row by row: with 3 columns, cell 4 is column 1 of row 1. The second bound
    // stops the loop when the list is shorter than the figure.
    for (int i = 0; i < columns * rows && i < static_cast<int>(cells.size()); ++i) {
        const int code = cells[static_cast<size_t>(i)];
        if (code == 0) continue;
        // Code 0 is an empty cell, and code n uses drawing n - 1, so the range is checked before
        // that index is formed.
        if (code < 1 || code > static_cast<int>(m_shapeSpriteSources.size()))
            throw Platform::ArgumentOutOfRangeException("cell code " + std::to_string(code) + " has no drawing");
        ShapeSprite* copy = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_shapeSpriteSources[static_cast<size_t>(code - 1)].Get(),
                                                                                                 m_parent.Get());
        // The row offset is negated because rows count downwards while y grows upwards.
        copy->GetNode()->SetLocalPosition({CentredAt(i % columns, columns, s) + dx, -CentredAt(i / columns, rows, s) + dy, 0.0f});
        SetColorComponentExtensionMethods::SetColor2All(copy, color);
        m_shapeSprites.push_back(copy);
    }
    // The sources serve as templates, so they are hidden once the last copy has been made,
    // including those no cell used.
    for (const auto& source : m_shapeSpriteSources)
        if (source) source->GetNode()->SetActive(false);
    // Flattens the pieces shape by shape in cell order, which fixes the order in which triangles
    // move and are counted.
    for (ShapeSprite* shape : m_shapeSprites) {
        for (const auto& piece : shape->VisibleSprites()) m_visibleSprites.push_back(piece.Get());
        for (const auto& triangle : shape->InvisibleSprites()) m_invisibleSprites.push_back(triangle.Get());
    }
}

Platform::Task<> Board::PlayCorrectMoveAsync(bool isSkipSe) {
    for (VisibleSprite* piece : m_visibleSprites) piece->GetNode()->SetActive(false);
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Triangles beyond the number of grid places are skipped: they are neither shown nor moved
    // here.
    for (size_t k = 0; k < m_invisibleSprites.size() && k < m_borderLayoutPositions.size(); ++k) {
        Platform::Node* triangle = m_invisibleSprites[k]->GetNode();
        triangle->SetActive(true);
        // The grid positions are relative to m_parent, so each triangle has to leave its shape and
        // become a child of m_parent before the local move.
        triangle->SetParent(m_parent.Get(), true);
        // Starts are staggered: triangle 0 leaves at once and triangle 3 after three intervals.
        // Moves overlap when the duration is longer than the interval.
        const float at = static_cast<float>(k) * m_correctMoveInterval;
        if (!isSkipSe) sequence.InsertCallback(at, [] { SeTypeExtensionMethods::Play(SeType::POCO); });
        sequence.Insert(at, Platform::DOLocalMove(triangle, m_borderLayoutPositions[k], m_correctMoveDuration).SetEase(Platform::Ease::OutCubic));
    }
    sequence.SetLink(GetNode());
    co_await Platform::ToTask(sequence);
}

Platform::Task<> Board::PlayCorrectRotateAsync(bool isSkipSe) {
    bool upright = true;
    for (InvisibleSprite* triangle : m_invisibleSprites) {
        // Brings the angle to the nearest turn, so 360 becomes 0 and 350 becomes -10. A plain
        // comparison with 0 would take a full turn for a tilt.
        const float z = std::remainder(triangle->SpriteRenderer()->GetNode()->LocalEulerAngles().z, 360.0f);
        upright = upright && std::abs(z) <= kUprightTolerance;
    }
    // With nothing to turn, or no triangles at all, the method ends without the sound or the 0.75
    // second wait.
    if (upright) co_return;
    Platform::Sequence sequence = Platform::Sequence::Create();
    if (!isSkipSe) sequence.InsertCallback(0.0f, [] { SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR); });
    // All turns are inserted at time 0, so the whole step takes one duration however many
    // triangles there are.
    for (InvisibleSprite* triangle : m_invisibleSprites)
        sequence.Insert(0.0f, Platform::DOLocalRotateZ(triangle->SpriteRenderer()->GetNode(), 0.0f, kRotateDuration, Platform::RotateMode::Fast)
                          .SetEase(Platform::Ease::OutCubic));
    sequence.SetLink(GetNode());
    co_await Platform::ToTask(sequence);
}

Platform::Task<> Board::PlayCorrectNumberAsync(bool isSkipSe, bool isSkipVoice) {
    const auto items = SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_invisibleSprites);
    // Prepares all the items before the sequence starts to count them.
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(items);
    SpriteButtonWithNumberSimpleExtensionMethods::SequenceOptions options;
    options.isSkipSe = isSkipSe;
    options.isSkipVoice = isSkipVoice;
    options.intervalRate = kCountIntervalRate;
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(items, this, options);
}

}  // namespace MyProject::NumberTriangle

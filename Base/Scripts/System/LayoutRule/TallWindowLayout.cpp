/*
 * Switches a screen between its wide and tall arrangements. Awake records the rects and column
 * counts the scene came with, Update watches the window's shape, and Apply writes one set or the
 * other: scaler and canvas first, then rects, then grids, then the callback. The recorded lists
 * match m_places and m_grids by index, so those must keep their order after Awake.
 */
#include "Base/Scripts/System/LayoutRule/TallWindowLayout.h"

#include "Base/Scripts/System/CellView/IHasColumns.h"
#include "Base/Scripts/System/LayoutRule/CanvasRule.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/GridLayoutGroup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TallWindowLayout, TallWindowLayout);

namespace {

// A grid's cells per row: a cell view's own, or a layout grid's fixed column count; 0 for neither.
int ColumnsOf(Platform::Component* component) {
    // Asked first, so a component that is both kinds reports its own count.
    if (auto* grid = dynamic_cast<IHasColumns*>(component)) return grid->Columns();
    if (auto* layout = dynamic_cast<Platform::GridLayoutGroup*>(component);
        layout && layout->constraint() == Platform::GridLayoutGroup::Constraint::FixedColumnCount)
        return layout->constraintCount();
    return 0;
}

void SetColumnsOf(Platform::Component* component, int columns) {
    // ColumnsOf records 0 for a grid whose count it could not tell; that 0 is not a usable column
    // count and is never written back.
    if (columns <= 0) return;
    if (auto* grid = dynamic_cast<IHasColumns*>(component)) grid->SetColumns(columns);
    else if (auto* layout = dynamic_cast<Platform::GridLayoutGroup*>(component)) layout->SetConstraintCount(columns);
}

}  // namespace

void TallWindowLayout::Awake() {
    // Read before any change: the wide places are the scene's own.
    for (const Place& place : m_places) {
        auto* rect = place.m_target.Get();
        // A missing target still adds an empty entry, so index i means the same place in both
        // lists; Apply skips it by its null target.
        m_authored.push_back(rect ? Authored{rect, rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition(), rect->sizeDelta(),
                                             glm::vec2(rect->GetNode()->LocalScale())}
                                  : Authored{});
    }
    for (const auto& ref : m_grids) m_wideColumns.push_back(ColumnsOf(ref.Get()));
    // A wide start needs no Apply: the scene already stands in its wide places and m_tall starts
    // false.
    if (IsTall(Platform::Screen::width(), Platform::Screen::height())) Apply(true);
}

void TallWindowLayout::Update() {
    const bool tall = IsTall(Platform::Screen::width(), Platform::Screen::height());
    // The canvas rule puts the wide reference back at its start; the tall one is kept here.
    auto* scaler = GetNode()->GetComponent<Platform::CanvasScaler>();
    // The reference is compared only while tall. Putting it back runs the whole of Apply, so the
    // callback can also fire without a change of shape.
    if (tall != m_tall || (tall && scaler && scaler->referenceResolution() != m_tallReferenceResolution)) Apply(tall);
}

void TallWindowLayout::Apply(bool tall) {
    m_tall = tall;
    if (auto* scaler = GetNode()->GetComponent<Platform::CanvasScaler>())
        scaler->SetReferenceResolution(tall ? m_tallReferenceResolution : CanvasRule::REFERENCE_RESOLUTION);
    if (auto* canvas = GetNode()->GetComponent<Platform::Canvas>()) canvas->UpdateRootRect();
    for (size_t i = 0; i < m_authored.size() && i < m_places.size(); ++i) {
        const Authored& wide = m_authored[i];
        const Place* place = &m_places[i];
        if (!wide.target) continue;
        wide.target->SetAnchorMin(tall ? place->m_anchorMin : wide.anchorMin);
        wide.target->SetAnchorMax(tall ? place->m_anchorMax : wide.anchorMax);
        wide.target->SetAnchoredPosition(tall ? place->m_anchoredPosition : wide.anchoredPosition);
        wide.target->SetSizeDelta(tall ? place->m_sizeDelta : wide.sizeDelta);
        const glm::vec2 scale = tall ? place->m_scale : wide.scale;
        // Places scale x and y only; the node's own z scale is kept.
        wide.target->GetNode()->SetLocalScale({scale, wide.target->GetNode()->LocalScale().z});
    }
    for (size_t i = 0; i < m_grids.size() && i < m_wideColumns.size(); ++i) {
        // With m_gridTallColumns {0, 3} and m_tallColumns 2, the first grid takes 2, the second 3,
        // and a third, past the end of the list, 2.
        const int own = i < m_gridTallColumns.size() ? m_gridTallColumns[i] : 0;
        SetColumnsOf(m_grids[i].Get(), tall ? (own > 0 ? own : m_tallColumns) : m_wideColumns[i]);
    }
    if (m_onReflowed) m_onReflowed();
}

}  // namespace MyProject

/*
 * Switches the screen between its wide layout and a tall one, by testing the window size with
 * IsTall each frame. Awake records the scene's own rects and column counts before anything is
 * moved; Apply then writes either those or the tall values to the canvas reference, the listed
 * rects and both grids. m_authored and m_places run in parallel by index, so the list of places
 * must keep its order after Awake.
 */
#include "Base/Scenes/WorkSelectScene/Scripts/WorkSelectTallLayout.h"

#include <cmath>
#include "Base/Scripts/System/LayoutRule/CanvasRule.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkSelectTallLayout, WorkSelectTallLayout);

namespace {

// New columns for a grid, keeping the first item the child sees at the top.
template <class Grid>
void SetColumns(Grid* grid, int columns) {
    if (!grid || columns < 1) return;
    Scroller& scroller = grid->GetScroller();
    // The scroll position counts rows, so row times columns is the index of the first item in
    // view. At row 3 of 4 columns that is item 12; with 3 columns the jump goes to row 4, with 5
    // columns to row 2, which holds items 10 to 14.
    const int first = static_cast<int>(std::lround(scroller.Position())) * grid->StartAxisCellCount();
    grid->SetStartAxisCellCount(columns);
    grid->Relayout();
    scroller.JumpTo(static_cast<float>(first / columns));
    grid->Relayout();
}

}  // namespace

void WorkSelectTallLayout::Awake() {
    // Read before any change: the wide places are the scene's own.
    for (const Place& place : m_places) {
        auto* rect = place.m_target.Get();
        // A place with no target still gets an empty entry, which keeps the indexes in step; Apply
        // skips it.
        m_authored.push_back(rect ? Authored{rect, rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition(), rect->sizeDelta()} : Authored{});
    }
    if (auto* grid = m_grid.Get()) m_wideColumns = grid->StartAxisCellCount();
    if (auto* grid = m_folderGrid.Get()) m_wideFolderColumns = grid->StartAxisCellCount();
    if (IsTall(Platform::Screen::width(), Platform::Screen::height())) Apply(true);
}

void WorkSelectTallLayout::Update() {
    const bool tall = IsTall(Platform::Screen::width(), Platform::Screen::height());
    // The canvas rule puts the wide reference back at its start; the tall one is kept here.
    auto* scaler = GetNode()->GetComponent<Platform::CanvasScaler>();
    if (tall != m_tall || (tall && scaler && scaler->referenceResolution() != m_tallReferenceResolution)) Apply(tall);
}

void WorkSelectTallLayout::Apply(bool tall) {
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
    }
    SetColumns(m_grid.Get(), tall ? m_tallColumns : m_wideColumns);
    SetColumns(m_folderGrid.Get(), tall ? m_tallColumns : m_wideFolderColumns);
    // Called last, so the listener already reads the new column counts.
    if (m_onColumnsChanged) m_onColumnsChanged();
}

}  // namespace MyProject

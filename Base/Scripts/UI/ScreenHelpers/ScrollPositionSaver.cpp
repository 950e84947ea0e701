/*
 * Remembers one normalized scroll position and writes it back to a ScrollRect or a view. For a
 * ScrollRect, saving and loading both pick the axis by vertical(), so one that scrolls both ways
 * keeps only its vertical position.
 */
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"
#include <algorithm>
#include <cmath>
#include "Base/Scripts/System/CellView/IHasNormalizedPosition.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

void ScrollPositionSaver::Save(const Platform::ScrollRect& scrollRect) {
    m_value = scrollRect.vertical() ? scrollRect.verticalNormalizedPosition() : scrollRect.horizontalNormalizedPosition();
}

void ScrollPositionSaver::Save(const IHasNormalizedPosition& view) { m_value = view.NormalizedPosition(); }

bool ScrollPositionSaver::HasValue(bool isReset) const {
    // Only values next to -1 count as unsaved: a list pulled to -0.2 is still restored, as 0.
    return !isReset && std::fabs(m_value - INVALID_VALUE) > 0.00001f;
}

void ScrollPositionSaver::Load(bool isReset, Platform::ScrollRect& scrollRect) const {
    if (!HasValue(isReset)) return;
    const float value = std::clamp(m_value, 0.0f, 1.0f);
    if (scrollRect.vertical()) scrollRect.SetVerticalNormalizedPosition(value);
    else scrollRect.SetHorizontalNormalizedPosition(value);
}

void ScrollPositionSaver::Load(bool isReset, IHasNormalizedPosition& view) const {
    if (!HasValue(isReset)) return;
    view.SetNormalizedPosition(std::clamp(m_value, 0.0f, 1.0f));
}

}  // namespace MyProject

/*
 * Specialises the shared cell view for one item per line, so scroller positions are item numbers.
 * Setup stores the count and passes the data to the core, which updates the scroll range and lays
 * out the visible cells. The position methods move only the scroller, whose change callback makes
 * the core lay out again.
 */
#pragma once
#include <algorithm>
#include <vector>
#include "Base/Scripts/System/CellView/CellViewCore.h"
#include "Base/Scripts/System/CellView/IHasNormalizedPosition.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A scrolling list of cells, the scroller counting items.
template <class TItem, class TContext>
class CellScrollRectBase : public CellViewCore<TItem, TContext>, public IHasNormalizedPosition {
    using Core = CellViewCore<TItem, TContext>;

public:
    Platform::Node* CellTemplate() const { return m_cellTemplate.Get(); }
    float CellSize() const { return m_cellSize; }
    int DataCount() const { return m_dataCount; }
    float CurrentPosition() { return this->GetScroller().Position(); }

    float NormalizedPosition() const override {
        if (m_dataCount == 0) return 0.0f;
        // GetScroller is not const because its first call also hooks the layout to the scroller,
        // hence the cast.
        auto* self = const_cast<CellScrollRectBase*>(this);
        // The scale is the item count, not the end of the scroll range: with 10 items and 4
        // visible the range ends at 6, which reads as 0.6.
        return std::clamp(self->CurrentPosition() / static_cast<float>(m_dataCount), 0.0f, 1.0f);
    }
    void SetNormalizedPosition(float value) override {
        UpdatePosition(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(m_dataCount));
    }

    // New data; the scroll position stays (within the new range).
    void Setup(const std::vector<TItem>& datas) {
        // Set before the update, so a cell that reads the normalized position while being filled
        // sees the new count.
        m_dataCount = static_cast<int>(datas.size());
        Core::UpdateContents(datas);
    }
    void ResetPosition() { UpdatePosition(0.0f); }
    void UpdatePosition(float position) { this->GetScroller().JumpTo(position); }
    // The item, centred.
    void JumpTo(int index) { this->GetScroller().JumpTo(this->PositionOfLine(index, 0.5f)); }
    void SafeJumpTo(int index) {
        if (index != -1) JumpTo(index);
    }

    void VisitFields(Platform::FieldVisitor& v) override {
        v.Visit("m_cellTemplate", Platform::ValueOf(m_cellTemplate));
        v.Visit("m_cellSize", Platform::ValueOf(m_cellSize));
    }
    void SetCellTemplate(Platform::Node* node) { m_cellTemplate.Reset(node); }
    void SetCellSize(float size) { m_cellSize = size; }

protected:
    // One cell per line lets JumpTo pass an item index as a line: with 5 lines visible, item 7
    // centres at 7 - (5 - 1) * 0.5 = 5.
    int CellsPerLine() const override { return 1; }
    float LineLength() const override { return m_cellSize; }
    glm::vec2 CellBox() const override {
        auto* scroller = this->GetNode()->template GetComponent<Scroller>();
        const bool vertical = !scroller || scroller->scrollDirection() == ScrollDirection::Vertical;
        auto* rect = this->GetNode()->Rect();
        // A cell fills the view across the scroll direction, so the core's sideways offset comes
        // to 0. Without a rectangle the extent is 0, and without a scroller the list counts as
        // vertical, as in the core.
        const float across = rect ? (vertical ? rect->rect().width : rect->rect().height) : 0.0f;
        return vertical ? glm::vec2(across, m_cellSize) : glm::vec2(m_cellSize, across);
    }
    Platform::Node* CellTemplateNode() const override { return m_cellTemplate.Get(); }

private:
    Platform::Ref<Platform::Node> m_cellTemplate;
    float m_cellSize = 100.0f;
    int m_dataCount = 0;
};

}  // namespace MyProject

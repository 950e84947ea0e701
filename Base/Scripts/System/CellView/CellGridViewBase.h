#pragma once
#include <algorithm>
#include <cmath>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/CellView/CellGridViewUtils.h"
#include "Base/Scripts/System/CellView/CellViewCore.h"
#include "Base/Scripts/System/CellView/IHasColumns.h"
#include "Base/Scripts/System/CellView/IHasNormalizedPosition.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// A scrolling grid of cells: StartAxisCellCount cells per row, the scroller counting rows.
template <class TItem, class TContext>
class CellGridViewBase : public CellViewCore<TItem, TContext>, public IHasNormalizedPosition, public IHasColumns {
    using Core = CellViewCore<TItem, TContext>;

public:
    // (DataCount - 1) / cells per row + 1, truncating: 1 for an empty grid.
    int Rows() const { return (DataCount() - 1) / StartAxisCellCount() + 1; }
    int StartAxisCellCount() const { return std::max(1, m_startAxisCellCount); }
    int DataCount() const { return Core::ItemCount(); }

    float NormalizedPosition() const override {
        auto* self = const_cast<CellGridViewBase*>(this);
        const int rows = Rows();
        return rows == 0 ? 0.0f : std::clamp(self->GetScroller().Position() / static_cast<float>(rows), 0.0f, 1.0f);
    }
    void SetNormalizedPosition(float value) override {
        this->GetScroller().JumpTo(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(Rows()));
    }

    int Columns() const override { return StartAxisCellCount(); }
    void SetColumns(int columns) override {
        if (columns < 1) return;
        Scroller& scroller = this->GetScroller();
        const int first = static_cast<int>(std::lround(scroller.Position())) * StartAxisCellCount();
        m_startAxisCellCount = columns;
        this->Relayout();
        scroller.JumpTo(static_cast<float>(first / columns));
        this->Relayout();
    }

    // New data, and back to the top.
    void Setup(const std::vector<TItem>& datas) {
        Core::UpdateContents(datas);
        this->GetScroller().JumpTo(0.0f);
    }
    // New data with the first item the child saw kept in the top row (back to the top when it is gone),
    // as after new columns.
    void SetupKeepingTop(const std::vector<TItem>& datas) {
        const std::vector<TItem>& shown = Core::Items();
        TItem first{};
        const size_t top = static_cast<size_t>(std::max(0.0f, this->GetScroller().Position())) * static_cast<size_t>(StartAxisCellCount());
        for (size_t i = top; i < shown.size() && !first; ++i) first = shown[i];
        const auto at = std::find(datas.begin(), datas.end(), first);
        const bool kept = first && at != datas.end();
        const float row = kept ? static_cast<float>((at - datas.begin()) / StartAxisCellCount()) : 0.0f;
        Core::UpdateContents(datas);
        this->GetScroller().JumpTo(row);
        this->Refresh();
    }
    // Ends any scrolling motion where it is.
    void Stop() {
        Scroller& scroller = this->GetScroller();
        scroller.JumpTo(scroller.Position());
    }
    // The row of the item, centred, settled at once.
    void JumpTo(int index) {
        Scroller& scroller = this->GetScroller();
        scroller.JumpTo(this->PositionOfLine(index / StartAxisCellCount(), 0.5f));
        CellGridViewUtils::Update(&scroller);
    }
    // Items of the first row need no jump; -1 means none.
    void SafeJumpTo(int index) {
        if (index == -1 || index < StartAxisCellCount()) return;
        JumpTo(index);
    }
    // By whole rows from the nearest row, within the grid, over half a second.
    void ScrollTo(int indexOffset) {
        Scroller& scroller = this->GetScroller();
        const float nearest = std::nearbyint(scroller.Position());  // halves to even
        const float target = std::clamp(nearest + static_cast<float>(indexOffset), 0.0f, static_cast<float>(Rows() - 1));
        scroller.ScrollTo(target, 0.5f, Platform::Ease::OutCubic);
    }

    void VisitFields(Platform::FieldVisitor& v) override {
        v.Visit("m_cellTemplate", Platform::ValueOf(m_cellTemplate));
        v.Visit("m_startAxisCellCount", Platform::ValueOf(m_startAxisCellCount));
        v.Visit("m_startAxisSpacing", Platform::ValueOf(m_startAxisSpacing));
        v.Visit("m_cellSize", Platform::ValueOf(m_cellSize));
    }

    void SetCellTemplate(Platform::Node* node) { m_cellTemplate.Reset(node); }
    void SetStartAxisCellCount(int n) { m_startAxisCellCount = n; }
    void SetStartAxisSpacing(float s) { m_startAxisSpacing = s; }
    void SetCellSize(glm::vec2 size) { m_cellSize = size; }

protected:
    int CellsPerLine() const override { return StartAxisCellCount(); }
    float LineLength() const override {
        auto* scroller = this->GetNode()->template GetComponent<Scroller>();
        const bool vertical = !scroller || scroller->scrollDirection() == ScrollDirection::Vertical;
        return vertical ? m_cellSize.y : m_cellSize.x;
    }
    glm::vec2 CellBox() const override { return m_cellSize; }
    float CrossSpacing() const override { return m_startAxisSpacing; }
    Platform::Node* CellTemplateNode() const override { return m_cellTemplate.Get(); }

private:
    Platform::Ref<Platform::Node> m_cellTemplate;
    int m_startAxisCellCount = 4;
    float m_startAxisSpacing = 0.0f;
    glm::vec2 m_cellSize{100.0f, 100.0f};
};

}  // namespace MyProject

#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/CellView/Scroller.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"

namespace MyProject {

// One cell of a virtualised view; the view hands it the item it shows whenever that changes.
template <class TItem, class TContext>
class CellBase : public Platform::Component {
public:
    int Index() const { return m_index; }
    TContext* Context() const { return m_context; }
    virtual void UpdateContent(const TItem& item) = 0;
    // The view is about to give the cell another item or to park it; called for every such cell of a
    // layout before any cell is given its new item.
    virtual void OnUnbind() {}

    // Internal (the view).
    void Bind(int index, TContext* context) {
        m_index = index;
        m_context = context;
    }

private:
    int m_index = -1;
    TContext* m_context = nullptr;
};

// Shared by the list and the grid: lays out only the lines (items, or rows of items) that can be
// seen in the node's rectangle, from a pool of copies of the cell template made under the node, and
// moves them as the scroller on the same node moves. Lines run along the scroller's direction from
// the top (or left) edge.
template <class TItem, class TContext>
class CellViewCore : public Platform::Component {
public:
    using Cell = CellBase<TItem, TContext>;

    // NullReferenceException without a Scroller on the node.
    Scroller& GetScroller() {
        auto* scroller = GetNode()->template GetComponent<Scroller>();
        if (!scroller) throw Platform::NullReferenceException("A cell view needs a Scroller on " + GetNode()->Name());
        if (!m_bound) {
            m_bound = true;
            scroller->OnValueChanged([ref = Platform::Ref<CellViewCore>(this)](float) {
                if (auto* self = ref.Get()) self->Layout(false);
            });
        }
        return *scroller;
    }
    const std::vector<TItem>& Items() const { return m_items; }
    TContext& Context() { return m_context; }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    int LineCount() const {
        const int n = std::max(1, CellsPerLine());
        return m_items.empty() ? 0 : (ItemCount() - 1) / n + 1;
    }
    // Lines that fit in the rectangle (a fraction for a part-line).
    float VisibleLines() const {
        const float line = LineLength();
        return line > 0.0f ? ViewLength() / line : 0.0f;
    }

    // The view's refresh of the visible cells.
    void Refresh() { Layout(true); }
    void Relayout() {
        UpdateRange();
        Layout(true);
    }

protected:
    virtual int CellsPerLine() const = 0;
    // Along the scroll direction, and the cell size across it with the spacing between cells.
    virtual float LineLength() const = 0;
    virtual glm::vec2 CellBox() const = 0;
    virtual float CrossSpacing() const { return 0.0f; }
    virtual Platform::Node* CellTemplateNode() const = 0;

    void UpdateContents(std::vector<TItem> items) {
        m_items = std::move(items);
        UpdateRange();
        Layout(true);
    }
    // The scroller position that puts a line at the given point of the view (0 start, 0.5 centre).
    float PositionOfLine(int line, float alignment) const {
        return static_cast<float>(line) - (VisibleLines() - 1.0f) * alignment;
    }

private:
    bool Vertical() {
        auto* scroller = GetNode()->template GetComponent<Scroller>();
        return !scroller || scroller->scrollDirection() == ScrollDirection::Vertical;
    }
    float ViewLength() const {
        auto* rect = GetNode()->Rect();
        if (!rect) return 0.0f;
        auto* scroller = GetNode()->template GetComponent<Scroller>();
        const bool vertical = !scroller || scroller->scrollDirection() == ScrollDirection::Vertical;
        return vertical ? rect->rect().height : rect->rect().width;
    }
    void UpdateRange() {
        Scroller& scroller = GetScroller();
        scroller.SetCellLength(LineLength());
        scroller.SetMaxPosition(static_cast<float>(LineCount()) - VisibleLines());
    }

    Platform::Node* CellAt(size_t slot) {
        while (m_pool.size() <= slot) {
            Platform::Node* source = CellTemplateNode();
            if (!source) throw Platform::NullReferenceException("A cell view needs a cell template on " + GetNode()->Name());
            Platform::Node* copy = Platform::Instantiate(source, GetNode());
            m_pool.emplace_back(copy);
        }
        return m_pool[slot].Get();
    }

protected:
    void Layout(bool forceContent) {
        Scroller& scroller = GetScroller();
        const float p = scroller.Position();
        const int perLine = std::max(1, CellsPerLine());
        const int firstLine = std::max(0, static_cast<int>(std::floor(p)));
        const int endLine = std::min(LineCount(), static_cast<int>(std::ceil(p + VisibleLines())) + 1);
        const bool vertical = Vertical();
        const Platform::Rect area = GetNode()->Rect() ? GetNode()->Rect()->rect() : Platform::Rect{};
        const glm::vec2 cell = CellBox();
        const float line = LineLength();
        const float across = vertical ? cell.x : cell.y;
        const float crossTotal = perLine * across + (perLine - 1) * CrossSpacing();
        // Which index each slot takes; a cell leaving its item hears of it before any item moves on.
        size_t slot = 0;
        for (int l = firstLine; l < endLine; ++l) {
            for (int c = 0; c < perLine && l * perLine + c < ItemCount(); ++c, ++slot) {
                if (slot >= m_pool.size()) continue;
                Platform::Node* node = m_pool[slot].Get();
                auto* view = node ? node->template GetComponent<Cell>() : nullptr;
                if (view && node->ActiveSelf() && view->Index() != l * perLine + c) view->OnUnbind();
            }
        }
        for (size_t parked = slot; parked < m_pool.size(); ++parked) {
            Platform::Node* node = m_pool[parked].Get();
            auto* view = node ? node->template GetComponent<Cell>() : nullptr;
            if (view && node->ActiveSelf()) view->OnUnbind();
        }
        slot = 0;
        for (int l = firstLine; l < endLine; ++l) {
            for (int c = 0; c < perLine; ++c) {
                const int index = l * perLine + c;
                if (index >= ItemCount()) break;
                Platform::Node* node = CellAt(slot++);
                const float along = (static_cast<float>(l) - p + 0.5f) * line;
                const float side = -crossTotal * 0.5f + across * 0.5f + c * (across + CrossSpacing());
                const glm::vec3 place = vertical ? glm::vec3(area.center().x + side, area.yMax() - along, 0.0f)
                                                 : glm::vec3(area.xMin() + along, area.center().y - side, 0.0f);
                node->SetLocalPosition(place);
                auto* view = node->template GetComponent<Cell>();
                const bool changed = !node->ActiveSelf() || !view || view->Index() != index;
                node->SetActive(true);
                if (view && (changed || forceContent)) {
                    view->Bind(index, &m_context);
                    view->UpdateContent(m_items[static_cast<size_t>(index)]);
                }
            }
        }
        for (; slot < m_pool.size(); ++slot) {
            if (auto* node = m_pool[slot].Get()) node->SetActive(false);
        }
    }

private:
    std::vector<TItem> m_items;
    TContext m_context{};
    std::vector<Platform::Ref<Platform::Node>> m_pool;
    bool m_bound = false;
};

}  // namespace MyProject

/*
 * Collects a group's children, turns alignment and padding into offsets, and places children by
 * writing their anchors, size and position. The horizontal calculation fills the child list, which
 * then stays as it is until the next one. While enabled, the group is registered with CanvasSystem
 * as a watcher, and PollLayoutChange compares a hash of the layout's inputs with the previous one.
 * Changes to padding or alignment do not wait for that poll: their setters mark the layout
 * directly.
 */
#include "Platform/UI/LayoutGroup.h"

#include <cstring>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/LayoutUtility.h"

namespace Platform {

PLATFORM_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
                    LowerRight)

namespace {
// The result depends on the order of the calls, so swapping two children changes the signature
// even though the same values go in.
uint64_t Mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// True only if at least one enabled ignorer exists and all enabled ones ask to be ignored. A
// single enabled ignorer that answers false keeps the node in the layout.
bool IgnoresLayout(const Node* node) {
    bool any = false;
    for (auto& c : node->Components()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c.get());
        if (!ignorer || !c->IsActiveAndEnabled()) continue;
        if (!ignorer->ignoreLayout()) return false;
        any = true;
    }
    return any;
}
}  // namespace

// Covers a group destroyed while still registered, so that the system does not keep a pointer to
// it. OnDisable clears m_watching, which prevents a second removal here.
LayoutGroup::~LayoutGroup() {
    if (m_watching)
        if (auto* system = CanvasSystem::Get()) system->RemoveLayoutWatcher(this);
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (padding == m_padding) return;
    m_padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == m_childAlignment) return;
    m_childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::OnEnable() {
    if (auto* system = CanvasSystem::Ensure()) {
        system->AddLayoutWatcher(this);
        m_watching = true;
    }
    // Forgets the hash from before the group was disabled, so the next poll compares against 0
    // instead of a stale state.
    m_signature = 0;
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (m_watching)
        if (auto* system = CanvasSystem::Get()) system->RemoveLayoutWatcher(this);
    m_watching = false;
    // Whatever this group was part of lays out again without it.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

glm::vec2 LayoutGroup::RectSize() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : glm::vec2(0.0f);
}

// The list is cleared before the node check, so a group without a node ends up with no children
// rather than old pointers.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    Node* node = GetNode();
    if (!node) return;
    for (int i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->GetChild(i);
        if (!child->Rect() || !child->ActiveInHierarchy() || IgnoresLayout(child)) continue;
        m_rectChildren.push_back(child->Rect());
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_totalMinSize[axis] = totalMin;
    m_totalPreferredSize[axis] = totalPreferred;
    m_totalFlexibleSize[axis] = totalFlexible;
}

// Relies on TextAnchor being declared row by row, three to a row. MiddleRight is 5: 5 % 3 = 2
// gives 1.0 across, 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(m_childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80, and
// centring starts the content at 10 + 40 = 50. Content of 240 makes the surplus -60 and the start
// -20, so centred content overflows both edges equally.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const float available = RectSize()[axis];
    const float surplus = available - required;
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    // Children hang from the group's top-left corner: x grows right, y grows down.
    const glm::vec2 topLeft(0.0f, 1.0f);
    // Each property is written only when it differs, so a pass that moves nothing leaves the child
    // untouched.
    if (rect->anchorMin() != topLeft) rect->SetAnchorMin(topLeft);
    if (rect->anchorMax() != topLeft) rect->SetAnchorMax(topLeft);
    glm::vec2 sizeDelta = rect->sizeDelta();
    // With both anchors on the same point, sizeDelta is the child's size. The other axis keeps its
    // value, since each axis is placed separately.
    sizeDelta[axis] = size;
    if (sizeDelta != rect->sizeDelta()) rect->SetSizeDelta(sizeDelta);
    glm::vec2 anchored = rect->anchoredPosition();
    const float pivot = rect->pivot()[axis];
    // The anchored position locates the pivot, not the edge. Pivot y counts from the bottom, so
    // the distance from the top uses 1 - pivot. For pos 10, size 40, pivot 0.5 and scale 1, x is
    // 10 + 20 = 30 and y is -10 - 20 = -30.
    anchored[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    if (anchored != rect->anchoredPosition()) rect->SetAnchoredPosition(anchored);
}

// Hashes what the group reads but leaves out child positions, which it writes itself. A new input
// that affects placement must be added here, or call SetDirty when it changes, or the group will
// not notice it.
uint64_t LayoutGroup::Signature() const {
    uint64_t h = 0x51ed27;
    const glm::vec2 size = RectSize();
    h = Mix(Mix(h, Bits(size.x)), Bits(size.y));
    Node* node = GetNode();
    if (!node) return h;
    for (int i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->GetChild(i);
        h = Mix(h, reinterpret_cast<uintptr_t>(child));
        h = Mix(h, child->ActiveInHierarchy() ? 1u : 2u);
        RectTransform* rt = child->Rect();
        if (!rt) continue;
        h = Mix(h, IgnoresLayout(child) ? 3u : 4u);
        h = Mix(Mix(h, Bits(rt->pivot().x)), Bits(rt->pivot().y));
        for (int axis = 0; axis < 2; ++axis) {
            // Sizes the group takes from the child: a text that changed reports a new preferred size.
            if (ControlsChildSize(axis)) {
                h = Mix(h, Bits(LayoutUtility::GetMinSize(rt, axis)));
                h = Mix(h, Bits(LayoutUtility::GetPreferredSize(rt, axis)));
                h = Mix(h, Bits(LayoutUtility::GetFlexibleSize(rt, axis)));
            } else {
                // On an axis the group does not control, the child's own size is the input.
                h = Mix(h, Bits(rt->sizeDelta()[axis]));
            }
            if (UsesChildScale(axis)) h = Mix(h, Bits(child->LocalScale()[axis]));
        }
    }
    return h;
}

// The new hash is stored at once, so a given change is reported by one poll only.
bool LayoutGroup::PollLayoutChange() {
    const uint64_t s = Signature();
    const bool changed = s != m_signature;
    m_signature = s;
    return changed;
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    v.Visit("m_padding", ValueOf(m_padding));
    v.Visit("m_childAlignment", ValueOf(m_childAlignment));
}

}  // namespace Platform

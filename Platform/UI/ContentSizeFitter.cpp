/*
 * Resizes a node's rect, on each axis that has a fit mode, to the min or preferred size that
 * LayoutUtility reports for it. Both layout passes go through one helper that takes the axis, 0
 * for width and 1 for height. Changed modes and enabling or disabling mark the layout for rebuild.
 * While enabled, the fitter is also registered with CanvasSystem as a watcher, and its poll tells
 * whether the measured sizes have moved since the last poll.
 */
#include "Platform/UI/ContentSizeFitter.h"

#include <cstring>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/LayoutUtility.h"

namespace Platform {

PLATFORM_ENUM_NAMES(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter", {"ILayoutController", "ILayoutSelfController"}); }
} s_registration;
}  // namespace

ContentSizeFitter::~ContentSizeFitter() {
    // CanvasSystem keeps plain pointers to its watchers, so a fitter that dies while still
    // registered must take itself out here.
    if (m_watching)
        if (auto* system = CanvasSystem::Get()) system->RemoveLayoutWatcher(this);
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode == m_horizontalFit) return;
    m_horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == m_verticalFit) return;
    m_verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = rectTransform();
    const FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // Writing the size only when it differs leaves the rect and its anchors untouched on a pass
    // that changes nothing.
    if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

bool ContentSizeFitter::PollLayoutChange() {
    // The sizes it fits to, and its rect: a new width can wrap a text to another height.
    RectTransform* rt = rectTransform();
    // Slots 0-1 hold the current size, 2-3 the min sizes and 4-5 the preferred ones, by axis. A
    // preferred width with a free height fills slot 4 and leaves 2, 3 and 5 at zero.
    float values[6] = {};
    if (rt) {
        const glm::vec2 size = rt->rect().size();
        values[0] = size.x;
        values[1] = size.y;
        for (int axis = 0; axis < 2; ++axis) {
            const FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
            if (mode == FitMode::MinSize) values[2 + axis] = LayoutUtility::GetMinSize(rt, axis);
            if (mode == FitMode::PreferredSize) values[4 + axis] = LayoutUtility::GetPreferredSize(rt, axis);
        }
    }
    uint64_t s = 1469598103934665603ull;
    // Folds the raw bits of the floats in order, so swapping two values also changes the
    // signature, and one integer is enough to remember between polls.
    for (float f : values) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        s = (s ^ u) * 1099511628211ull;
    }
    const bool changed = s != m_signature;
    m_signature = s;
    return changed;
}

void ContentSizeFitter::OnEnable() {
    if (auto* system = CanvasSystem::Ensure()) {
        system->AddLayoutWatcher(this);
        m_watching = true;
    }
    // Forgets the signature from before a disable, so the next poll does not compare against stale
    // sizes.
    m_signature = 0;
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    if (m_watching)
        if (auto* system = CanvasSystem::Get()) system->RemoveLayoutWatcher(this);
    m_watching = false;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    v.Visit("m_horizontalFit", ValueOf(m_horizontalFit));
    v.Visit("m_verticalFit", ValueOf(m_verticalFit));
}

}  // namespace Platform

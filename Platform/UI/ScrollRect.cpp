/*
 * Moves a content rect within a view in answer to drags, the wheel, scrollbars and code. Input
 * handlers shift the content at once; LateUpdate then does the work of each frame: spring-back,
 * glide, velocity tracking, scrollbars and the change event. Both share cached bounds of view and
 * content, held in the view's space, so UpdateBounds must run after a move or layout change before
 * they are read. Normalized positions run from 0, where the left or bottom edges meet, to 1 at the
 * opposite end. Scrollbar listeners are attached only while the component is enabled.
 */
#include "Platform/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/common.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/UI/Scrollbar.h"

namespace Platform {

PLATFORM_ENUM_NAMES(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)

namespace {

struct Registration {
    Registration() { TypeRegistry::Register<ScrollRect>("ScrollRect", {"IDragHandler", "IScrollHandler"}); }
} s_registration;

// Moves current towards target like a critically damped spring. The velocity is both input and
// output, so the caller has to keep it from frame to frame; deltaTime must be above zero because
// the overshoot branch divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        // Since output now equals target, the velocity below comes out as 0 and the spring rests.
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

// The part of an overstretch that is shown, with the sign of the overstretch. It grows ever more
// slowly and stays below the view's size: 100 past the edge of a 200 view gives (1 - 1 / 1.275) *
// 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

bool SameBounds(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace

ScrollRect::~ScrollRect() = default;

RectTransform* ScrollRect::content() const { return m_content ? m_content->Rect() : nullptr; }
void ScrollRect::SetContent(RectTransform* content) { m_content.Reset(content ? content->GetNode() : nullptr); }
RectTransform* ScrollRect::viewport() const { return m_viewport ? m_viewport->Rect() : nullptr; }
void ScrollRect::SetViewport(RectTransform* viewport) { m_viewport.Reset(viewport ? viewport->GetNode() : nullptr); }
RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = viewport();
    return v ? v : rectTransform();
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return m_horizontalScrollbar.Get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return m_verticalScrollbar.Get(); }

// The old listener goes first, so passing the scrollbar already in place does not make it listen
// twice. While the component is disabled only the reference is stored, and OnEnable attaches the
// listener. The listener captures this, so it must not outlive the component.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* old = m_horizontalScrollbar.Get()) old->onValueChanged().RemoveListener(m_hScrollbarListener);
    m_horizontalScrollbar.Reset(scrollbar);
    m_hScrollbarListener = 0;
    if (scrollbar && IsActiveAndEnabled())
        m_hScrollbarListener = scrollbar->onValueChanged().AddListener([this](float v) { SetNormalizedPosition(v, 0); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* old = m_verticalScrollbar.Get()) old->onValueChanged().RemoveListener(m_vScrollbarListener);
    m_verticalScrollbar.Reset(scrollbar);
    m_vScrollbarListener = 0;
    if (scrollbar && IsActiveAndEnabled())
        m_vScrollbarListener = scrollbar->onValueChanged().AddListener([this](float v) { SetNormalizedPosition(v, 1); });
}

// Setting the same scrollbars again attaches their listeners, which relies on IsActiveAndEnabled
// already being true at this point.
void ScrollRect::OnEnable() {
    SetHorizontalScrollbar(m_horizontalScrollbar.Get());
    SetVerticalScrollbar(m_verticalScrollbar.Get());
}

void ScrollRect::OnDisable() {
    if (Scrollbar* s = m_horizontalScrollbar.Get()) s->onValueChanged().RemoveListener(m_hScrollbarListener);
    if (Scrollbar* s = m_verticalScrollbar.Get()) s->onValueChanged().RemoveListener(m_vScrollbarListener);
    m_hScrollbarListener = m_vScrollbarListener = 0;
    m_dragging = false;
    m_scrolling = false;
    // A glide in progress does not resume when the view is enabled again.
    m_velocity = glm::vec2(0.0f);
}

// Sizes read before pending layouts are done would be stale. The check for a rebuild in progress
// keeps a call made from inside a layout pass from starting another.
void ScrollRect::EnsureLayoutHasRebuilt() const {
    if (CanvasSystem* system = CanvasSystem::Get(); system && !system->IsRebuildingLayout()) system->RebuildLayouts();
}

// Gives the nearest enabled scroll rect above this node; disabled ones are passed over and the
// search goes on outwards.
ScrollRect* ScrollRect::ParentScrollRect() const {
    for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        for (auto* s : n->GetComponents<ScrollRect>())
            if (s != this && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

// All four corners are taken into the view's space, so scale and rotation of the content count.
// The result is the box around them, or default bounds when there is no content.
Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    auto corners = c->GetWorldCorners();
    Node* viewNode = view->GetNode();
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto& w : corners) {
        glm::vec3 p = viewNode->InverseTransformPoint(w);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds::FromMinMax(lo, hi);
}

// Const because the position getters call it; it changes only the cached bounds.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    const Rect vr = view->rect();
    m_viewBounds = Bounds{glm::vec3(vr.center(), 0.0f), glm::vec3(vr.width * 0.5f, vr.height * 0.5f, 0.0f)};
    RectTransform* c = content();
    if (!c) {
        m_contentBounds = {};
        return;
    }
    m_contentBounds = ContentBoundsInView();
    // Content smaller than the view counts as the view's size, placed by its pivot.
    glm::vec3 size = m_contentBounds.size(), centre = m_contentBounds.center;
    const glm::vec2 pivot = c->pivot();
    const glm::vec3 excess = m_viewBounds.size() - size;
    // Padding grows away from the pivot. Take a view of 100 and content of 40 from -20 to 20 with
    // pivot x = 0: the excess is 60, the centre moves to 30 and the bounds become -20 to 80, so
    // the left edge stays put. Afterwards the content is never smaller than the view, which
    // CalculateOffset builds on.
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = m_viewBounds.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = m_viewBounds.size().y;
    }
    m_contentBounds = Bounds{centre, size * 0.5f};
}

// The correction that brings the content back to the view's edge after a move by delta, or zero
// while it still covers the view. For a view from 0 to 100 and content from 0 to 300, a delta of
// 20 leaves a gap on the left and gives -20. As padded content is at least as large as the view,
// both edges cannot show a gap at once, so the order of the two tests does not matter. Gaps up to
// 0.001 are ignored as rounding.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (m_movementType == MovementType::Unrestricted) return offset;
    glm::vec2 lo(m_contentBounds.min()), hi(m_contentBounds.max());
    const glm::vec2 vlo(m_viewBounds.min()), vhi(m_viewBounds.max());
    if (m_horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = vhi.x - hi.x, minOffset = vlo.x - lo.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (m_vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = vhi.y - hi.y, minOffset = vlo.y - lo.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// An axis that does not scroll keeps its present coordinate, whatever the caller asks for. The
// bounds are refreshed only after a real move.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content();
    if (!c) return;
    if (!m_horizontal) position.x = c->anchoredPosition().x;
    if (!m_vertical) position.y = c->anchoredPosition().y;
    if (position != c->anchoredPosition()) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing a gliding view stops it, even if no drag follows.
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    // The choice between this view and its parent is made once per gesture and holds until
    // OnEndDrag.
    m_sendToParent = false;
    if (m_forwardCrossDrag)
        if (ScrollRect* parent = ParentScrollRect()) {
            const glm::vec2 d = eventData.position - eventData.pressPosition;
            // In a view that scrolls sideways, a first movement of (3, 10) is mainly upright and
            // goes to the parent, while (10, 3) stays here.
            const bool across = (m_horizontal && std::abs(d.x) < std::abs(d.y)) || (!m_horizontal && m_vertical && std::abs(d.y) < std::abs(d.x));
            if (across) {
                m_sendToParent = true;
                parent->OnBeginDrag(eventData);
                return;
            }
            // This view takes the drag: the page behind stops gliding.
            parent->StopMovement();
        }
    UpdateBounds();
    // OnDrag works from this cursor position and the content position stored below, so both must
    // be taken at the same moment.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                                             m_pointerStartLocalCursor);
    if (RectTransform* c = content()) m_contentStartPosition = c->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (m_sendToParent) {
        if (ScrollRect* parent = ParentScrollRect()) parent->OnDrag(eventData);
        return;
    }
    if (!m_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(), local)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up per event, so rounding and clamping
    // do not pile up and the content returns under the finger after an overshoot.
    glm::vec2 position = m_contentStartPosition + (local - m_pointerStartLocalCursor);
    RectTransform* c = content();
    if (!c) return;
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    // The offset has just put the content exactly at the edge; elastic movement gives part of the
    // pull back. For a pull 100 too far right in a 200 view, the offset is -100 and RubberDelta
    // about -43, so subtracting it leaves the content 43 past the edge.
    if (m_movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is left alone, since LateUpdate carries on the glide from it.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (m_sendToParent) {
        if (ScrollRect* parent = ParentScrollRect()) parent->OnEndDrag(eventData);
        m_sendToParent = false;
        return;
    }
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    // A wheel across a sideways row inside a vertical page moves the page, as a drag across it does:
    // the row would only turn it into a sideways step and the page under the pointer would stand still.
    if (m_forwardCrossDrag && m_horizontal != m_vertical)
        if (ScrollRect* parent = ParentScrollRect()) {
            const glm::vec2 d = eventData.scrollDelta;
            const bool across = m_horizontal ? std::abs(d.y) > std::abs(d.x) : std::abs(d.x) > std::abs(d.y);
            if (across) {
                parent->OnScroll(eventData);
                return;
            }
        }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    glm::vec2 delta = eventData.scrollDelta;
    // The wheel turns up for positive y, which brings what is above into view: content moves down.
    delta.y *= -1;
    // A view with one axis takes the stronger component of the wheel: in a vertical view a
    // scrollDelta of (5, 1) becomes a vertical delta of 5, and the x part is dropped.
    if (m_vertical && !m_horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Holds until the end of the next LateUpdate, where it makes the spring-back three times
    // slower.
    if (eventData.IsScrolling()) m_scrolling = true;
    RectTransform* c = content();
    if (!c) return;
    glm::vec2 position = c->anchoredPosition() + delta * m_scrollSensitivity;
    // Only clamped movement is cut at the edge here; elastic content may step past it and is
    // pulled back by LateUpdate.
    if (m_movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    // A frame without elapsed time skips all movement, as the velocity below is a division by dt.
    if (dt > 0) {
        // During a drag the position belongs to OnDrag, and spring and glide would fight it.
        if (!m_dragging && (offset != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f))) {
            glm::vec2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (m_movementType == MovementType::Elastic && offset[axis] != 0) {
                    // The glide's speed feeds the spring, so content that runs past the edge slows
                    // and turns back without a jerk.
                    float speed = m_velocity[axis];
                    const float smoothTime = m_scrolling ? m_elasticity * 3.0f : m_elasticity;
                    position[axis] = SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis], speed, smoothTime, dt);
                    // Speeds under 1 unit per second are dropped, or the tail of the movement
                    // would go on for many frames.
                    if (std::abs(speed) < 1) speed = 0;
                    m_velocity[axis] = speed;
                } else if (m_inertia) {
                    // The rate is the share of speed left after one second, whatever the frame
                    // rate: at 0.1, a speed of 1000 is 100 a second later.
                    m_velocity[axis] *= std::pow(m_decelerationRate, dt);
                    if (std::abs(m_velocity[axis]) < 1) m_velocity[axis] = 0;
                    position[axis] += m_velocity[axis] * dt;
                } else {
                    m_velocity[axis] = 0;
                }
            }
            if (m_movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (m_dragging && m_inertia) {
            const glm::vec2 newVelocity = (c->anchoredPosition() - m_prevPosition) / dt;
            // Blending evens out jumpy pointer input: a frame of 0.02 s takes 20 percent of the
            // new speed, and one of 0.1 s or longer takes all of it. While the finger rests the
            // new speed is 0, so a pause before letting go weakens the glide.
            m_velocity = m_velocity + (newVelocity - m_velocity) * std::min(dt * 10.0f, 1.0f);
        }
    }
    // Bounds are compared as well as the position, so a resized view or content also updates the
    // scrollbars and raises the event. The previous values are saved last, since the velocity
    // above needs the old position.
    if (!SameBounds(m_viewBounds, m_prevViewBounds) || !SameBounds(m_contentBounds, m_prevContentBounds) ||
        c->anchoredPosition() != m_prevPosition) {
        UpdateScrollbars(offset);
        m_onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    m_scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content();
    m_prevPosition = c ? c->anchoredPosition() : glm::vec2(0.0f);
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
}

// A bar's size is the visible share of the content: a view of 100 on content of 400 gives 0.25,
// and 20 past the edge it shrinks to 80 / 400 = 0.2. Values are set without notification because
// the bar's listener would move the content and stop its glide.
void ScrollRect::UpdateScrollbars(glm::vec2 offset) {
    if (Scrollbar* s = m_horizontalScrollbar.Get()) {
        const float size = m_contentBounds.size().x;
        s->SetSize(size > 0 ? std::clamp((m_viewBounds.size().x - std::abs(offset.x)) / size, 0.0f, 1.0f) : 1.0f);
        s->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* s = m_verticalScrollbar.Get()) {
        const float size = m_contentBounds.size().y;
        s->SetSize(size > 0 ? std::clamp((m_viewBounds.size().y - std::abs(offset.y)) / size, 0.0f, 1.0f) : 1.0f);
        s->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

glm::vec2 ScrollRect::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float contentSize = m_contentBounds.size().x, viewSize = m_viewBounds.size().x;
    // Nothing is hidden, so the division below would be by zero or nearly so; the answer is just
    // one end or the other.
    if (contentSize <= viewSize + 1e-4f) return m_viewBounds.min().x > m_contentBounds.min().x ? 1.0f : 0.0f;
    // With the view from 0 to 100 and the content from -50 to 250, this is 50 / 200 = 0.25.
    // Content pulled past an edge gives values below 0 or above 1.
    return (m_viewBounds.min().x - m_contentBounds.min().x) / (contentSize - viewSize);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float contentSize = m_contentBounds.size().y, viewSize = m_viewBounds.size().y;
    if (contentSize <= viewSize + 1e-4f) return m_viewBounds.min().y > m_contentBounds.min().y ? 1.0f : 0.0f;
    return (m_viewBounds.min().y - m_contentBounds.min().y) / (contentSize - viewSize);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

// The inverse of the getters: 0.25 with 200 hidden puts the content's low edge 50 below the
// view's. The value is not clamped, and the node is moved directly, so this also works on an axis
// closed to dragging.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    const float contentMin = m_viewBounds.min()[axis] - value * hidden;
    glm::vec3 local = c->GetNode()->LocalPosition();
    const float target = local[axis] + contentMin - m_contentBounds.min()[axis];
    // Differences up to 0.01 count as already there and leave a glide running; a real jump ends it
    // on this axis, or the content would drift off the position just set.
    if (std::abs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        c->GetNode()->SetLocalPosition(local);
        m_velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::VisitFields(FieldVisitor& v) {
    v.Visit("m_content", ValueOf(m_content));
    v.Visit("m_viewport", ValueOf(m_viewport));
    v.Visit("m_horizontal", ValueOf(m_horizontal));
    v.Visit("m_vertical", ValueOf(m_vertical));
    v.Visit("m_movementType", ValueOf(m_movementType));
    v.Visit("m_elasticity", ValueOf(m_elasticity));
    v.Visit("m_inertia", ValueOf(m_inertia));
    v.Visit("m_decelerationRate", ValueOf(m_decelerationRate));
    v.Visit("m_scrollSensitivity", ValueOf(m_scrollSensitivity));
    v.Visit("m_horizontalScrollbar", ValueOf(m_horizontalScrollbar));
    v.Visit("m_verticalScrollbar", ValueOf(m_verticalScrollbar));
    // The key differs from the member's name, so renaming the member must not change the string.
    v.Visit("m_forwardCrossDragToParent", ValueOf(m_forwardCrossDrag));
}

}  // namespace Platform

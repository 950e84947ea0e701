/*
 * Filters touch events, passes the accepted ones to the painter and keeps the records and drawn
 * length that describe the result. SetData gives the camera to the painter and the touch input,
 * and OnEnable subscribes the three handlers. A stroke opens with the first accepted start,
 * gathers moves and closes with an end, which raises the touch index. Listeners are told after the
 * state has been updated.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

#include <cmath>
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCore.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintUtils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PaintManager, PaintManager);

const std::string& PaintManager::RecordFullWarning() { return WorkTexts::Shipped("paint.record_full").text; }

// Reserves the full limit up front, so adding records during a stroke does not reallocate.
void PaintManager::Awake() { m_records.reserve(MAX_RECORD); }

// Finds or adds the touch input on first use, so SetData and OnEnable may run in either order and
// still share one component.
Sorvel::SingleTouchEvent& PaintManager::Touch() {
    if (auto* touch = m_touch.Get()) return *touch;
    auto* touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
    if (!touch) touch = GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
    m_touch = touch;
    return *touch;
}

void PaintManager::SetData(const WorkArea& workArea) {
    // The lambda holds its own copy of the work area, as it may be called long after the caller's
    // reference has ended, and asks for the rectangle anew on each call.
    SetData(workArea.Camera(), [area = workArea] { return area.Rect(); });
}

void PaintManager::SetData(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea) {
    m_camera = workCamera;
    // The painter and the touch input must get the same camera that ScreenPointTo01 uses, or
    // painted texels and recorded points would drift apart.
    if (auto* core = m_paintCore.Get()) core->SetCamera(workCamera);
    Touch().SetData(workCamera, std::move(getWorkArea));
}

void PaintManager::OnEnable() {
    // The touch input drops a finger that leaves the work area without an end: its stroke goes on
    // when the finger comes back.
    auto& touch = Touch();
    m_startedId = touch.OnStarted().Subscribe([this](glm::vec2 p) { OnStarted(p); });
    m_movedId = touch.OnMoved().Subscribe([this](glm::vec2 p) { OnMoved(p); });
    m_endedId = touch.OnEnded().Subscribe([this](glm::vec2 p) { OnEnded(p); });
}

void PaintManager::OnDisable() {
    // Uses the stored reference and not Touch(), which could add a new component while this one is
    // being disabled.
    if (auto* touch = m_touch.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
        touch->OnEnded().Unsubscribe(m_endedId);
    }
}

void PaintManager::OnDestroy() {
    // The handlers are public and may still be called afterwards; this flag makes Allowed refuse
    // them.
    m_isDestroyed = true;
    m_onDraw.Clear();
    m_onUp.Clear();
    CanDraw = nullptr;
}

Platform::Material* PaintManager::Material() const {
    auto* core = m_paintCore.Get();
    return core ? core->Material() : nullptr;
}

glm::vec2 PaintManager::ScreenPointTo01(glm::vec2 screenPoint) const {
    return PaintUtils::ScreenPointToScreenPoint01(m_camera.Get(), m_paintArea.Get(), screenPoint);
}

std::optional<glm::vec2> PaintManager::PointInRange(glm::vec2 screenPoint) {
    const glm::vec2 p = ScreenPointTo01(screenPoint);
    if (PaintUtils::IsOutside01(p)) {
        // The line breaks here: the next paint is a dot, not a line across the gap.
        if (auto* core = m_paintCore.Get()) core->OnEnded();
        return std::nullopt;
    }
    return p;
}

bool PaintManager::Allowed() const { return !m_isDestroyed && (!CanDraw || CanDraw()); }

void PaintManager::OnStarted(glm::vec2 screenPoint) {
    if (!Allowed()) return;
    PaintCore* core = m_paintCore.Get();
    const std::optional<glm::vec2> inside = PointInRange(screenPoint);
    // A touch that begins out of range or paints nothing opens no stroke: m_isTouching stays as it
    // was, and without an open stroke the following moves are ignored.
    if (!inside || !core || !core->OnStarted(screenPoint)) return;
    m_isTouching = true;
    m_prevScreenPoint = screenPoint;
    AddRecord(PaintRecordType::STARTED, *inside);
    m_onDraw.Invoke();
}

void PaintManager::OnMoved(glm::vec2 screenPoint) {
    if (!Allowed() || !m_isTouching) return;
    const std::optional<glm::vec2> inside = PointInRange(screenPoint);
    // Leaves m_prevScreenPoint untouched, so the way across the gap is counted in the length once
    // the finger is back in range.
    if (!inside) return;
    PaintCore* core = m_paintCore.Get();
    if (!core || !core->OnMoved(screenPoint)) return;
    // Across a gap too: the finger travelled it while the stroke went on.
    if (m_prevScreenPoint) {
        m_distance += SheetLength(*m_prevScreenPoint, screenPoint);
    }
    m_prevScreenPoint = screenPoint;
    AddRecord(PaintRecordType::MOVED, *inside);
    m_onDraw.Invoke();
}

float PaintManager::SheetLength(glm::vec2 from, glm::vec2 to) const {
    glm::vec2 d = to - from;
    const Platform::Camera* camera = m_camera.Get();
    const Platform::SpriteRenderer* area = m_paintArea.Get();
    if (camera && area) {
        // The paint area's world size over its size on screen: how many units a screen pixel spans.
        const Platform::Bounds bounds = area->bounds();
        const glm::vec3 low = camera->WorldToScreenPoint(bounds.min()), high = camera->WorldToScreenPoint(bounds.max());
        const glm::vec2 onScreen{std::abs(high.x - low.x), std::abs(high.y - low.y)};
        // Scales each axis from screen pixels to sheet pixels. If an area 4 units wide covers 800
        // screen pixels, one pixel is 4 / 800 * 100 = 0.5 sheet pixels, and a level stroke of 300
        // pixels gives 150, just enough for IsDraw. An area with no extent on screen is skipped to
        // avoid dividing by zero.
        if (onScreen.x > 0.0f && onScreen.y > 0.0f) d *= glm::vec2(bounds.size()) / onScreen * SHEET_PIXELS_PER_UNIT;
    }
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void PaintManager::OnEnded(glm::vec2 screenPoint) {
    if (!Allowed() || !m_isTouching) return;
    m_isTouching = false;
    m_prevScreenPoint.reset();
    if (auto* core = m_paintCore.Get()) core->OnEnded();
    // Where the finger lifted, in range or not.
    AddRecord(PaintRecordType::ENDED, ScreenPointTo01(screenPoint));
    // Raised before the events: a listener that calls ResetPaint leaves the index at 0 for the
    // next stroke, where a later increment would make it 1.
    ++m_touchIndex;
    m_onDraw.Invoke();
    m_onUp.Invoke();
}

void PaintManager::AddRecord(PaintRecordType type, glm::vec2 point01) {
    // At 3000 records further samples are dropped with a warning, ends included, while painting
    // and the drawn length go on.
    if (m_records.size() >= MAX_RECORD) {
        Platform::Log::Warning(RecordFullWarning());
        return;
    }
    m_records.emplace_back(m_frameCount, type, m_touchIndex, point01);
}

// Clears the painting and its data together so that they keep describing the same drawing. IsDraw
// turns false, and frame numbers in later records count from this reset. No event is raised, so
// listeners have to be told by the caller.
void PaintManager::ResetPaint() {
    if (auto* core = m_paintCore.Get()) core->ResetPaint();
    m_records.clear();
    m_distance = 0.0f;
    m_touchIndex = 0;
    m_frameCount = 0;
}

std::vector<MojiDevTool::StrokePoint> PaintManager::CreateStrokeData() const {
    std::vector<MojiDevTool::StrokePoint> points;
    points.reserve(m_records.size());
    for (const auto& r : m_records) points.push_back(r.ToStrokePoint());
    return points;
}

std::string PaintManager::GetCSV() const { return PaintRecords(m_records).ToCSV(); }

}  // namespace MyProject

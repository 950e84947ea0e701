#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/Camera/CameraConst.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCore.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintRecord.h"

namespace Platform {
class Camera;
class Material;
}  // namespace Platform

namespace Sorvel {
class SingleTouchEvent;
}

namespace MyProject {

class WorkArea;

// Turns one finger on the canvas into brush strokes (through the painter), touch records and a drawn
// length. The length is in the sheet's own pixels, as a 1920 x 1080 screen shows the work (the work
// camera's world units at 100 pixels each), so a child writing in a small or upright window draws as
// much as on a large one. A sample is recorded only when the painter painted something for it and it lies on the
// paint area; a finger that leaves the area ends its stroke, and only a new touch starts the next.
class PaintManager final : public Platform::Component {
public:
    static constexpr size_t MAX_RECORD = 3000;
    static constexpr float MIN_DISTANCE = 150.0f;
    static const std::string& RecordFullWarning();

    void SetData(const WorkArea& workArea);
    void SetData(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea);
    // The camera touches are cast through; nullptr before SetData.
    Platform::Camera* WorkCamera() const { return m_camera.Get(); }

    glm::vec2 ScreenPointTo01(glm::vec2 screenPoint) const;
    void ResetPaint();
    std::string GetCSV() const;
    // One stroke point per record, in record order.
    std::vector<MojiDevTool::StrokePoint> CreateStrokeData() const;

    Platform::Material* Material() const;
    PaintCore* Core() const { return m_paintCore.Get(); }
    // Screen pixels per world unit at 1920 x 1080, where the work camera shows the base height (100).
    static constexpr float SHEET_PIXELS_PER_UNIT = 1080.0f / (2.0f * CameraConst::BASE_CAMERA_SIZE);
    // Enough has been drawn to be judged.
    bool IsDraw() const { return m_distance >= MIN_DISTANCE; }
    float Distance() const { return m_distance; }
    const std::vector<PaintRecord>& Records() const { return m_records; }
    uint64_t FrameCount() const { return m_frameCount; }

    Platform::Event<>& OnDraw() { return m_onDraw; }
    Platform::Event<>& OnUp() { return m_onUp; }
    // Asked before every touch event; empty counts as yes.
    std::function<bool()> CanDraw;

    // The touch handlers, public so that code can drive a canvas without the touch input.
    void OnStarted(glm::vec2 screenPoint);
    void OnMoved(glm::vec2 screenPoint);
    void OnEnded(glm::vec2 screenPoint);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { ++m_frameCount; }
    void OnDestroy() override;

private:
    bool Allowed() const;
    // The canvas point, or nothing beyond the kept range, where the painter forgets its brush point.
    std::optional<glm::vec2> PointInRange(glm::vec2 screenPoint);
    void AddRecord(PaintRecordType type, glm::vec2 point01);
    // The sheet's pixels between two screen points; screen pixels without a camera or a paint area.
    float SheetLength(glm::vec2 from, glm::vec2 to) const;
    Sorvel::SingleTouchEvent& Touch();

    Platform::Ref<PaintCore> m_paintCore;
    Platform::Ref<Platform::SpriteRenderer> m_paintArea;
    std::vector<PaintRecord> m_records;
    Platform::Ref<Platform::Camera> m_camera;
    Platform::Ref<Sorvel::SingleTouchEvent> m_touch;
    uint64_t m_touchIndex = 0;
    uint64_t m_frameCount = 0;
    bool m_isTouching = false;
    float m_distance = 0.0f;
    std::optional<glm::vec2> m_prevScreenPoint;
    // The stroke's last accepted canvas point, where a finger that left the area closes it.
    uint64_t m_startedId = 0, m_movedId = 0, m_endedId = 0;
    bool m_isDestroyed = false;
    Platform::Event<> m_onDraw;
    Platform::Event<> m_onUp;
    PLATFORM_FIELDS(PaintManager, m_paintCore, m_paintArea)
};

}  // namespace MyProject

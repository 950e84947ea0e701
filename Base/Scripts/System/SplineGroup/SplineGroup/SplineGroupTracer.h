#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class AudioSource;
class Camera;
class Node;
}  // namespace Platform
namespace Sorvel {
class SingleTouchEvent;
}
namespace MyProject {
class IWorkMixScene;
}

namespace SplineGroup {

class SplineGroup;
class LineRendererController;
class ITraceEventListener;

// Lets one finger trace a spline group stroke by stroke, forward only: the position advances when the
// finger is near one of the points just ahead of it, the traced part of each stroke shows on its line,
// a cursor sits on the current point, and the listeners hear start, pause, stroke end and completion.
class SplineGroupTracer final : public Platform::Component {
public:
    enum class TraceState { Wait = 0, Idle = 1, Trace = 2, Complete = 3 };

    Platform::AssetRef<Platform::TemplateAsset> rendererTemplate;
    float touchEnableLength = 1;   // world units along the stroke ahead of the current point
    float touchAreaMargin = 1;     // the tracer node's local units between finger and caught point
    bool enableCursorRotation = true;
    bool enableCursorUpsideDown = true;
    Platform::AssetRef<Platform::Sprite> cursorSprite;
    float cursorSize = 0.3f;
    bool cursorIsMirrored = false;
    Platform::AssetRef<Platform::TemplateAsset> cursorTemplate;
    // A node of the screen, under the tracer's node, taken as the cursor instead of making one.
    Platform::Ref<Platform::Node> cursorObject;
    Platform::AssetRef<Platform::AudioClip> tracingAudioClip;
    float cursorAnimationDuration = 0.3f;
    Platform::Ease cursorAnimationEasing = Platform::Ease::OutCubic;
    std::vector<Platform::Ref<Platform::Node>> eventListenerObjects;

    SplineGroup* GetSplineGroup() const { return _splineGroup.Get(); }
    TraceState State() const { return _state; }
    int CurrentPosition() const { return _currentPosition; }
    int TouchEnablePoints() const { return _touchEnablePoints; }
    Platform::Node* CursorObject() const { return _cursorObject.Get(); }

    void SetData(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea);
    void SetData(MyProject::IWorkMixScene& workMixScene);
    // Where a screen point falls in the world, for a figure seen through a view of its own (a camera that
    // draws into a picture on screen); nullopt where the view does not reach. Unset: the main camera.
    using ScreenToWorld = std::function<std::optional<glm::vec3>(glm::vec2 screenPoint)>;
    void SetScreenToWorld(ScreenToWorld screenToWorld) { m_screenToWorld = std::move(screenToWorld); }
    bool IsSameTemplate(const Platform::TemplateAsset* templateAsset) const { return templateAsset && templateAsset == rendererTemplate.Get(); }
    void Attach(SplineGroup* splineGroup, const std::vector<LineRendererController*>& lineRendererControllers);
    void AddEventListener(ITraceEventListener* listener);

    // How many points ahead of the current one the finger catches; -1 for none.
    int NearestPointCount(glm::vec3 touchPosition) const;
    void TouchDown(glm::vec3 touchPosition);
    void TouchMove(glm::vec3 touchPosition);
    void TouchUp();
    // One frame of the automatic-play run: 64 points forward.
    void AdvanceAutomatically();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Sorvel::SingleTouchEvent& SingleTouchEvent();
    void Advance(int count);
    // After the position has reached or passed a stroke end: completes, or steps onto the next stroke.
    void FinishStrokeAt();
    void DrawToPosition(int position);
    void MoveCursor(bool animated);
    void CreateSpriteCursor(const Platform::Sprite& sprite);
    void StartTrace();
    void PauseTrace();
    void EndTraceSpline();
    void Complete();
    bool HasSound() const;
    template <class F>
    void Notify(F&& f);

    Platform::Ref<SplineGroup> _splineGroup;
    std::vector<Platform::Ref<LineRendererController>> _lineRendererControllers;
    int _currentPosition = 0;
    float _segmentAverageLength = 1;
    int _touchEnablePoints = 0;
    TraceState _state = TraceState::Wait;
    Platform::Ref<Platform::Node> _cursorObject;
    Platform::Ref<Platform::AudioSource> _tracingAudioSource;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEventCache;
    std::vector<Platform::Ref<ITraceEventListener>> _eventListeners;
    uint64_t m_startedId = 0;
    uint64_t m_movedId = 0;
    uint64_t m_endedId = 0;
    ScreenToWorld m_screenToWorld;
    PLATFORM_FIELDS(SplineGroupTracer, rendererTemplate, touchEnableLength, touchAreaMargin, enableCursorRotation, enableCursorUpsideDown,
                    cursorSprite, cursorSize, cursorIsMirrored, cursorTemplate, cursorObject, tracingAudioClip, cursorAnimationDuration,
                    cursorAnimationEasing, eventListenerObjects)
};

}  // namespace SplineGroup

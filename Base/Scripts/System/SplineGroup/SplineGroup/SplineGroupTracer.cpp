/*
 * Turns touches into forward progress along the strokes and passes it on to the lines, cursor,
 * listeners and sound. Awake subscribes to the touch events, but they have no effect until Attach
 * supplies a group and sets Idle. NearestPointCount matches a touch to a point ahead; Advance then
 * moves the position, redraws and checks for the end of the stroke or figure. The state gates the
 * touch events: a start is taken in Idle or Trace, moves and lifts in Trace alone.
 */
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/ITraceEventListener.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/LineRendererController.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tween/Tweens.h"

namespace SplineGroup {

PLATFORM_REGISTER_COMPONENT(SplineGroupTracer, SplineGroupTracer);

namespace {
constexpr int kAutomaticPlayPoints = 64;
constexpr float kCursorDepthInFront = 5;
}  // namespace

// Found or added on first use, so SetData may be called before Awake.
Sorvel::SingleTouchEvent& SplineGroupTracer::SingleTouchEvent() {
    if (auto* cached = m_singleTouchEventCache.Get()) return *cached;
    auto* touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
    if (!touch) touch = GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
    m_singleTouchEventCache = touch;
    return *touch;
}

void SplineGroupTracer::SetData(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea) {
    SingleTouchEvent().SetData(workCamera, std::move(getWorkArea));
}

void SplineGroupTracer::SetData(MyProject::IWorkMixScene& workMixScene) {
    MyProject::WorkArea& area = workMixScene.WorkArea();
    // The area is captured by reference and its rectangle read at each call, so the area must
    // outlive the touch component's use of it.
    SetData(area.Camera(), [&area] { return area.Rect(); });
}

void SplineGroupTracer::Awake() {
    for (const auto& ref : eventListenerObjects) {
        Platform::Node* node = ref.Get();
        if (!node) continue;
        if (auto* listener = node->GetComponent<ITraceEventListener>()) AddEventListener(listener);
    }
    if (tracingAudioClip) {
        auto* source = GetNode()->AddComponent<Platform::AudioSource>();
        source->SetLoop(true);
        source->SetPlayOnAwake(false);
        source->SetClip(tracingAudioClip.Shared());
        _tracingAudioSource = source;
    }
    Sorvel::SingleTouchEvent& touch = SingleTouchEvent();
    auto toLocal = [](glm::vec2 p) { return glm::vec3(p.x, p.y, 0.0f); };
    m_startedId = touch.OnStarted().Subscribe([this, toLocal](glm::vec2 p) {
        if ((_state == TraceState::Idle || _state == TraceState::Trace) && _splineGroup) TouchDown(toLocal(p));
    });
    m_movedId = touch.OnMoved().Subscribe([this, toLocal](glm::vec2 p) {
        if (_state == TraceState::Trace && _splineGroup) TouchMove(toLocal(p));
    });
    m_endedId = touch.OnEnded().Subscribe([this](glm::vec2) {
        if (_state == TraceState::Trace && _splineGroup) TouchUp();
    });
}

void SplineGroupTracer::OnDestroy() {
    // Reads the cache rather than SingleTouchEvent(), which could add a component during
    // destruction. The handlers capture this, so they must not outlive the tracer.
    if (auto* touch = m_singleTouchEventCache.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
        touch->OnEnded().Unsubscribe(m_endedId);
    }
}

void SplineGroupTracer::AddEventListener(ITraceEventListener* listener) {
    if (listener) _eventListeners.emplace_back(listener);
}

void SplineGroupTracer::Attach(SplineGroup* splineGroup, const std::vector<LineRendererController*>& lineRendererControllers) {
    _splineGroup = splineGroup;
    _segmentAverageLength = splineGroup ? splineGroup->SegmentAverageLength() : 1.0f;
    // Rounded up to whole points: a length of 1 over segments of 0.4 gives 2.5, so 3 points.
    _touchEnablePoints = static_cast<int>(std::ceil(touchEnableLength / _segmentAverageLength));
    _lineRendererControllers = LineRendererController::Claim(lineRendererControllers);
    _state = TraceState::Idle;

    // A rebuild attaches again: keep the cursor made the first time rather than stacking another.
    if (_cursorObject) {
    } else if (Platform::Node* given = cursorObject.Get()) {
        _cursorObject = given;
        // Added before OnReadyTrace is sent below, so the cursor's own listener hears it too.
        if (auto* listener = given->GetComponent<ITraceEventListener>()) AddEventListener(listener);
    } else if (cursorTemplate) {
        Platform::Node* cursor = Platform::Instantiate(*cursorTemplate.Get(), GetNode());
        _cursorObject = cursor;
        if (auto* listener = cursor->GetComponent<ITraceEventListener>()) AddEventListener(listener);
    } else if (cursorSprite) {
        CreateSpriteCursor(*cursorSprite.Get());
    }
    MoveCursor(false);
    Notify([](ITraceEventListener& l) { l.OnReadyTrace(); });
}

void SplineGroupTracer::CreateSpriteCursor(const Platform::Sprite& sprite) {
    Platform::Node* cursor = Platform::Node::Create("Cursor", GetNode());
    cursor->AddComponent<Platform::SpriteRenderer>()->SetSprite(cursorSprite.Shared());
    glm::vec3 position = cursor->Position();
    // MoveCursor keeps the cursor's local z, so this depth offset lasts.
    position.z = GetNode()->Position().z - kCursorDepthInFront;
    cursor->SetPosition(position);
    const glm::vec2 size = sprite.size();
    const float larger = std::max(size.x, size.y);
    // The larger side becomes cursorSize: a 2 by 1 sprite at size 0.3 is scaled by 0.15. A sprite
    // without size gets scale 1, which avoids dividing by zero.
    const float scale = larger > 0 ? cursorSize / larger : 1.0f;
    cursor->SetLocalScale({cursorIsMirrored ? -scale : scale, scale, 1.0f});
    _cursorObject = cursor;
}

// Searches a window of _touchEnablePoints points that starts at the current one and stays in its
// stroke, so a finger cannot jump far ahead or, where strokes cross, onto another stroke. The
// index found doubles as the number of points to advance.
int SplineGroupTracer::NearestPointCount(glm::vec3 touchPosition) const {
    const SplineGroup* group = _splineGroup.Get();
    if (!group) return -1;
    const std::vector<glm::vec3> candidates = group->GetPointsInSpline(_currentPosition, _touchEnablePoints);
    if (candidates.empty()) return -1;

    Platform::Node* node = GetNode();
    const float depth = node->Position().z;
    glm::vec3 world;
    if (m_screenToWorld) {
        const std::optional<glm::vec3> seen = m_screenToWorld({touchPosition.x, touchPosition.y});
        if (!seen) return -1;
        world = *seen;
    } else {
        Platform::Camera* camera = Platform::Camera::main();
        if (!camera) return -1;
        world = camera->ScreenToWorldPoint({touchPosition.x, touchPosition.y, depth - camera->GetNode()->Position().z});
    }
    world.z = depth;
    const glm::vec3 local = node->InverseTransformPoint(world);

    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const glm::vec3 d = candidates[i] - local;
        const float distance = glm::dot(d, d);
        // On a tie the earlier point wins, giving the smaller advance.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    // Squares are compared, so no root is needed: at margin 1 a point 0.5 away gives 0.25 and is
    // caught, one 1.2 away gives 1.44 and is not.
    if (bestDistance > touchAreaMargin * touchAreaMargin) return -1;
    return best;
}

void SplineGroupTracer::TouchDown(glm::vec3 touchPosition) {
    const int count = NearestPointCount(touchPosition);
    if (count < 0) return;
    // Must precede Advance, which may end the stroke or the figure; in the other order StartTrace
    // would put the state back to Trace.
    StartTrace();
    if (count > 0) Advance(count);
}

void SplineGroupTracer::TouchMove(glm::vec3 touchPosition) {
    const int count = NearestPointCount(touchPosition);
    if (count >= 1) Advance(count);
}

void SplineGroupTracer::Advance(int count) {
    _currentPosition += count;
    DrawToPosition(_currentPosition);
    const SplineGroup& group = *_splineGroup;
    // At or past the end: automatic play may step over the last point.
    if (_currentPosition >= group.TotalPoints() - 1) {
        // The last stroke is reported as completion alone, with no OnEndTraceOneSpline for it.
        Complete();
        MoveCursor(false);
    } else if (group.IsEndOfSpline(_currentPosition)) {
        // With strokes of 10 and 8 points, reaching position 9 moves on to 10, the first point of
        // the second stroke. EndTraceSpline relies on this and looks up position 9 for the stroke
        // just finished.
        ++_currentPosition;
        EndTraceSpline();
        MoveCursor(true);
    } else {
        MoveCursor(false);
    }
}

void SplineGroupTracer::TouchUp() {
    const SplineGroup& group = *_splineGroup;
    if (!group.IsNearlyEndOfSpline(_currentPosition, _touchEnablePoints)) {
        PauseTrace();
        return;
    }
    // Lifting near a stroke's end counts as finishing it. With strokes of 10 and 8 points,
    // position 8 lies in the first, so the total is 10 and the position becomes 9, its last point.
    _currentPosition = group.TotalPointsUntilEndOfSpline(_currentPosition) - 1;
    DrawToPosition(_currentPosition);
    if (group.IsEndOfAllSpline(_currentPosition)) {
        MoveCursor(false);
        Complete();
    } else {
        ++_currentPosition;
        MoveCursor(true);
        EndTraceSpline();
    }
}

void SplineGroupTracer::Update() {
    if (MyProject::WorkAgingTest::IsEnable() && !MyProject::TapBlocker::IsBlock()) AdvanceAutomatically();
}

void SplineGroupTracer::AdvanceAutomatically() {
    // The Complete state ends the run here. StartTrace is not called, so automatic play sends no
    // start event and starts no sound.
    if (!_splineGroup || (_state != TraceState::Idle && _state != TraceState::Trace)) return;
    Advance(kAutomaticPlayPoints);
}

void SplineGroupTracer::DrawToPosition(int position) {
    if (const SplineGroup* group = _splineGroup.Get()) LineRendererController::DrawToPosition(*group, _lineRendererControllers, position);
}

void SplineGroupTracer::MoveCursor(bool animated) {
    Platform::Node* cursor = _cursorObject.Get();
    const SplineGroup* group = _splineGroup.Get();
    if (!cursor || !group) return;
    glm::vec3 target = group->GetPoint(_currentPosition);
    target.z = cursor->LocalPosition().z;
    // A slide still running from the last stroke's end would go on moving the cursor away from its
    // new place.
    Platform::DOKill(cursor);
    if (animated) {
        Platform::DOLocalMove(cursor, target, cursorAnimationDuration).SetEase(cursorAnimationEasing).SetLink(cursor);
    } else {
        cursor->SetLocalPosition(target);
    }
    if (enableCursorRotation) {
        const float angle = group->GetAngle(_currentPosition);
        if (!enableCursorUpsideDown) {
            glm::vec3 scale = cursor->LocalScale();
            // Beyond a quarter turn either way the rotation would leave the cursor upside down, so
            // y is mirrored: at 180 degrees a y scale of 1 becomes -1. Taking the absolute value
            // first keeps repeated calls from flipping it back.
            const bool facesRight = angle > -std::numbers::pi_v<float> / 2 && angle < std::numbers::pi_v<float> / 2;
            scale.y = facesRight ? std::abs(scale.y) : -std::abs(scale.y);
            cursor->SetLocalScale(scale);
        }
        glm::vec3 euler = cursor->LocalEulerAngles();
        euler.z = angle * 180.0f / std::numbers::pi_v<float>;
        cursor->SetLocalEulerAngles(euler);
    }
}

template <class F>
void SplineGroupTracer::Notify(F&& f) {
    // A listener may add another (a cursor made on ready): walk a copy.
    const auto listeners = _eventListeners;
    for (const auto& ref : listeners)
        if (ITraceEventListener* listener = ref.Get()) f(*listener);
}

bool SplineGroupTracer::HasSound() const {
    const Platform::AudioSource* source = _tracingAudioSource.Get();
    return source && source->IsActiveAndEnabled();
}

void SplineGroupTracer::StartTrace() {
    // Set before the listeners are told, as in the other transitions, so one that reads State()
    // sees the new value.
    _state = TraceState::Trace;
    Notify([](ITraceEventListener& l) { l.OnStartTrace(); });
    if (HasSound()) {
        _tracingAudioSource->Stop();
        _tracingAudioSource->Play();
    }
}

void SplineGroupTracer::PauseTrace() {
    _state = TraceState::Idle;
    Notify([](ITraceEventListener& l) { l.OnPauseTrace(); });
    if (HasSound()) _tracingAudioSource->Pause();
}

void SplineGroupTracer::EndTraceSpline() {
    // Back to Idle, so further moves of the same finger are ignored and the next stroke needs a
    // new touch.
    _state = TraceState::Idle;
    const int step = _splineGroup->GetStep(_currentPosition - 1);
    Notify([step](ITraceEventListener& l) { l.OnEndTraceOneSpline(step); });
    if (HasSound()) _tracingAudioSource->Pause();
}

void SplineGroupTracer::Complete() {
    // In this state the touch handlers and automatic play do nothing until Attach sets Idle again.
    _state = TraceState::Complete;
    Notify([](ITraceEventListener& l) { l.OnCompleteTrace(); });
    if (HasSound()) _tracingAudioSource->Stop();
}

}  // namespace SplineGroup

/*
 * Turns one finger's touches into dragging jigsaw tiles and decides when the puzzle is finished.
 * Start gathers the tiles and subscribes to the touch events; OnStarted then picks a tile, OnMoved
 * carries it and OnEnded keeps it in the area and lets JigsawPiece judge its place.
 * pieceBeingDragged links the three steps and is empty between drags. Locking the last tile only
 * reveals the finish button, and OnComplete runs from that button's click.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/JigsawController.h"
#include <algorithm>
#include <climits>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/JigsawPiece.h"

namespace MyProject::Jigsaw {

PLATFORM_REGISTER_COMPONENT(JigsawController, JigsawController);

// Reuses a touch component already on the node and adds one only if there is none; the result is
// cached for later calls and for OnDestroy.
Sorvel::SingleTouchEvent& JigsawController::SingleTouchEvent() {
    if (!m_singleTouchEventCache) {
        auto* touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
        m_singleTouchEventCache = touch ? touch : GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
    }
    return *m_singleTouchEventCache.Get();
}

void JigsawController::Start() {
    // The tiles are collected once, so one added to the template later would count neither for the
    // finish nor for the starting orders.
    _pieces = GetNode()->GetComponentsInChildren<JigsawPiece>();
    int order = 1;
    for (JigsawPiece* tile : _pieces) {
        Platform::Node* node = tile->GetNode();
        const glm::vec3 local = node->LocalPosition();
        // Loose tiles lie at local z -1, and TryToComplete moves a locked one to 0.
        node->SetLocalPosition({local.x, local.y, -1.0f});
        tile->SetSortingOrder(order++);
    }
    if (ButtonEvent* button = m_clearButton.Get()) button->SetOnClick([this] { OnClickClearButton(); });
    Sorvel::SingleTouchEvent& touch = SingleTouchEvent();
    m_startedId = touch.OnStarted().Subscribe([this](glm::vec2 p) { OnStarted(p); });
    m_movedId = touch.OnMoved().Subscribe([this](glm::vec2 p) { OnMoved(p); });
    m_endedId = touch.OnEnded().Subscribe([this](glm::vec2 p) { OnEnded(p); });
}

// Reads the cached reference instead of calling SingleTouchEvent(), which could add a component
// during teardown. The handlers capture this, so they must be gone before the controller is.
void JigsawController::OnDestroy() {
    m_tween.Kill();
    if (Sorvel::SingleTouchEvent* touch = m_singleTouchEventCache.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
        touch->OnEnded().Unsubscribe(m_endedId);
    }
}

void JigsawController::SetCamera(Platform::Camera* camera) { m_camera = camera; }

const Platform::Camera* JigsawController::TouchCamera() const {
    const Platform::Camera* camera = m_camera.Get();
    return camera ? camera : Platform::Camera::main();
}

// A screen point has no depth of its own, so it borrows that of depthOf and the result lies at the
// same distance from the camera as the tile.
glm::vec3 JigsawController::TouchWorld(glm::vec2 screenPoint, const glm::vec3& depthOf) const {
    const Platform::Camera* camera = TouchCamera();
    const float depth = camera->WorldToScreenPoint(depthOf).z;
    return camera->ScreenToWorldPoint({screenPoint, depth});
}

void JigsawController::OnStarted(glm::vec2 screenPoint) {
    // Finishes a glide still running, so that it cannot go on moving a tile the finger now holds.
    m_tween.Complete();
    // Through the camera the finger's test uses: in a letterboxed window the main camera sees otherwise.
    const Platform::Camera* camera = TouchCamera();
    if (!camera) return;
    const Platform::Ray ray = camera->ScreenPointToRay({screenPoint, 0.0f});
    Platform::Node* top = nullptr;
    int topOrder = INT_MIN;
    for (const Platform::RaycastHit2D& hit : Platform::Physics2D::RaycastAll(glm::vec2(ray.origin), glm::vec2(ray.direction))) {
        if (!hit.collider) continue;
        Platform::Node* node = hit.collider->GetNode();
        const auto* renderer = node->GetComponent<Platform::SpriteRenderer>();
        const int order = renderer ? renderer->sortingOrder() : INT_MIN;
        // Of equal orders the later hit wins.
        if (!top || order >= topOrder) top = node, topOrder = order;
    }
    if (!top) return;
    JigsawPiece* tile = top->GetComponent<JigsawPiece>();
    // Only the topmost hit counts: if it is locked or is no tile, a loose tile beneath it is not
    // picked up.
    if (!tile || tile->IsCompleted()) return;
    pieceBeingDragged = top;
    // Pick-up orders count up from 100, so the latest tile is drawn above those picked before it.
    // With 12 tiles, Start gives 1 to 12 and the first two pick-ups get 100 and 101.
    tile->SetSortingOrder(pieceOrderInLayer++);
    // Keeps the grabbed spot under the finger: a tile at (5, 2) touched at (4, 1) gets offset (1,
    // 1), so a finger at (6, 1) puts it at (7, 2).
    offset = top->Position() - TouchWorld(screenPoint, top->Position());
}

void JigsawController::OnMoved(glm::vec2 screenPoint) {
    Platform::Node* node = pieceBeingDragged.Get();
    if (!node) return;
    node->SetPosition(TouchWorld(screenPoint, node->Position()) + offset);
}

void JigsawController::OnEnded(glm::vec2) {
    Platform::Node* node = pieceBeingDragged.Get();
    if (!node) return;
    pieceBeingDragged = nullptr;
    const glm::vec3 local = node->LocalPosition();
    // The area is centred on the parent's origin. The default width of 21.6 allows x from -10.8 to
    // 10.8, so a tile dropped at x = 12 glides back to 10.8.
    const glm::vec2 half = availableArea * 0.5f;
    const glm::vec3 kept{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y), local.z};
    if (kept != local) {
        m_tween.Complete();
        m_tween = Platform::DOLocalMove(node, kept, 0.5f).SetEase(Platform::Ease::OutExpo);
    }
    // Judged where the finger let go, before the glide back.
    JigsawPiece* tile = node->GetComponent<JigsawPiece>();
    tile->TryToComplete(m_audioClip, [this] { OnTileLocked(); });
    // A locked tile eases onto its place; the glide to the border would fight it and could leave it there.
    if (tile->IsCompleted() && kept != local) m_tween.Kill();
}

// Called from inside TryToComplete, which marks the tile completed first, so the tile just locked
// is already counted here.
void JigsawController::OnTileLocked() {
    if (!std::all_of(_pieces.begin(), _pieces.end(), [](const JigsawPiece* p) { return p->IsCompleted(); })) return;
    if (ButtonEvent* button = m_clearButton.Get()) TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(button);
}

void JigsawController::OnClickClearButton() {
    // Checked again because the button's click is wired from Start on, whether or not the tiles
    // are done.
    if (!std::all_of(_pieces.begin(), _pieces.end(), [](const JigsawPiece* p) { return p->IsCompleted(); })) {
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    if (GetNode()->GetComponentInChildren<TweenSpriteCorrect>(true)) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(this);
    if (ButtonEvent* button = m_clearButton.Get()) {
        if (auto* animation = button->GetNode()->GetComponentInChildren<AnswerButtonAnimation>(true)) animation->SetIsCorrect(true);
        if (auto* sprite = button->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>(true)) sprite->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (OnComplete) OnComplete();
}

}  // namespace MyProject::Jigsaw

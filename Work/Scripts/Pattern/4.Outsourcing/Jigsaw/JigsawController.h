#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class Camera;
}

namespace Sorvel {
class SingleTouchEvent;
}

namespace MyProject {
class ButtonEvent;
}

namespace MyProject::Jigsaw {

class JigsawPiece;

// The root of a jigsaw template: one finger drags the loose tiles, a released tile is kept inside the
// area and locks when near its place; the finish button pops in once every tile is locked.
class JigsawController final : public Platform::Component {
public:
    Sorvel::SingleTouchEvent& SingleTouchEvent();
    const std::string& AudioClip() const { return m_audioClip; }
    void SetAudioClip(std::string audioClip) { m_audioClip = std::move(audioClip); }
    ButtonEvent* ClearButton() const { return m_clearButton.Get(); }
    void SetClearButton(ButtonEvent* button) { m_clearButton = button; }
    // The camera the work area is seen through, which the finger's test uses too (none: the main camera).
    void SetCamera(Platform::Camera* camera);

    // Run by the finish button: a loose tile left only sounds wrong; else the correct feedback and OnComplete.
    void OnClickClearButton();

    void OnStarted(glm::vec2 screenPoint);
    void OnMoved(glm::vec2 screenPoint);
    void OnEnded(glm::vec2 screenPoint);

    const std::vector<JigsawPiece*>& Tiles() const { return _pieces; }
    int NextOrder() const { return pieceOrderInLayer; }
    Platform::Node* DraggedTile() const { return pieceBeingDragged.Get(); }

    void Start() override;
    void OnDestroy() override;

    std::function<void()> OnComplete;
    glm::vec2 availableArea{21.6f, 10.133334f};

private:
    void OnTileLocked();
    const Platform::Camera* TouchCamera() const;
    glm::vec3 TouchWorld(glm::vec2 screenPoint, const glm::vec3& depthOf) const;

    glm::vec3 offset{0.0f};
    Platform::Ref<Platform::Node> pieceBeingDragged;
    int pieceOrderInLayer = 100;
    std::vector<JigsawPiece*> _pieces;
    Platform::Tween m_tween;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEventCache;
    Platform::Ref<ButtonEvent> m_clearButton;
    Platform::Ref<Platform::Camera> m_camera;
    std::string m_audioClip;
    uint64_t m_startedId = 0, m_movedId = 0, m_endedId = 0;

public:
    PLATFORM_FIELDS(JigsawController, availableArea)
};

}  // namespace MyProject::Jigsaw

#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/RectTransform.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCore.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace PaintTest {

// A canvas as the device sees it: a 1920 x 1080 screen, 100 pixels per world unit, world (0, 0) at
// (960, 540). The surface is 5.12 units square about the origin, so one screen pixel is one texel:
// texel (c, r) lies under screen point (704 + c, 284 + r).
constexpr const char* kCanvas = R"({"name": "Canvas", "components": [
    {"type": "PaintManager", "m_paintCore": {"node": "Surface", "component": "PaintCore"},
     "m_paintArea": {"node": "Area", "component": "SpriteRenderer"}}],
  "children": [
    {"name": "Surface", "components": [
        {"type": "MeshRenderer"}, {"type": "MeshCollider"},
        {"type": "PaintCore", "m_meshRenderer": {"node": "Surface", "component": "MeshRenderer"}, "m_size": [5.12, 5.12]}]},
    {"name": "Area", "components": [{"type": "SpriteRenderer"}]}]})";

// The same canvas with the pieces a canvas template puts around the paint manager.
constexpr const char* kCanvasWithParts = R"({"name": "Canvas", "components": [
    {"type": "PaintManager", "m_paintCore": {"node": "Surface", "component": "PaintCore"},
     "m_paintArea": {"node": "Area", "component": "SpriteRenderer"}},
    {"type": "PaintCharacterComponent", "m_paintManager": {"node": "", "component": "PaintManager"},
     "m_paintWarningDialog": {"node": "", "component": "PaintWarningDialog"}},
    {"type": "PaintWarningDialog", "m_paintManager": {"node": "", "component": "PaintManager"}}],
  "children": [
    {"name": "Surface", "components": [
        {"type": "MeshRenderer"}, {"type": "MeshCollider"},
        {"type": "PaintCore", "m_meshRenderer": {"node": "Surface", "component": "MeshRenderer"}, "m_size": [5.12, 5.12]}]},
    {"name": "Area", "components": [{"type": "SpriteRenderer"}]},
    {"name": "Delete", "position": [4, -3], "components": [
        {"type": "BoxCollider2D"}, {"type": "ButtonEvent"}, {"type": "PaintDeleteButton", "m_paintManager": {"node": "", "component": "PaintManager"}}]},
    {"name": "OriginalText", "components": [{"type": "TextMesh"}, {"type": "PaintOriginalText", "m_duration": 0.5, "m_ease": 1}]},
    {"name": "Cover", "components": [{"type": "SpriteRenderer"}, {"type": "DrawCharacterTransitionComponent"}]}]})";

inline glm::vec2 Texel(float column, float row) { return {704.0f + column, 284.0f + row}; }

struct PaintBoard {
    explicit PaintBoard(const char* canvasTemplate = kCanvas) {
        Platform::Node* eye = Platform::Node::Create("WorkCamera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Platform::Camera>();
        canvas = Platform::Instantiate(*Platform::Template::Parse(canvasTemplate, "Canvas"));
        manager = canvas->GetComponent<MyProject::PaintManager>();
        core = canvas->Find("Surface")->GetComponent<MyProject::PaintCore>();
        auto* area = canvas->Find("Area")->GetComponent<Platform::SpriteRenderer>();
        area->SetSprite(Platform::Sprite::Create(Platform::Texture2D::Create(512, 512)));
        manager->SetData(camera, [this] { return workRect; });
        engine.Step();
    }

    // Fingers as the device reports them: each call queues one event for the next frame.
    void Push(Platform::InputEvent::Type type, glm::vec2 at, int finger = 0) {
        Platform::InputEvent e;
        e.type = type;
        e.pointerId = finger;
        e.position = at;
        engine.GetSystem<Platform::InputEventQueue>().Push(e);
        engine.Step();
    }
    void Down(glm::vec2 at, int finger = 0) { Push(Platform::InputEvent::Type::PointerDown, at, finger); }
    void Move(glm::vec2 at, int finger = 0) { Push(Platform::InputEvent::Type::PointerMove, at, finger); }
    void Up(glm::vec2 at, int finger = 0) { Push(Platform::InputEvent::Type::PointerUp, at, finger); }

    Platform::Engine engine;
    Platform::Camera* camera = nullptr;
    Platform::Node* canvas = nullptr;
    MyProject::PaintManager* manager = nullptr;
    MyProject::PaintCore* core = nullptr;
    // The whole screen counts as the work area unless a test narrows it.
    Platform::Rect workRect{0, 0, 19.2f, 10.8f};
};

}  // namespace PaintTest

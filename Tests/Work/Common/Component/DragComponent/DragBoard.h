#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"

namespace DragTest {

// A world seen as the device sees it: a 1920 x 1080 screen, 100 pixels per unit, world (0, 0) at
// the screen's centre; touches reach colliders through the camera's ray caster and the event system.
struct DragBoard {
    DragBoard() {
        Platform::Node* eye = Platform::Node::Create("Main Camera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Platform::Camera>();
        eye->AddComponent<Platform::Physics2DRaycaster>();
        Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
    }

    // Boards that hear callbacks call this first in their destructor: their logs die before the
    // engine, and tearing a scene down ends a touch still held on a piece.
    void DestroyScene() {
        for (Platform::Node* root : engine.Scenes().GetActiveScene()->GetRootNodes()) Platform::DestroyImmediate(root);
    }

    static glm::vec2 Screen(glm::vec2 world) { return {960.0f + 100.0f * world.x, 540.0f + 100.0f * world.y}; }

    // A node at `at` with a box collider of that size.
    Platform::Node* Box(const std::string& name, glm::vec2 at, glm::vec2 size = {1, 1}) {
        Platform::Node* node = Platform::Node::Create(name);
        node->SetLocalPosition({at, 0});
        node->AddComponent<Platform::BoxCollider2D>()->SetSize(size);
        return node;
    }

    static glm::vec2 At(Platform::Node* node) {
        const glm::vec3 p = node->Position();
        return {p.x, p.y};
    }

    Platform::Engine engine;
    Platform::Camera* camera = nullptr;
};

// Frames of a glide of `seconds` on the fixed 60 Hz clock, with one to spare.
inline int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f) + 1; }

}  // namespace DragTest

/*
 * Gives widget tests a running engine with a screen canvas and places plain rects on it. SetUp
 * swaps the process-wide resource root and screen size before it creates the engine and the nodes,
 * and TearDown drops the engine before it puts those back. In between, tests add nodes through
 * MakeRect and advance time with Step. A derived fixture that overrides either hook must call the
 * one here.
 */
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Screen.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"

namespace MyProject::Testing {

// The repository's built-in resources (templates, tables), found from this file's place.
inline std::filesystem::path RepoResources() {
    // The first parent_path drops the file name and the next five drop Common, UI, Scripts, Base
    // and Tests, which leaves the repository root. Moving this header to another depth changes the
    // number of calls needed.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path() / "Resources";
}

// An engine with an event system and a 400x300 screen canvas, for widget tests.
class UITestCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldRoot = Platform::Resources::Root();
        Platform::Resources::SetRoot(RepoResources().string());
        Platform::Screen::SetSize(400, 300);
        engine = std::make_unique<Platform::Engine>();
        Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
        canvas = Platform::Node::Create("Canvas");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>();
        canvas->AddComponent<Platform::GraphicRaycaster>();
    }
    void TearDown() override {
        // The time scale is static, so a test that changed it would otherwise slow or stop the
        // tests after it.
        Platform::Time::SetTimeScale(1.0f);
        engine.reset();
        Platform::Screen::ResetSize();
        Platform::Resources::SetRoot(m_oldRoot);
    }
    // A rect anchored at the lower left of parent (the canvas by default).
    Platform::Node* MakeRect(const char* name, glm::vec2 position, glm::vec2 size, Platform::Node* parent = nullptr) {
        Platform::Node* node = Platform::Node::Create(name, parent ? parent : canvas);
        auto* rt = node->AddComponent<Platform::RectTransform>();
        // With both anchors on one point the size delta is the full size, and with a zero pivot
        // the position is the lower-left corner: position {10, 20} and size {200, 96} cover x 10
        // to 210 and y 20 to 116 of the parent.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return node;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    std::unique_ptr<Platform::Engine> engine;
    Platform::Node* canvas = nullptr;

private:
    std::string m_oldRoot;
};

}  // namespace MyProject::Testing

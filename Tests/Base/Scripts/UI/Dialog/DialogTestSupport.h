#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ReferenceCanvas.h"

namespace MyProject::DialogTest {

inline std::filesystem::path RepoRoot() {
    // Tests/Base/Scripts/UI/Dialog/<this file>
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
}

// A headless window of that size; nullptr, with the failure recorded, where SDL's offscreen driver gives
// no GL ES context. Its frames are drawn only when a test reads the picture.
inline std::unique_ptr<Platform::Window> HeadlessWindow(int width, int height) {
    Platform::WindowSettings settings;
    settings.headless = true;
    settings.width = width;
    settings.height = height;
    try {
        std::unique_ptr<Platform::Window> window = Platform::Window::Create(settings);
        window->Device().SetDrawOnRead(true);
        return window;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "No OpenGL ES context on SDL's offscreen driver: " << e.what();
        return nullptr;
    }
}

// A full-screen backdrop of one colour behind everything else on the canvas, so that a screenshot
// shows what a piece covers or dims.
inline Platform::Node* AddBackdrop(Platform::Node* canvas, Platform::Color color = Platform::Color(0.55f, 0.8f, 0.95f, 1.0f)) {
    Platform::Node* sky = Platform::Node::Create("Sky", canvas);
    auto* rt = sky->AddComponent<Platform::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    sky->AddComponent<Platform::UI::Image>()->SetColor(color);
    sky->SetSiblingIndex(0);
    return sky;
}

// The shipped and generated resources, a 1920 x 1080 screen canvas with a dialog parent, an event system and the
// text table; taps and Back-key state start clean with the engine.
class DialogScreen {
public:
    explicit DialogScreen(bool withEngine = true) {
        m_oldRoot = Platform::Resources::Root();
        Platform::Resources::SetRoot((RepoRoot() / "Resources").string());
        // Dialogs show the pictures the build renders, as in the app.
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        if (withEngine) {
            m_ownsScreen = true;
            Platform::Screen::SetSize(1920, 1080);
            engine = std::make_unique<Platform::Engine>();
        }
        // Without an engine of its own the caller makes one, then calls Build.
        if (withEngine) Build();
    }
    ~DialogScreen() {
        engine.reset();
        if (m_ownsScreen) Platform::Screen::ResetSize();
        Platform::Resources::SetRoot(m_oldRoot);
    }

    void Build() {
        // As the global instance installs it: the Back key waits while taps are blocked.
        AndroidBackKey::CanClick() = [] { return !TapBlocker::IsBlock(); };
        // The texts are the engine's: installed once it exists.
        TextTable::Install(TextTable::LoadFromResources());
        Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
        canvas = TestSupport::MakeReferenceCanvas();
        Platform::Node* parentNode = Platform::Node::Create("DialogParent", canvas);
        auto* rt = parentNode->AddComponent<Platform::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        dialogParent = parentNode->AddComponent<DialogParent>();
    }

    static std::shared_ptr<const Platform::Template> Template(const std::string& path) {
        return Platform::Resources::Templates()->GetTemplate(path);
    }
    Platform::Node* Instantiate(const std::string& path, Platform::Node* parent = nullptr) {
        return Platform::Instantiate(*Template(path), parent ? parent : dialogParent->GetNode());
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    // Steps until the task ends (at most `limit` frames); the frames it took.
    template <class T>
    int StepUntilDone(const Platform::Task<T>& task, int limit = 600) {
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            engine->Step();
            ++frames;
        }
        return frames;
    }
    // Taps a node and lets the frame run.
    void Tap(Platform::Node* node) {
        Platform::UITestInput::Tap(node);
        Step();
    }
    // The backdrop away from the window, near the screen's lower left corner.
    void TapBackdrop() {
        Platform::UITestInput::TapAt({40, 40});
        Step();
    }
    void PressBack() {
        AndroidBackKey::IsPressedVirtual() = true;
        AndroidBackKey::Update();
        Step();
    }
    // Steps past an open or close animation.
    void Settle() { Step(20); }

    std::unique_ptr<Platform::Engine> engine;
    Platform::Node* canvas = nullptr;
    DialogParent* dialogParent = nullptr;

private:
    std::string m_oldRoot;
    bool m_ownsScreen = false;
};

}  // namespace MyProject::DialogTest

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Screen.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/ScreenSafeArea.h"
#include "Support/ReferenceCanvas.h"

namespace TestSupport {

// A 1920 x 1080 screen with an overlay canvas at scale 1 (a canvas unit is a pixel), an event system
// and the shipped templates, for the developer overlays; the screen's size and safe area are put back.
class OverlayScreen {
public:
    OverlayScreen() {
        m_oldRoot = Platform::Resources::Root();
        Platform::Resources::SetRoot((std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Resources").string());
        Platform::Screen::SetSize(1920, 1080);
        engine = std::make_unique<Platform::Engine>();
        Platform::Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
        canvas = MakeReferenceCanvas();
    }
    ~OverlayScreen() {
        engine.reset();
        Platform::Screen::ResetSafeArea();
        Platform::Screen::ResetSize();
        Platform::Resources::SetRoot(m_oldRoot);
    }
    OverlayScreen(const OverlayScreen&) = delete;
    OverlayScreen& operator=(const OverlayScreen&) = delete;

    Platform::Node* Instantiate(const std::string& path, Platform::Node* parent = nullptr) {
        return Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate(path), parent ? parent : canvas);
    }
    template <class T>
    T* Add(const std::string& path) {
        return Instantiate(path)->GetComponent<T>();
    }
    void Step(int frames = 1) { engine->Step(frames); }

    std::unique_ptr<Platform::Engine> engine;
    Platform::Node* canvas = nullptr;

private:
    std::string m_oldRoot;
};

}  // namespace TestSupport

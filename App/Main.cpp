#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <glm/vec2.hpp>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Platform/App/Application.h"
#include "Platform/App/CommandLine.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"

using namespace Platform;

namespace {

// White shapes with soft edges from a signed distance in pixels (negative inside); tinted by their renderers.
template <class Distance>
std::shared_ptr<Texture2D> ShapeTexture(const char* name, int size, Distance distance) {
    auto texture = Texture2D::Create(size, size);
    texture->SetName(name);
    auto pixels = texture->MutablePixels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec2 p{x + 0.5f - size * 0.5f, y + 0.5f - size * 0.5f};
            float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * size + x] = Color32(255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255)));
        }
    // Shapes are shown well below their texture size; mipmaps keep the edges soft.
    texture->SetFilterMode(FilterMode::Trilinear);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> CircleTexture(int size) {
    float radius = size * 0.5f - 1.0f;
    return ShapeTexture("Circle", size, [=](glm::vec2 p) { return std::hypot(p.x, p.y) - radius; });
}

std::shared_ptr<Texture2D> RoundedSquareTexture(int size, float cornerRadius) {
    float half = size * 0.5f - 1.0f;
    return ShapeTexture("RoundedSquare", size, [=](glm::vec2 p) {
        float qx = std::abs(p.x) - (half - cornerRadius), qy = std::abs(p.y) - (half - cornerRadius);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
    });
}

// Gentle floating: bobs up and down, sways and breathes around where it was placed.
class Bobbing final : public Component {
public:
    float amplitude = 0.25f;
    float speed = 1.2f;
    float phase = 0.0f;
    float swayDegrees = 6.0f;
    float breathe = 0.04f;

    void Start() override {
        m_base = transform()->LocalPosition();
        m_baseScale = transform()->LocalScale();
    }

    void Update() override {
        float t = static_cast<float>(Time::time()) * speed + phase;
        transform()->SetLocalPosition(m_base + glm::vec3(0.0f, std::sin(t) * amplitude, 0.0f));
        transform()->SetLocalEulerAngles({0.0f, 0.0f, std::sin(t * 0.7f) * swayDegrees});
        transform()->SetLocalScale(m_baseScale * (1.0f + std::sin(t * 1.3f) * breathe));
    }

private:
    glm::vec3 m_base{0.0f};
    glm::vec3 m_baseScale{1.0f};
};

// The same floating for a canvas node: it moves its anchored position, which its parent lays out.
class UIBobbing final : public Component {
public:
    float amplitude = 14.0f;
    float speed = 2.0f;
    float phase = 0.0f;
    float swayDegrees = 5.0f;

    void Start() override { m_base = GetNode()->Rect()->anchoredPosition(); }

    void Update() override {
        float t = static_cast<float>(Time::time()) * speed + phase;
        GetNode()->Rect()->SetAnchoredPosition(m_base + glm::vec2(0.0f, std::sin(t) * amplitude));
        transform()->SetLocalEulerAngles({0.0f, 0.0f, std::sin(t * 0.8f) * swayDegrees});
    }

private:
    glm::vec2 m_base{0.0f};
};

// Says hello once the app's voice player is up (the global instance wakes with the scene).
class WelcomeGreeting final : public Component {
public:
    void Update() override {
        if (++m_frames < 2) return;
        if (MyProject::VoicePlayer::Instance()) MyProject::VoicePlayer::Play(this, "common/welcome");
        SetEnabled(false);
    }

private:
    int m_frames = 0;
};

struct Shape {
    const char* name;
    bool circle;
    glm::vec3 position;
    float scale;
    Color color;
    float phase;
    int order;
};

// Every scene carries a creator; the first to wake makes the app's global instance.
void AddGlobalInstanceCreator() {
    Node::Create("GlobalInstanceCreator")->AddComponent<MyProject::GlobalInstanceCreator>();
}

RectTransform* UiNode(const char* name, Node* parent, glm::vec2 position, glm::vec2 size) {
    Node* node = Node::Create(name, parent);
    auto* rect = node->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Platform::Text* AddText(Node* node, const char* text, float size, Color color) {
    auto* label = node->AddComponent<Platform::Text>();
    label->SetFontName("NotoSansCJK-Bold");
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    return label;
}

// Soft shapes drifting at the edges, behind the welcome.
void BuildBackground() {
    auto circle = Sprite::Create(CircleTexture(256));
    auto square = Sprite::Create(RoundedSquareTexture(256, 56.0f));
    const Shape shapes[] = {
        {"Coral", true, {-7.4f, 3.6f, 0}, 1.1f, Color::FromBytes(0xFF, 0x8A, 0x80, 0x70), 0.0f, 0},
        {"Sky", false, {7.3f, 3.4f, 0}, 1.0f, Color::FromBytes(0x81, 0xD4, 0xFA, 0x70), 1.3f, 1},
        {"Mint", true, {-8.3f, -4.4f, 0}, 0.8f, Color::FromBytes(0xA5, 0xD6, 0xA7, 0x70), 2.6f, 0},
        {"Butter", false, {8.3f, -4.3f, 0}, 0.9f, Color::FromBytes(0xFF, 0xE0, 0x82, 0x80), 3.9f, 1},
        {"Lilac", true, {-4.2f, 4.4f, 0}, 0.4f, Color::FromBytes(0xCE, 0x93, 0xD8, 0x70), 0.8f, 2},
        {"Peach", true, {4.4f, -4.4f, 0}, 0.35f, Color::FromBytes(0xFF, 0xCC, 0x80, 0x80), 2.1f, 2},
        {"Aqua", false, {0.0f, -4.6f, 0}, 0.3f, Color::FromBytes(0x80, 0xDE, 0xEA, 0x70), 4.4f, 2},
    };
    for (const Shape& s : shapes) {
        Node* node = Node::Create(s.name);
        node->SetLocalPosition(s.position);
        node->SetLocalScale(glm::vec3(s.scale));
        auto* renderer = node->AddComponent<SpriteRenderer>();
        renderer->SetSprite(s.circle ? circle : square);
        renderer->SetColor(s.color);
        renderer->SetSortingOrder(s.order);
        auto* bob = node->AddComponent<Bobbing>();
        bob->phase = s.phase;
        bob->amplitude = 0.15f + 0.1f * s.scale;
    }
}

// The app's name, a greeting and a row of friends from the picture catalogue.
void BuildWelcome() {
    Node* root = Node::Create("Welcome");
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->SetAnchorMin({0.0f, 0.0f});
    rootRect->SetAnchorMax({1.0f, 1.0f});
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(0.5f);

    // A soft drop shadow lifts the name off the page.
    AddText(UiNode("TitleShadow", root, {6, 242}, {1600, 240})->GetNode(), "MyProject", 190, Color::FromBytes(0xC8, 0x5A, 0x28, 0x40));
    AddText(UiNode("Title", root, {0, 250}, {1600, 240})->GetNode(), "MyProject", 190, Color::FromBytes(0xFF, 0x7A, 0x3D));
    AddText(UiNode("Greeting", root, {0, 80}, {1600, 110})->GetNode(), "いっしょに まなぼう！", 76, Color::FromBytes(0x6D, 0x4C, 0x41));

    const char* const pictures[] = {"common_sprite/id1", "common_sprite/id3", "common_sprite/id101", "common_sprite/id152", "common_sprite/id135",
                                    "common_sprite/id57"};
    const Color grounds[] = {Color::FromBytes(0xFF, 0xE0, 0xB2), Color::FromBytes(0xFC, 0xE4, 0xEC), Color::FromBytes(0xFF, 0xEB, 0xEE),
                             Color::FromBytes(0xE3, 0xF2, 0xFD), Color::FromBytes(0xE8, 0xF5, 0xE9), Color::FromBytes(0xE0, 0xF7, 0xFA)};
    auto disc = Resources::Load<Sprite>("UI/Common/circle");
    constexpr int kCount = 6;
    constexpr float kStep = 250.0f;
    for (int i = 0; i < kCount; ++i) {
        const float x = (static_cast<float>(i) - (kCount - 1) / 2.0f) * kStep;
        auto* cell = UiNode("Friend", root, {x, -230}, {210, 210});
        // A white edge around a pastel disc, so each friend reads as a sticker on the page.
        auto* edge = cell->GetNode()->AddComponent<UI::Image>();
        edge->SetSprite(disc);
        edge->SetColor(Color(1, 1, 1, 1));
        auto* ground = UiNode("Ground", cell->GetNode(), {0, 0}, {186, 186})->GetNode()->AddComponent<UI::Image>();
        ground->SetSprite(disc);
        ground->SetColor(grounds[i]);
        auto* picture = UiNode("Picture", cell->GetNode(), {0, 0}, {160, 160});
        auto* image = picture->GetNode()->AddComponent<UI::Image>();
        image->SetPreserveAspect(true);
        if (auto sprite = Resources::Load<Sprite>(pictures[i])) {
            image->SetSprite(sprite);
        } else {
            // Without the generated pictures the disc stays empty rather than showing a white box.
            image->SetEnabled(false);
            Log::Warning(std::string("boot screen: no picture ") + pictures[i]);
        }
        auto* bob = cell->GetNode()->AddComponent<UIBobbing>();
        bob->phase = static_cast<float>(i) * 0.9f;
    }
    root->AddComponent<WelcomeGreeting>();
}

// Shown until the app's own scenes exist.
void BuildBootScene(Scene&) {
    AddGlobalInstanceCreator();
    // Taps reach the app's dialogs through it.
    Node::Create("EventSystem")->AddComponent<EventSystem>();
    Node* cameraNode = Node::Create("Main Camera");
    cameraNode->SetTag("MainCamera");
    cameraNode->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::FromBytes(0xFF, 0xF6, 0xE0));
    BuildBackground();
    BuildWelcome();
}

// Every screen of the app, by scene name: the one place they are registered (Base/Scripts/System/Scene/README.md).
void RegisterScenes(SceneManager& scenes) {
    scenes.Register("Boot", BuildBootScene);
    scenes.Register("WorkMixScene", SceneFileBuilder(Resources::Templates(), "Scenes/WorkMixScene"));
    scenes.Register("WorkCanvasScene", SceneFileBuilder(Resources::Templates(), "Scenes/WorkCanvasScene"));
    scenes.Register("WorkOutsourcingScene", SceneFileBuilder(Resources::Templates(), "Scenes/WorkOutsourcingScene"));
    scenes.Register("WorkCommonOutsourcingScene", SceneFileBuilder(Resources::Templates(), "Scenes/WorkCommonOutsourcingScene"));
    scenes.Register("WorkCommonScene", SceneFileBuilder(Resources::Templates(), "Scenes/WorkCommonScene"));
    scenes.Register("SetupScene", SceneFileBuilder(Resources::Templates(), "Scenes/SetupScene"));
    scenes.Register("LoginScene", SceneFileBuilder(Resources::Templates(), "Scenes/LoginScene"));
    scenes.Register("PasswordChangeScene", SceneFileBuilder(Resources::Templates(), "Scenes/PasswordChangeScene"));
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = ParseCommandLine(argc, argv);
        // A run must not render for nothing and fail at its end.
        if (!options.help) CheckCommandLinePaths(options);
    } catch (const ArgumentException& e) {
        std::fprintf(stderr, "myproject: %s\n%s", e.what(), CommandLineUsage("myproject").c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLineUsage("myproject").c_str(), stdout);
        return 0;
    }
    try {
        Application app(options);
        if (app.GetWindow().IsOffscreen()) {
            std::puts("myproject: running offscreen (no display)");
            std::fflush(stdout);
        }
        MyProject::AppStartup::RunBeforeFirstScene();
        SceneManager& scenes = app.GetEngine().Scenes();
        RegisterScenes(scenes);
        // The splash starts the app's own road once it exists; until then the placeholder shows.
        scenes.LoadScene(scenes.IsRegistered("SplashScene") ? "SplashScene" : "Boot");
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "myproject: %s\n", e.what());
        return 1;
    }
}

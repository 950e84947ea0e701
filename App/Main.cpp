#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Platform/App/Application.h"
#include "Platform/App/CommandLine.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/EventSystem.h"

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

    auto circle = Sprite::Create(CircleTexture(256));
    auto square = Sprite::Create(RoundedSquareTexture(256, 56.0f));
    const Shape shapes[] = {
        {"Coral", true, {-5.6f, 0.8f, 0}, 1.0f, Color::FromBytes(0xFF, 0x8A, 0x80), 0.0f, 0},
        {"Sky", false, {-2.0f, -0.6f, 0}, 1.1f, Color::FromBytes(0x81, 0xD4, 0xFA), 1.3f, 1},
        {"Mint", true, {1.6f, 1.2f, 0}, 0.8f, Color::FromBytes(0xA5, 0xD6, 0xA7), 2.6f, 0},
        {"Butter", false, {5.2f, -0.2f, 0}, 0.9f, Color::FromBytes(0xFF, 0xE0, 0x82), 3.9f, 1},
        {"Lilac", true, {-3.6f, -3.3f, 0}, 0.45f, Color::FromBytes(0xCE, 0x93, 0xD8), 0.8f, 2},
        {"Peach", true, {0.2f, -3.0f, 0}, 0.35f, Color::FromBytes(0xFF, 0xCC, 0x80), 2.1f, 2},
        {"Aqua", false, {3.4f, -3.4f, 0}, 0.4f, Color::FromBytes(0x80, 0xDE, 0xEA), 4.4f, 2},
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

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = ParseCommandLine(argc, argv);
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
        SceneManager::Register("Boot", BuildBootScene);
        // The splash starts the app's own road once it exists; until then the placeholder shows.
        app.GetEngine().Scenes().LoadScene(SceneManager::IsRegistered("SplashScene") ? "SplashScene" : "Boot");
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "myproject: %s\n", e.what());
        return 1;
    }
}

/*
 * Animates a cover over the screen by changing the opacity of a canvas group, one step per frame.
 * Create builds the node tree and hands over its parts. After that, the async fades, their
 * fire-and-forget forms and the Complete methods all drive the same two flags. m_isFadeOut gives
 * the direction and m_isPlaying tells whether a fade is moving, so both true means covering, and
 * only the first true means covered and at rest.
 */
#include "Base/Scripts/System/Fade/FadeImage.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskNextFrameExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

namespace {
// Above every scene canvas, so the cover hides dialogs too.
constexpr int kOverlaySortingOrder = 30000;

// Anchors at the parent's two corners with zero offsets make the rect equal to the parent's at any
// size.
void Stretch(Platform::Node* node) {
    auto* rt = node->Rect() ? node->Rect() : node->AddComponent<Platform::RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetOffsetMin({0.0f, 0.0f});
    rt->SetOffsetMax({0.0f, 0.0f});
}
}  // namespace

FadeImage* FadeImage::Create(const char* name, const Platform::Color& color, Platform::Node* parent) {
    auto* root = Platform::Node::Create(name, parent);
    auto* canvas = root->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kOverlaySortingOrder);
    auto* imageNode = Platform::Node::Create("Image", root);
    Stretch(imageNode);
    auto* image = imageNode->AddComponent<Platform::UI::Image>();
    image->SetColor(color);
    auto* group = imageNode->AddComponent<Platform::CanvasGroup>();
    group->SetAlpha(0.0f);
    // Awake ran before the parts were set, so hide the image here.
    auto* fade = root->AddComponent<FadeImage>();
    fade->SetParts(group, image);
    fade->Initialize();
    return fade;
}

void FadeImage::Initialize() {
    // Parts wired after wake-up: wait for them before counting as initialised.
    if (m_isInitialized || m_image == nullptr) return;
    // Hiding happens once only. Without the flag, the Initialize call in FadeInAsync would hide a
    // cover that is still up.
    m_isInitialized = true;
    SetImageShown(false);
}

void FadeImage::SetImageShown(bool shown) {
    if (m_image != nullptr && !Platform::IsNull(m_image->GetNode())) m_image->GetNode()->SetActive(shown);
}

void FadeImage::SetAlpha(float alpha) {
    if (m_canvasGroup != nullptr) m_canvasGroup->SetAlpha(alpha);
}

// The first step comes before the first wait. With a duration of 0.3 and frames of 0.125, the
// alpha goes 0.42, 0.83, then 1 by the clamp, and the loop ends.
Platform::Task<> FadeImage::FadeOutAsync() {
    Initialize();
    // The flag is set when a fade-out begins, so a second call returns at once and does not wait
    // for the first to finish.
    if (m_isFadeOut) co_return;
    m_isPlaying = true;
    m_isFadeOut = true;
    SetImageShown(true);
    float elapsed = 0.0f;
    while (elapsed < m_duration) {
        elapsed += Platform::Time::deltaTime();
        SetAlpha(std::clamp(elapsed / m_duration, 0.0f, 1.0f));
        co_await Sorvel::TaskNextFrameExtensionMethods::NextFrame(this);
    }
    m_isPlaying = false;
}

Platform::Task<> FadeImage::UntilCoverCanLiftAsync() {
    // A running fade-in also sets m_isPlaying, so both flags are tested. With no engine, no scene
    // can be waiting.
    auto waits = [this] {
        Platform::Engine* engine = Platform::Engine::CurrentOrNull();
        return (m_isFadeOut && m_isPlaying) || (engine && engine->Scenes().HasHiddenScene());
    };
    while (waits()) co_await Sorvel::TaskNextFrameExtensionMethods::NextFrame(this);
}

Platform::Task<> FadeImage::FadeInAsync() {
    Initialize();
    co_await UntilCoverCanLiftAsync();
    // Tested after the wait because the state may have changed meanwhile. Of two waiting calls,
    // the first to resume clears the flag and the second leaves here.
    if (!m_isFadeOut) co_return;
    m_isPlaying = true;
    m_isFadeOut = false;
    float elapsed = 0.0f;
    while (elapsed < m_duration) {
        elapsed += Platform::Time::deltaTime();
        SetAlpha(1.0f - std::clamp(elapsed / m_duration, 0.0f, 1.0f));
        co_await Sorvel::TaskNextFrameExtensionMethods::NextFrame(this);
    }
    SetImageShown(false);
    m_isPlaying = false;
}

void FadeImage::FadeOut() { FadeOutAsync().Forget(); }
void FadeImage::FadeIn() { FadeInAsync().Forget(); }

// Jumps to the covered end state, flags included, so a later FadeOutAsync returns at once and a
// later FadeInAsync has a cover to lift.
void FadeImage::CompleteFadeOut() {
    Initialize();
    SetImageShown(true);
    SetAlpha(1.0f);
    m_isPlaying = false;
    m_isFadeOut = true;
}

void FadeImage::CompleteFadeIn() {
    Initialize();
    SetImageShown(false);
    SetAlpha(0.0f);
    m_isPlaying = false;
    m_isFadeOut = false;
}

void FadeImage::SetColor(const Platform::Color& color) {
    Initialize();
    if (m_image != nullptr) m_image->SetColor(color);
}

}  // namespace MyProject

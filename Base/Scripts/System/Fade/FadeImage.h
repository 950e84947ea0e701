#pragma once
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class CanvasGroup;
namespace UI {
class Image;
}
class Node;
}  // namespace Platform

namespace MyProject {

// A full-screen image whose group opacity is animated frame by frame: fading out covers the
// screen, fading in reveals it. Starts revealed (image node hidden).
class FadeImage final : public Platform::Component {
public:
    // Builds an overlay canvas drawn above everything, with a stretched image of the given colour.
    static FadeImage* Create(const char* name, const Platform::Color& color, Platform::Node* parent = nullptr);

    void Awake() override { Initialize(); }

    void Initialize();
    // Fails with the task system's cancellation when this component is destroyed mid-fade.
    Platform::Task<> FadeOutAsync();
    // Waits first, as UntilCoverCanLiftAsync does, so it never shows a screen still being replaced.
    Platform::Task<> FadeInAsync();
    // Completes once no fade-out is moving and no scene waits, built, under the cover to be shown.
    Platform::Task<> UntilCoverCanLiftAsync();
    void FadeOut();
    void FadeIn();
    void CompleteFadeOut();
    void CompleteFadeIn();
    void SetColor(const Platform::Color& color);

    bool IsPlaying() const { return m_isPlaying; }
    bool IsFadeOut() const { return m_isFadeOut; }

    void SetParts(Platform::CanvasGroup* canvasGroup, Platform::UI::Image* image) {
        m_canvasGroup = canvasGroup;
        m_image = image;
    }
    Platform::CanvasGroup* canvasGroup() const { return m_canvasGroup; }
    Platform::UI::Image* image() const { return m_image; }
    float duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }

private:
    void SetImageShown(bool shown);
    void SetAlpha(float alpha);

    Platform::CanvasGroup* m_canvasGroup = nullptr;
    Platform::UI::Image* m_image = nullptr;
    float m_duration = 0.3f;
    bool m_isInitialized = false;
    bool m_isPlaying = false;
    bool m_isFadeOut = false;
};

}  // namespace MyProject

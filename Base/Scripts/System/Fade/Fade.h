#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Node;
}

namespace MyProject {

class FadeImage;

// A static facade over the one registered cover of its kind; with no instance registered the
// queries answer false and the operations do nothing.
template <class Self>
class FadeFacade : public Platform::Component {
public:
    // The slot is cleared when node is destroyed.
    static void SetInstance(Platform::Node* node, Self* instance);
    static bool HasInstance();

    static bool IsPlaying();
    static bool IsFadeOut();
    static Platform::Task<> FadeOutAsync();
    static Platform::Task<> FadeInAsync();
    // Completes once the fade-in may start (FadeImage::UntilCoverCanLiftAsync); at once without a cover.
    static Platform::Task<> UntilCoverCanLiftAsync();
    static void FadeOut() { FadeOutAsync().Forget(); }
    static void FadeIn() { FadeInAsync().Forget(); }
    static void CompleteFadeOut();
    static void CompleteFadeIn();

    FadeImage* fadeImage() const { return m_fadeImage; }
    void SetFadeImage(FadeImage* image) { m_fadeImage = image; }

private:
    static FadeImage* Image();

    FadeImage* m_fadeImage = nullptr;
};

// The screen cover used for scene changes and long loads. While the automatic-play switch is on,
// covering is skipped and revealing is immediate.
class Fade final : public FadeFacade<Fade> {
public:
    static constexpr bool kSkipWhileAging = true;
};

// The white cover of the splash and title scenes; always runs its timed fades.
class WhiteFade final : public FadeFacade<WhiteFade> {
public:
    static constexpr bool kSkipWhileAging = false;
};

extern template class FadeFacade<Fade>;
extern template class FadeFacade<WhiteFade>;

}  // namespace MyProject

#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Node;
}

namespace MyProject {

class FadeImage;

// The screen cover used for scene changes and long loads. A static facade over the one registered
// instance; with no instance registered the queries answer false and the operations do nothing.
class Fade final : public Platform::Component {
public:
    // The slot is cleared when node is destroyed.
    static void SetInstance(Platform::Node* node, Fade* instance);
    static bool HasInstance();

    static bool IsPlaying();
    static bool IsFadeOut();
    // While the automatic-play switch is on, covering is skipped and revealing is immediate.
    static Platform::Task<> FadeOutAsync();
    static Platform::Task<> FadeInAsync();
    static void FadeOut();
    static void FadeIn();
    static void CompleteFadeOut();
    static void CompleteFadeIn();

    FadeImage* fadeImage() const { return m_fadeImage; }
    void SetFadeImage(FadeImage* image) { m_fadeImage = image; }

private:
    static FadeImage* Image();

    FadeImage* m_fadeImage = nullptr;
    static Platform::Ref<Fade> ms_instance;
};

// The white cover of the splash and title scenes; always runs its timed fades.
class WhiteFade final : public Platform::Component {
public:
    static void SetInstance(Platform::Node* node, WhiteFade* instance);
    static bool HasInstance();

    static bool IsPlaying();
    static bool IsFadeOut();
    static Platform::Task<> FadeOutAsync();
    static Platform::Task<> FadeInAsync();
    static void FadeOut();
    static void FadeIn();
    static void CompleteFadeOut();
    static void CompleteFadeIn();

    FadeImage* fadeImage() const { return m_fadeImage; }
    void SetFadeImage(FadeImage* image) { m_fadeImage = image; }

private:
    static FadeImage* Image();

    FadeImage* m_fadeImage = nullptr;
    static Platform::Ref<WhiteFade> ms_instance;
};

}  // namespace MyProject

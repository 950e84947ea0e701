#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class Component;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

class ButtonEvent;
class Dot;

// The page work of a walk-through, shared by the setup's panels and the walk-through scene: one picture
// slot, picture and voice per page, the page dots and the paging buttons. It holds one picture and one
// voice at a time.
class WalkThroughPages final {
public:
    // What the owner has laid out; a voice entry may be blank and the voice list shorter than the pages.
    struct Layout {
        const std::vector<Platform::Ref<Platform::UI::Image>>& images;
        const std::vector<std::string>& resourcesPaths;
        const std::vector<std::string>& voiceFileNames;
        const std::vector<Platform::Ref<Dot>>& dots;
        ButtonEvent* prevButton = nullptr;
        ButtonEvent* nextButton = nullptr;
        ButtonEvent* screenButton = nullptr;
    };

    WalkThroughPages();
    ~WalkThroughPages();
    WalkThroughPages(const WalkThroughPages&) = delete;
    WalkThroughPages& operator=(const WalkThroughPages&) = delete;

    // Shows only the page's slot and dot, the previous button past the first page and the next and
    // screen buttons before the last; loads the picture (the slot stays off when none comes) and starts
    // the page's voice. stillWanted, when given, is asked again once the voice has started.
    void Show(const Platform::Component* owner, int page, const Layout& layout, std::function<bool()> stillWanted, bool isIgnoreTimeScale);
    void StopVoice() { m_voice.Stop(); }
    // Stops the voice and lets the picture go.
    void Release();
    bool IsVoicePlaying() const { return m_voice.IsPlaying(); }

private:
    struct SpriteLoader;
    void LoadPicture(const Platform::Component* owner, int page, const Layout& layout);

    std::unique_ptr<SpriteLoader> m_spriteLoader;
    OwnedVoice m_voice;
};

}  // namespace MyProject

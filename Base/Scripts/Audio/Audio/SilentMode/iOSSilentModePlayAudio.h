#pragma once
#include <memory>
#include <string>

namespace MyProject {

// Switches the app's audio category so it is heard, or not, with the phone's silent switch on.
class ISilentModePlayAudioController {
public:
    virtual ~ISilentModePlayAudioController() = default;
    virtual std::string GetCategory() = 0;
    virtual void SetCategoryAmbient() = 0;
    virtual void SetCategoryPlayback() = 0;
};

// This platform has no silent switch to honour: no category, and the setters do nothing.
class DefaultSilentModePlayAudioController final : public ISilentModePlayAudioController {
public:
    std::string GetCategory() override { return ""; }
    void SetCategoryAmbient() override {}
    void SetCategoryPlayback() override {}
};

// Keeps no state of its own: the category is held by the platform behind the controller.
class iOSSilentModePlayAudio final {
public:
    iOSSilentModePlayAudio() = delete;

    static std::string GetCategory();
    static void SetCategoryAmbient();
    static void SetCategoryPlayback();
    static void SetCategory(bool isPlayback);

    static ISilentModePlayAudioController& Controller();
    // Puts another controller in place; nullptr brings the default back.
    static void SetController(std::unique_ptr<ISilentModePlayAudioController> controller);
};

}  // namespace MyProject

/*
 * Forwards each category call to one replaceable controller, held in a function-local static that
 * the whole program shares.
 */
#include "Base/Scripts/Audio/Audio/SilentMode/iOSSilentModePlayAudio.h"

namespace MyProject {

namespace {
// Built on first use, so a caller that runs during static initialisation still finds a controller.
// SetController never stores null here, which lets Controller() dereference the slot without a
// check.
std::unique_ptr<ISilentModePlayAudioController>& Slot() {
    static std::unique_ptr<ISilentModePlayAudioController> controller = std::make_unique<DefaultSilentModePlayAudioController>();
    return controller;
}
}  // namespace

ISilentModePlayAudioController& iOSSilentModePlayAudio::Controller() { return *Slot(); }

// The old controller is destroyed by the assignment, so a reference kept from Controller() must
// not be used afterwards.
void iOSSilentModePlayAudio::SetController(std::unique_ptr<ISilentModePlayAudioController> controller) {
    Slot() = controller ? std::move(controller) : std::make_unique<DefaultSilentModePlayAudioController>();
}

std::string iOSSilentModePlayAudio::GetCategory() { return Controller().GetCategory(); }
void iOSSilentModePlayAudio::SetCategoryAmbient() { Controller().SetCategoryAmbient(); }
void iOSSilentModePlayAudio::SetCategoryPlayback() { Controller().SetCategoryPlayback(); }

void iOSSilentModePlayAudio::SetCategory(bool isPlayback) {
    if (isPlayback) {
        SetCategoryPlayback();
    } else {
        SetCategoryAmbient();
    }
}

}  // namespace MyProject

#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IWorkHeaderTitleText;
class WorkArea;
class WorkInputModule;

// What a work controller may ask of its host scene. Stop() (the voice) stops the header title voice
// without sending StopWorkVoiceSignal. A wrong answer is Miss() (IWorkMissCounter), a right one Answer().
class IWorkMixScene : public IStoppableVoice, public IWorkMissCounter {
public:
    // Created on first use and kept.
    virtual MyProject::WorkArea& WorkArea() = 0;
    virtual MyProject::WorkInputModule* WorkInputModule() = 0;
    virtual IWorkHeaderTitleText& WorkHeaderTitleText() = 0;
    // The right answer, after the controller's feedback and WorkMixConst::DelayCorrectSeconds.
    Platform::Task<> Answer() { return Answer(false, nullptr); }
    // Advances to the next task or clears the work. A mixed host reads only isOnlyFadeOut, a canvas
    // host only onFadeOutAsync.
    virtual Platform::Task<> Answer(bool isOnlyFadeOut, std::function<Platform::Task<>()> onFadeOutAsync) = 0;
    // Ends when the child closes the dialog.
    virtual Platform::Task<> OpenChildCloseDialog(const std::string& message) = 0;
    // The light-bulb hint, taps blocked meanwhile.
    virtual Platform::Task<> PlayTweenLightBulbAsync() = 0;
};

}  // namespace MyProject

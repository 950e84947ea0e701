#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Camera;
}

namespace MyProject {

class IWorkVoicePlayer;

// A question of a test: the root component of the level's controller template. SetupAsync builds the
// question (problem drawn, pictures loaded, pieces laid out, title set through the host, input wired) and
// returns only when it is ready to be shown; a review rebuilds the very problem kept in the setup data's
// review result. The controller keeps taps blocked from the child's answer until Answer returns, so each
// question is reported once. Under a preview host it builds the screen only: no voice, no answer, no dialog.
class IComprehensionTestWorkPatternController {
public:
    virtual ~IComprehensionTestWorkPatternController() = default;
    virtual Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) = 0;
    // Before the next question replaces this one.
    virtual Platform::Task<> OnFadeOutAsync() { co_return; }
};

// The host of the questions: the test scene, or one of the two preview hosts (level select, result screen).
class IComprehensionTestWorkScene {
public:
    virtual ~IComprehensionTestWorkScene() = default;
    virtual bool IsPreview() const = 0;
    // The camera handwriting canvases map touches with; nullptr in preview hosts.
    virtual Platform::Camera* Camera() const = 0;
    // While the leave-the-test confirmation is open; handwriting input is ignored meanwhile.
    virtual bool IsOpenDialog() const = 0;
    // nullptr in preview hosts.
    virtual IWorkVoicePlayer* WorkVoicePlayer() const = 0;
    // The final answer of the current question; completes when the host has moved on (the next question is
    // set up, or the end of the test started). onFadeOutAsync, when given, runs before the controller's
    // OnFadeOutAsync and only when another question follows. Preview hosts throw NotImplementedException.
    virtual Platform::Task<> Answer(ComprehensionTestAnswerResultType answerResultType, ComprehensionTestResultPtr resultData,
                                    std::function<Platform::Task<>()> onFadeOutAsync) = 0;
    // Spoken once the question has appeared; preview hosts ignore it.
    virtual void SetTitleText(const std::string& headerTitle, const std::vector<std::string>& headerVoiceFileNames) = 0;
    // The children's close dialog with ruby; ends when it is closed. Preview hosts throw NotImplementedException.
    virtual Platform::Task<> OpenChildCloseDialogAsync(const std::string& message) = 0;

    Platform::Task<> Answer(bool isCorrect, ComprehensionTestResultPtr resultData, std::function<Platform::Task<>()> onFadeOutAsync) {
        return Answer(ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect), std::move(resultData), std::move(onFadeOutAsync));
    }
};

}  // namespace MyProject

#pragma once
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

class IWorkVoicePlayer;

// What a question screen keeps of the host it answers to, taken when the question is set up.
struct ChoiceQuestionHost {
    IComprehensionTestWorkScene* scene = nullptr;
    IWorkVoicePlayer* workVoicePlayer = nullptr;  // none on a preview host
    ComprehensionTestWorkPatternStatus status;

    void TakeHost(const ComprehensionTestWorkPatternSetupData& setupData) {
        scene = setupData.WorkScene();
        if (!scene) throw Platform::ArgumentNullException("setupData.WorkScene");
        workVoicePlayer = scene->WorkVoicePlayer();
        status = setupData.Status();
    }
};

// The level template's setup data creator.
template <class Creator>
Creator& CreatorOf(Creator* creator) {
    if (!creator) throw Platform::NullReferenceException("the level's template has no setup data creator");
    return *creator;
}

}  // namespace MyProject

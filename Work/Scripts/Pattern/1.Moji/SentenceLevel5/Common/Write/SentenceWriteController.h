#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteScreen.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteTask.h"

namespace MyProject {
class WorkVoicePlayer;
}

namespace MyProject::SentenceWrite {

// The handwriting fill kind: a picture (or two) and a sentence with one hiragana as an aqua circle;
// the child writes it on the canvas. The row's "source" builds the sentence from the drawn pattern row.
// With a wrong character the title asks which of the two belongs in the circle (case "choose") and the
// canvas tells the two apart; without one the title asks for the hiragana (case "write"). The canvas
// judges, retries and answers the host; a taken writing pops the character into the sentence, says it
// and reads the sentence while it hops.
class SentenceWriteController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<SentenceWriteScreen> m_onePictureScreen;
    Platform::Ref<SentenceWriteScreen> m_twoPictureScreen;

private:
    struct Answer {
        WriteTask task;
        SentenceWriteScreen* screen = nullptr;
        IWorkMixScene* workMixScene = nullptr;
        std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<Answer> answer);

public:
    PLATFORM_FIELDS(SentenceWriteController, m_drawCharacterComponent, m_onePictureScreen, m_twoPictureScreen)
};

}  // namespace MyProject::SentenceWrite

/*
 * Holds the scene references and the state of one memory task. SetupAsync fills the private state,
 * and the click handlers it installs drive the other private methods, so nothing here is usable
 * before it has run.
 */
#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryPictures/Scripts/AnswerButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryPictures/Scripts/MemoryPicturesDraw.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryPictures/Scripts/SpriteGroup.h"

namespace MyProject {
class ButtonEvent;
class IWorkMixScene;
class WorkRow;
}  // namespace MyProject

namespace MyProject::MemoryPictures {

// A row of pictures to memorise; after the curtain one is gone (or one more is there) and the child
// taps the picture that changed.
class MemoryPicturesController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The set to memorise; it returns after a right answer for comparison.
    Platform::Ref<SpritePictures> sourcePictures;
    // The changed set, shown once the curtain has covered the swap.
    Platform::Ref<SpritePictures> destPictures;
    Platform::Ref<Platform::Node> memoryPhase;
    Platform::Ref<ButtonEvent> memoryButton;
    Platform::Ref<Platform::Node> answerPhase;
    Platform::Ref<Platform::SpriteRenderer> curtain;
    Platform::Ref<AnswerButton> answerButtonSource;
    PLATFORM_FIELDS(MemoryPicturesController, sourcePictures, destPictures, memoryPhase, memoryButton, answerPhase, curtain, answerButtonSource)

    // Between the answer buttons' centres.
    static constexpr float kButtonSpacing = 2.75f;

private:
    Platform::Task<> MoveToAnswerPhaseAsync();
    void Judge(int index);
    Platform::Task<> ShowAnswerAsync();

    // Drawn once in SetupAsync; its indices stay valid only while its lists keep their order.
    TaskPictures _data;
    // In the order of _data.answers, so an index from a click fits both.
    std::vector<AnswerButton*> answerButtons;
    // Null until SetupAsync; the callbacks below dereference it without a check.
    IWorkMixScene* m_workMixScene = nullptr;
    // _onCorrect runs at the end of ShowAnswerAsync, not at the tap itself.
    std::function<void()> _onCorrect, _onIncorrect, _onInAnswerPhase;
};

}  // namespace MyProject::MemoryPictures

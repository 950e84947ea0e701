/*
 * Prepares the numbers and pictures of an addition task and plays the count of tens and ones.
 * BeginAsync reads the row's family and step, picks a problem, refuses one that breaks the
 * family's rules, and only then loads pictures. CountTensAndOnesAsync is a separate step for after
 * the answer: it counts the tens, goes on with the ones and finally speaks the total.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber13/NumberAdditionHundredTask.h"
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionHundredRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAdditionRoundNumber::HundredTask {

namespace {

// Names the work and the task in the message so that the faulty row can be found. It does not
// return, so the checks need no exit of their own.
[[noreturn]] void Refuse(const WorkMixPatternSetupData& setupData, const std::string& why) {
    throw Platform::InvalidOperationException("addition work " + setupData.Row().Id() + ", task " + std::to_string(setupData.TaskId()) + ": " + why);
}

}  // namespace

Platform::Task<Task> BeginAsync(const Platform::Component* core, const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    Task task;
    task.isRoundTen = NumberAdditionHundred::FamilyOf(data.Row()) == NumberAdditionHundred::Family::RoundNumber;
    task.step = NumberAdditionHundred::Step(data.Row());
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(data);
    task.leftNumber = problem.LeftNumber();
    task.rightNumber = problem.RightNumber();
    task.totalNumber = problem.TotalNumber();
    const std::string formula = std::to_string(task.leftNumber) + " + " + std::to_string(task.rightNumber);
    if (task.isRoundTen && (task.leftNumber % task.step != 0 || task.rightNumber % task.step != 0))
        Refuse(data, formula + " is not made of whole tens");
    // Passes 34 + 5, since 4 + 5 is 9, and refuses 34 + 6. A right addend of 10 or more is refused
    // too, as 30 + 12 gives 12.
    if (!task.isRoundTen && task.leftNumber % 10 + task.rightNumber > 9) Refuse(data, formula + " carries");
    const UpToHundredSpriteMaster& picture = NumberAdditionHundred::PickPictureRow();
    // Round tens show no single ones.
    if (task.isRoundTen) {
        // Only tenSprite is set here, so callers must not expect a oneSprite for round tens.
        task.tenSprite = co_await picture.LoadTenSpriteAsync(core);
    } else {
        UpToHundredSpriteMaster::SpritePair sprites = co_await picture.LoadSpritesAsync(core);
        task.tenSprite = std::move(sprites.first);
        task.oneSprite = std::move(sprites.second);
    }
    co_return task;
}

Platform::Task<> CountTensAndOnesAsync(const Platform::Component* core, IWorkMixScene* scene, std::vector<IPlayableNumberSequenceEffect*> tens,
                                       std::vector<IPlayableNumberSequenceEffect*> ones, int totalNumber, int tensStep) {
    namespace Simple = SpriteButtonWithNumberSimpleExtensionMethods;
    Simple::FastOptions options;
    // Silences the voice for both sequences, because the same options are used again for the ones.
    options.isSkipVoice = true;
    options.addNumber = tensStep;
    co_await Simple::PlaySequenceFastAsync(std::move(tens), core, options);
    // The ones go on from where the tens stopped: for 47, the division gives 40 and seven singles
    // lead up to 47.
    options.startNumber = totalNumber / 10 * 10;
    options.addNumber = 1;
    co_await Simple::PlaySequenceFastAsync(std::move(ones), core, options);
    // Runs after both sequences have finished, so the total is spoken once at the end.
    VoiceUtils::Play(core, totalNumber, scene);
}

}  // namespace MyProject::NumberAdditionRoundNumber::HundredTask

/*
 * Runs a task with two clocks that show the same hour on the same face, one with its numerals in
 * the right places and one without. SetupAsync shuffles the right dial and the wrong dial of the
 * task number over the buttons, and each button remembers which dial it got. AnswerAsync then
 * judges a tap by the identity of that dial, so the dials have to be the shared static objects and
 * not copies.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic2Controller.h"

#include <string>
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasicAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockBasic2Controller, ClockBasic2Controller);

namespace {
// Rows are picked by task number less one. Within a row, index 0 is the place of one o'clock and
// index 11 that of twelve: in the third row the place of one o'clock shows 11, while twelve stays
// where it belongs.
const std::array<ClockBasic2Controller::Dial, 5> kWrongDials{{
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},      // every numeral a 3
    {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6},   // upside down
    {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12},   // counter-clockwise
    {5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6},   // counter-clockwise and upside down
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},   // one place early
}};
}  // namespace

struct ClockBasic2Controller::AnswerContext {
    IWorkMixScene* scene = nullptr;
};

// Returns the same object at each call. AnswerAsync compares its address, so returning by value
// would break the check.
const ClockBasic2Controller::Dial& ClockBasic2Controller::RightDial() {
    static const Dial dial{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return dial;
}

const ClockBasic2Controller::Dial& ClockBasic2Controller::WrongDial(int taskNumber) {
    if (taskNumber < 1 || taskNumber > static_cast<int>(kWrongDials.size()))
        throw Platform::ArgumentOutOfRangeException("no wrong dial for task number " + std::to_string(taskNumber));
    return kWrongDials[static_cast<size_t>(taskNumber - 1)];
}

int ClockBasic2Controller::Hour(int taskId) {
    if (taskId <= 5) return 3;
    // Random from task id 6 on, so SetupAsync calls this once and gives both clocks the same
    // result.
    return Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(ClockUtils::HourNumbers(), 12);
}

Platform::Task<> ClockBasic2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<AnswerContext>();
    context->scene = setupData.WorkMixScene();
    const int hour = Hour(setupData.TaskId());
    // A task number without a wrong dial throws here, before a face is loaded or a button set up.
    // The pointers refer to static data and so stay valid in the tap callbacks.
    std::array<const Dial*, 2> dials{&RightDial(), &WrongDial(setupData.TaskNumber())};
    Sorvel::EnumerableExtensionMethods::Shuffle(dials);
    // One face serves both clocks, so that the numerals are the only difference between them.
    const auto faces = co_await ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 1, 1);

    std::vector<ClockWithNumberButton*> buttons;
    // Stops at the shorter of the two lists; buttons beyond the two dials are not set up.
    for (size_t i = 0; i < m_clockButtons.size() && i < dials.size(); ++i) {
        ClockWithNumberButton* button = m_clockButtons[i].Get();
        const Dial* dial = dials[i];
        // Button and dial are captured by value, as both are locals of the loop. The click handler
        // returns nothing, so the answer task is started and let go with Forget.
        button->Setup(faces.at(0), std::string(), hour, 0, *dial, [this, context, button, dial] { AnswerAsync(context, button, dial).Forget(); });
        buttons.push_back(button);
    }
    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
}

// Holds the tap block until the answer is finished, and stops the spoken title first so that it
// does not run on into the answer.
Platform::Task<> ClockBasic2Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, ClockWithNumberButton* button, const Dial* dial) {
    auto block = TapBlocker::Block("ClockBasic2.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    co_await ClockBasicAnswer::FinishAsync(this, *context->scene, dial == &RightDial(), button, button);
}

}  // namespace MyProject

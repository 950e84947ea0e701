/*
 * Plays a round in which one picture out of several similar ones is hidden behind a turned shadow.
 * SetupAsync draws a picture set, takes the buttons' pictures from it, picks the hidden one among
 * those and gives its sprite to the shadow; AnswerAsync then handles a tap by comparing the tapped
 * picture with m_hidden. The two methods share m_choices, whose order is also that of the buttons
 * and of the board's sprites, so it must stay as it is once the board is laid.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/SelectWhichShadowDouble2/SelectWhichShadowDouble2Controller.h"

#include <algorithm>
#include <set>
#include "Base/Master/SameShadowMaster/Master/Generated/Scripts/Runtime/WorkSelectWhichShadowDoubleMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::SelectWhichShadowDouble::SelectWhichShadowDouble2 {

PLATFORM_REGISTER_COMPONENT(SelectWhichShadowDouble2Controller, SelectWhichShadowDouble2Controller);

void SelectWhichShadowDouble2Controller::Check(const TaskTable& tasks, const std::string& tasksName, const PatternTable& patterns,
                                                const std::string& patternsName, int maxBoard) {
    CheckTasks(tasks, tasksName, 2, maxBoard);
    if (patterns.All().empty()) throw Platform::InvalidOperationException(patternsName + ": no picture set");
    // Counts sets from 1 in the messages: the first row is reported as "set 1".
    int n = 0;
    for (const WorkSelectWhichShadowDouble2PatternMaster& pattern : patterns) {
        const std::string where = patternsName + " set " + std::to_string(++n) + ": ";
        // The result is dropped: the call is here for the checks it makes on the ids, with the set
        // named in the message.
        PicturesOf(pattern.CommonSpriteIds(), where);
        // A set of one picture would leave nothing wrong to tap.
        if (std::set<std::string>(pattern.CommonSpriteIds().begin(), pattern.CommonSpriteIds().end()).size() < 2)
            throw Platform::InvalidOperationException(where + "fewer than two different pictures");
    }
}

Platform::Task<> SelectWhichShadowDouble2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // A coroutine keeps a reference parameter as a reference, so the caller's object may be gone
    // after the first co_await. The copy lives in the frame and is still valid for SetRowTitle at
    // the end.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    // The button limit given to Check is the area of the layout: 2 columns by 2 rows allow 4
    // buttons.
    const TaskRows<WorkSelectWhichShadowDouble2PatternMaster> rows = FindTaskRows<WorkSelectWhichShadowDouble2PatternMaster>(
        data, &Check, m_spriteButtonMaxColumnRowData.column * m_spriteButtonMaxColumnRowData.row);
    const WorkSelectWhichShadowDouble2PatternMaster* pattern = UsedPatternMasters::Get(rows.patterns);
    m_choices = RandomElements(PicturesOf(pattern->CommonSpriteIds(), rows.patternsName + ": "), rows.task->ChoiceCount());
    // Drawn from m_choices and not from the whole set, so one of the buttons is sure to be the
    // right one.
    m_hidden = ElementAtRandom(m_choices);

    m_board = co_await LayBoardAsync(this, m_choices, m_spriteButtonSource.Get(), m_spriteButtonLayoutSpacing, m_spriteButtonMaxColumnRowData.Data(),
                                     [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); });
    // Without a board there are no sprites to give the shadow, so the setup ends before the shadow
    // and the title are touched.
    if (!m_board) co_return;
    // The search cannot miss, since m_hidden came out of m_choices. If it is the third choice, at
    // is 2 and the shadow gets the sprite of the third button.
    const size_t at = static_cast<size_t>(std::find(m_choices.begin(), m_choices.end(), m_hidden) - m_choices.begin());
    m_shadowSprite->Setup(m_board->sprites.at(at));
    data.SetRowTitle({});
}

Platform::Task<> SelectWhichShadowDouble2Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Held in the coroutine's frame, so it spans the waits and animations below and ends with
    // whichever co_return is reached.
    auto block = TapBlocker::Block("SelectWhichShadowDouble2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const bool isCorrect = m_choices.at(static_cast<size_t>(index)) == m_hidden;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A wrong tap changes neither m_choices nor m_hidden, so the same board can be tapped again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // This object may be destroyed during a wait, so alive is tested after the waits before
    // members are used again.
    if (!alive) co_return;
    // Back through the angles the engine reports (0 to 360), not the shorter way.
    Platform::Node* base = m_rotateBase.Get();
    // From 270 the angle runs down through 180 and 90 to 0, three quarters of a turn, where the
    // shorter way would be 90 degrees up to 360.
    const auto turn = [base](float angle) { Sorvel::NodeExtensionMethods::SetLocalEulerAngleZ(base, angle); };
    co_await Platform::Virtual::Float(base->LocalEulerAngles().z, 0.0f, m_rotateDuration, turn)
        .SetEase(Platform::Ease::OutCubic)
        .SetLink(GetNode());
    if (!alive) co_return;
    // Starts after the turn has ended, so the picture fades in on an upright shadow.
    co_await m_shadowSprite->PlayInAsync();
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shadowSprite.Get());
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectWhichShadowDouble::SelectWhichShadowDouble2

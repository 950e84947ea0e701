/*
 * Runs a question with two table panels side by side, where one tap has to find the panel whose
 * treasure lies on the target cell. SetupAsync picks the target and a second cell, gives each
 * panel one of them and sends both panels' taps to AnswerAsync. A shared Context carries the
 * panels, the right index, the reading and the voice player from setup into the taps. A wrong tap
 * reports a miss and leaves the question open; the right one gives feedback, reads the position
 * aloud and then passes the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate3/NumberCoordinate3Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"

namespace MyProject::NumberCoordinate::NumberCoordinate3 {

PLATFORM_REGISTER_COMPONENT(NumberCoordinate3Controller, NumberCoordinate3Controller);

struct NumberCoordinate3Controller::Context {
    std::vector<TablePanel*> panels;
    // Index into panels, and equally into the choices they were built from.
    int rightIndex = 0;
    NumberCoordinateTable::Reading reading;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
};

Platform::Task<> NumberCoordinate3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberCoordinate1Master& row = NumberCoordinateTable::TaskRow(setupData, false);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    const TableSize size = row.TableSize();

    const TableIndex target = NumberCoordinateTable::PickTarget(size);
    const std::vector<TableIndex> choices = NumberCoordinateTable::RowAndColumnChoices(size, target, 2);
    // The target may stand at either place in choices, so its index is looked up; if it comes
    // second, rightIndex becomes 1 and the second panel is the right one.
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == target) context->rightIndex = static_cast<int>(i);
    context->reading = NumberCoordinateTable::ReadingOf(setupData, NumberCoordinateUtils::GetHorizontalCharacters(row.GetCoordinateType()),
                                                        NumberCoordinateUtils::GetVerticalCharacters(row.GetCoordinateType()), target);

    context->panels = CloneExtensionMethods::Clone(m_tablePanelSource.Get(), 2, 2, m_layoutSpacing);
    const std::shared_ptr<Platform::Sprite>& picture = m_spriteSetting.GetSprite();
    // Panels and choices are paired by index, and choices.at throws if there are more panels than
    // cells.
    for (size_t i = 0; i < context->panels.size(); ++i) {
        TablePanel* panel = context->panels[i];
        // Only the first panel's labels sound their entrance.
        panel->Setup(size, choices.at(i), row.GetCoordinateType(), i == 0);
        const int index = static_cast<int>(i);
        // The handler holds its own shared pointer, so the Context outlives this coroutine and is
        // there for later taps. The index is copied per panel, because the loop counter is gone by
        // then.
        ButtonEventExtensionMethods::SetOnClick2(panel, [this, context, index] { AnswerAsync(context, index).Forget(); });
        panel->Treasure()->SetSprite(picture);
    }

    setupData.SetRowTitle("ask", context->reading.values);
    co_return;
}

Platform::Task<> NumberCoordinate3Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    // The guard is a local of the coroutine, so it is held across the awaits below and let go when
    // the answer ends. After a miss that is at once, which lets the child try again.
    auto block = TapBlocker::Block("NumberCoordinate3.Answer");
    const bool isCorrect = index == context->rightIndex;
    TablePanel* panel = context->panels.at(static_cast<size_t>(index));
    context->voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    panel->PlayCorrectIncorrect(isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    // The controller can be destroyed during any of the waits. The Context would survive that, but
    // its panels are raw pointers, so this reference is tested after each wait before anything
    // else is touched.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The reading sits between two pauses: the first lets the answer feedback play before the
    // voices, the second separates the voices from the scene's answer.
    co_await panel->PlayCorrectAsync(context->voicePlayer.get(), context->reading.voices);
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberCoordinate::NumberCoordinate3

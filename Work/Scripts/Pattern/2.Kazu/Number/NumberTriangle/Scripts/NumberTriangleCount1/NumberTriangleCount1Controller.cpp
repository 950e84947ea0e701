/*
 * Shows one turned shape and asks for its number of triangles on a set of number buttons.
 * SetupAsync picks a task row, loads an unused stage of it, turns it and builds the choices around
 * the count. A button keeps its index, which AnswerAsync looks up in m_choices and compares with
 * m_correctNumber, so those two members have to stay as setup left them while the buttons can be
 * tapped.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTriangleCount1/NumberTriangleCount1Controller.h"

#include <functional>
#include <optional>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTriangleCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleRows.h"

namespace MyProject::NumberTriangle::NumberTriangleCount1 {

PLATFORM_REGISTER_COMPONENT(NumberTriangleCount1Controller, NumberTriangleCount1Controller);

// Only exact counts are special: 10 and 11 fall through to 5, although 9 gives 7 and 12 gives 9.
int NumberTriangleCount1Controller::Spread(int count) {
    if (count == 1 || count == 2 || count == 8 || count == 9) return 7;
    return count == 12 ? 9 : 5;
}

Platform::Task<> NumberTriangleCount1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const std::string where = setupData.Row().Id();
    const TextAssetsSetting& files = m_textAssetsSetting;
    // The rows are checked against the stages of the text assets. The lambda refers to files and
    // where, locals of this coroutine, so it must not be kept beyond their lifetime.
    const auto& table = TaskTable::Load<WorkNumberTriangleCount1Master>(setupData, [&files, &where](const std::string& path, const auto& rows) {
        TriangleRows::CheckCount(path, rows, TriangleRows::LoadAll(files, where));
    });
    const WorkNumberTriangleCount1Master& task = TaskTable::TaskRow(table.All(), setupData);
    const int patternId = UsedPatternIds::GetUnusedPatternId(task);
    const JsonStage stage = TriangleRows::LoadStage(m_textAssetsSetting, patternId, where);
    const JsonStage::Rotated shape = stage.Rotate(Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.RotateCounts()));

    // Taken from the unturned stage: turning moves the triangles but leaves their number alone, so
    // the count holds for shape too.
    m_correctNumber = stage.TriangleCount();
    m_choices = ChoiceNumbersCreator::Create(m_correctNumber, Spread(m_correctNumber), task.MaxNumber(), static_cast<int>(m_numberButtons.size()), 0);
    const CommonSpriteColorType colorType = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
    m_board->Setup(shape.cells, shape.columns, shape.rows, CommonSpriteColorTypeExtensionMethods::GetColor(colorType));

    std::vector<NumberButton*> shown;
    for (size_t i = 0; i < m_numberButtons.size(); ++i) {
        NumberButton* button = m_numberButtons[i].Get();
        // There may be fewer choices than buttons: with 3 choices for 5 buttons, buttons 3 and 4
        // are switched off and stay out of shown, so the entry tween gets only the buttons in use.
        const bool used = i < m_choices.size();
        button->GetNode()->SetActive(used);
        if (!used) continue;
        const int index = static_cast<int>(i);
        // index and button are captured by value, because both are locals of one loop pass and are
        // gone by the time of a tap.
        button->Setup(m_choices[i], [this, index, button] { AnswerAsync(index, button).Forget(); });
        shown.push_back(button);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(shown);
    setupData.SetRowTitle(setupData.IsLeftHanded() ? "left" : "right", {});
    co_return;
}

// The voice says the number tapped, right or wrong. A miss returns early and leaves m_choices and
// m_correctNumber untouched, so the same button stays wrong and the others keep their meaning.
Platform::Task<> NumberTriangleCount1Controller::AnswerAsync(int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberTriangleCount1.Answer");
    IWorkMixScene& scene = *m_scene;
    const int number = m_choices[static_cast<size_t>(index)];
    const bool isCorrect = number == m_correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, number, &scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    // Named before the await: a capturing temporary inside it is destroyed twice by the compiler.
    std::function<Platform::Task<>()> animate = [board = Platform::Ref<Board>(m_board.Get())]() -> Platform::Task<> {
        // The board is looked up again before each step, because control leaves this coroutine at
        // a co_await and the board may be gone when it comes back; the steps left are then
        // skipped.
        if (board.Get()) co_await board->PlayCorrectMoveAsync(false);
        if (board.Get()) co_await board->PlayCorrectRotateAsync(false);
        if (board.Get()) co_await board->PlayCorrectNumberAsync(false, false);
    };
    // No number to speak is passed: the right one has already been started by VoiceUtils::Play
    // above.
    co_await TriangleAnswer::PlayRightAsync(this, button, scene, std::move(animate), std::nullopt);
}

}  // namespace MyProject::NumberTriangle::NumberTriangleCount1

/*
 * Sets up and answers one odd-one-out task by colour, shape or picture. SetupAsync draws a Board
 * through DrawBoard, places one button per entry, waits for the pictures and only then attaches
 * labels, sprites and the click handler. Entries, buttons, labels and sprites share one order, so
 * the index of a tapped button leads AnswerAsync straight to its entry in m_board. SetupAsync has
 * to fill m_scene, m_voicePlayer and m_board before a tap can arrive, as AnswerAsync reads all
 * three.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/SelectDifferent/SelectDifferentController.h"

#include <optional>
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/SelectDifferentMaster/Master/Generated/Scripts/Runtime/SelectDifferentMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/OddOneAnswer.h"

namespace MyProject::SelectDifferent {

PLATFORM_REGISTER_COMPONENT(SelectDifferentController, SelectDifferentController);

namespace {
// Turns a missing row into an exception that names the table and the task, such as "<tasksName>
// task 7: no row", so the draws can take a plain reference. The row belongs to the table, not to
// the caller.
template <class Row>
const Row& TaskRow(const MasterTableObject<Row>& tasks, const std::string& tasksName, int taskId) {
    const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), taskId);
    if (!row) throw Platform::InvalidOperationException(tasksName + " task " + std::to_string(taskId) + ": no row");
    return *row;
}
}  // namespace

// The property picks the row types as well as the draw: pictures have a task type of their own,
// while colour and shape share one. That is why "tasks" is fetched inside the picture branch and
// again below it with the other type. In each branch the check stands before the draw, which
// counts on rows that can be played.
Board SelectDifferentController::DrawBoard(const WorkMixPatternSetupData& setupData) const {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const std::string tasksName = row.TablePath("tasks"), patternsName = row.TablePath("patterns");
    const std::string property = row.String("property");
    // The default area of 4 columns and 2 rows gives 8, so the check refuses a task that asks for
    // 9 buttons before a layout is looked up for it.
    const int most = m_maxColumnRowData.column * m_maxColumnRowData.row;
    if (property == "sprite") {
        const auto& tasks = tables.Get<WorkSelectDifferentSprite1Master>("tasks");
        const auto& patterns = tables.Get<WorkSelectDifferentSprite1PatternMaster>("patterns");
        tables.CheckOnce([&] { CheckSprite(tasks, tasksName, patterns, patternsName, most); });
        return DrawSprite(TaskRow(tasks, tasksName, setupData.TaskId()), patterns);
    }
    const auto& tasks = tables.Get<WorkTaskChoiceCountPatternMaster>("tasks");
    if (property == "color") {
        const auto& patterns = tables.Get<WorkSelectDifferentColor1PatternMaster>("patterns");
        tables.CheckOnce([&] { CheckColor(tasks, tasksName, patterns, patternsName, most); });
        return DrawColor(TaskRow(tasks, tasksName, setupData.TaskId()), patterns);
    }
    // Shape is the remaining case: a property that is neither "sprite" nor "color" ends up here.
    const auto& patterns = tables.Get<WorkSelectDifferentShape1PatternMaster>("patterns");
    tables.CheckOnce([&] { CheckShape(tasks, tasksName, patterns, patternsName, most); });
    return DrawShape(TaskRow(tasks, tasksName, setupData.TaskId()), patterns);
}

Platform::Task<> SelectDifferentController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_board = DrawBoard(data);
    const int count = static_cast<int>(m_board.entries.size());

    // The buttons stand before the pictures load, as the layout is drawn first.
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(count, m_maxColumnRowData.Data());
    if (!layout) throw Platform::InvalidOperationException("odd-one-out: no layout of " + std::to_string(count) + " buttons");
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));

    std::vector<const ILoadableSprite*> pictures;
    for (const Entry& entry : m_board.entries) pictures.push_back(entry.picture);
    // Taken before the wait, because this component may be destroyed while the pictures load. No
    // member may be touched after the wait until the check below has passed.
    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(pictures, this);
    if (!alive) co_return;

    std::vector<std::optional<std::string>> labels;
    for (const Entry& entry : m_board.entries) labels.emplace_back(entry.name);
    // The handler captures this and passes on the button's index, which fits m_board.entries
    // because one button was made per entry.
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, labels, sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); }));
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_buttons);
    // The colour screen draws each button's colour slot in the colour it stands for.
    if (data.Row().Is("property", "color"))
        for (size_t i = 0; i < m_buttons.size(); ++i)
            SetColorComponentExtensionMethods::SetColor2(m_buttons[i], static_cast<CommonSpriteColorType>(m_board.entries[i].value));
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    data.SetRowTitle({});
}

// A tap is judged by value, not by position: with entry values 5, 5, 3, 5 and an oddValue of 3,
// index 2 is right and the others are misses. The voice comes from the same entry.
Platform::Task<> SelectDifferentController::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    const Entry& entry = m_board.entries.at(static_cast<size_t>(index));
    return AnswerOddOneAsync(this, *m_scene, *m_voicePlayer, button, m_buttons, entry.value == m_board.oddValue, entry.voice);
}

}  // namespace MyProject::SelectDifferent

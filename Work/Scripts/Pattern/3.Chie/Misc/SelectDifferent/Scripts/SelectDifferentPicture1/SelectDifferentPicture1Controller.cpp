/*
 * Shows two versions of a sample picture, one on a single button and the other on all the rest,
 * and asks for the single one. SetupAsync checks the tables, draws a pattern, shuffles its two
 * paths and picks m_oddIndex, then loads both sprites and spreads them over the buttons. A sprite
 * is loaded once however many buttons show it. The place of the odd button is all that AnswerAsync
 * needs, so m_oddIndex must keep matching the order of m_buttons.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/SelectDifferentPicture1/SelectDifferentPicture1Controller.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/Common/OddOneBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/Common/SilentOddOneAnswer.h"

namespace MyProject::SelectDifferentPicture {

PLATFORM_REGISTER_COMPONENT(SelectDifferentPicture1Controller, SelectDifferentPicture1Controller);

// Checks the tasks first, with a lookup that tells whether a pattern id exists, and then leaves
// each pattern to SamplePictureUtils, passing a prefix such as "<patternsName> pattern 12: " so
// that a message can name the row. Patterns that no task uses are checked as well.
void SelectDifferentPicture1Controller::Check(const MasterTableObject<WorkTaskChoiceCountPatternMaster>& tasks, const std::string& tasksName,
                                              const MasterTableObject<WorkSamplePictureMaze1PatternMaster>& patterns,
                                              const std::string& patternsName, int maxChoices) {
    SelectDifferent::CheckChoiceTasks(
        tasks, tasksName, maxChoices, [&](int id) { return IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id) != nullptr; },
        patternsName);
    for (const WorkSamplePictureMaze1PatternMaster& pattern : patterns)
        SamplePictureUtils::CheckPattern(pattern, patternsName + " pattern " + std::to_string(pattern.PatternId()) + ": ");
}

Platform::Task<> SelectDifferentPicture1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    const WorkRow& row = data.Row();
    WorkRowTables& tables = data.Tables();
    const auto& tasks = tables.Get<WorkTaskChoiceCountPatternMaster>("tasks");
    const auto& patterns = tables.Get<WorkSamplePictureMaze1PatternMaster>("patterns");
    // The largest board the area can hold, columns times rows; it is the upper limit for a task's
    // count in Check.
    const int most = m_maxColumnRowData.column * m_maxColumnRowData.row;
    // Has to stand before the draw: the code below uses the pattern it finds, and the count,
    // without testing them again.
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns"), most); });
    m_scene = data.WorkMixScene();

    const WorkTaskChoiceCountPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), data.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + " task " + std::to_string(data.TaskId()) + ": no row");
    // GetUnusedPatternId chooses among the ids of this task, and Check has made sure that the
    // table has a row for each of them.
    const WorkSamplePictureMaze1PatternMaster* pattern =
        IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), UsedPatternIds::GetUnusedPatternId(*task));
    // Either picture of the pair may be the odd one: path 0 the odd, path 1 the common.
    const std::vector<std::string> paths = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pattern->SpritePaths());
    // Made once from the drawn pattern and shared by all buttons, so the odd one differs by its
    // sprite alone and not by its material.
    const std::shared_ptr<Platform::Material> material = m_utils.CreateMaterial(this, *pattern);
    const int count = task->ChoiceCount();
    // Used as an index into the buttons and sprites, so it has to lie between 0 and count - 1.
    // That needs a count of at least 1, which Check ensures.
    m_oddIndex = Sorvel::RandomUtils::Range(count);

    // The buttons stand before the pictures load, as the layout is drawn first.
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(count, m_maxColumnRowData.Data());
    if (!layout) throw Platform::InvalidOperationException("odd-one-out: no layout of " + std::to_string(count) + " buttons");
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // Both loads run at once.
    const Platform::Ref<Platform::Component> alive(this);
    // Both tasks are created before the first wait. Awaiting this one right here would hold back
    // the second load until the first had ended.
    Platform::Task<SpritePtr> oddLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(paths.at(0), this);
    Platform::Task<SpritePtr> commonLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(paths.at(1), this);
    const SpritePtr odd = co_await oddLoad;
    const SpritePtr common = co_await commonLoad;
    // One check is enough for both waits, as no member is touched between them. From here on the
    // code uses m_buttons and m_oddIndex, which are gone if the component is.
    if (!alive) co_return;

    // Every place starts with the common sprite and one is then replaced: a count of 4 and an
    // m_oddIndex of 2 give common, common, odd, common. The sprites must be as many as the
    // buttons, since Setup receives them as parallel lists.
    std::vector<SpritePtr> sprites(static_cast<size_t>(count), common);
    sprites[static_cast<size_t>(m_oddIndex)] = odd;
    // No labels are passed, as the two pictures have no names here to tell them apart.
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, std::nullopt, sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); }));
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_buttons);
    // Runs over all buttons, the odd one included; a button left out would stand out by its
    // material.
    for (SpriteButtonWithCheckmark* button : m_buttons) button->SpriteRenderer()->SetMaterial(material);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    data.SetRowTitle({});
}

// The tapped index alone decides, without a look at the picture. No reveal is passed, since the
// buttons have shown their full pictures from the start.
Platform::Task<> SelectDifferentPicture1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    return SelectDifferent::AnswerSilentOddOneAsync(this, *m_scene, button, index == m_oddIndex);
}

}  // namespace MyProject::SelectDifferentPicture

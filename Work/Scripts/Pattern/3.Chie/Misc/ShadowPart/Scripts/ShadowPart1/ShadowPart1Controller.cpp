/*
 * Builds one drag task from master tables: an illustration, a shadow of one part, and a row of
 * cards of which one carries that part. SetupAsync has the tables checked, picks a task and one of
 * its patterns, and shuffles the sprite paths of the cards. From then on one index links path,
 * loaded sprite, position and card, so rightIndex, found before loading, still names the right
 * card afterwards. The members of the component are written with sprites and cards only once every
 * load is done and the component is known to be alive. Drops are answered later through the
 * callbacks given to each card.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ShadowPart/Scripts/ShadowPart1/ShadowPart1Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlinePart/Scripts/Common/PartFitAnswer.h"

namespace MyProject::ShadowPart::ShadowPart1 {

PLATFORM_REGISTER_COMPONENT(ShadowPart1Controller, ShadowPart1Controller);

namespace {
// The two layouts of four places in a square that read as two rows of two.
const std::vector<std::string> kExcludedLayouts{"4_2_2_a1", "4_2_2_a2"};

// The table gives wrong parts as bare names inside a directory, so their paths are put together
// here; the right part's path comes ready from the pattern.
std::string PartPath(const WorkShadowPart1PatternMaster& pattern, const std::string& name) { return pattern.PartSpriteDirectoryName() + "/" + name + ".png"; }
}  // namespace

// The pattern's own part may stand in its list of wrong parts and is dropped here, with the order
// kept: own part "b" and the list "a", "b", "c" give "a", "c". Check counts this filtered list and
// SetupAsync draws from it, so both must go through this method.
std::vector<std::string> ShadowPart1Controller::WrongParts(const WorkShadowPart1PatternMaster& pattern) {
    std::vector<std::string> out;
    for (const std::string& name : pattern.IncorrectPartSpriteFileNames())
        if (name != pattern.PartSpriteFileName()) out.push_back(name);
    return out;
}

// Stops at the first bad row by throwing. Each pattern a task names is tested against that task's
// card count, because any one of them may be picked at setup.
void ShadowPart1Controller::Check(const TaskTable& tasks, const std::string& tasksName, const PatternTable& patterns, const std::string& patternsName) {
    for (const WorkTaskChoiceCountPatternMaster& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no pattern");
        // One card is the right one, so a choice needs at least one wrong card beside it.
        if (task.ChoiceCount() < 2) throw Platform::InvalidOperationException(where + std::to_string(task.ChoiceCount()) + " cards, fewer than 2");
        for (int id : task.PatternIds()) {
            const WorkShadowPart1PatternMaster* pattern = TaskPatternRows::Find(patterns, id);
            if (!pattern) throw Platform::InvalidOperationException(where + "no pattern " + std::to_string(id) + " in " + patternsName);
            const std::string of = " of " + patternsName + " pattern " + std::to_string(id);
            // The right part fills one card, so 4 cards need 3 wrong parts left after the filter.
            if (static_cast<int>(WrongParts(*pattern).size()) < task.ChoiceCount() - 1)
                throw Platform::InvalidOperationException(where + std::to_string(task.ChoiceCount()) + " cards, more than the wrong parts" + of + " allow");
            // A grid of 3 columns and 2 rows holds 6 cards, so 7 are refused. The negated
            // comparison refuses a spacing of zero or below and also NaN, under the same message.
            if (task.ChoiceCount() > pattern->MaxColumn() * pattern->MaxRow() || !(pattern->LayoutSpacing() > 0.0f))
                throw Platform::InvalidOperationException(where + std::to_string(task.ChoiceCount()) + " cards, more than the card layout" + of + " holds");
        }
    }
}

Platform::Task<> ShadowPart1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // The parameter is a reference and this coroutine goes on after its awaits, when the caller's
    // object may be gone, so a copy is kept in the coroutine frame.
    const WorkMixPatternSetupData data = setupData;
    const WorkRow& row = data.Row();
    WorkRowTables& tables = data.Tables();
    const TaskTable& tasks = tables.Get<WorkTaskChoiceCountPatternMaster>("tasks");
    const PatternTable& patterns = tables.Get<WorkShadowPart1PatternMaster>("patterns");
    // This has to come before the pattern is picked: the result of Find is dereferenced below
    // without a null test, relying on Check to have refused ids that the table lacks.
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    m_scene = data.WorkMixScene();
    const WorkTaskChoiceCountPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), data.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no task " + std::to_string(data.TaskId()));
    const WorkShadowPart1PatternMaster& pattern = *TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(*task));

    std::vector<std::string> choices;
    // With 4 cards this draws 3 wrong parts, and the right one is added after them to make 4.
    for (const std::string& name : RandomElements(WrongParts(pattern), task->ChoiceCount() - 1)) choices.push_back(PartPath(pattern, name));
    const std::string right = pattern.PartSpritePath();
    choices.push_back(right);
    Shuffle(choices);
    // The right part is looked up again by its path because the shuffle moved it. WrongParts has
    // left out its name, so no second card competes for the match.
    const size_t rightIndex = static_cast<size_t>(std::find(choices.begin(), choices.end(), right) - choices.begin());
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(task->ChoiceCount(), ColumnRowData(pattern.MaxColumn(), pattern.MaxRow()), kExcludedLayouts);
    if (!layout) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no layout of " + std::to_string(task->ChoiceCount()) + " cards");

    // Tells after the awaits whether this component still exists; a plain this pointer could not
    // be tested.
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::shared_ptr<Platform::Sprite>> illustrationLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern.IllustrationSpritePath(), this);
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    // Loads are queued in the order of the choices, and the code below takes sprites[i] as the
    // picture of choices[i].
    for (const std::string& path : choices) loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(path, this));
    const std::shared_ptr<Platform::Sprite> illustration = co_await illustrationLoad;
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await Platform::WhenAll(std::move(loads));
    if (!alive) co_return;

    m_illustrationSpriteRenderer->SetSprite(illustration);
    // The shadow uses the very sprite of the right card, so the two shapes match.
    m_shadowSpriteRenderer->SetSprite(sprites[rightIndex]);
    Platform::Node* shadow = m_shadowSpriteRenderer->GetNode();
    // The pattern gives only x and y; z is kept so that the shadow stays at the depth it already
    // has.
    shadow->SetLocalPosition({pattern.X(), pattern.Y(), shadow->LocalPosition().z});

    m_cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_draggableSpriteCardSource.Get(), task->ChoiceCount(),
                                                                       layout->GetLocalPositions(pattern.LayoutSpacing()));
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        // Captured by value below, since the callback outlives this loop. The verdict depends on
        // the card alone, not on the drop target passed in.
        const bool isRight = i == rightIndex;
        card->Setup(
            sprites[i], [isRight](DropComponent*) { return isRight; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::ROW_SORTING_ORDER); }, {},
            [this, card](DropComponent*) {
                // The callback cannot await, so the answer task is started and left to run on its
                // own. It needs m_scene, which was stored before the first await.
                PartFitAnswer::FitAsync(this, *m_scene, card, m_tweenCheckmark.Get(), m_tweenSpriteCorrect.Get()).Forget();
            });
        card->SetShadowSprite(sprites[i]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    data.SetRowTitle({});
    // Only task 1 sets up the drag tutorial, giving it the right card and the drop target.
    if (data.TaskId() == 1) m_dragTutorial->Setup(m_cards[rightIndex], m_dropComponent.Get());
}

}  // namespace MyProject::ShadowPart::ShadowPart1

/*
 * Runs a round in which the child finds the pictures shown as line drawings among a set of picture
 * buttons. SetupAsync checks the tables, draws the right pictures, fills up with wrong ones from
 * Distractors, shuffles, loads sprites and layouts, and then builds drawings and buttons;
 * AnswerAsync handles the taps until m_correctIndices has none left. Two index orders run through
 * the code: m_choices, the sprites and the buttons share one, while m_right, m_materials and
 * m_wiredSprites share the other. The code crosses from one to the other by looking up the
 * catalogue row's pointer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWiredSprite/Scripts/SelectWiredSprite1/SelectWiredSprite1Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/LayoutRule/IHasWiredMaterialParameterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonAnswer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWiredSprite/Master/Generated/Scripts/Runtime/WorkSelectWiredSprite1Masters.h"

namespace MyProject::SelectWiredSprite::SelectWiredSprite1 {

PLATFORM_REGISTER_COMPONENT(SelectWiredSprite1Controller, SelectWiredSprite1Controller);

namespace {
// Two drawings side by side or one above the other read as a pair to compare, not as two to find.
const std::vector<std::string> kWiredExcludedLayouts{"2_2", "2_1_1_a1", "2_1_1_a2"};

// Asks the layout table with the same count, area and excluded names that SetupAsync later gives
// the loader, so a count refused here is one the loader would have no layout for. The two calls
// must be kept in step.
bool HasLayout(int count, const LayoutArea& within, const std::vector<std::string>& excluded) {
    return !CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(count, within.Data(), excluded), nullptr).empty();
}

// Compares with ==, which for catalogue rows means the same pointer, not equal contents.
template <class T>
bool Contains(std::span<const T> list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// Filters the distinct catalogue rows and keeps their order; the random pick is left to the
// caller. Check also calls it, with the rows of the whole picture table as right, to count what
// would remain.
std::vector<const CommonSpriteMaster*> SelectWiredSprite1Controller::Distractors(std::span<const CommonSpriteMaster* const> right,
                                                                                 std::span<const int> excludedCategoryIds) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll()) {
        if (row->IsIndependent() || Contains(excludedCategoryIds, row->SpriteCategoryId()) || Contains(right, row)) continue;
        // A picture of the same group as a right one is left out even if it is another row. Null
        // entries in right are passed over.
        if (std::any_of(right.begin(), right.end(), [&](const CommonSpriteMaster* r) { return r && r->CommonSpriteGroupId() == row->CommonSpriteGroupId(); }))
            continue;
        out.push_back(row);
    }
    return out;
}

// Goes through the pictures first, because the task checks need the number of wrong pictures that
// remain. The first failure throws, so later rows are not looked at.
void SelectWiredSprite1Controller::Check(std::span<const WorkSelectWiredSprite1Master> tasks, const std::string& tasksName,
                                         std::span<const WorkSelectWiredSprite1SpritePatternMaster> pictures, const std::string& picturesName) const {
    std::vector<const CommonSpriteMaster*> every;
    for (const WorkSelectWiredSprite1SpritePatternMaster& picture : pictures) {
        const CommonSpriteMaster* row = CommonSpriteMasterTable::FindByCommonSpriteId(picture.CommonSpriteId());
        if (!row) throw Platform::InvalidOperationException(picturesName + ": picture " + picture.CommonSpriteId() + " is not in the catalogue");
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // along with negative numbers.
        if (!(picture.Threshold() >= 0.0f)) throw Platform::InvalidOperationException(picturesName + ": picture " + picture.CommonSpriteId() + " has a threshold below 0");
        every.push_back(row);
    }
    // Whichever rows a task draws, this many wrong pictures are left for it.
    const int fewestWrong = static_cast<int>(Distractors(every, m_excludeCommonSpriteCategoryIds).size());
    for (const WorkSelectWiredSprite1Master& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        // Since fail throws, the checks after a failed one are not reached and may rely on it:
        // once the first two have passed, both counts are at least 1.
        auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
        if (task.AnswerCount() < 1) fail("no line drawing");
        if (task.ChoiceCount() < task.AnswerCount())
            fail(std::to_string(task.AnswerCount()) + " line drawings and only " + std::to_string(task.ChoiceCount()) + " buttons");
        // The negated form refuses NaN too, as well as 0 and negative scales.
        if (!(task.Scale() > 0.0f)) fail("a line drawing of scale " + std::to_string(task.Scale()));
        if (!HasLayout(task.ChoiceCount(), m_spriteButtonMaxColumnRowData, MyProjectConst::ExcludeNames()))
            fail("no layout of " + std::to_string(task.ChoiceCount()) + " buttons");
        if (!HasLayout(task.AnswerCount(), m_wiredSpriteMaxColumnRowData, kWiredExcludedLayouts))
            fail("no layout of " + std::to_string(task.AnswerCount()) + " line drawings");
        if (task.AnswerCount() > static_cast<int>(pictures.size()))
            fail(std::to_string(task.AnswerCount()) + " line drawings, " + picturesName + " holds " + std::to_string(pictures.size()));
        // With 6 buttons and 2 drawings, 4 wrong pictures are needed; if 3 remain, the task is
        // refused.
        if (task.ChoiceCount() - task.AnswerCount() > fewestWrong)
            fail(std::to_string(task.ChoiceCount() - task.AnswerCount()) + " wrong buttons, " + std::to_string(fewestWrong) + " pictures to draw them from");
    }
}

Platform::Task<> SelectWiredSprite1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // The copy outlives the caller's argument: data is still needed for the title after the loads
    // have suspended this coroutine.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    WorkRowTables& tables = data.Tables();
    const auto& tasks = tables.Get<WorkSelectWiredSprite1Master>("tasks");
    const auto& pictures = tables.Get<WorkSelectWiredSprite1SpritePatternMaster>("patterns");
    // Comes before a task row is picked, so the counts, scale and thresholds used below have been
    // through Check.
    tables.CheckOnce([&] { Check(tasks.All(), data.Row().TablePath("tasks"), pictures.All(), data.Row().TablePath("patterns")); });
    const WorkSelectWiredSprite1Master& task = TaskTable::TaskRow(tasks.All(), data);

    std::vector<const WorkSelectWiredSprite1SpritePatternMaster*> rows;
    for (const WorkSelectWiredSprite1SpritePatternMaster& picture : pictures.All()) rows.push_back(&picture);
    // Takes as many rows as there are drawings. The pointers lead into the table's own rows and
    // are read again for the materials after the loads.
    const std::vector<const WorkSelectWiredSprite1SpritePatternMaster*> drawn = UsedPatternMasters::Get(rows, task.AnswerCount());
    std::vector<std::string> ids;
    for (const WorkSelectWiredSprite1SpritePatternMaster* picture : drawn) ids.push_back(picture->CommonSpriteId());
    // From here on m_right[i] is taken to be the picture of drawn[i]: below, material i is made
    // from drawn[i] and given to the drawing of m_right[i].
    m_right = CommonSpriteMasterTable::FindAllByCommonSpriteId(ids);
    // One colour is drawn for the round and shared by its line drawings.
    const Platform::Color lineColor = CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes));

    // Fills the buttons that the right pictures leave over: 6 buttons with 2 drawings take 4 wrong
    // pictures.
    m_choices = RandomElements(Distractors(m_right, m_excludeCommonSpriteCategoryIds), task.ChoiceCount() - task.AnswerCount());
    m_choices.insert(m_choices.end(), m_right.begin(), m_right.end());
    // Without the shuffle the right pictures would sit on the last buttons.
    Shuffle(m_choices);
    // Must follow the shuffle, as it records positions in m_choices, which are the button indices
    // AnswerAsync receives.
    m_correctIndices = CorrectIndices::Create(m_choices, [this](const CommonSpriteMaster* row) { return Contains<const CommonSpriteMaster*>(m_right, row); });
    m_sortingOrder = FIRST_SORTING_ORDER;

    const Platform::Ref<Platform::Component> alive(this);
    // The three tasks are created before the first is awaited, as none needs another's result.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> spriteLoad =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_choices.begin(), m_choices.end()), this);
    Platform::Task<const CommonLayoutMaster*> buttonLayoutLoad =
        CommonLayoutLoaderStatic::LoadAsync(task.ChoiceCount(), m_spriteButtonMaxColumnRowData.Data(), MyProjectConst::ExcludeNames());
    Platform::Task<const CommonLayoutMaster*> wiredLayoutLoad =
        CommonLayoutLoaderStatic::LoadAsync(task.AnswerCount(), m_wiredSpriteMaxColumnRowData.Data(), kWiredExcludedLayouts);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await spriteLoad;
    const CommonLayoutMaster* buttonLayout = co_await buttonLayoutLoad;
    const CommonLayoutMaster* wiredLayout = co_await wiredLayoutLoad;
    // One test after the three awaits is enough, because no member is used between them.
    if (!alive) co_return;

    const Platform::Material* source = m_materialSource.Get();
    if (!source) throw Platform::InvalidOperationException("SelectWiredSprite1Controller has no line material");
    m_materials.clear();
    for (const WorkSelectWiredSprite1SpritePatternMaster* picture : drawn) {
        // Colour and threshold differ from picture to picture, so a drawing gets a copy of its own
        // and the source material stays unchanged.
        std::shared_ptr<Platform::Material> material = Platform::Material::Copy(*source);
        material->SetColor(IHasWiredMaterialParameterExtensionMethods::TARGET_COLOR(), picture->Color());
        material->SetFloat(IHasWiredMaterialParameterExtensionMethods::THRESHOLD(), picture->Threshold());
        m_materials.push_back(std::move(material));
    }
    m_wiredSprites = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_wiredSpriteSource.Get(), task.AnswerCount(),
                                                                              wiredLayout->GetLocalPositions(m_wiredSpriteLayoutSpacing));
    for (size_t i = 0; i < m_wiredSprites.size(); ++i) {
        // Finds the button position of right picture i, because sprites follow m_choices. With
        // choices A, X, B and right pictures B, A, drawing 0 takes sprite 2 and drawing 1 takes
        // sprite 0. The search cannot miss, as m_right was added to m_choices whole.
        const size_t at = static_cast<size_t>(std::find(m_choices.begin(), m_choices.end(), m_right[i]) - m_choices.begin());
        m_wiredSprites[i]->Setup(m_materials[i], sprites[at], task.Scale(), lineColor);
    }

    std::vector<SpriteButtonWithCheckmark*> buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), task.ChoiceCount(), buttonLayout->GetLocalPositions(m_spriteButtonLayoutSpacing));
    SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(index, button);
    };
    // Buttons and sprites are matched by position, so the index handed to onClick is also the
    // index into m_choices.
    SpriteButtonWithCheckmarkExtensionMethods::Setup(buttons, sprites, onClick);
    data.SetRowTitle({});
}

Platform::Task<> SelectWiredSprite1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Lasts until this coroutine ends: briefly for a wrong tap or a find with others left, but
    // through the fade and the closing effects for the last find.
    auto block = TapBlocker::Block("SelectWiredSprite1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* choice = m_choices[static_cast<size_t>(index)];
    // The position in m_right is kept, not just whether the picture is there, because it is also
    // the position of the drawing to reveal.
    const auto found = std::find(m_right.begin(), m_right.end(), choice);
    const bool isCorrect = found != m_right.end();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (!SpriteButtonAnswer::Play(*m_scene, button, isCorrect)) co_return;
    // The order rises by one per find: the first picture is drawn at -20, the second at -19, so a
    // later one lies above an earlier one where they overlap.
    Platform::Task<> playIn = m_wiredSprites[static_cast<size_t>(found - m_right.begin())]->PlayInAsync(m_sortingOrder++);
    // True means other right pictures are still to be found. The fade is then left to run on by
    // itself, and the child can tap again without waiting for it.
    if (m_correctIndices.Remove(index)) {
        playIn.Forget();
        co_return;
    }
    // For the last find the fade is awaited, so the closing effect on the drawings starts when
    // this picture is fully shown.
    co_await playIn;
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_wiredSprites);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Reached once per round, after the last right picture; a wrong tap and the earlier finds have
    // returned above.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectWiredSprite::SelectWiredSprite1

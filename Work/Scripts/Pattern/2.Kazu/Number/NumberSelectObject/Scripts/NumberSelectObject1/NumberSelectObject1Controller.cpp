/*
 * Mixes pictures of two kinds and asks how many there are of one of them, to be answered on
 * numeral buttons. Setup checks the task table, draws a total and a smaller right number, then
 * splits the cloned pictures into asked ones and others. The answer compares the tapped numeral
 * with that right number; a miss keeps the screen, a right answer removes the others and counts
 * the asked pictures in reading order. Since the answer spans several waits, it checks after each
 * one that the controller still exists.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/NumberSelectObject1/NumberSelectObject1Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/Common/ReadingOrder.h"

namespace MyProject::Number::NumberSelectObject1 {

PLATFORM_REGISTER_COMPONENT(NumberSelectObject1Controller, NumberSelectObject1Controller);

namespace {
// Bounds two things that must agree: the totals a task row may hold and the numbers offered as
// choices.
constexpr int kLargestTotal = 10;
// The distractors lie within two of the count; with 1, 2 or 9 only two of them are left.
constexpr size_t kMostButtons = 3;

// The grid is stored as a float pair; the casts drop any fraction, so 4.9 columns would become 4.
ColumnRowData MaxGrid(glm::vec2 columnRow) { return ColumnRowData(static_cast<int>(columnRow.x), static_cast<int>(columnRow.y)); }

// A vector of derived pointers does not convert to a vector of base pointers, so the list is
// copied element by element.
template <class T>
std::vector<const Platform::Component*> Components(const std::vector<T*>& list) {
    return std::vector<const Platform::Component*>(list.begin(), list.end());
}
}  // namespace

// Checks the button count first, then every total of every row, and throws at the first fault with
// the path and task id. A row with totals 5 and 12 fails at 12, although 5 alone would pass. The
// lower bound of 2 matters to SetupAsync: a total of 1 would leave it no number to draw.
void CheckRows(const std::string& path, std::span<const WorkNumberSelectObject1Master> rows, size_t buttonCount) {
    if (buttonCount < 2 || buttonCount > kMostButtons)
        throw Platform::InvalidOperationException(path + ": the screen has " + std::to_string(buttonCount) + " numeral buttons; a task fills 2 to 3");
    for (const WorkNumberSelectObject1Master& row : rows) {
        // Throws on every call, so the checks after a failed one are not reached.
        const auto fail = [&](const std::string& what) {
            throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.TaskId()) + " " + what);
        };
        if (row.TotalCounts().empty()) fail("has no totals");
        for (int total : row.TotalCounts()) {
            if (total < 2) fail("shows " + std::to_string(total) + " pictures, too few for two kinds");
            if (total > kLargestTotal) fail("shows " + std::to_string(total) + " pictures, more than the numerals offer");
        }
    }
}

// The namespace in the call is needed: a bare ReadingOrder would find this member again and
// recurse without end.
std::vector<SpriteButtonWithNumberSimple*> NumberSelectObject1Controller::ReadingOrder(std::vector<SpriteButtonWithNumberSimple*> objects) {
    return NumberSelectObject::ReadingOrder(std::move(objects));
}

Platform::Task<> NumberSelectObject1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied into the coroutine frame, because the title is set from it after the co_await on the
    // sprites.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const size_t buttonCount = m_numberButtons.size();
    // The button count is passed into the check, so the table is judged against the buttons this
    // screen really has.
    const auto& table = TaskTable::Load<WorkNumberSelectObject1Master>(
        setup, [buttonCount](const std::string& path, const auto& rows) { CheckRows(path, rows, buttonCount); });
    const WorkNumberSelectObject1Master& row = TaskTable::TaskRow(table.All(), setup);
    const int total = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    std::vector<int> candidates;
    // Stops one short of the total, so at least one picture of the other kind remains. A total of
    // 7 gives 1 to 6, and a total of 2 gives just 1.
    for (int n = 1; n < total; ++n) candidates.push_back(n);
    m_correct = UsedValuesStatic::Get(candidates);
    const std::vector<int> choices = ChoiceNumbersCreator::Create(m_correct, 5, kLargestTotal, static_cast<int>(buttonCount), 1);
    // Every button reads choices[i] further down, so a list of another length must not get past
    // this point.
    if (choices.size() != buttonCount)
        throw Platform::InvalidOperationException(TaskTable::Path(setup) + ": no " + std::to_string(buttonCount) + " choices around " + std::to_string(m_correct));

    // Drawn on every task, so the next task's category differs also after the first one.
    const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find();
    std::vector<const CommonSpriteMaster*> pair;
    // The very first task shows a fixed pair, and the category drawn above goes unused.
    if (setup.IsFirstMissionAndFirstTask()) {
        pair = {CommonSpriteMasterTable::FindByCommonSpriteId("103"), CommonSpriteMasterTable::FindByCommonSpriteId("100")};
    } else {
        // Without a category the filter lets no picture through, and the list stays empty.
        std::vector<const CommonSpriteMaster*> pictures;
        for (const CommonSpriteMaster* master : CommonSpriteMasterTable::DistinctAll())
            if (master->IsUseWorkNumber() && category && master->CategoryMaster() == category) pictures.push_back(master);
        // The draw also settles the question, as its first picture becomes the asked one.
        pair = Sorvel::EnumerableExtensionMethods::RandomElements(pictures, 2);
    }
    // Covers both branches: an id that finds no picture gives a null entry, a category with too
    // few pictures a short list.
    if (pair.size() != 2 || !pair[0] || !pair[1]) throw Platform::InvalidOperationException("select objects: fewer than two pictures to mix");
    const CommonSpriteMaster* asked = pair[0];

    // One index picks the scale, the grid and the spacing, so the three lists must have matching
    // entries; at() throws where one is too short.
    const size_t index = SizeIndex(total);
    const float scale = m_spriteScales.at(index);
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(total, MaxGrid(m_maxColumnRowDatas.at(index)));
    if (!layout) throw Platform::InvalidOperationException("select objects: no layout for " + std::to_string(total) + " pictures");
    const std::vector<glm::vec2> positions = layout->GetLocalPositions(m_spriteLayoutSpacings.at(index));
    // The sprites come in the order of the pair: 0 for the asked picture, 1 for the other.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, pair);

    const std::vector<SpriteButtonWithNumberSimple*> all = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), total, positions);
    // Shuffling before the cut scatters both kinds over the layout. With a total of 7 and a right
    // number of 3, three pictures are asked and four are others.
    auto split = Sorvel::EnumerableExtensionMethods::Partition(Sorvel::EnumerableExtensionMethods::ShuffleSafe(all), m_correct);
    m_asked = std::move(split.first);
    m_others = std::move(split.second);
    IWorkMixScene* scene = m_scene;
    // Called once per kind, so each kind has its own touch counter, sized to its group. The
    // handlers capture the scene pointer and the counter, not the controller.
    const auto setupGroup = [scene](const std::vector<SpriteButtonWithNumberSimple*>& group, const std::shared_ptr<Platform::Sprite>& sprite) {
        auto touch = std::make_shared<TouchNumbers>(static_cast<int>(group.size()));
        SpriteButtonWithNumberSimpleExtensionMethods::Setup(group, sprite, [scene, touch](int i, SpriteButtonWithNumberSimple* button) {
            IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
            button->PlayNumber(touch->Get(i));
        });
    };
    setupGroup(m_asked, sprites[0]);
    setupGroup(m_others, sprites[1]);
    // The picture, not the whole button: the pop-in scales each button to 1.
    for (SpriteButtonWithNumberSimple* picture : all) picture->SetSpriteLocalScale(scale);

    std::vector<NumberButton*> buttons;
    for (const auto& button : m_numberButtons) buttons.push_back(button.Get());
    NumberButtonExtensionMethods::SetColorAtRandom(Components(buttons));
    for (size_t i = 0; i < buttons.size(); ++i) {
        NumberButton* button = buttons[i];
        const int number = choices[i];
        // The number is captured by value, so each button answers with the numeral it was set up
        // with.
        button->Setup(number, [this, number, button] { AnswerAsync(number, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(all);
    setup.SetRowTitle({{"picture", asked->Name(), asked->VoiceFileName()}});
}

// Returns a new list, the asked pictures first, and leaves both member lists untouched.
std::vector<SpriteButtonWithNumberSimple*> NumberSelectObject1Controller::AllPictures() const {
    std::vector<SpriteButtonWithNumberSimple*> all = m_asked;
    all.insert(all.end(), m_others.begin(), m_others.end());
    return all;
}

// A miss plays its effects and returns at once. A right answer goes through fixed stages: mark the
// asked pictures, remove the others, count, stress the numeral again, then report to the scene.
Platform::Task<> NumberSelectObject1Controller::AnswerAsync(int number, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSelectObject1.Answer");
    // Held in the coroutine frame, so it can still be read when the controller is gone; its null
    // result is what ends the coroutine after a wait.
    const Platform::Ref<NumberSelectObject1Controller> self(this);
    IWorkMixScene& scene = *m_scene;
    const bool isCorrect = number == m_correct;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    // The tapped numeral is spoken for right and wrong answers alike, as this comes before the
    // branch.
    VoiceUtils::Play(this, number, &scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        // All the pictures react to a miss, so the reaction does not show which kind belongs to
        // the right number.
        for (SpriteButtonWithNumberSimple* picture : AllPictures()) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(picture);
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Stops effects an earlier miss may have left on either kind; only then do the asked pictures
    // start theirs, or the stop would end those too.
    for (SpriteButtonWithNumberSimple* picture : AllPictures()) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(picture);
    for (SpriteButtonWithNumberSimple* picture : m_asked) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // With the others scaled out, the asked pictures alone are left to be counted.
    TweenScaleOutOneShotExtensionMethods::PlayScaleOut(m_others);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // The order is made on a copy, so m_asked keeps its own. Pictures at (1, 2), (-1, 2) and (0,
    // 0) count as (-1, 2), (1, 2), (0, 0).
    const auto items = SpriteButtonWithNumberSimpleExtensionMethods::AsItems(ReadingOrder(m_asked));
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(items);
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(items, this);
    if (!self.Get()) co_return;
    // Played on the button a second time, now that the count has reached the numeral it shows.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Last check before the report: a controller that vanished during the pause does not report an
    // answer.
    if (!self.Get()) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::Number::NumberSelectObject1

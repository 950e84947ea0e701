/*
 * Runs one connect task. SetupAsync checks the rows, draws counts and pictures, deals them to the
 * four panels and gives the drag component two callbacks. The first voices the panel a drag begins
 * on; the second enters AnswerAsync, which ends in a miss or, after the counting sequence, in the
 * scene's Answer. ChooseCounts and HintPair are static and work on plain numbers, without panels.
 * The scene, the voice player and m_isOverFive are stored during setup and read while answering,
 * so the callbacks are handed over only after they are set.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberConnectCount/Scripts/NumberConnectCount1/NumberConnectCount1Controller.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberConnectCount/Master/Generated/WorkNumberConnectCountTaskMasters.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberConnectCount1 {

PLATFORM_REGISTER_COMPONENT(NumberConnectCount1Controller, NumberConnectCount1Controller);

namespace {
constexpr float kOverFiveIntervalRate = 0.875f;
constexpr int kLargestCount = 10;

// The result holds plain pointers and owns nothing. A list taken before a co_await may be used
// after it only once the controller is known to be alive, as AnswerAsync does with its panels.
template <class T>
std::vector<T*> Raw(const std::vector<Platform::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const auto& r : refs) out.push_back(r.Get());
    return out;
}
}  // namespace

// With numbers {1, 2, 3, 7}, two left panels, right 2 and wrong {7, 1}, the left gets 2 and 7 and
// the right gets 2 and 1, so only 2 has a partner. With one left panel both sides hold 2 and 7, so
// whichever count is shown on the left can be joined.
NumberConnectCount1Controller::Counts NumberConnectCount1Controller::ChooseCounts(const std::vector<int>& numbers, int totalCount) {
    const int right = Sorvel::EnumerableExtensionMethods::ElementAtRandom(numbers);
    // Distinct: a number listed twice could else be both wrong numbers, and two left panels would both
    // have a partner.
    std::vector<int> others;
    for (int n : numbers)
        if (n != right && std::find(others.begin(), others.end(), n) == others.end()) others.push_back(n);
    const std::vector<int> wrong = Sorvel::EnumerableExtensionMethods::RandomElements(others, 2);
    // Both wrong numbers are read below even when one left panel is shown, so two are needed in
    // either case. From {4, 4, 5} only one number is left beside the right one, and this throws.
    if (wrong.size() < 2) throw Platform::InvalidOperationException("connect counts: fewer than two numbers beside " + std::to_string(right));
    const bool isTwo = totalCount > 1;
    Counts counts;
    counts.left = {right, wrong[0]};
    Sorvel::EnumerableExtensionMethods::ShuffleIf(counts.left, isTwo);
    counts.right = {right, isTwo ? wrong[1] : wrong[0]};
    Sorvel::EnumerableExtensionMethods::Shuffle(counts.right);
    // The second wrong number counts even when it is not shown: right 3 with wrong {2, 7} and one
    // left panel shows only 2 and 3, yet the flag is set.
    counts.isOverFive = right > 5 || wrong[0] > 5 || wrong[1] > 5;
    return counts;
}

std::optional<std::pair<size_t, size_t>> NumberConnectCount1Controller::HintPair(const std::vector<std::optional<int>>& leftCounts,
                                                                                  const std::vector<int>& rightCounts) {
    // An empty left entry ends the inner loop before it is dereferenced. Left {nullopt, 3} with
    // right {5, 3} gives (1, 1); left {4, 3} with right {3, 5} passes over the 4 and gives (1, 0).
    for (size_t l = 0; l < leftCounts.size(); ++l)
        for (size_t r = 0; leftCounts[l] && r < rightCounts.size(); ++r)
            if (*leftCounts[l] == rightCounts[r]) return std::pair{l, r};
    return std::nullopt;
}

void CheckRows(const std::string& path, std::span<const WorkNumberConnectCount1Master> rows, const std::string& numbersPath,
               std::span<const WorkNumberBeginnerPatternMaster> numbers) {
    for (const WorkNumberConnectCount1Master& row : rows) {
        // Throws and so never returns: the code after a call can rely on its test having held, as
        // the use of counts after the null test does.
        const auto fail = [&](const std::string& where, const std::string& what) {
            throw Platform::InvalidOperationException(where + ": task " + std::to_string(row.TaskId()) + " " + what);
        };
        // The names must match exactly. ParseCountPanelType turns an unknown name into SPRITE, so
        // without this test a misspelt type would show pictures and raise no error.
        for (const std::string* type : {&row.LeftType(), &row.RightType()})
            if (*type != "SPRITE" && *type != "NUMBER" && *type != "HIRAGANA") fail(path, "names no panel type: \"" + *type + "\"");
        if (row.TotalCount() < 1) fail(path, "shows no left panel");
        const WorkNumberBeginnerPatternMaster* counts = IHasTaskIdMasterExtensionMethods::FindByTaskId(numbers, row.TaskId());
        if (!counts) fail(numbersPath, "has no numbers");
        // The set drops repeats, so {2, 2, 5} holds two numbers and fails. Three are needed
        // because ChooseCounts draws one right and two different wrong numbers.
        const std::set<int> distinct(counts->Numbers().begin(), counts->Numbers().end());
        if (distinct.size() < 3) fail(numbersPath, "has fewer than three different numbers");
        for (int n : distinct)
            if (n < 1 || n > kLargestCount) fail(numbersPath, "has " + std::to_string(n) + ", which no panel shows");
    }
}

Platform::Task<> NumberConnectCount1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The copy lives in the coroutine, because the setup data is read again after the co_await,
    // when the caller's object behind the reference may be gone.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const std::string& path = setup.Row().TablePath("tasks");
    const std::string& numbersPath = setup.Row().TablePath("numbers");
    const auto& table = setup.Tables().Get<WorkNumberConnectCount1Master>("tasks");
    const auto& numberTable = setup.Tables().Get<WorkNumberBeginnerPatternMaster>("numbers");
    // The check goes over the whole table before this task's row is picked, so a bad row stops the
    // screen even when it belongs to another task.
    setup.Tables().CheckOnce([&] { CheckRows(path, table.All(), numbersPath, numberTable.All()); });
    const auto* row = &TaskTable::TaskRow(table.All(), setup);
    const auto* numberRow = &TaskTable::TaskRow(numberTable.All(), setup, "numbers");
    // The code below deals four data objects by position and indexes the sides directly, so other
    // list sizes would read past an end or leave a panel without data.
    if (m_leftCountPanels.size() != 2 || m_rightCountPanels.size() != 2 || m_countPanels.size() != 4)
        throw Platform::InvalidOperationException("connect counts: the template needs two panels a side");

    const int totalCount = row->TotalCount();
    const Counts counts = ChooseCounts(numberRow->Numbers(), totalCount);
    const CountPanelType leftType = ParseCountPanelType(row->LeftType());
    const CountPanelType rightType = ParseCountPanelType(row->RightType());
    m_isOverFive = counts.isOverFive;
    const bool isLarge = !m_isOverFive;

    std::vector<const CommonSpriteMaster*> candidates;
    for (const CommonSpriteMaster* master : CommonSpriteMasterTable::DistinctAll())
        if (master && master->IsUseWorkNumber() && master->IsSmall()) candidates.push_back(master);
    // One picture for each panel: sprites 0 and 1 go to the left side, 2 and 3 to the right.
    const std::vector<const CommonSpriteMaster*> masters = Sorvel::EnumerableExtensionMethods::RandomElements(candidates, 4);
    if (masters.size() < 4) throw Platform::InvalidOperationException("connect counts: fewer than four counting pictures");
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, masters);

    // Entry 0 of the scales and spacings is for small pictures and entry 1 for large ones, by
    // default 0.45 with 1.2 and 0.6 with 1.7. The two lists have to keep the same order.
    const size_t index = isLarge ? 1 : 0;
    const float scale = m_scales.at(index);
    const glm::vec2 spacing = m_layoutSpacings.at(index);
    // Number and picture are paired before the shuffle so that they move together. Visibility
    // follows the place after the shuffle, not the number: with a total count of 1 the left panel
    // at place 0 is shown and the one at place 1 is hidden, whichever counts they got.
    const auto data = [&](const std::vector<int>& numbers, size_t firstSprite, CountPanelType type, bool isLeft) {
        std::vector<std::pair<int, std::shared_ptr<Platform::Sprite>>> pairs;
        for (size_t i = 0; i < numbers.size(); ++i) pairs.emplace_back(numbers[i], sprites[firstSprite + i]);
        Sorvel::EnumerableExtensionMethods::Shuffle(pairs);
        std::vector<std::shared_ptr<const CountPanelData>> out;
        for (size_t i = 0; i < pairs.size(); ++i)
            out.push_back(std::make_shared<const CountPanelData>(!isLeft || static_cast<int>(i) < totalCount, m_scene, pairs[i].first, pairs[i].second,
                                                                 type, isLarge, scale, spacing));
        return out;
    };
    std::vector<std::shared_ptr<const CountPanelData>> all = data(counts.left, 0, leftType, true);
    const std::vector<std::shared_ptr<const CountPanelData>> right = data(counts.right, m_leftCountPanels.size(), rightType, false);
    all.insert(all.end(), right.begin(), right.end());
    // The data comes as left, left, right, right, so m_countPanels has to list the left panels
    // first. Another order would put left data, with its hidden flag, on a right panel.
    for (size_t i = 0; i < m_countPanels.size(); ++i) m_countPanels[i]->Setup(all[i]);

    const Platform::Ref<NumberConnectCount1Controller> self(this);
    // The controller is looked up again at each call, and nothing is played when it is gone or no
    // panel is given.
    std::function<void(CountPanel*)> onBegin = [self](CountPanel* panel) {
        if (auto* c = self.Get(); c && panel) c->m_voicePlayer->Play(panel->VoiceFileName());
    };
    std::function<Platform::Task<>(CountPanel*, CountPanel*, DragConnectComponentLine*, bool)> onHit =
        [this](CountPanel* start, CountPanel* end, DragConnectComponentLine* line, bool isCorrect) { return AnswerAsync(start, end, line, isCorrect); };
    m_dragConnectComponent->Setup<CountPanel>(m_scene, std::move(onBegin), std::move(onHit));
    setup.SetRowTitle({});

    // The hint joins a pair that can be joined: with two left panels the first may have no partner.
    std::vector<std::optional<int>> leftCounts;
    // The counts are read back from the panels because the pairs were shuffled after ChooseCounts,
    // so its lists no longer tell which panel holds which count.
    for (CountPanel* left : Raw(m_leftCountPanels)) leftCounts.push_back(left->Data()->IsVisible() ? std::optional<int>(left->Data()->Count()) : std::nullopt);
    std::vector<int> rightCounts;
    for (CountPanel* right : Raw(m_rightCountPanels)) rightCounts.push_back(right->Data()->Count());
    // The flag is true only for the task with id 1. If no shown pair can be joined, the tutorial
    // is not set up at all.
    if (const auto pair = HintPair(leftCounts, rightCounts))
        m_dragTutorial->Setup(setup.TaskId() == 1, m_leftCountPanels[pair->first]->Dot(), m_rightCountPanels[pair->second]->Dot());
}

Platform::Task<> NumberConnectCount1Controller::AnswerAsync(CountPanel* start, CountPanel* end, DragConnectComponentLine* line, bool isCorrect) {
    // Kept in a local so that it lasts through the waits below and is released on whichever path
    // the coroutine ends.
    auto block = TapBlocker::Block("NumberConnectCount1.Answer");
    const Platform::Ref<NumberConnectCount1Controller> self(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // An earlier answer may have marked other panels than these two, so all are stopped before the
    // new effects start.
    for (CountPanel* panel : Raw(m_countPanels)) panel->StopAnswer();
    if (start) start->PlayAnswer(isCorrect);
    if (end) end->PlayAnswer(isCorrect);
    if (end) co_await m_voicePlayer->PlayAsync(*end);
    // The controller may have gone during a wait, so this test comes after each one and before the
    // next use of a member.
    if (!self.Get()) co_return;
    // A wrong line ends here with a miss: it skips the counting and never reaches the scene's
    // Answer.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(start);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(end);
    if (line) line->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;

    const std::vector<CountPanel*> panels = Raw(m_countPanels);
    // All panels are made ready before the first group starts, since the later groups wait while
    // the earlier ones count.
    for (CountPanel* panel : panels) panel->ReadySequence();
    // Equal counts are counted together, in order of their first panel.
    std::vector<int> order;
    // Panels with the counts 2, 7, 1, 2 give the order 2, 7, 1, and the first and last panel then
    // count together as one group.
    for (CountPanel* panel : panels)
        if (std::find(order.begin(), order.end(), panel->Data()->Count()) == order.end()) order.push_back(panel->Data()->Count());
    const std::optional<float> rate = m_isOverFive ? std::optional<float>(kOverFiveIntervalRate) : std::nullopt;
    for (int count : order) {
        std::vector<CountPanel*> group;
        // Numeral and word panels have no pictures to count and are left out. A count shown only
        // by them gives an empty group, and WhenAll then gets no tasks.
        for (CountPanel* panel : panels)
            if (panel->Data()->Count() == count && !panel->IsNumberOrHiragana()) group.push_back(panel);
        std::vector<Platform::Task<>> runs;
        for (size_t i = 0; i < group.size(); ++i) runs.push_back(group[i]->PlaySequenceAsync(rate, i + 1 == group.size()));
        Platform::Task<> counted = Platform::WhenAll(std::move(runs));
        // Waiting here keeps the groups apart: the next count starts only when the panels of this
        // one have finished.
        co_await counted;
        if (!self.Get()) co_return;
    }
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberConnectCount1

/*
 * Sets up the panel question and runs the counting after a right answer. SetupAsync draws counts
 * from the task's row, picks one category with enough narrow pictures, loads a sprite for each
 * panel and wires the taps. A tap on an answer button goes to the shared AnswerAsync, which calls
 * back CountAllAsync when the count is right. The correct count, the index of the largest panel
 * and the over-five flag are set before the panels exist, because the handlers and the counting
 * read them later.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany1/NumberSelectMany1Controller.h"
#include <algorithm>
#include <string>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyGroups.h"

namespace MyProject::NumberSelectMany1 {

PLATFORM_REGISTER_COMPONENT(NumberSelectMany1Controller, NumberSelectMany1Controller);

namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {
constexpr size_t kMostPanels = 3;
// Governs picture size alone; the counting pace has its own limit of 5.
constexpr int kSmallCountBelow = 7;

bool InCategory(const CommonSpriteMaster& sprite, const CommonSpriteCategoryMaster& category) {
    return sprite.SpriteCategoryId() == category.CommonSpriteCategoryId() && NumberSelectManyGroups::IsNarrowNumberPicture(sprite);
}
}  // namespace

// Insects, plants and vehicles.
const std::vector<int> NumberSelectMany1Controller::EXCLUDED_CATEGORY_IDS{2, 7, 8};

// An excluded category is refused before its pictures are gathered. Otherwise it needs at least
// one picture per panel, so a category with two narrow pictures serves two panels but not three.
bool NumberSelectMany1Controller::CanUse(const CommonSpriteCategoryMaster& category, int panels) {
    if (std::ranges::find(EXCLUDED_CATEGORY_IDS, category.CommonSpriteCategoryId()) != EXCLUDED_CATEGORY_IDS.end()) return false;
    const auto pictures = NumberSelectManyGroups::Pictures([&](const CommonSpriteMaster& sprite) { return InCategory(sprite, category); });
    return static_cast<int>(pictures.size()) >= panels;
}

// {3, 5, 6} gives 1 and {3, 7} gives 0, so one large count sets the size for all panels and their
// pictures stay comparable.
size_t NumberSelectMany1Controller::SizeIndex(const std::vector<int>& counts) {
    return std::ranges::all_of(counts, [](int n) { return n < kSmallCountBelow; }) ? 1 : 0;
}

Platform::Task<> NumberSelectMany1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy kept in the coroutine's frame: the caller's reference may be gone after the sprite
    // load suspends, and the title is set after that.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    // The check without limits is enough, as the panels compute their positions and use no layout
    // table.
    const auto& table = TaskTable::Load<WorkNumberBeginnerPatternMaster>(
        setup, [](const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) { NumberSelectManyGroups::Check(path, rows); });
    const auto& row = TaskTable::TaskRow(table.All(), setup);
    const bool isMore = setup.TaskId() % 2 == 1;

    // A row of two counts gives two panels and a row of five gives three. The load check has ruled
    // out fewer than two, so max and min below have something to work on.
    const std::vector<int> counts = Seq::RandomElements(row.Numbers(), static_cast<int>(std::min(row.Numbers().size(), kMostPanels)));
    m_correctCount = isMore ? std::ranges::max(counts) : std::ranges::min(counts);
    // With a tie the first largest wins: {4, 7, 7} gives 1. Keeping an index rather than a count
    // leaves exactly one panel to sound.
    m_largestIndex = static_cast<size_t>(std::ranges::max_element(counts) - counts.begin());
    // {4, 6} sets this flag though its pictures still take size entry 1, since 6 is over 5 but
    // below 7.
    m_isOverFive = std::ranges::any_of(counts, [](int n) { return n > 5; });
    const int panelCount = static_cast<int>(counts.size());

    // A row of one pair of counts asks again with the same pictures; the mission shows each set once.
    const std::vector<const CommonSpriteMaster*> masters = AskedInScene::DrawNew(
        [&] {
            // The same CanUse test with the real panel count, so the draw below cannot come up
            // short of pictures.
            const CommonSpriteCategoryMaster* category =
                UsedCommonSpriteCategoryMasterManager::Find([panelCount](const CommonSpriteCategoryMaster& c) { return CanUse(c, panelCount); });
            if (!category)
                throw Platform::InvalidOperationException("NumberSelectMany1: no category holds " + std::to_string(panelCount) + " narrow pictures");
            // All panels draw from one category, and each gets its own picture from it.
            return Seq::RandomElements(NumberSelectManyGroups::Pictures([category](const CommonSpriteMaster& sprite) { return InCategory(sprite, *category); }),
                                       panelCount);
        },
        [&](const std::vector<const CommonSpriteMaster*>& drawn) {
            // Turns a draw into a key for comparing questions. Counts {5, 3} with sprites A and B
            // give "5A" and "3B", sorted to "select-many:more:3B:5A"; the sorting makes the same
            // panels in another order count as the same question.
            std::vector<std::string> panels;
            for (size_t i = 0; i < drawn.size(); ++i) panels.push_back(std::to_string(counts[i]) + drawn[i]->CommonSpriteId());
            std::sort(panels.begin(), panels.end());
            std::string question = std::string("select-many:") + (isMore ? "more" : "fewer");
            for (const std::string& panel : panels) question += ":" + panel;
            return question;
        });
    // The sprites are matched to the panels by index, as are the counts, so the three lists must
    // keep one order.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, masters);

    m_panels = CloneExtensionMethods::Clone(m_countPanelSource.Get(), panelCount, 1, m_layoutSpacing);
    // One index picks both scale and spacing, so the two lists must each hold two entries; at()
    // throws otherwise.
    const size_t index = SizeIndex(counts);
    const float scale = m_spriteScales.at(index);
    const float spacing = m_spriteLayoutSpacings.at(index);
    IWorkMixScene* scene = m_scene;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        CountPanel* panel = m_panels[i];
        const int count = counts[i];
        // Only the largest panel pops in with sound. The count is captured by value, as the local
        // is gone when the tap comes.
        panel->Setup(
            scene, count, sprites[i], scale, spacing, i == m_largestIndex, [this, scene, count] { VoiceUtils::Play(this, count, scene); },
            [this, panel] {
                std::function<Platform::Task<>()> countAll = [this, panel] { return CountAllAsync(panel); };
                // A click handler cannot await, so the answer runs on by itself; the tap block
                // inside it keeps further taps out meanwhile.
                NumberSelectManyGroups::AnswerAsync(this, m_scene, m_panels, panel, m_correctCount, std::move(countAll)).Forget();
            });
    }
    // Two panels compare as "more" or "fewer"; three need the superlative.
    const char* titleCase = panelCount == 2 ? (isMore ? "more" : "fewer") : (isMore ? "most" : "fewest");
    setup.SetRowTitle(titleCase, {});
}

// Runs after AnswerAsync has hidden the numbers, and ends before the host is told of the answer.
Platform::Task<> NumberSelectMany1Controller::CountAllAsync(CountPanel* tapped) {
    SpriteButtonWithNumberSimpleExtensionMethods::SequenceOptions options;
    // The panels count at the same time, so spoken numbers would overlap.
    options.isSkipVoice = true;
    if (m_isOverFive) options.intervalRate = NumberSelectManyGroups::kOverFiveIntervalRate;
    std::vector<Platform::Task<>> runs;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        // One panel sounds, or the taps of three panels would ring over each other.
        options.isSkipSe = i != m_largestIndex;
        // The runs are gathered instead of awaited one by one, which lets the panels count side by
        // side.
        runs.push_back(SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(m_panels[i]->PlayableNumberSequenceEffects(), this, options));
    }
    Platform::Task<> all = Platform::WhenAll(std::move(runs));
    // Ends with the slowest panel: with counts 2 and 6 the hop below waits for the 6.
    co_await all;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(tapped->SpriteButtons());
    // Leaves the closing hop time to be seen before AnswerAsync goes on to the host.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::NumberSelectMany1

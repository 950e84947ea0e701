/*
 * Runs the task of choosing panels in order of their counts. SetupAsync draws up to three counts
 * and a picture for each, sorts the counts into the answer order and gives every panel its
 * position in that order. AnswerAsync then compares each choice with the entry at m_correctIndex,
 * the number of panels already solved, and advances it on a right choice. Once all are solved the
 * closing effects play and the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew2/NumberSelectOrderFew2Controller.h"
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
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
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/Common/OrderDirection.h"

namespace MyProject::NumberSelectOrderFew2 {

PLATFORM_REGISTER_COMPONENT(NumberSelectOrderFew2Controller, NumberSelectOrderFew2Controller);

namespace {
// Caps the panels of a task and is also the number of pictures a category must offer, so a drawn
// category can always fill them.
constexpr size_t kMostPanels = 3;
constexpr int kLargestCount = 10;
constexpr int kLargeBelow = 8;

// Matches the category by address, so the argument must be the very object the picture masters
// point to.
std::vector<const CommonSpriteMaster*> NarrowPictures(const CommonSpriteCategoryMaster& category) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* master : CommonSpriteMasterTable::DistinctAll())
        if (master->IsUseWorkNumber() && master->IsSmallWidth() && master->CategoryMaster() == &category) out.push_back(master);
    return out;
}
}  // namespace

std::vector<int> NumberSelectOrderFew2Controller::CorrectNumbers(std::vector<int> counts, bool isMostFirst) {
    return NumberSelectOrderFew::InOrder(std::move(counts), isMostFirst);
}

// Chooses the entry used in both m_spriteScales and m_spriteLayoutSpacings. Counts 7, 4, 2 give 1,
// while 8, 4, 2 give 0: a single count of 8 or more changes the size for every panel, so the rows
// stay comparable.
size_t NumberSelectOrderFew2Controller::SizeIndex(const std::vector<int>& counts) {
    return std::all_of(counts.begin(), counts.end(), [](int n) { return n < kLargeBelow; }) ? 1 : 0;
}

bool NumberSelectOrderFew2Controller::IsUsableCategory(const CommonSpriteCategoryMaster& category) {
    const int id = category.CommonSpriteCategoryId();
    return id != 2 && id != 7 && id != 8 && NarrowPictures(category).size() >= kMostPanels;
}

void CheckRows(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) {
    for (const WorkNumberBeginnerPatternMaster& row : rows) {
        const auto fail = [&](const std::string& what) {
            throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.TaskId()) + " " + what);
        };
        // The set drops repeats, so a smaller size than the row's means a number occurs twice.
        // Numbers must differ because a panel's turn is looked up by its count.
        const std::set<int> distinct(row.Numbers().begin(), row.Numbers().end());
        if (row.Numbers().size() < 2) fail("has fewer than two numbers");
        if (distinct.size() != row.Numbers().size()) fail("lists a number twice, so two panels could share a turn");
        for (int n : distinct)
            if (n < 1 || n > kLargestCount) fail("has " + std::to_string(n) + ", which no panel shows");
    }
}

Platform::Task<> NumberSelectOrderFew2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the coroutine suspends while the pictures load, and the caller's object may
    // not last that long.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const auto& table = TaskTable::Load<WorkNumberBeginnerPatternMaster>(setup, [](const std::string& path, const auto& rows) { CheckRows(path, rows); });
    const WorkNumberBeginnerPatternMaster& row = TaskTable::TaskRow(table.All(), setup);
    const bool isMostFirst = NumberSelectOrderFew::IsMostFirst(setup.TaskId());
    // A mission's rows give the same counts, and the categories turn over: draw again while the direction,
    // the counts and their pictures were asked, in any order of the panels.
    using Drawn = std::pair<std::vector<int>, std::vector<const CommonSpriteMaster*>>;
    const auto [counts, masters] = AskedInScene::DrawNew(
        [&] {
            // A row may list more than three numbers; only some of them are then used. A row of
            // two gives two panels.
            std::vector<int> drawnCounts =
                Sorvel::EnumerableExtensionMethods::RandomElements(row.Numbers(), static_cast<int>(std::min(row.Numbers().size(), kMostPanels)));
            const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find(&NumberSelectOrderFew2Controller::IsUsableCategory);
            if (!category) throw Platform::InvalidOperationException("order by count: no category holds three narrow counting pictures");
            std::vector<const CommonSpriteMaster*> pictures =
                Sorvel::EnumerableExtensionMethods::RandomElements(NarrowPictures(*category), static_cast<int>(drawnCounts.size()));
            // Both lists have the same length, and entry i of each belongs to panel i.
            return Drawn(std::move(drawnCounts), std::move(pictures));
        },
        [isMostFirst](const Drawn& drawn) {
            std::vector<std::string> panels;
            // Each count is joined to its picture's id, so the same counts with the pictures
            // swapped make a different key. Unordered then makes the order of the panels
            // irrelevant.
            for (size_t i = 0; i < drawn.first.size(); ++i) panels.push_back(std::to_string(drawn.first[i]) + ":" + drawn.second[i]->CommonSpriteId());
            return std::string(isMostFirst ? "few2:most:" : "few2:fewest:") + AskedInScene::Unordered(std::move(panels));
        });
    m_correctIndex = 0;
    // counts keeps the drawn order for the panels on screen, while m_correctNumbers holds the
    // order of the answer.
    m_correctNumbers = CorrectNumbers(counts, isMostFirst);
    const int largest = *std::max_element(counts.begin(), counts.end());

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, masters);

    m_panels = CloneExtensionMethods::Clone(m_countPanelSource.Get(), static_cast<int>(counts.size()), 1, glm::vec2(0.0f, m_layoutSpacing));
    const size_t index = SizeIndex(counts);
    for (size_t i = 0; i < m_panels.size(); ++i) {
        CountPanel* panel = m_panels[i];
        const int count = counts[i];
        // For counts 2, 5, 3 with the most first, the answer order is 5, 3, 2, so the panels get
        // positions 2, 0, 1. Every count is found, since both lists hold the same numbers.
        const size_t position = static_cast<size_t>(std::find(m_correctNumbers.begin(), m_correctNumbers.end(), count) - m_correctNumbers.begin());
        // Only the panel with the largest count plays the entry sound. Counts are distinct, so
        // that is exactly one panel.
        panel->Setup(
            m_scene, count, sprites.at(i), m_spriteScales.at(index), m_spriteLayoutSpacings.at(index), count == largest,
            [this, count] {
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
                VoiceUtils::Play(this, count, m_scene);
            },
            [this, position, panel, count] { AnswerAsync(position, panel, count).Forget(); });
    }
    setup.SetRowTitle(isMostFirst ? "most" : "fewest", {});
}

// Handles one press of a panel's choice button. The block is a local of the coroutine, so after
// the last right choice it lasts through the closing delay and the scene's Answer.
Platform::Task<> NumberSelectOrderFew2Controller::AnswerAsync(size_t position, CountPanel* panel, int count) {
    auto block = TapBlocker::Block("NumberSelectOrderFew2.Answer");
    const Platform::Ref<NumberSelectOrderFew2Controller> self(this);
    IWorkMixScene& scene = *m_scene;
    // A position below m_correctIndex is already solved. After 5 is chosen from 5, 3, 2 the index
    // is 1, and pressing 5 again only repeats the sound and the number, with no miss.
    if (position < m_correctIndex) {
        SeTypeExtensionMethods::Play(true);
        VoiceUtils::Play(this, count, &scene);
        co_return;
    }
    // The index is in range here: once every panel is solved, all positions lie below it and the
    // branch above returns first.
    const bool isCorrect = count == m_correctNumbers.at(m_correctIndex);
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, count, &scene);
    panel->PlayAnswer(isCorrect);
    // m_correctIndex stays as it is, so the same turn is asked again.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    // Readies the panel's pictures before the correct effects start, clearing the way for them
    // after any touch counting.
    IPlayableNumberSequenceEffectsExtensionMethods::ReadySequence(panel);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    // With three panels the first two right choices end here, and the third brings the index to 3
    // and goes on.
    if (++m_correctIndex < m_panels.size()) co_return;
    for (const auto& player : m_correctPlayers)
        if (player.Get()) player->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The controller can be destroyed during the delay, and then the scene must not be told of an
    // answer.
    if (!self.Get()) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSelectOrderFew2

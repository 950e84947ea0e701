/*
 * Sets up a question with two scattered groups and counts them one after the other once it is
 * answered rightly. SetupAsync draws two counts, finds a layout for each within the limits for
 * their size, loads two small pictures and wires the buttons. A tap goes through the shared
 * AnswerAsync, which calls CountInTurnAsync for a right answer. One size index chooses limits,
 * scale and spacing together, so entry 0 of each list belongs to counts over five and entry 1 to
 * the rest.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany2/NumberSelectMany2Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyGroups.h"

namespace MyProject::NumberSelectMany2 {

PLATFORM_REGISTER_COMPONENT(NumberSelectMany2Controller, NumberSelectMany2Controller);

namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {
constexpr int kGroups = 2;
}

// {3, 5} gives 1 and {3, 6} gives 0: a single count over five moves both groups to the large
// limits.
size_t NumberSelectMany2Controller::SizeIndex(const std::vector<int>& counts) {
    return std::ranges::all_of(counts, [](int n) { return n <= 5; }) ? 1 : 0;
}

Platform::Task<> NumberSelectMany2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the reference may not last past the sprite load, while the title is set after
    // it.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    // Built before the table loads, since the check needs both sets of limits to prove that each
    // count has a layout.
    const ColumnRowData overFive(m_maxColumns.at(0), m_maxRows.at(0));
    const ColumnRowData upToFive(m_maxColumns.at(1), m_maxRows.at(1));
    const auto& table = TaskTable::Load<WorkNumberBeginnerPatternMaster>(
        setup, [&](const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) { NumberSelectManyGroups::Check(path, rows, overFive, upToFive); });
    const auto& row = TaskTable::TaskRow(table.All(), setup);
    const bool isMore = setup.TaskId() % 2 == 1;

    // Rows may hold more than two counts; the load check ensures at least two.
    const std::vector<int> counts = Seq::RandomElements(row.Numbers(), kGroups);
    const int largest = std::ranges::max(counts);
    m_correctCount = isMore ? largest : std::ranges::min(counts);
    m_isOverFive = std::ranges::any_of(counts, [](int n) { return n > 5; });
    const size_t index = SizeIndex(counts);
    // Uses the limits that the row check tested for this mix, so {3, 8} looks for both layouts in
    // the large limits.
    const std::vector<const CommonLayoutMaster*> layouts = CommonLayoutLoaderStatic::Load(counts, index == 1 ? upToFive : overFive);

    m_buttons = CloneExtensionMethods::Clone(m_countButtonSource.Get(), kGroups, m_layoutSpacing);
    const std::vector<const CommonSpriteMaster*> masters = Seq::RandomElements(NumberSelectManyGroups::Pictures(NumberSelectManyGroups::IsSmallNumberPicture), kGroups);
    // Tested before the load, as the loop below takes one sprite for each group by index.
    if (static_cast<int>(masters.size()) < kGroups) throw Platform::InvalidOperationException("NumberSelectMany2: fewer than two small counting pictures");
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, masters);

    const float scale = m_spriteScales.at(index);
    const float spacing = m_spriteLayoutSpacings.at(index);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        CountButton* button = m_buttons[i];
        // The larger group pops in with sound; with equal counts both do. The layout is passed by
        // reference and used within the call.
        button->Setup(m_scene, counts[i], sprites[i], scale, spacing, counts[i] == largest, *layouts[i], [this, button] {
            std::function<Platform::Task<>()> countInTurn = [this] { return CountInTurnAsync(); };
            // Started without waiting, as the click handler is an ordinary function. The members
            // it reads were set earlier in this method.
            NumberSelectManyGroups::AnswerAsync(this, m_scene, m_buttons, button, m_correctCount, std::move(countInTurn)).Forget();
        });
    }
    setup.SetRowTitle(isMore ? "more" : "fewer", {});
}

// The groups take turns, so voice and sound stay on for both, where counting side by side would
// mix them.
Platform::Task<> NumberSelectMany2Controller::CountInTurnAsync() {
    SpriteButtonWithNumberSimpleExtensionMethods::SequenceOptions options;
    if (m_isOverFive) options.intervalRate = NumberSelectManyGroups::kOverFiveIntervalRate;
    for (CountButton* button : m_buttons) {
        // The tapped group may still be hopping from the answer; that ends before its own count
        // begins.
        button->StopAnswer();
        Platform::Task<> counted = SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(button->PlayableNumberSequenceEffects(), this, options);
        // Awaited inside the loop, so the second group does not start until the first has
        // finished.
        co_await counted;
        // Separates the two counts, and after the second one holds the finished numbers on screen
        // before the host gets the answer.
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
}

}  // namespace MyProject::NumberSelectMany2

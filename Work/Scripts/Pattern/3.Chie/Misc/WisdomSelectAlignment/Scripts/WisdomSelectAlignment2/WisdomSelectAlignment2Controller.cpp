/*
 * Builds a question with one sample and several answer panels, of which one has the sample's
 * arrangement. SetupAsync lists all orders of the pictures, draws one for each panel, picks one of
 * those as correct and places the sample by it. Each panel's click handler carries a pointer to
 * its own arrangement, and AnswerAsync decides by comparing that pointer with m_correct.
 * m_arrangements must therefore stay unchanged after setup, since a reallocation would leave these
 * pointers dangling.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/WisdomSelectAlignment2/WisdomSelectAlignment2Controller.h"

#include <utility>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/CategoryPictures.h"

namespace MyProject::WisdomSelectAlignment2 {

PLATFORM_REGISTER_COMPONENT(WisdomSelectAlignment2Controller, WisdomSelectAlignment2Controller);

std::vector<std::vector<int>> WisdomSelectAlignment2Controller::GeneratePermutations(std::vector<int> numbers) {
    std::vector<std::vector<int>> permutations;
    if (!numbers.empty()) GeneratePermutationsHelper(numbers, 0, permutations);
    return permutations;
}

// Fixes one position per level: each remaining number is swapped into currentIndex, the rest is
// permuted by recursion, and the second swap restores the list for the next round. {0, 1, 2}
// yields 012, 021, 102, 120, 210, 201. Equal numbers would yield repeated orders. The result grows
// as a factorial, 6 orders for three numbers and 24 for four, and all are held in memory.
void WisdomSelectAlignment2Controller::GeneratePermutationsHelper(std::vector<int>& numbers, size_t currentIndex,
                                                                 std::vector<std::vector<int>>& permutations) {
    if (currentIndex + 1 == numbers.size()) {
        permutations.push_back(numbers);
        return;
    }
    for (size_t i = currentIndex; i < numbers.size(); ++i) {
        std::swap(numbers[currentIndex], numbers[i]);
        GeneratePermutationsHelper(numbers, currentIndex + 1, permutations);
        // Without this undo the next round would start from a changed list, and orders could be
        // repeated or left out.
        std::swap(numbers[currentIndex], numbers[i]);
    }
}

Platform::Task<> WisdomSelectAlignment2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const int count = m_spriteCount;
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(i);
    const std::vector<std::vector<int>> all = GeneratePermutations(numbers);
    // Each panel needs an order of its own. Two pictures have only two orders, so four panels
    // throw; three pictures have six, enough for four. A picture count of 0 gives no orders and
    // throws for any panel count.
    if (m_spritePanelCount < 1 || static_cast<size_t>(m_spritePanelCount) > all.size())
        throw Platform::InvalidOperationException("same arrangement: " + std::to_string(m_spritePanelCount) + " panels, but " +
                                                  std::to_string(all.size()) + " orders of " + std::to_string(count) + " pictures");
    m_arrangements = Sorvel::EnumerableExtensionMethods::RandomElements(all, m_spritePanelCount);
    // Picked from the orders already drawn for the panels, not from the full list, so that one
    // panel is sure to match the sample.
    m_correct = &m_arrangements[static_cast<size_t>(Sorvel::RandomUtils::Range(0, m_spritePanelCount))];

    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(count, m_spriteColumn, m_spriteLayoutSpacing);
    // The sample uses the same count and columns as the answer panels and only its own spacing, so
    // place numbers mean the same spot in both grids.
    const std::vector<glm::vec2> samplePositions = LayoutPositionCalculator::GetPositions(count, m_spriteColumn, m_sampleSpritePanelLayoutSpacing);
    const std::vector<WisdomSelectAlignment1::SpritePtr> sprites = co_await WisdomSelectAlignment1::CategoryPictures::LoadAsync(this, count);

    auto placed = [](const std::vector<glm::vec2>& grid, const std::vector<int>& arrangement) {
        std::vector<glm::vec2> out;
        // Entry i is the place of picture i: {2, 0, 1} puts picture 0 on the third place, picture
        // 1 on the first and picture 2 on the second.
        for (int place : arrangement) out.push_back(grid[static_cast<size_t>(place)]);
        return out;
    };
    m_sampleSpritePanel->Setup(count, sprites, placed(samplePositions, *m_correct));
    m_panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spritePanelSource.Get(), LayoutPositionCalculator::GetPositions(m_spritePanelCount, m_spritePanelColumn, m_spritePanelLayoutSpacing));
    for (size_t k = 0; k < m_panels.size(); ++k) {
        SpritePanel* panel = m_panels[k];
        // Panel k and arrangement k belong together. The handler keeps the address of the element
        // in the member vector, not of a copy, as a copy would never equal m_correct.
        const std::vector<int>* arrangement = &m_arrangements[k];
        panel->Setup(count, sprites, placed(positions, *arrangement), k == 0, [this, panel, arrangement] { AnswerAsync(panel, arrangement).Forget(); });
    }
    setupData.SetRowTitle({});
}

// Not a coroutine itself: it hands back the task of AnswerPanelAsync, which does the blocking,
// feedback and reporting. isPlayCorrectLooks is left at false, so a right tap shows the checkmark
// only.
Platform::Task<> WisdomSelectAlignment2Controller::AnswerAsync(SpritePanel* panel, const std::vector<int>* arrangement) {
    // The very array chosen as correct: exactly one panel is right.
    return AnswerPanelAsync(this, *m_scene, m_sampleSpritePanel.Get(), panel, m_panels, {.isCorrect = arrangement == m_correct, .isPlayCheckmark = true});
}

}  // namespace MyProject::WisdomSelectAlignment2

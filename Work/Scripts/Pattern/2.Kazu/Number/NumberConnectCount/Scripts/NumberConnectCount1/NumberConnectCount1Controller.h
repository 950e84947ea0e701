#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberConnectCount/Scripts/NumberConnectCount1/CountPanel.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberBeginnerPatternMaster;
class WorkNumberConnectCount1Master;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberConnectCount1 {

// One or two panels on the left, two on the right, each showing a count as pictures, a numeral or
// its reading: a line joins a left panel to the right panel of the same count. With two left panels
// only one of them has a partner. A right line counts every picture panel, group by group.
class NumberConnectCount1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The counts of the task: the left panels' (the right number and the first wrong one, shuffled
    // when both are shown) and the right panels' (the right number with the wrong one the left does
    // not hold when two left panels are shown, else both left numbers), before the panels are shuffled.
    struct Counts {
        std::vector<int> left;
        std::vector<int> right;
        // The right number or either wrong one, shown or not, is above 5: small pictures.
        bool isOverFive = false;
    };
    static Counts ChooseCounts(const std::vector<int>& numbers, int totalCount);
    // The hand hint's pair (left index, right index): the first shown left panel that has a partner,
    // and that partner; none when no pair can be joined. A hidden left panel's count is nullopt.
    static std::optional<std::pair<size_t, size_t>> HintPair(const std::vector<std::optional<int>>& leftCounts, const std::vector<int>& rightCounts);

private:
    Platform::Task<> AnswerAsync(CountPanel* start, CountPanel* end, DragConnectComponentLine* line, bool isCorrect);

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<CountPanel>> m_leftCountPanels;
    std::vector<Platform::Ref<CountPanel>> m_rightCountPanels;
    std::vector<Platform::Ref<CountPanel>> m_countPanels;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::vector<float> m_scales{0.45f, 0.6f};
    std::vector<glm::vec2> m_layoutSpacings{{1.2f, 1.2f}, {1.7f, 1.7f}};
    PLATFORM_FIELDS(NumberConnectCount1Controller, m_dragConnectComponent, m_leftCountPanels, m_rightCountPanels, m_countPanels, m_dragTutorial,
                    m_scales, m_layoutSpacings)

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    bool m_isOverFive = false;
};

// Throws InvalidOperationException naming the table and task of the first row a screen cannot show:
// a task without numbers, fewer than three different counts, a count no panel can show, a type that
// names nothing; and a task of the connect rows without its numbers.
void CheckRows(const std::string& path, std::span<const WorkNumberConnectCount1Master> rows, const std::string& numbersPath,
               std::span<const WorkNumberBeginnerPatternMaster> numbers);

}  // namespace MyProject::NumberConnectCount1

#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/NumberSelectOrderSmall1/NumberPanel.h"

namespace MyProject {

class IWorkMixScene;

namespace NumberSelectOrderSmall1 {

// Descending on the even places of each group of five task ids (2 and 4), ascending elsewhere.
bool IsDescending(int taskId);
// The numbers in the asked order.
std::vector<int> Ordered(std::vector<int> numbers, bool isDescending);
// A shuffled copy that differs from the ordered row in at least one place; InvalidDataException when
// the numbers hold fewer than two different values.
std::vector<int> Mixed(const std::vector<int>& ordered);

// Two rows of the same numbers, one in order and one mixed; the child taps the row in order. A tap
// on the mixed row is one miss and leaves both rows tappable.
class NumberSelectOrderSmall1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static const std::vector<CommonSpriteColorType> ALL_COLOR_TYPES;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<NumberPanel*>& Panels() const { return m_panels; }
    // The panel holding the ordered row.
    int OrderedIndex() const { return m_orderedIndex; }

    Platform::Ref<Platform::Node> m_leftTextBase;
    Platform::Ref<Platform::Node> m_rightTextBase;
    Platform::Ref<Platform::TextMesh> m_leftText;
    Platform::Ref<Platform::TextMesh> m_rightText;
    Platform::Ref<NumberPanel> m_numberPanelSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    float m_layoutSpacings = 3.0f;
    // 0: the "small" label, 1: the "large" one.
    std::vector<float> m_textScales{1.0f, 1.0f};

private:
    Platform::Task<> AnswerAsync(NumberPanel* panel, bool isOrdered);

    IWorkMixScene* m_scene = nullptr;
    std::vector<NumberPanel*> m_panels;
    int m_orderedIndex = 0;

public:
    PLATFORM_FIELDS(NumberSelectOrderSmall1Controller, m_leftTextBase, m_rightTextBase, m_leftText, m_rightText, m_numberPanelSource, m_correctPlayers,
                    m_layoutSpacings, m_textScales)
};

}  // namespace NumberSelectOrderSmall1
}  // namespace MyProject

#pragma once
#include <optional>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Spline/SplineContainer.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkRowTables;
}  // namespace MyProject

namespace MyProject::SelectSame {

// A board of hidden pictures shown only by their form, one picture of a pattern of four twice and
// others once; the child taps both copies and the pictures come up. The row's "look" says the form:
// an outline line through each picture's outline in one colour of the board, or a black shadow. The
// template of each look holds its button (Work/Common/SelectSame/SelectSame{look}1).
class SelectSameLook1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Every task row as a task would draw it: a board size outside 2 to the template's grid or above
    // the pattern's pictures and the copy, a task without patterns, a pattern the table lacks, or a
    // picture id the catalogue lacks is refused, naming the table, the task and the pattern.
    void CheckTables(WorkRowTables& tables) const;

    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_commonSpriteMasters; }
    const CommonSpriteMaster* Doubled() const { return m_correctCommonSpriteMaster; }
    const std::vector<ChoiceButtonComponent*>& ChoiceButtons() const { return m_choiceButtons; }

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::SplineContainer> m_splineContainer;
    LayoutArea m_maxColumnRowData{4, 2};
    float m_layoutSpacing = 1.6f;
    int m_segments = 192;
    std::vector<CommonSpriteColorType> m_colorTypes;

private:
    Platform::Task<> RevealAsync(bool isOutline);

    IWorkMixScene* m_scene = nullptr;
    std::vector<const CommonSpriteMaster*> m_commonSpriteMasters;
    const CommonSpriteMaster* m_correctCommonSpriteMaster = nullptr;
    std::vector<ChoiceButtonComponent*> m_choiceButtons;
    std::optional<CorrectIndices> m_correctIndices;

public:
    PLATFORM_FIELDS(SelectSameLook1Controller, m_choiceButtonSource, m_splineContainer, m_maxColumnRowData, m_layoutSpacing, m_segments, m_colorTypes)
};

}  // namespace MyProject::SelectSame

#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Utils/IndexPoint.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/DieCutting2CoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/JsonStage.h"

namespace MyProject {
class WorkDieCutting1PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::DieCutting::DieCutting2 {

// The block-removal work: a heap of blocks stands in a frame beside a target silhouette; the child taps
// blocks away until the filled cells are the target's. Nothing is a miss; the retry button puts the
// heap back, and pulses once no block is left. Tables "tasks" (WorkTaskPatternMaster) and "patterns"
// (WorkDieCutting1PatternMaster).
class DieCutting2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The load check of the rows a work plays: every task names patterns, each in the pattern table with a
    // stage file that reads as a heap and a target that is blank or a digit row a cell of the grid.
    // MasterDataException naming the table, the task and the pattern, with the file's own fault.
    static void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                          const MasterTableObject<WorkDieCutting1PatternMaster>& patterns, const std::string& patternsName,
                          const TextAssetsSetting& stages);
    // The stage of a file number, refused naming the file; a missing file: InvalidDataException.
    static JsonStage ReadStage(const TextAssetsSetting& stages, int fileNumber);
    // The target of a pattern's text for a grid: its digits, or an empty array for a blank text.
    // FormatException when it is not column x row digits.
    static DieCutting2Utils::Cells ReadCorrectCells(const std::string& text, int column, int row);

    DieCutting2CoreController* CoreController() const { return m_coreController.Get(); }
    Platform::Node* RetryButtonTween() const { return m_retryButtonTween.Get(); }
    bool IsRetryPulsing() const { return m_retryPulse.IsActive(); }

    TextAssetsSetting m_textAssetsSetting;
    std::vector<CommonSpriteColorType> m_colorTypes;

protected:
    void OnDestroy() override;

private:
    Platform::Task<> BuildBoardAsync(bool isPlayEnter);
    void Retry();
    void PlayRetryPulse();

    Platform::Ref<DieCutting2CoreController> m_coreControllerTemplate;
    Platform::Ref<ButtonEvent> m_retryButton;
    Platform::Ref<Platform::Node> m_retryButtonTween;

public:
    PLATFORM_FIELDS(DieCutting2Controller, m_coreControllerTemplate, m_retryButton, m_retryButtonTween, m_textAssetsSetting, m_colorTypes)

private:
    Platform::Ref<DieCutting2CoreController> m_coreController;
    Platform::Sequence m_retryPulse;
    std::optional<WorkMixPatternSetupData> m_setupData;
    JsonStage m_stage;
    DieCutting2Utils::Cells m_cells;
    DieCutting2Utils::Cells m_correctCells;
    CommonSpriteColorType m_colorType = CommonSpriteColorType::NONE;
    IndexPoint m_indexPoint;
    const WorkDieCutting1PatternMaster* m_pattern = nullptr;
};

}  // namespace MyProject::DieCutting::DieCutting2

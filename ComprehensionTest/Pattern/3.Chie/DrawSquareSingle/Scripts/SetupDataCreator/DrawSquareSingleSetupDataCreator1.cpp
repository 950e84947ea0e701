#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/SetupDataCreator/DrawSquareSingleSetupDataCreator1.h"
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/ResultData/DrawSquareSingleResultData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareSingleSetupDataCreator1, DrawSquareSingleSetupDataCreator1);

namespace {

struct Tables {
    std::shared_ptr<MasterTableObject<ComprehensionTestLevelMaster>> levels;
    std::shared_ptr<MasterTableObject<WorkDrawSquare1PatternMaster>> patterns;
};

Tables LoadChecked(const std::string& levelTable, const std::string& patternTable, const std::string& comprehensionTestId,
                   const PaintStageCheck::Rule& rule) {
    Tables tables{ComprehensionTestLevelMaster::LoadTableObject(levelTable), WorkDrawSquare1PatternMaster::LoadTableObject(patternTable)};
    PaintStageCheck::CheckLevel(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), levelTable,
                                std::span<const WorkDrawSquare1PatternMaster>(tables.patterns->All()), patternTable, comprehensionTestId, rule,
                                [](const WorkDrawSquare1PatternMaster& row) { return std::vector<std::string>{row.Stage()}; });
    return tables;
}

}  // namespace

void DrawSquareSingleSetupDataCreator1::CheckLevel(const std::string& levelTable, const std::string& patternTable, const std::string& comprehensionTestId,
                                                   const PaintStageCheck::Rule& rule) {
    LoadChecked(levelTable, patternTable, comprehensionTestId, rule);
}

DrawSquareSingleSetupData1 DrawSquareSingleSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData, const PaintStageCheck::Rule& rule) {
    std::shared_ptr<const DrawSquareSingleResultData> review;
    if (setupData.GetReviewData(review)) return review->SetupData();
    const Tables tables = LoadChecked(m_masterTable, m_patternMasterTable, setupData.ComprehensionTestId(), rule);
    const ComprehensionTestLevelMaster* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), setupData);
    const int patternId = UsedPatternIds::GetUnusedPatternId(*level);
    const WorkDrawSquare1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), patternId);
    const CommonSpriteColorType colorType = UsedColorTypes::UnusedElementAtRandom(DrawSquareColorManager::ColorTypes);
    return DrawSquareSingleSetupData1{WisdomFallShape1::ShapeData(pattern->Stage()), CommonSpriteColorTypeExtensionMethods::GetColor(colorType)};
}

}  // namespace MyProject

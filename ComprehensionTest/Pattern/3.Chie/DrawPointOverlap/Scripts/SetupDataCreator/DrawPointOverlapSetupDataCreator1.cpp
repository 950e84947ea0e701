/*
 * Builds an overlap question from a pattern row that names two stages. CreateAsync returns a
 * review's question at once; otherwise it checks the level's patterns, picks an unused pattern id,
 * loads both stages one after the other and combines them. The union, the turn and the swap flag
 * are read from the stages before these are moved into the question.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/SetupDataCreator/DrawPointOverlapSetupDataCreator1.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/ResultData/DrawPointOverlapResultData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointOverlapSetupDataCreator1, DrawPointOverlapSetupDataCreator1);

Platform::Task<DrawPointOverlapSetupData1> DrawPointOverlapSetupDataCreator1::CreateAsync(ComprehensionTestWorkPatternSetupData setupData) {
    std::shared_ptr<const DrawPointOverlapResultData> review;
    if (setupData.GetReviewData(review)) co_return review->SetupData();
    DrawPointLevelCheck::CheckOverlapPatterns(m_masterTable, m_patternMasterTable, setupData.ComprehensionTestId());
    const ComprehensionTestLevelMaster level = DrawPointLevelCheck::LevelRow(m_masterTable, setupData.ComprehensionTestId());
    const int patternId = UsedPatternIds::GetUnusedPatternId(level);
    const auto patterns = WorkDrawPointOverlap1PatternMaster::LoadTableObject(m_patternMasterTable);
    // The row is copied, so its two ids stay at hand across the awaits. The search result is
    // dereferenced untested: the picked id must have a row in the pattern table.
    const WorkDrawPointOverlap1PatternMaster pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), patternId);

    const Platform::Ref<DrawPointOverlapSetupDataCreator1> self(this);
    DrawPoint::DrawPointStageData first = co_await DrawPointQuestions::LoadStageAsync(this, pattern.PatternId1());
    // Each await can outlast the component, so this test is repeated after the second one.
    if (!self) co_return DrawPointOverlapSetupData1();
    DrawPoint::DrawPointStageData second = co_await DrawPointQuestions::LoadStageAsync(this, pattern.PatternId2());
    if (!self) co_return DrawPointOverlapSetupData1();

    DrawPointOverlapSetupData1 question;
    question.m_stageLineDatas = DrawPoint::DrawPointAnswer::Union(first.LineDatas(), second.LineDatas()).LineDatas();
    // Both flags are the first stage's, whatever the order shown.
    question.m_angle = DrawPointQuestions::PickAngle(first);
    question.m_color = DrawPointQuestions::PickColor();
    // Read here because first is moved from on the next line.
    const bool swap = first.IsRandomSwap();
    question.m_stageDatas = {std::move(first), std::move(second)};
    // Only the stages change places. m_stageLineDatas was built from first and second above and
    // keeps its order whichever model is shown first.
    Sorvel::EnumerableExtensionMethods::ShuffleIf(question.m_stageDatas, swap);
    co_return question;
}

}  // namespace MyProject

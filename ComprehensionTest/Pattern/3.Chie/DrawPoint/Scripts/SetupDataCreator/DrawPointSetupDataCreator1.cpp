/*
 * Supplies the question for the copy and the mirror controller. CreateAsync answers a review from
 * the stored result; otherwise it reads the width limit from the level row and lets
 * DrawPointQuestions draw a stage question, which it wraps in a DrawPointSetupData1. The review
 * test stands first, so a review gets by without a level row.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/SetupDataCreator/DrawPointSetupDataCreator1.h"
#include <memory>
#include <utility>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultData/DrawPointResultData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointSetupDataCreator1, DrawPointSetupDataCreator1);

int DrawPointSetupDataCreator1::MaxWidth(const ComprehensionTestWorkPatternSetupData& setupData) {
    if (!setupData.HasRow()) throw Platform::InvalidOperationException(setupData.ComprehensionTestId() + ": the level is no level row");
    return setupData.Row().Int("max_width");
}

Platform::Task<DrawPointSetupData1> DrawPointSetupDataCreator1::CreateAsync(ComprehensionTestWorkPatternSetupData setupData) {
    std::shared_ptr<const DrawPointResultData> review;
    if (setupData.GetReviewData(review)) co_return review->SetupData();
    const int maxWidth = MaxWidth(setupData);
    const Platform::Ref<DrawPointSetupDataCreator1> self(this);
    // Awaited into a named value: a co_await inside a braced initialiser came back as garbage here.
    DrawPointStageQuestion drawn = co_await DrawPointQuestions::CreateAsync(this, m_masterTable, setupData, maxWidth);
    // The await can outlast this component; the caller then gets a default question.
    if (!self) co_return DrawPointSetupData1();
    DrawPointSetupData1 question;
    // Only the base part is assigned. That fills the whole question, since DrawPointSetupData1
    // adds no fields of its own.
    static_cast<DrawPointStageQuestion&>(question) = std::move(drawn);
    co_return question;
}

}  // namespace MyProject

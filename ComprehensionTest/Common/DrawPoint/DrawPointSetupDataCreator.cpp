#include "ComprehensionTest/Common/DrawPoint/DrawPointSetupDataCreator.h"
#include <memory>
#include <utility>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointSetupDataCreator, DrawPointSetupDataCreator);

int DrawPointSetupDataCreator::MaxWidth(const ComprehensionTestWorkPatternSetupData& setupData) {
    if (!setupData.HasRow()) throw Platform::InvalidOperationException(setupData.ComprehensionTestId() + ": the level is no level row");
    return setupData.Row().Int("max_width");
}

Platform::Task<DrawPointSetupData> DrawPointSetupDataCreator::CreateAsync(ComprehensionTestWorkPatternSetupData setupData) {
    std::shared_ptr<const DrawPointResultData> review;
    if (setupData.GetReviewData(review)) {
        // A question of one model never replays as one of two, nor the other way round.
        if (review->SetupData().m_stageDatas.size() != ModelCount())
            throw Platform::InvalidCastException(setupData.ComprehensionTestId() + ": a review of " + std::to_string(review->SetupData().m_stageDatas.size()) +
                                                 " models for a level of " + std::to_string(ModelCount()));
        co_return review->SetupData();
    }
    const Platform::Ref<DrawPointSetupDataCreator> self(this);
    // Awaited into a named value: a co_await inside a braced initialiser came back as garbage here.
    DrawPointSetupData drawn;
    if (m_patternMasterTable.empty())
        drawn = co_await DrawPointQuestions::CreateAsync(this, m_masterTable, setupData, MaxWidth(setupData));
    else
        drawn = co_await DrawPointQuestions::CreatePairAsync(this, m_masterTable, m_patternMasterTable, setupData);
    if (!self) co_return DrawPointSetupData();
    co_return drawn;
}

}  // namespace MyProject

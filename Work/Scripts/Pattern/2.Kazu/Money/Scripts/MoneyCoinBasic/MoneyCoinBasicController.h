#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"

namespace MyProject {
class WorkRow;
}

namespace MyProject::MoneyCoinBasic {

// Three pieces of money to touch and hear; every touch is right, the task ends once all three have
// been touched.
class MoneyCoinBasicController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The row's tasks: its "task_pieces" taken three at a time. A list that is not whole tasks fails
    // naming the row.
    static int TaskCount(const WorkRow& row);
    // The three face values of a task of the row; ArgumentOutOfRangeException for a task it lacks.
    static std::vector<int> GetValues(const WorkRow& row, int taskId);

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, MoneyButton* button);

    Platform::Ref<MoneyButton> m_coinButtonSource;
    Platform::Ref<MoneyButton> m_billButtonSource;
    MoneyPieceLayout m_pieceLayout;
    PLATFORM_FIELDS(MoneyCoinBasicController, m_coinButtonSource, m_billButtonSource, m_pieceLayout)
};

}  // namespace MyProject::MoneyCoinBasic

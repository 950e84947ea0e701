#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"

namespace MyProject {
class IWorkMixScene;
class MoneyMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::MoneyCoinSelect {

// Coins or notes lie on the screen; the child picks every piece of the money the title names.
class MoneyCoinSelectController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, MoneyButton* button);

    Platform::Ref<MoneyButton> m_coinButtonSource;
    Platform::Ref<MoneyButton> m_billButtonSource;
    std::string m_masterTable;  // resource path of the task table
    glm::vec2 m_layoutSpacingWithoutBill{2.6f, 3.2f};
    glm::vec2 m_layoutSpacingWithinBill{4.6f, 3.4f};
    int m_maxColumnWithoutBill = 5;
    int m_maxRowWithoutBill = 2;
    int m_maxColumnWithinBill = 3;
    int m_maxRowWithinBill = 2;
    PLATFORM_FIELDS(MoneyCoinSelectController, m_coinButtonSource, m_billButtonSource, m_masterTable, m_layoutSpacingWithoutBill,
                    m_layoutSpacingWithinBill, m_maxColumnWithoutBill, m_maxRowWithoutBill, m_maxColumnWithinBill, m_maxRowWithinBill)
};

}  // namespace MyProject::MoneyCoinSelect

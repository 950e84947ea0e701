/*
 * Declares the controller for picking all pieces of one kind of money. Its members are only the
 * serialized sources and layout, while the state of a running task is passed around in a shared
 * context.
 */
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
    // Defined in the .cpp, so this header needs no scene or voice headers.
    struct AnswerContext;
    // The context is taken by value, so the coroutine frame keeps its own share of it across
    // suspensions.
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, MoneyButton* button);

    Platform::Ref<MoneyButton> m_coinButtonSource;
    Platform::Ref<MoneyButton> m_billButtonSource;
    MoneyPieceLayout m_pieceLayout;
    PLATFORM_FIELDS(MoneyCoinSelectController, m_coinButtonSource, m_billButtonSource, m_pieceLayout)
};

}  // namespace MyProject::MoneyCoinSelect

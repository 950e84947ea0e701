#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/Common/MemoryCardScreenBase.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardDraw.h"

namespace MyProject {
class WorkVoicePlayer;
}

namespace MyProject::MemoryCard::MemoryCardCore1 {

// A row of cards to memorise; the memory button turns one face down and the child picks its picture
// among the choices. The row's picker draws the cards; its "look" says whether they are catalogue
// pictures (tinted cards, named choices, the name spoken) or playing cards (plain, no name, silent).
class MemoryCardCore1Controller final : public MemoryCardScreenBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> OnClickMemoryButton(std::shared_ptr<Context> context);
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index);
};

}  // namespace MyProject::MemoryCard::MemoryCardCore1

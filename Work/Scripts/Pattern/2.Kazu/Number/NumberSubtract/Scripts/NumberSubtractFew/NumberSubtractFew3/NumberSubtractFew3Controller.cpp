#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew3/NumberSubtractFew3Controller.h"
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractCounter.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFew3Controller, NumberSubtractFew3Controller);

namespace {
namespace Frame = NumberAdditionCore::Frame;
constexpr int kLineStart = 1;
constexpr int kLineEnd = 9;
constexpr float kHopInterval = 0.25f;
}  // namespace

Platform::Task<> NumberSubtractFew3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The problem leaves at least 1, so the counter from 0 has a change to reach it with.
    const WorkNumberSubtract1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), Shown::OnLine);
    IWorkMixScene* scene = setupData.WorkMixScene();

    Frame::ShowNumber(m_rightNumberText.Get(), problem.RightNumber());
    Frame::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    Frame::ShowNumber(m_currentNumberText.Get(), 0);
    m_numberLine->Setup(kLineStart, kLineEnd, problem, 1);

    NumberSubtractCounter::Screen screen{this, scene, m_currentNumberText.Get(), m_questionText.Get(), {}, {}, {},
                                         [this] { return m_numberLine->PlayAsync(kHopInterval); }};
    // The counter cannot pass the answer.
    m_counter = NumberSubtractCounter::Start(std::move(screen), m_plusButton.Get(), m_minusButton.Get(), 0, 0, problem.ResultNumber(),
                                             problem.ResultNumber());

    IWorkMixSceneExtensionMethods::SetTitleText(*scene,
                                                StringExtensionMethods::Em(problem.RightNumber()) + " は  " + StringExtensionMethods::Em(problem.LeftNumber()) +
                                                    " より  いくつ  <style=em>ちいさい</style>  かな？",
                                                std::vector<std::string>{Frame::NumberVoice(problem.RightNumber()), "common/041_common.ogg",
                                                                         Frame::NumberVoice(problem.LeftNumber()), Frame::HeaderVoice(43)});
    co_return;
}

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew3

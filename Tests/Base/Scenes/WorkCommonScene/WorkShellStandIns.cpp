/*
 * Records what a shell asks of its animations as "name:step" entries in one log shared by the
 * whole test process. The tween logs its start and end around a wait, while the entrance logs when
 * its tween is built. Nothing here empties the log, so a test that reads an order has to clear it
 * first.
 */
#include "Tests/Base/Scenes/WorkCommonScene/WorkShellStandIns.h"
#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"

namespace WorkShellTest {

PLATFORM_REGISTER_COMPONENT(StandInShellTween, WorkShellTestTween);
PLATFORM_REGISTER_COMPONENT(StandInProgressBar, WorkShellTestProgressBar);
PLATFORM_REGISTER_COMPONENT(StandInEntrance, WorkShellTestEntrance);

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

bool Logged(const std::string& entry) { return std::find(Log().begin(), Log().end(), entry) != Log().end(); }

void StandInShellTween::Ready() { Log().push_back(m_name + ":Ready"); }

Platform::Task<> StandInShellTween::PlayAsync() {
    ++m_playCount;
    Log().push_back(m_name + ":Play");
    Platform::CancellationToken token = GetNode()->DestroyToken();
    // m_frames has no effect on this path: the end is logged only after Release has completed the
    // source.
    if (m_isWaitForRelease) {
        Platform::Task<> released = m_release.GetTask();
        co_await std::move(released);
    } else {
        auto frames = Platform::DelayFrame(m_frames, Platform::PlayerLoopTiming::Update, token);
        co_await frames;
    }
    Log().push_back(m_name + ":End");
}

// Ready builds the tween first, so a readied entrance logs here once.
Platform::Tween StandInEntrance::PlayCore() {
    Log().push_back(m_name + ":Ready");
    return Platform::DOLocalMoveY(GetNode(), 1, 0.05f);
}

}  // namespace WorkShellTest

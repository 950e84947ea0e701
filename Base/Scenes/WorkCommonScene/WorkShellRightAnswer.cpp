/*
 * Runs the star and then the progress update of a right answer under one tap block, which lives in
 * the coroutine frame.
 */
#include "Base/Scenes/WorkCommonScene/WorkShellRightAnswer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"

namespace MyProject::WorkCommon {

Platform::Task<> PlayRightAnswerAsync(Platform::CancellationToken token, std::string tapBlockName, std::function<Platform::Task<>()> playStar,
                                      std::function<void()> showProgress) {
    auto block = TapBlocker::Block(std::move(tapBlockName));
    token.ThrowIfCancellationRequested();
    if (playStar) {
        Platform::Task<> flying = playStar();
        co_await std::move(flying);
        // A cancel during the star leaves by exception here, so showProgress is not called after
        // it.
        token.ThrowIfCancellationRequested();
    }
    if (showProgress) showProgress();
}

}  // namespace MyProject::WorkCommon

/*
 * Handles the answers of a task in which the child joins two panels with a line. Start gives the
 * drag component a callback, and each finished line runs AnswerAsync, which plays the feedback and
 * counts the right pairs in the shared Lines. The scene is answered once that count reaches the
 * total.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Connect/ParticleConnect.h"

#include <functional>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/IPanel.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject::Particle {

namespace ParticleConnect {

// The particle is a parameter, so the sentence can be built with one other than the row's own.
// "ねこ", "が" and "いる" give "ねこが", a line break and "いる".
std::string Sentence(const WorkParticle1PatternMaster& row, const std::string& particle) { return row.Text1() + particle + "\n" + row.Text2(); }

// The callback shares ownership of lines, so the count carries over from one line to the next.
void Start(Platform::Component* controller, DragConnectComponent& connect, std::shared_ptr<Lines> lines) {
    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [controller, lines](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerAsync(controller, lines, start, end, line, isCorrect);
        };
    connect.Setup<Particle3::IPanel>(lines->task->workMixScene, {}, std::move(onHit));
}

Platform::Task<> AnswerAsync(Platform::Component* controller, std::shared_ptr<Lines> lines, Particle3::IPanel* startPanel, Particle3::IPanel* endPanel,
                             DragConnectComponentLine* line, bool isCorrect) {
    // Held in the coroutine's frame up to whichever co_return ends it, so it spans the voice and,
    // on the last pair, the scene's answer.
    auto block = TapBlocker::Block("ParticleConnect.Answer");
    IWorkMixScene& scene = *lines->task->workMixScene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // Stopping comes before the new feedback; the other way round it would cut off the pair just
    // joined.
    for (Particle3::IPanel* panel : lines->panels) panel->StopAnswer();
    startPanel->PlayAnswer(isCorrect);
    endPanel->PlayAnswer(isCorrect);
    co_await lines->task->workVoicePlayer->PlayAsync(*endPanel);
    // A wrong pair still gets its sound and voice first; it leaves correctCount as it was.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    for (Particle3::IPanel* panel : {startPanel, endPanel}) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(panel));
    if (line) line->PlayCorrect();
    // Counts before comparing: with a total of 3, the first two right pairs give 1 and 2 and
    // return here, and the third goes on to end the task.
    if (++lines->correctCount < lines->totalCount) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(controller);
    co_await scene.Answer();
}

}  // namespace ParticleConnect

}  // namespace MyProject::Particle

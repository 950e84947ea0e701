/*
 * Supplies the works with the pauses that follow a right answer and with one fixed voice line.
 * Both pauses run through the same coroutine and differ only in length, the short one being half
 * of DELAY_SECONDS, so a change to that constant moves both.
 */
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

namespace {

Platform::Task<> DelayFor(const Platform::Component* component, double seconds) {
    // Finishes before the first await, so no timer is started and the component is not asked for
    // its token.
    if (WorkAgingTest::IsEnable()) co_return;
    co_await Platform::DelaySeconds(seconds, false, Platform::PlayerLoopTiming::Update,
                                    Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(component));
}

}  // namespace

Platform::Task<> WorkMixConst::DelayCorrectSeconds(const Platform::Component* component) { return DelayFor(component, DELAY_SECONDS); }

Platform::Task<> WorkMixConst::DelayCorrectSecondsShort(const Platform::Component* component) { return DelayFor(component, DELAY_SECONDS / 2); }

void WorkMixConst::PlayDrawVoice(const Platform::Component* component) { VoicePlayer::Play(component, "common/039_common.ogg", true); }

}  // namespace MyProject

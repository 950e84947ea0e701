/*
 * Names the solved group aloud and takes its message away, with opposite waiting rules:
 * SpeakGroupAsync is a task its caller can await until the voice is done, while HideMessageLater
 * starts HideAsync and returns at once, with 0.75 seconds still to run before the message goes
 * out.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryMessage.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"

namespace MyProject::FindSameCategory {

namespace {
constexpr double kMessageOutDelaySeconds = 0.75;

Platform::Task<> HideAsync(const Platform::Component* owner, TweenTextInOut* message) {
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, kMessageOutDelaySeconds);
    message->PlayOutOnly();
}
}  // namespace

Platform::Task<> SpeakGroupAsync(CharTweenerJump* jump, WorkVoicePlayer* voicePlayer, const CommonSpriteSubCategoryMaster& group) {
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(jump, voicePlayer, group.VoiceFileNameWithGroup());
    // The jump's task ending is not taken as the end of the voice, so the player's own task is
    // awaited too.
    co_await voicePlayer->Task();
}

void HideMessageLater(const Platform::Component* owner, TweenTextInOut* message) { HideAsync(owner, message).Forget(); }

}  // namespace MyProject::FindSameCategory

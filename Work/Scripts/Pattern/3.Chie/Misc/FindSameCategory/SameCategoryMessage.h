#pragma once
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class CharTweenerJump;
class CommonSpriteSubCategoryMaster;
class TweenTextInOut;
class WorkVoicePlayer;

// How the same-category screens name the group once a task is solved.
namespace FindSameCategory {

// The group's name with the group word, the message's characters hopping one after another over the
// voice's length; ends when the voice has.
Platform::Task<> SpeakGroupAsync(CharTweenerJump* jump, WorkVoicePlayer* voicePlayer, const CommonSpriteSubCategoryMaster& group);

// The message pops out a moment later, not waited for; nothing happens when the owner goes first.
void HideMessageLater(const Platform::Component* owner, TweenTextInOut* message);

}  // namespace FindSameCategory
}  // namespace MyProject

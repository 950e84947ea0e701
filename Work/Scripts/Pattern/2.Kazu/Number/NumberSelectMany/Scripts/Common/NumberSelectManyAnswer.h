#pragma once
// Included by the controllers' sources only.
#include <functional>
#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject::NumberSelectManyGroups {

// One answer of a more-or-fewer group, judged by its count (equal counts are both right): the sound,
// the count read, the feedback on that group alone; a right one plays its correct players, waits, hides
// every number and runs count (the screen's own counting) before answering the host.
template <class Group>
Platform::Task<> AnswerAsync(const Platform::Component* owner, IWorkMixScene* scene, std::vector<Group*> groups, Group* tapped, int correctCount,
                             std::function<Platform::Task<>()> count) {
    auto block = TapBlocker::Block("NumberSelectMany.Answer");
    const bool isCorrect = tapped->Number() == correctCount;
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(owner, tapped->Number(), scene);
    for (Group* group : groups) group->StopAnswer();
    tapped->PlayAnswer(isCorrect);
    if (!isCorrect) {
        scene->Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(tapped);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    std::vector<SpriteButtonWithNumberSimpleExtensionMethods::Items> lists;
    for (Group* group : groups) lists.push_back(group->PlayableNumberSequenceEffects());
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(lists);
    Platform::Task<> counted = count();
    co_await counted;
    co_await scene->Answer();
}

}  // namespace MyProject::NumberSelectManyGroups

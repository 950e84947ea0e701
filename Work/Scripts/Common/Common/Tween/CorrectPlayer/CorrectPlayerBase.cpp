/*
 * Triggers correct players, either those found by a search below a target or those in a given
 * list; each Play call ends in the subclass's own DoPlay.
 */
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject::CorrectPlayerBaseExtensionMethods {

void PlayCorrectPlayers(const Platform::Component* target) {
    for (auto* player : TweenSearch::All<CorrectPlayerBase>(target, false)) player->Play();
}

void Play(const std::vector<CorrectPlayerBase*>& list) {
    for (auto* player : list)
        if (!Platform::IsNull(player)) player->Play();
}

}  // namespace MyProject::CorrectPlayerBaseExtensionMethods

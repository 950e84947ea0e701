#pragma once
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Platform/Tween/Tween.h"

// The marked entry of a menu grid (the one a return scales in) and the cells that show it. The mark
// waits in the grid's context until a cell shows that entry; the grid plays the scale-in later.
namespace MyProject::GridMark {

// Bound to the marked entry, the cell prepares its scale-in paused at the start and clears the mark.
template <class TItem>
void Take(Platform::Tween& scaleIn, TweenScaleInPlayer* player, TItem& mark, const TItem& item) {
    if (!item || mark != item) return;
    if (player) {
        scaleIn = player->Play();
        scaleIn.Pause();
    }
    mark = nullptr;
}

// The view is taking the cell off the entry it showed (another entry, or parked). A grid filled at
// the top and then jumped to the marked row binds that entry twice, to two cells: a scale-in that has
// not played yet goes back to the mark for the second cell, and the first stands at full size.
template <class TItem>
void Return(Platform::Tween& scaleIn, TItem& mark, const TItem& shown) {
    if (!scaleIn.IsActive()) return;
    if (!scaleIn.IsPlaying() && !mark) mark = shown;
    scaleIn.Complete();
}

}  // namespace MyProject::GridMark

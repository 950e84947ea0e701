#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonCell.h"
#include "Base/Scripts/UI/WorkGridView/GridCells.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFileOrFolderButtonGridView, WorkFileOrFolderButtonGridView);

std::vector<WorkFileOrFolderButtonCell*> WorkFileOrFolderButtonGridView::Cells() const { return GridCells::ActiveOf<WorkFileOrFolderButtonCell>(GetNode()); }

void WorkFileOrFolderButtonGridView::JumpToIndex(const std::vector<const WorkFileOrFolderData*>& entries, const WorkId& workId) {
    SafeJumpTo(WorkFileOrFolderDataExtensionMethods::FindIndexByWorkId(entries, workId));
}

void WorkFileOrFolderButtonGridView::PlayFadeIn() {
    std::vector<TweenFadeInPlayer*> players;
    for (WorkFileOrFolderButtonCell* cell : Cells()) {
        if (!cell->IsVisible()) continue;
        if (auto* player = cell->GetNode()->GetComponentInChildren<TweenFadeInPlayer>()) players.push_back(player);
    }
    TweenFadeInPlayerExtensionMethods::PlayFadeIn(players, this, m_tweenFadeInPlayerSetting.Interval(), FADE_IN_DELAY);
}

void WorkFileOrFolderButtonGridView::PlayScaleIn() {
    for (WorkFileOrFolderButtonCell* cell : Cells()) {
        Platform::Tween& tween = cell->ScaleInTween();
        if (!tween.IsActive()) continue;
        tween.SetDelay(SCALE_IN_DELAY).SetLink(GetNode());
        tween.Play();
        return;
    }
}

}  // namespace MyProject

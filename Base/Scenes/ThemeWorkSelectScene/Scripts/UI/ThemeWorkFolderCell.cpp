/*
 * Fills one folder cell from its data and then moves, shows or animates it. Setup comes first: it
 * writes the texts and colours, builds the row of lock and unlock buttons and records their
 * rectangles in m_cells, which JumpTo later reads to find its scroll target. Setup appends to that
 * row without clearing it, so it expects a cell that has not been filled yet. Play, SetVisible and
 * ResetScrollPosition don't depend on the data.
 */
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkFolderCell.h"
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkButtonCells.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Graphic.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ThemeWorkSelectSceneUtils, ThemeWorkSelectSceneUtils);
PLATFORM_REGISTER_COMPONENT(ThemeWorkFolderCell, ThemeWorkFolderCell);

void ThemeWorkFolderCell::Setup(const ThemeWorkFolderData& themeWorkFolderData, const ThemeWorkSelectSceneUtils& utils) {
    // Keeps the address, not a copy: Data() hands this pointer out later, so the folder data must
    // outlive the cell.
    m_themeWorkFolderData = &themeWorkFolderData;
    if (auto* background = m_backgroundImage.Get()) background->SetColor(themeWorkFolderData.BackgroundColor());
    if (auto* name = m_nameText.Get()) {
        name->SetColor(themeWorkFolderData.TextColor());
        name->SetText(themeWorkFolderData.ThemeWorkFolderName());
    }
    if (auto* detail = m_detailText.Get()) {
        detail->SetColor(themeWorkFolderData.TextColor());
        detail->SetText(themeWorkFolderData.Detail());
    }
    if (auto* level = m_levelIcon.Get()) level->Setup(themeWorkFolderData.WorkLevel());

    auto* parent = m_themeWorkButtonCellParent.Get();
    const auto& links = themeWorkFolderData.ThemeWorkLinkedDatas();
    for (size_t i = 0; i < links.size(); ++i) {
        const ThemeWorkLinkedData& link = links[i];
        const bool isLock = link.IsLock();
        Platform::Node* source = isLock ? m_themeWorkButtonLockCellSource.Get() : m_themeWorkButtonUnlockCellSource.Get();
        if (!source || !parent) continue;
        Platform::Node* node = Platform::Instantiate(source, parent->GetNode());
        // The copy takes over the active flag of its source, so a source kept switched off in the
        // scene still gives a shown button.
        node->SetActive(true);
        if (isLock) {
            if (auto* cell = node->GetComponent<ThemeWorkButtonLockCell>()) cell->Setup(link);
        } else if (auto* cell = node->GetComponent<ThemeWorkButtonUnlockCell>()) {
            cell->Setup(link);
        }
        auto* rect = node->GetComponent<Platform::RectTransform>();
        if (!rect) continue;
        // X comes from the place in the folder, Y stays as the source has it. With the default
        // width 580 and gap 104 the step is 684, so the third button (i = 2) sits at 1368.
        rect->SetAnchoredPosition({utils.GetThemeWorkCellX(static_cast<int>(i)), rect->anchoredPosition().y});
        m_cells.emplace_back(rect);
    }
    if (parent) parent->SetSizeWithCurrentAnchors(0, utils.GetThemeWorkRowWidth(static_cast<int>(links.size())));
}

void ThemeWorkFolderCell::JumpTo(int index) {
    auto* scroll = m_scrollRect.Get();
    if (!scroll || index < 0 || index >= static_cast<int>(m_cells.size())) return;
    if (auto* cell = m_cells[index].Get()) Sorvel::ScrollRectExtension::JumpTo(scroll, cell);
}

void ThemeWorkFolderCell::ResetScrollPosition() {
    if (auto* scroll = m_scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
}

void ThemeWorkFolderCell::Play(int index) {
    auto* target = m_tweenTarget.Get();
    if (!target) return;
    auto sequence = Platform::Sequence::Create();
    // Both start values hold from the call on, so the body waits out of place and unseen through its delay.
    sequence.Join(Platform::DOAnchorPosX(target, 0.0f, m_duration).From(m_fromValue, true).SetEase(m_ease));
    if (auto* group = m_tweenTargetCanvasGroup.Get()) sequence.Join(Platform::DOFade(group, 1.0f, m_duration).From(0.0f, true).SetEase(m_ease));
    // The delay is set on the sequence, not on its parts, so slide and fade start together. With
    // the default 0.1 the cell at index 3 waits 0.3 seconds.
    sequence.SetDelay(m_delay * static_cast<float>(index)).SetLink(GetNode()).Play();
}

void ThemeWorkFolderCell::SetVisible(bool isVisible) { Sorvel::CanvasGroupExtensionMethods::SetVisible(m_rootCanvasGroup.Get(), isVisible); }

// A group partway through a fade counts as visible as long as it blocks raycasts; a missing group
// counts as hidden.
bool ThemeWorkFolderCell::IsVisible() const {
    auto* group = m_rootCanvasGroup.Get();
    return group && group->alpha() > 0.0f && group->blocksRaycasts();
}

}  // namespace MyProject

/*
 * Binds folders to the buttons of the grid and passes their taps on. A cell redraws itself only
 * when UpdateContent brings a different folder, and remembers that folder for the click handler
 * wired in Awake. The selected folder in the shared context is a one-time request: the cell that
 * takes it prepares its scale-in and clears the request for the others. Apart from this, the
 * shadow works out its colour from the button's alpha.
 */
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderButtonGridView.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include <algorithm>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMasterExtras.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Base/Scripts/UI/WorkGridView/GridCells.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ComprehensionTestFolderButtonGridView, ComprehensionTestFolderButtonGridView);
PLATFORM_REGISTER_COMPONENT(ComprehensionTestFolderButtonCell, ComprehensionTestFolderButtonCell);
PLATFORM_REGISTER_COMPONENT(ComprehensionTestFolderButtonCellShadow, ComprehensionTestFolderButtonCellShadow);

std::vector<ComprehensionTestFolderButtonCell*> ComprehensionTestFolderButtonGridView::Cells() const {
    return GridCells::ActiveOf<ComprehensionTestFolderButtonCell>(GetNode());
}

// The handler is wired once and reads the folder at the tap, so a cell bound to another folder
// needs no new handler. It holds a Ref, and a tap that finds the cell gone does nothing.
void ComprehensionTestFolderButtonCell::Awake() {
    Platform::Ref<ComprehensionTestFolderButtonCell> self(this);
    if (auto* button = m_buttonEvent.Get()) button->SetOnClick([self] {
        auto* cell = self.Get();
        if (cell && cell->m_comprehensionTestFolderData && cell->Context() && cell->Context()->OnClick)
            cell->Context()->OnClick(*cell->m_comprehensionTestFolderData);
    });
}

void ComprehensionTestFolderButtonCell::UpdateContent(const ComprehensionTestFolderData* const& item) {
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_canvasGroup.Get(), item != nullptr);
    // Visibility is set first because this return skips the rest: a cell that showed folder A, was
    // hidden by nullptr and gets A again only has to reappear. Folders are compared by address.
    if (!item || item == m_comprehensionTestFolderData) return;
    m_comprehensionTestFolderData = item;
    const auto colors = WorkCategoryColorMaster::LoadTableObject(m_colorMasterTable);
    // Without the table or a matching row the images keep the colours they had.
    if (const WorkCategoryColorMaster* color = colors ? WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(colors->All(), *item) : nullptr)
        for (const auto& image : m_workCategoryColorImages)
            if (image) image->Setup(*color);
    if (auto* level = m_levelIcon.Get()) level->Setup(*item);
    if (auto* thumbnail = m_workThumbnailImage.Get()) thumbnail->Setup(*item, false);
    if (auto* name = m_nameText.Get()) name->SetText(item->FolderName());
    if (auto* aging = m_agingButton.Get()) aging->SetEnabled(WorkAgingTest::CanAging(*item));

    const std::vector<const ComprehensionTestData*>& tests = item->ComprehensionTestDatas();
    // The two lists may differ in length: with 5 backgrounds, 4 icons and 3 levels, places is 5;
    // places 0 to 2 are shown, 3 hides both parts and 4 hides just its background.
    const size_t places = std::max(m_badgeBackgrounds.size(), m_badgeIcons.size());
    for (size_t i = 0; i < places; ++i) {
        const bool shown = i < tests.size() && tests[i] != nullptr;
        if (i < m_badgeBackgrounds.size())
            if (auto* background = m_badgeBackgrounds[i].Get()) background->SetActive(shown);
        if (i >= m_badgeIcons.size()) continue;
        if (auto* badge = m_badgeIcons[i].Get()) {
            badge->GetNode()->SetActive(shown);
            if (shown) badge->Setup(*tests[i]);
        }
    }

    ComprehensionTestFolderButtonGridViewContext* context = Context();
    if (context && context->SelectedComprehensionTestFolderData == item) {
        if (auto* player = m_tweenScaleInPlayer.Get()) {
            // Played and paused at once, the tween is left for whoever takes it from
            // ScaleInTween() to run on.
            m_scaleInTween = player->Play();
            m_scaleInTween.Pause();
        }
        // Cleared even when no player is assigned, so the request cannot pass to a cell filled
        // later.
        context->SelectedComprehensionTestFolderData = nullptr;
    }
    if (auto* fade = m_tweenFadeInPlayer.Get()) fade->Stop();
}

void ComprehensionTestFolderButtonCellShadow::Refresh() {
    const Platform::CanvasGroup* group = m_canvasGroup.Get();
    Platform::UI::Image* image = m_image.Get();
    if (!group || !image) return;
    const float t = group->alpha();
    image->SetColor(Platform::Color::Lerp(m_colorFrom, m_colorTo, t));
}

}  // namespace MyProject

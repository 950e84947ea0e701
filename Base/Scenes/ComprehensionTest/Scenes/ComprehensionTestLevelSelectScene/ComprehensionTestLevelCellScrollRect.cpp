/*
 * Fills the level cells from the list's shared context and reports taps through it. A cell keeps
 * the level it was last given, which its click handler reads at the time of the tap.
 */
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelCellScrollRect.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMasterExtras.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/UI/WorkGridView/GridCells.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ComprehensionTestLevelCellScrollRect, ComprehensionTestLevelCellScrollRect);
PLATFORM_REGISTER_COMPONENT(ComprehensionTestLevelCell, ComprehensionTestLevelCell);

std::vector<ComprehensionTestLevelCell*> ComprehensionTestLevelCellScrollRect::Cells() const {
    return GridCells::ActiveOf<ComprehensionTestLevelCell>(GetNode());
}

void ComprehensionTestLevelCell::Awake() {
    Platform::Ref<ComprehensionTestLevelCell> self(this);
    // Set once in Awake, so it must look up the cell's level at each click, as UpdateContent can
    // give the cell another one.
    if (auto* button = m_button.Get()) button->SetOnClick([self] {
        auto* cell = self.Get();
        if (cell && cell->m_comprehensionTestData && cell->Context() && cell->Context()->OnClick) cell->Context()->OnClick(*cell->m_comprehensionTestData);
    });
}

bool ComprehensionTestLevelCell::IsCursorShown() const {
    const Platform::CanvasGroup* cursor = m_cursor.Get();
    // Reads the state back from the canvas group itself; an alpha of exactly 0.5 counts as hidden.
    return cursor && cursor->alpha() > 0.5f;
}

void ComprehensionTestLevelCell::UpdateContent(const ComprehensionTestData* const& item) {
    // Stored before the null check, so a cell given null also ignores clicks. Its old texts and
    // images stay as they were.
    m_comprehensionTestData = item;
    if (!item) return;
    const auto colors = WorkCategoryColorMaster::LoadTableObject(m_colorMasterTable);
    if (const WorkCategoryColorMaster* color = colors ? WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(colors->All(), *item) : nullptr)
        for (const auto& image : m_workCategoryColorImages)
            if (image) image->Setup(*color);
    if (auto* name = m_nameText.Get()) name->SetText(item->Name());
    if (auto* badge = m_badgeIcon.Get()) badge->Setup(*item);
    ComprehensionTestLevelCellScrollRectContext* context = Context();
    // Compares pointers, not ids, so the selected level must be the very object that is in the
    // list.
    const bool isSelected = context && context->SelectedComprehensionTestData && context->SelectedComprehensionTestData() == item;
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_cursor.Get(), isSelected);
    if (auto* aging = m_agingButton.Get()) aging->SetEnabled(WorkAgingTest::CanAging(*item));
    if (context && context->ScaleComprehensionTestData == item) {
        if (auto* player = m_tweenScaleInPlayer.Get()) {
            // Started and paused at once, so the tween is ready but waits for whoever takes it
            // from ScaleInTween().
            m_scaleInTween = player->Play();
            m_scaleInTween.Pause();
        }
        // Without this, the next refresh would prepare the scale-in again.
        context->ScaleComprehensionTestData = nullptr;
    }
    if (auto* fade = m_tweenFadeInPlayer.Get()) fade->Stop();
}

}  // namespace MyProject

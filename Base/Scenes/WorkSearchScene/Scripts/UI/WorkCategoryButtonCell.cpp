/*
 * Draws one category in a recycled grid cell and reports taps on it through the context shared by
 * the grid. UpdateContent swaps the row, its colour, name and icon, and takes the grid's mark if
 * this row is the marked one; OnUnbind hands an unplayed mark back. The stored row decides both
 * what a tap reports and whether an update has anything to do.
 */
#include "Base/Scenes/WorkSearchScene/Scripts/UI/WorkCategoryButtonCell.h"
#include "Base/Scripts/UI/GridEntrance/GridMark.h"
#include <filesystem>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkCategoryButtonCell, WorkCategoryButtonCell);

void WorkCategoryButtonCell::Awake() {
    if (auto* button = m_buttonEvent.Get()) {
        // Set once for the life of the cell: the row and the context are read at tap time, so
        // recycling needs no new handler.
        button->SetOnClick([this] {
            auto* context = Context();
            if (context && context->OnClick && m_workCategoryMaster) context->OnClick(*m_workCategoryMaster);
        });
    }
}

void WorkCategoryButtonCell::OnUnbind() {
    if (auto* context = Context()) GridMark::Return(m_scaleInTween, context->SelectedWorkCategoryMaster, m_workCategoryMaster);
}

void WorkCategoryButtonCell::UpdateContent(const WorkCategoryMaster* const& item) {
    m_isVisible = item != nullptr;
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_visibleBase.Get(), m_isVisible);
    if (!item) {
        // A recycled cell must not answer taps for the row it showed before.
        m_workCategoryMaster = nullptr;
        return;
    }
    // Showing the same row again leaves its tweens and icon alone. After an empty entry the stored
    // row is null, so the next row is drawn in full.
    if (item == m_workCategoryMaster) return;
    m_workCategoryMaster = item;

    // Loaded on the first row shown and then kept by the cell for later rows.
    if (!m_colorMasterTableObject) m_colorMasterTableObject = WorkCategoryColorMaster::LoadTableObject(m_colorMasterTable);
    const WorkCategoryColorMaster* color =
        WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(m_colorMasterTableObject->All(), *item);
    if (auto* frame = m_frameImage.Get(); frame && color) frame->SetColor(color->Color());
    if (auto* name = m_nameText.Get()) name->SetText(item->DisplayName());

    if (auto* context = Context()) GridMark::Take(m_scaleInTween, m_tweenScaleInPlayer.Get(), context->SelectedWorkCategoryMaster, item);
    if (auto* fadeIn = m_tweenFadeInPlayer.Get()) fadeIn->Stop();

    auto* icon = m_iconImage.Get();
    if (!icon) return;
    if (!item->HasSpriteName()) {
        icon->SetEnabled(false);
        ImageSpriteLoad::Release(m_spriteLoader);
        return;
    }
    // Built-in resources are named without the file's extension.
    ImageSpriteLoad::Start(this, icon, m_spriteLoader, [path = std::filesystem::path(item->SpritePath()).replace_extension().string()] { return path; });
}

}  // namespace MyProject

/*
 * Draws one background of the grid and reports taps on it. UpdateContent sets the selection frame
 * on every call but starts a picture load only when the row differs from the one held. The load
 * runs detached, so LoadAsync checks on its return that the cell still lives and still shows that
 * row. Taps go to the context's OnClick with the row held at that moment.
 */
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/UI/WorkBackgroundCell.h"
#include <algorithm>
#include <exception>
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkBackgroundCustom {

PLATFORM_REGISTER_COMPONENT(WorkBackgroundCell, WorkBackgroundCell);

void WorkBackgroundCell::Awake() {
    Platform::Ref<WorkBackgroundCell> self(this);
    // The handler is set once and reads the row at tap time, so a cell reused for another row
    // reports the new one. A cell with no row ignores taps.
    if (auto* button = m_button.Get()) button->SetOnClick([self] {
        auto* cell = self.Get();
        if (!cell || !cell->m_workBackgroundMaster) return;
        auto* context = cell->Context();
        if (context && context->OnClick) context->OnClick(cell->m_workBackgroundMaster);
    });
}

bool WorkBackgroundCell::IsSelectedLook() const {
    auto* frame = m_selectedFrame.Get();
    return frame && frame->GetNode()->ActiveSelf();
}

void WorkBackgroundCell::UpdateContent(const WorkBackgroundMaster* const& row) {
    const auto* context = Context();
    const std::vector<int>* ids = context ? context->SelectedWorkBackgroundIds : nullptr;
    // A missing row, context or list counts as not selected.
    const bool isSelected = row && ids && std::find(ids->begin(), ids->end(), row->WorkBackgroundId()) != ids->end();
    if (auto* frame = m_selectedFrame.Get()) frame->GetNode()->SetActive(isSelected);
    // The frame is already updated above, so a refresh after a tap changes the selection without
    // hiding and reloading the same picture.
    if (row == m_workBackgroundMaster) return;
    m_workBackgroundMaster = row;
    if (row) LoadAsync(row).Forget();
}

Platform::Task<void> WorkBackgroundCell::LoadAsync(const WorkBackgroundMaster* row) {
    Platform::Ref<WorkBackgroundCell> self(this);
    auto* image = m_backgroundImage.Get();
    if (!image) co_return;
    // Hides the previous row's picture while the new one loads.
    image->SetEnabled(false);
    // One picture per cell: a newer load cancels this one and releases the picture before it.
    if (!m_spriteLoader) m_spriteLoader = std::make_unique<ReusableAssetLoaderFromResources<Platform::Sprite>>();
    std::shared_ptr<Platform::Sprite> sprite;
    try {
        Platform::Task<std::shared_ptr<Platform::Sprite>> load = m_spriteLoader->LoadAsync(this, row->PreviewSpriteResourcesPath());
        sprite = co_await std::move(load);
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is passed on and not treated as a missing preview, so a load that was
        // replaced ends here and leaves the image alone.
        throw;
    } catch (const std::exception&) {
        // A missing preview leaves the image hidden.
    }
    // The reference is tested first, since the row is a member of a cell that may be gone. If the
    // cell went from row A to row B during the load, A's late picture is dropped.
    if (!self || m_workBackgroundMaster != row || !sprite) co_return;
    image->SetSprite(std::move(sprite));
    image->SetEnabled(true);
}

void WorkBackgroundCell::OnDestroy() {
    // The loader exists only if a row was ever loaded into an existing image.
    if (m_spriteLoader) m_spriteLoader->Dispose();
    CellBase::OnDestroy();
}

}  // namespace MyProject::WorkBackgroundCustom

/*
 * Binds the collection's data type and tap context to the shared grid base.
 */
#pragma once
#include <functional>
#include <memory>
#include "Base/Scenes/SpriteCollectionScene/Scripts/Data/SpriteCollectionData.h"
#include "Base/Scripts/System/CellView/CellGridViewBase.h"

namespace MyProject {

// Declared only, because the cell's header includes this one.
class CommonSpriteCell;

struct CommonSpriteCellGridViewContext {
    std::function<void(const SpriteCollectionData&, CommonSpriteCell*)> OnClick;
};

// The scrolling grid of the picture collection.
class CommonSpriteCellGridView final : public CellGridViewBase<std::shared_ptr<const SpriteCollectionData>, CommonSpriteCellGridViewContext> {
public:
    // Cells look the handler up at each tap, so a replacement takes effect at once.
    void SetOnClick(std::function<void(const SpriteCollectionData&, CommonSpriteCell*)> onClick) { Context().OnClick = std::move(onClick); }
};

}  // namespace MyProject

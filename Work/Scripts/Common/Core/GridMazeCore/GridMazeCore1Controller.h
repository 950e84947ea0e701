#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCellBase.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"

namespace MyProject {

class IHasColumnRow;
class WorkGridMaze1PatternMaster;
class WorkMixPatternSetupData;

namespace GridMazeCore::GridMazeCore1 {

// A cell of a stored-layout grid maze; the works derive their right and wrong reactions.
class MazeCellBase : public GridMazeCellBase {};

// The reaction of a picture cell: the poco sound, the picture's correct hop and its checkmark.
void PlayPictureHit(const Platform::Component* cell);

// A cell showing a picture that hops and takes a checkmark when the cursor touches it.
class SpriteRendererMazeCell final : public MazeCellBase, public ISetup<std::shared_ptr<Platform::Sprite>> {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite) override { m_spriteRenderer->SetSprite(sprite); }

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS_BASE(SpriteRendererMazeCell, GridMazeCellBase, m_spriteRenderer)
};

// The grid maze of a stored layout row.
class GridMazeCore1Controller final : public GridMazeCoreBase {
public:
    // mazeCells, one per grid cell in cell order, are only switched on by the play-in. Completes at once.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkGridMaze1PatternMaster& gridPatternMaster,
                                std::vector<MazeCellBase*> mazeCells, std::optional<float> overrideScale = std::nullopt);

private:
    PLATFORM_FIELDS_BASE(GridMazeCore1Controller, GridMazeCoreBase)
};

}  // namespace GridMazeCore::GridMazeCore1

// CellCount copies of the cell template under the core's parent, Column across with the core's spacing.
namespace GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods {
int CellCountOf(const WorkGridMaze1PatternMaster& gridPatternMaster);
int ColumnOf(const IHasColumnRow& hasColumnRow);

template <class T>
    requires std::derived_from<T, MazeCellBase>
std::vector<T*> Clone(T* self, const IHasColumnRow& hasColumnRow, const WorkGridMaze1PatternMaster& gridPatternMaster,
                      const GridMazeCore1Controller& coreController) {
    return CloneExtensionMethods::Clone(self, CellCountOf(gridPatternMaster), coreController.Parent(), ColumnOf(hasColumnRow),
                                        coreController.LayoutSpacing());
}
}  // namespace GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods

}  // namespace MyProject

/*
 * Connects stored layout rows to the shared grid maze builder and supplies the picture cell's
 * reaction. A work first clones its cells with the controller's parent and spacing, then passes
 * them to SetupAsync, which converts the row to a layout and leaves the rest to Build.
 */
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColumnRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::GridMazeCore::GridMazeCore1 {

PLATFORM_REGISTER_COMPONENT(GridMazeCore1Controller, GridMazeCore1Controller);
PLATFORM_REGISTER_COMPONENT(SpriteRendererMazeCell, SpriteRendererMazeCell);

// Takes a plain component, so a cell of another class can give the same reaction.
void PlayPictureHit(const Platform::Component* cell) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(cell);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(cell);
}

void SpriteRendererMazeCell::DoOnHit(Platform::Collider2D*) { PlayPictureHit(this); }

Platform::Task<> GridMazeCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkGridMaze1PatternMaster& gridPatternMaster,
                                                     std::vector<MazeCellBase*> mazeCells, std::optional<float> overrideScale) {
    // The pointers are copied into a new vector because a vector of derived pointers does not
    // convert to one of base pointers. Nothing is awaited, so the whole build is done before the
    // coroutine returns.
    Build(setupData, GridMazeLayout::From(gridPatternMaster), std::vector<GridMazeCellBase*>(mazeCells.begin(), mazeCells.end()), overrideScale);
    co_return;
}

namespace MazeCellBaseExtensionMethods {
// These two calls need the full master types; keeping them here lets the header's Clone template
// work with forward declarations.
int CellCountOf(const WorkGridMaze1PatternMaster& gridPatternMaster) { return gridPatternMaster.CellCount(); }
int ColumnOf(const IHasColumnRow& hasColumnRow) { return hasColumnRow.Column(); }
}  // namespace MazeCellBaseExtensionMethods

}  // namespace MyProject::GridMazeCore::GridMazeCore1

#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class MoneyMaster;
class WorkGridMaze1PatternMaster;
class WorkMoneyCoinMatchMaze1PatternMaster;
struct WorkTitleValue;

namespace MoneyCoinMaze1 {

// A cell showing one coin or note, in the coin slot or the note slot.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(const MoneyMaster& moneyMaster, const std::shared_ptr<Platform::Sprite>& sprite);

    Platform::Ref<Platform::SpriteRenderer> m_coinSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_billSpriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_coinSpriteRenderer, m_billSpriteRenderer)
};

}  // namespace MoneyCoinMaze1

namespace MoneyCoinMatchMaze1 {

// A cell showing a small heap of coins and notes, laid out at random on a stored layout.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase, public ISetup<std::vector<int>> {
public:
    void Setup(const std::vector<int>& values) override;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    MoneySpriteSetting m_moneySpriteSetting;
    int m_maxColumn = 3;
    int m_maxRow = 2;
    float m_layoutSpacing = 0.8f;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRendererSource, m_moneySpriteSetting, m_maxColumn, m_maxRow, m_layoutSpacing)
};

}  // namespace MoneyCoinMatchMaze1

// The road runs through the cells that show the coin or note of the title; every other cell shows
// another one.
class MoneyCoinMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<MoneyCoinMaze1::MazeCell> m_mazeCellSource;
    MoneySpriteSetting m_moneySpriteSetting;

    PLATFORM_FIELDS(MoneyCoinMaze1Controller, m_coreController, m_mazeCellSource, m_moneySpriteSetting)
};

// The road runs through heaps that add up to the title's amount; the heaps off the road do not. The
// kind of its own row: its tables "tasks", "patterns" (amounts and heaps) and "grids", its title.
class MoneyCoinMatchMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The heap of each grid cell: road cell n the n-th of the right heaps drawn in random order, every
    // other cell a wrong heap not placed yet.
    static std::vector<std::vector<int>> CellHeaps(const WorkGridMaze1PatternMaster& grid, const WorkMoneyCoinMatchMaze1PatternMaster& pattern);
    // The title's {amount}: the amount and its reading, in one or two voice files.
    static WorkTitleValue AmountTitleValue(int amount);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<MoneyCoinMatchMaze1::MazeCell> m_mazeCellSource;

    PLATFORM_FIELDS(MoneyCoinMatchMaze1Controller, m_coreController, m_mazeCellSource)
};

}  // namespace MyProject

#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/Common/TileBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/TilePuzzle1/SpriteButton.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::TilePuzzle {

// One task of a tile puzzle: the task's picture cut into a grid of tiles beside the whole picture as
// the sample. The row's "move" says what a tap does: "rotate" turns the tapped tile a quarter turn
// clockwise (some start turned), "swap" marks a first tile and swaps it with a second (some start in
// each other's cells). Solved when the board matches the sample. Every tap is a move and nothing is a
// miss; after the template's count of unsolving moves the retry button pops in, which puts the board
// back as it started. Tables "tasks" (WorkRotatePuzzle1Master or WorkSwitchPuzzle1Master) and
// "patterns" (WorkRotatePuzzle1PatternMaster or WorkSwitchPuzzle1PatternMaster).
class TilePuzzleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr float kRotateSeconds = 0.5f;
    static constexpr float kSwapSeconds = 0.75f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    void OnDestroy() override;

    bool IsRotate() const { return m_isRotate; }
    // Tile i shows piece i.
    const std::vector<SpriteButton*>& Tiles() const { return m_spriteButtons; }
    // Turning: each tile's angle. Swapping: each tile's cell.
    const std::vector<int>& Angles() const { return m_angles; }
    const std::vector<int>& Cells() const { return m_currentIndexes; }
    const std::vector<glm::vec2>& LayoutPositions() const { return m_layoutPositions; }
    int SelectedTile() const { return m_selection.Selected(); }
    int UnsolvingMoves() const { return m_currentCount; }
    int RetryButtonCount() const { return m_retryButtonCount; }
    glm::vec2 TileSize() const { return m_tileSize; }
    ButtonEvent* RetryButton() const { return m_retryButton.Get(); }
    Platform::SpriteRenderer* SelectedFrame() const { return m_selectedFrame.Get(); }
    Platform::SpriteRenderer* Sample() const { return m_sampleSpriteRenderer.Get(); }

    // A tile's click and the retry button's.
    Platform::Task<> AnswerAsync(int index, SpriteButton* spriteButton);
    void Retry();

private:
    Platform::Task<> RotateAsync(int index, SpriteButton* spriteButton);
    Platform::Task<> SwapAsync(int index, SpriteButton* spriteButton);
    Platform::Task<> SolvedAsync();
    void CountUnsolving();
    void HideFrame();

    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_selectedFrame;
    Platform::Ref<SpriteButton> m_spriteButtonSource;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<ButtonEvent> m_retryButton;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_layoutSpacing = 3.0f;
    int m_retryButtonCount = 5;

    IWorkMixScene* m_scene = nullptr;
    bool m_isRotate = true;
    bool m_isBusy = false;
    bool m_isSolved = false;
    std::vector<std::shared_ptr<Platform::Sprite>> m_allSprites;
    std::shared_ptr<Platform::Sprite> m_picture;
    std::vector<glm::vec2> m_layoutPositions;
    std::vector<SpriteButton*> m_spriteButtons;
    glm::vec2 m_tileSize{0.0f};
    std::vector<int> m_angles, m_startAngles;
    std::vector<int> m_currentIndexes, m_startIndexes;
    SwitchBoard::Selection m_selection;
    int m_currentCount = 0;

public:
    PLATFORM_FIELDS(TilePuzzleController, m_sampleSpriteRenderer, m_selectedFrame, m_spriteButtonSource, m_boxCollider2D, m_tweenSpriteCorrect,
                    m_retryButton, m_tweenCheckmark, m_layoutSpacing, m_retryButtonCount)
};

}  // namespace MyProject::TilePuzzle

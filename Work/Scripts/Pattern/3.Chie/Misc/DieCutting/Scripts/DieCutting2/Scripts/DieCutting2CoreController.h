#pragma once
#include <functional>
#include <optional>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/IndexPoint.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/DieCutting2Utils.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/Square.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::DieCutting::DieCutting2 {

// One heap on screen beside its target silhouette, in a frame. A tap shrinks a block away and lets the
// others fall; the task is answered once the filled cells are exactly the target's. A new copy of this
// board is made for every start and every retry, so a board never has to be put back.
class DieCutting2CoreController final : public Sorvel::CacheableBehaviour {
public:
    // cells: the starting cell array of squareCells; correctCells: the target, one entry a cell, 0 empty.
    // isPlayEnter: the blocks start invisible for the play-in. onClickAllSquares: no block is left.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int column, int row, int count, const std::vector<SquareType>& squareCells,
                                const DieCutting2Utils::Cells& cells, const DieCutting2Utils::Cells& correctCells, CommonSpriteColorType colorType,
                                IndexPoint indexPoint, bool isPlayEnter, std::function<void()> onClickAllSquares);
    // The blocks fade in and drop into place, taps blocked meanwhile.
    Platform::Task<> OnAfterPlayInAsync();

    int Column() const { return m_column; }
    int Row() const { return m_row; }
    const DieCutting2Utils::Cells& Cells() const { return m_cells; }
    const DieCutting2Utils::Cells& CorrectCells() const { return m_correctCells; }
    // The blocks still on the board, in number order.
    const std::vector<Square*>& ActiveSquares() const { return m_activeSquares; }
    // Where the heap's cell (x, y) stands, in the blocks' parent.
    Platform::Node* SquareParent() const { return m_squareParent.Get(); }
    // The target's cell copies, one a cell; those of empty target cells are hidden.
    const std::vector<Platform::SpriteRenderer*>& CorrectBlocks() const { return m_correctBlocks; }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> OnClickAsync(Square* square);
    Platform::Ref<Square> TemplateOf(SquareType type) const;

    Platform::Ref<Square> m_squareTemplate1x1;
    Platform::Ref<Square> m_squareTemplate2x1;
    Platform::Ref<Square> m_squareTemplate1x2;
    Platform::Ref<Square> m_squareTemplate2x2_L1;
    Platform::Ref<Square> m_squareTemplate2x2_L2;
    Platform::Ref<Square> m_squareTemplate2x2_L3;
    Platform::Ref<Square> m_squareTemplate2x2_L4;
    Platform::Ref<Platform::Node> m_squareParent;
    Platform::Ref<Platform::SpriteRenderer> m_correctBase;
    Platform::Ref<Platform::SpriteRenderer> m_correctBlockSource;
    Platform::Ref<Platform::SpriteRenderer> m_frame;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    float m_moveDuration = 0.3f;
    Platform::Ease m_moveEase = Platform::Ease::OutQuad;
    float m_layoutSpacing = 1.0f;
    float m_frameOffset = 0.4f;
    float m_fadeInDuration = 0.5f;
    float m_moveInEndValue = 1.4f;
    float m_moveInDuration = 0.75f;

public:
    PLATFORM_FIELDS(DieCutting2CoreController, m_squareTemplate1x1, m_squareTemplate2x1, m_squareTemplate1x2, m_squareTemplate2x2_L1,
                    m_squareTemplate2x2_L2, m_squareTemplate2x2_L3, m_squareTemplate2x2_L4, m_squareParent, m_correctBase, m_correctBlockSource,
                    m_frame, m_tweenSpriteCorrects, m_moveDuration, m_moveEase, m_layoutSpacing, m_frameOffset, m_fadeInDuration,
                    m_moveInEndValue, m_moveInDuration)

private:
    std::vector<Square*> m_squares;
    std::vector<Square*> m_activeSquares;
    std::vector<Platform::SpriteRenderer*> m_correctBlocks;
    DieCutting2Utils::Cells m_cells;
    DieCutting2Utils::Cells m_correctCells;
    int m_column = 0;
    int m_row = 0;
    IndexPoint m_indexPoint;
    IWorkMixScene* m_workMixScene = nullptr;
    std::function<void()> m_onClickAllSquares;
    std::optional<Platform::CancellationTokenSource> m_clickCancellation;
};

}  // namespace MyProject::DieCutting::DieCutting2

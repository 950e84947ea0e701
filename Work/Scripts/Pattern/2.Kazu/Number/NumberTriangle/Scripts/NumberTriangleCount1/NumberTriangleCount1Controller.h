#pragma once
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/Board.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberTriangle::NumberTriangleCount1 {

// One triangle-tile shape, turned: which number button tells how many triangles make it. A right answer
// lays the triangles out, turns them upright and counts them aloud. The row's table "tasks"; its title by
// the child's hand, "left" (the shape stands right) or "right".
class NumberTriangleCount1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Candidates around the count: 7 for 1, 2, 8 and 9, 9 for 12, 5 otherwise.
    static int Spread(int count);
    int CorrectNumber() const { return m_correctNumber; }
    Board* ShapeBoard() const { return m_board.Get(); }

private:
    Platform::Task<> AnswerAsync(int index, NumberButton* button);

    Platform::Ref<Board> m_board;
    std::vector<Platform::Ref<NumberButton>> m_numberButtons;
    TextAssetsSetting m_textAssetsSetting;
    std::vector<CommonSpriteColorType> m_colorTypes;

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_choices;
    int m_correctNumber = 0;

public:
    PLATFORM_FIELDS(NumberTriangleCount1Controller, m_board, m_numberButtons, m_textAssetsSetting, m_colorTypes)
};

}  // namespace MyProject::NumberTriangle::NumberTriangleCount1

#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorSquare.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RegularOrder/Scripts/Common/SampleBoard.h"

namespace MyProject {
class IWorkMixScene;
class WorkTaskPatternMaster;
class WorkRegularOrder1PatternMaster;
class WorkWisdomDrawSquare2ColorPatternMaster;
}  // namespace MyProject

namespace MyProject::RegularOrder {

// Six small patterns in a row, joined by arrows, repeat a cycle; one of them (never the first two)
// is covered, and the child paints it on an empty grid. The row's mode "shape" paints one colour
// (the first square of a stroke decides paint or erase), "palette" paints with colours picked from a
// palette (its first pot white, which clears). A wrong grid is no miss: after a pause a hint blinks
// over the first wrong square; the grid equal to the covered pattern reveals it and answers. Tables
// "tasks" (WorkTaskPatternMaster), "patterns" (WorkRegularOrder1PatternMaster) and, for the palette,
// "colors" (WorkWisdomDrawSquare2ColorPatternMaster).
class RegularOrderController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int kShownCount = 6;
    static constexpr int kFirstQuestion = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The six shown stages: stages turned left by shift, written twice, six from offset on.
    static std::vector<std::string> ShownStages(const std::vector<std::string>& stages, int shift, int offset);

    enum class Mode { Shape, Palette };
    // The load check of the rows a work plays: every task names patterns, each is in the table with
    // at least 3 stages of one size that reads as a grid, with a board distance for its width
    // (spacingCount entries from width 2) and a square to paint in every stage; shape stages hold
    // only 0 and 1, palette stages the same largest value, up to 3, with a colour row for it (one
    // without white for a stage with no 0). MasterDataException naming table, task and pattern.
    static void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                          const MasterTableObject<WorkRegularOrder1PatternMaster>& patterns, const std::string& patternsName, Mode mode,
                          int spacingCount, const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>* colors);

    // The board under the "?" panel, for the finders and tests.
    SampleBoard* HideSampleBoard() const { return m_hideSampleBoard; }

    Platform::Ref<WisdomDrawSquare1::HintSquare> m_hintSquare;
    Platform::Ref<SampleBoard> m_sampleBoardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSource;
    Platform::Ref<Platform::SpriteRenderer> m_hidePanel;
    Platform::Ref<WisdomDrawSquare1::ColorSquare> m_colorSquareSource;
    Platform::Ref<WisdomDrawSquare2::ColorSquare> m_paletteSquareSource;
    Platform::Ref<DrawSquareStateComponent> m_drawSquareStateComponent;
    Platform::Ref<WisdomDrawSquare2::ColorPalette> m_colorPaletteSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    glm::vec2 m_tweenCheckmarkOffset{0.6f, -0.6f};
    std::vector<CommonSpriteColorType> m_colorTypes;
    float m_layoutSpacing = 1.4375f;
    std::vector<float> m_sampleBoardLayoutSpacings{5.0f, 5.5f};
    float m_sampleBoardBorderLayoutSpacing = 1.22f;
    float m_colorPaletteLayoutSpacing = 1.5f;

private:
    void SetupShape(const std::vector<int>& answer);
    void SetupPalette(const std::vector<int>& answer, const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>& colorRows);
    void SelectPalette(int index);
    void PaintPaletteSquare(int index);
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::vector<glm::vec2> m_layoutPositions;
    SampleBoard* m_hideSampleBoard = nullptr;
    bool m_isAnswered = false;
    // Shape: the squares of value 1 and the child's; palette: the colour index of every square.
    std::shared_ptr<std::vector<bool>> m_selectedList = std::make_shared<std::vector<bool>>();
    std::vector<int> m_list;
    std::vector<int> m_selectedIndexes;
    int m_colorCount = 0;
    bool m_isExistWhite = false;
    int m_selectedColorIndex = 1;
    std::vector<Platform::Color> m_colors;
    std::vector<WisdomDrawSquare2::ColorPalette*> m_colorPalettes;
    std::vector<WisdomDrawSquare2::ColorSquare*> m_colorSquares;

public:
    PLATFORM_FIELDS(RegularOrderController, m_hintSquare, m_sampleBoardSource, m_arrowSource, m_hidePanel, m_colorSquareSource,
                    m_paletteSquareSource, m_drawSquareStateComponent, m_colorPaletteSource, m_tweenSpriteCorrect, m_tweenCheckmark,
                    m_tweenCheckmarkOffset, m_colorTypes, m_layoutSpacing, m_sampleBoardLayoutSpacings, m_sampleBoardBorderLayoutSpacing,
                    m_colorPaletteLayoutSpacing)
};

}  // namespace MyProject::RegularOrder

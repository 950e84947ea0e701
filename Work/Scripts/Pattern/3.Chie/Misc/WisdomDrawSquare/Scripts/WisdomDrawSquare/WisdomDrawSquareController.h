#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquare3ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorSquare.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkTaskPatternMaster;
class WorkDrawSquare2PatternMaster;
class WorkWisdomDrawSquare2ColorPatternMaster;
}  // namespace MyProject

namespace MyProject::WisdomDrawSquare {

// The square painting works: the child slides a finger over the squares of a grid to paint the
// sample. The row's mode: "copy" paints the sample's shape as it stands, "mirror" mirrored across the
// centre line (the sample stands left of it), "palette" in the sample's colours picked from a palette
// (sample and grid turned alike by a random quarter turn when the pattern says so). Painting is never
// a miss: a hint blinks over the first wrong square after a pause, and the grid equal to the answer
// finishes the task. Tables "tasks" (WorkTaskPatternMaster), "patterns" (WorkDrawSquare2PatternMaster:
// digit rows, 1 a square of the shape, or a colour index with 0 white) and "colors"
// (WorkWisdomDrawSquare2ColorPatternMaster, the colours a palette offers together).
class WisdomDrawSquareController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Mirror grid: square i at column i mod m (m = min(count, maxColumn)) counted from the right,
    // all at 0 < x < spacing.x * m; the sample takes the same points with x negated.
    static std::vector<glm::vec2> GetPositions(int count, int maxColumn, glm::vec2 layoutSpacing);

    enum class Mode { Copy, Mirror, Palette };
    // The load check of the rows a work plays: every task names patterns, each is in the pattern table
    // and has a square to paint; only a palette pattern turns; a copy grid needs a scale for its height
    // (scaleCount entries from height 3) and the drag hint's seventh square; a palette grid needs a scale
    // for its longer side (from 2), an offset for its height (from 1) and a colour row for its colours
    // (a row that uses white only for a grid with white squares). MasterDataException naming
    // table, task and pattern.
    static void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                          const MasterTableObject<WorkDrawSquare2PatternMaster>& patterns, const std::string& patternsName, Mode mode,
                          int scaleCount, int offsetCount = 0, const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>* colors = nullptr);

private:
    // The first steps of both ends: hint stopped, the sound, the title voice stopped, the hops.
    void PlayCorrect();
    void SetupPalette(const WorkDrawSquare2PatternMaster& pattern,
                      const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>& colorRows);
    void SelectPalette(int index);
    void PaintPaletteSquare(int index);
    Platform::Task<> FinishCopyAsync();
    Platform::Task<> FinishMirrorAsync();

    Platform::Ref<WisdomDrawSquare1::HintSquare> m_hintSquare;
    std::vector<Platform::Ref<Platform::Node>> m_scaleBases;
    Platform::Ref<WisdomDrawSquare1::SampleColorSquare> m_sampleColorSquareSource;
    // The copy grid's squares, or the mirror grid's.
    Platform::Ref<WisdomDrawSquare1::ColorSquare> m_colorSquareSource;
    Platform::Ref<WisdomDrawSquare3::DrawSquare3ColorSquare> m_mirrorColorSquareSource;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<DrawSquareStateComponent> m_drawSquareStateComponent;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    // The mirror's end: the sample turns over onto the grid as the border fades and the rest moves left.
    Platform::Ref<Platform::Node> m_rotateBase;
    Platform::Ref<Platform::Node> m_leftMoveBase;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRenderer;
    glm::vec2 m_layoutSpacing{1.4375f, 1.4375f};
    // Copy: by grid height - 3.
    std::vector<float> m_scales;
    glm::vec2 m_checkMarkOffset{0.5f, -0.5f};
    float m_rotateEndValue = 180.0f;
    float m_rotateDuration = 0.6f;
    Platform::Ease m_rotateEase = Platform::Ease::InOutSine;
    float m_fadeDuration = 0.3f;
    Platform::Ease m_fadeEase = Platform::Ease::Linear;
    float m_moveEndValue = 0.0f;
    float m_moveDuration = 0.6f;
    Platform::Ease m_moveEase = Platform::Ease::InOutSine;
    // The palette screen: sample and paint grids (turned together), the paint pots in one column.
    Platform::Ref<WisdomDrawSquare2::SampleColorSquare> m_paletteSampleSource;
    Platform::Ref<WisdomDrawSquare2::ColorSquare> m_paletteSquareSource;
    Platform::Ref<WisdomDrawSquare2::ColorPalette> m_colorPaletteSource;
    std::vector<Platform::Ref<Platform::Node>> m_rotationBases;
    Platform::Ref<Platform::Node> m_sampleBase;
    Platform::Ref<Platform::Node> m_drawBase;
    float m_colorPaletteLayoutSpacing = 1.6f;
    // By max(width, height) - 2.
    std::vector<float> m_sampleScales;
    std::vector<float> m_drawScales;
    // By height - 1: how far the paint grid moves up.
    std::vector<float> m_offsets;

public:
    PLATFORM_FIELDS(WisdomDrawSquareController, m_hintSquare, m_scaleBases, m_sampleColorSquareSource, m_colorSquareSource,
                    m_mirrorColorSquareSource, m_tweenSpriteCorrects, m_dragTutorial, m_drawSquareStateComponent, m_tweenCheckmark, m_rotateBase,
                    m_leftMoveBase, m_borderSpriteRenderer, m_layoutSpacing, m_scales, m_checkMarkOffset, m_rotateEndValue, m_rotateDuration,
                    m_rotateEase, m_fadeDuration, m_fadeEase, m_moveEndValue, m_moveDuration, m_moveEase, m_paletteSampleSource,
                    m_paletteSquareSource, m_colorPaletteSource, m_rotationBases, m_sampleBase, m_drawBase, m_colorPaletteLayoutSpacing,
                    m_sampleScales, m_drawScales, m_offsets)

private:
    IWorkMixScene* m_scene = nullptr;
    std::vector<glm::vec2> m_positions;
    std::shared_ptr<std::vector<bool>> m_selectedList = std::make_shared<std::vector<bool>>();
    // Palette: colour indexes of the answer and of the squares, the colour of each index.
    std::vector<int> m_answerIndexes;
    std::vector<int> m_selectedIndexes;
    std::vector<Platform::Color> m_colors;
    std::vector<WisdomDrawSquare2::ColorSquare*> m_paletteSquares;
    std::vector<WisdomDrawSquare2::ColorPalette*> m_palettes;
    int m_selectedPalette = 1;
};

}  // namespace MyProject::WisdomDrawSquare

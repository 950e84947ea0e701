#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/SetupData/DrawSquareSingleSetupData1.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/SetupDataCreator/DrawSquareSingleSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquare3ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"

namespace MyProject {

class IWorkVoicePlayer;

// Where the two grids stand: side by side, centred on their parents, or the model left of a centre line and
// the paint grid right of it laid out mirrored, so that painting the model's own cells draws its mirror image.
enum class DrawSquareSingleLayout { SIDE_BY_SIDE, MIRRORED };
PLATFORM_ENUM_NAMES(DrawSquareSingleLayout, SIDE_BY_SIDE, MIRRORED)
// What the answer plays on the model area: the first correct/incorrect tween under it, every one, or none.
enum class DrawSquareSingleAnswerTween { FIRST, ALL, NONE };
PLATFORM_ENUM_NAMES(DrawSquareSingleAnswerTween, FIRST, ALL, NONE)

// A model shape of coloured squares beside an empty grid of its size: the child paints squares (the first
// square of a stroke paints or erases for the whole stroke) and taps decide; exactly the grid's squares
// painted is right. The levels differ by their template: the pattern kind of the creator, the layout, the
// scale table's index and the answer's tween; a model of two shapes puts shape k under m_sampleParents[k].
class DrawSquareSingleController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    // The decide button's work; taps stay blocked until the scene took the answer.
    Platform::Task<> AnswerAsync();

    // The rule the grids are checked by: one scale per height from 3 rows.
    PaintStageCheck::Rule Rule() const { return {static_cast<int>(m_scales.size()), m_scaleBy}; }
    const std::optional<DrawSquareSingleSetupData1>& SetupData() const { return m_setupData; }
    const std::vector<bool>& CorrectList() const { return m_correctList; }
    const std::vector<bool>& SelectedList() const { return *m_selectedList; }
    // The paint grid's squares in stage order.
    const std::vector<Platform::Node*>& Squares() const { return m_squares; }
    DrawSquareSingleSetupDataCreator1* SetupDataCreator() const { return m_setupDataCreator.Get(); }
    ButtonEvent* DecideButton() const { return m_decideButton.Get(); }

private:
    std::vector<Platform::Ref<Platform::Node>> m_scaleBases;
    Platform::Ref<Platform::Node> m_sampleArea;
    Platform::Ref<WisdomDrawSquare1::SampleColorSquare> m_sampleColorSquareSource;
    Platform::Ref<WisdomDrawSquare1::ColorSquare> m_colorSquareSource;
    // The mirrored grid's square, used in place of m_colorSquareSource when set.
    Platform::Ref<WisdomDrawSquare3::DrawSquare3ColorSquare> m_mirrorColorSquareSource;
    std::vector<Platform::Ref<Platform::Node>> m_sampleParents;
    // The model squares move under it, keeping their place (the mirrored layout).
    Platform::Ref<Platform::Node> m_rotateBase;
    Platform::Ref<DrawSquareStateComponent> m_drawSquareStateComponent;
    Platform::Ref<ButtonEvent> m_decideButton;
    Platform::Ref<DrawSquareSingleSetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 1.4375f;
    // By the index m_scaleBy gives (height - 3, longer side - 2, width - 2); none for NONE.
    std::vector<float> m_scales;
    PaintStageCheck::ScaleBy m_scaleBy = PaintStageCheck::ScaleBy::HEIGHT;
    DrawSquareSingleLayout m_layout = DrawSquareSingleLayout::SIDE_BY_SIDE;
    DrawSquareSingleAnswerTween m_answerTween = DrawSquareSingleAnswerTween::FIRST;

public:
    PLATFORM_FIELDS(DrawSquareSingleController1, m_scaleBases, m_sampleArea, m_sampleColorSquareSource, m_colorSquareSource,
                    m_mirrorColorSquareSource, m_sampleParents, m_rotateBase, m_drawSquareStateComponent, m_decideButton, m_setupDataCreator,
                    m_layoutSpacing, m_scales, m_scaleBy, m_layout, m_answerTween)

private:
    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<DrawSquareSingleSetupData1> m_setupData;
    std::vector<bool> m_correctList;
    // Shared with the squares, which change it as the child paints.
    std::shared_ptr<std::vector<bool>> m_selectedList = std::make_shared<std::vector<bool>>();
    std::vector<Platform::Node*> m_squares;
};

}  // namespace MyProject

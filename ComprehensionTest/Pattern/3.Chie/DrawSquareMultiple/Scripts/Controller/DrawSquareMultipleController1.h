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
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/SetupData/DrawSquareMultipleSetupData1.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/SetupDataCreator/DrawSquareMultipleSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorSquare.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class IWorkVoicePlayer;

// A model grid in up to four colours (white included) beside a white grid and a column of palette entries:
// the child picks a colour and paints squares with it (every square entered takes it, no stroke mode), then
// taps decide; every square in the model's colour index, in stage order, is right whatever the grids' turn.
class DrawSquareMultipleController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    // The decide button's work; taps stay blocked until the scene took the answer.
    Platform::Task<> AnswerAsync();

    // The rule the grids are checked by: scales by the longer side from 2, for the model and the paint grid alike.
    PaintStageCheck::Rule Rule() const { return {static_cast<int>(std::min(m_sampleScales.size(), m_drawScales.size())), PaintStageCheck::ScaleBy::LONGER_SIDE}; }
    int OffsetCount() const { return static_cast<int>(m_offsets.size()); }
    const std::optional<DrawSquareMultipleSetupData1>& SetupData() const { return m_setupData; }
    const std::vector<int>& SelectedList() const { return *m_selectedList; }
    int SelectedColorIndex() const { return m_selectedColorIndex; }
    float Angle() const { return m_angle; }
    const std::vector<WisdomDrawSquare2::ColorSquare*>& Squares() const { return m_squares; }
    const std::vector<WisdomDrawSquare2::ColorPalette*>& Palettes() const { return m_palettes; }
    ButtonEvent* DecideButton() const { return m_decideButton.Get(); }

private:
    void SelectColor(int index);
    void Paint(int index);

    Platform::Ref<WisdomDrawSquare2::SampleColorSquare> m_sampleColorSquareSource;
    std::vector<Platform::Ref<Platform::Node>> m_rotationBases;
    Platform::Ref<Platform::Node> m_sampleBase;
    Platform::Ref<Platform::Node> m_drawBase;
    Platform::Ref<WisdomDrawSquare2::ColorSquare> m_colorSquareSource;
    Platform::Ref<WisdomDrawSquare2::ColorPalette> m_colorPaletteSource;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<ButtonEvent> m_decideButton;
    Platform::Ref<DrawSquareMultipleSetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 1.4375f;
    float m_colorPaletteLayoutSpacing = 1.5f;
    // By max(width, height) - 2.
    std::vector<float> m_sampleScales;
    std::vector<float> m_drawScales;
    // By height - 1: how far the paint grid moves up.
    std::vector<float> m_offsets;

public:
    PLATFORM_FIELDS(DrawSquareMultipleController1, m_sampleColorSquareSource, m_rotationBases, m_sampleBase, m_drawBase, m_colorSquareSource,
                    m_colorPaletteSource, m_tweenSpriteCorrects, m_decideButton, m_setupDataCreator, m_layoutSpacing, m_colorPaletteLayoutSpacing,
                    m_sampleScales, m_drawScales, m_offsets)

private:
    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<DrawSquareMultipleSetupData1> m_setupData;
    // Shared with the forced-incorrect result, which shows the painting as it stands.
    std::shared_ptr<std::vector<int>> m_selectedList = std::make_shared<std::vector<int>>();
    int m_selectedColorIndex = 1;
    float m_angle = 0.0f;
    std::vector<WisdomDrawSquare2::ColorSquare*> m_squares;
    std::vector<WisdomDrawSquare2::ColorPalette*> m_palettes;
};

}  // namespace MyProject

#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestCharacterWriteMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterWriteMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace MyProject {

namespace CharacterWrite {

using Row = ComprehensionTestCharacterWrite1Master;

// Refuses (InvalidOperationException) the first row a question could not be asked from, naming the
// table, the row and the fault: a kind outside hiragana..number (the prompt to write more has no
// word for it), a model that is not one character, a confusable that is blank, the model itself or
// doubled, a question number standing twice in a level.
void CheckRows(std::span<const Row> rows, const std::string& table);
// The table read once and checked whole.
std::shared_ptr<const MasterTableObject<Row>> LoadTable(const std::string& table);

}  // namespace CharacterWrite

// A model character beside a canvas: the child writes it and taps done. The drawing is judged strictly
// against the model and its confusables (wrong stroke order or a mirrored stroke is partly right).
class CharacterWriteController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    // The done button's work: warn about a short drawing, else judge and report.
    Platform::Task<> AnswerAsync();

    // The question on screen (after setup), for the level player and the tests.
    const CharacterWrite::Row* Row() const { return m_row; }
    const std::vector<DrawNumber::WorkHandwritingRecognitionPatternData>& Patterns() const { return m_patterns; }
    PaintManager* GetPaintManager() const { return m_paintManager.Get(); }


private:
    Platform::Ref<PaintDrawArea> m_paintDrawArea;
    Platform::Ref<PaintCompleteButton> m_paintCompleteButton;
    Platform::Ref<PaintCharacterComponent> m_paintCharacterComponent;
    Platform::Ref<PaintWarningDialog> m_paintWarningDialog;
    Platform::Ref<PaintManager> m_paintManager;
    Platform::Ref<Platform::TextMesh> m_sampleText;
    std::string m_masterTable;

    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    bool m_isPreview = false;
    std::shared_ptr<const MasterTableObject<CharacterWrite::Row>> m_table;
    const CharacterWrite::Row* m_row = nullptr;
    std::vector<DrawNumber::WorkHandwritingRecognitionPatternData> m_patterns;

public:
    PLATFORM_FIELDS(CharacterWriteController1, m_paintDrawArea, m_paintCompleteButton, m_paintCharacterComponent, m_paintWarningDialog, m_paintManager,
                    m_sampleText, m_masterTable)
};

}  // namespace MyProject

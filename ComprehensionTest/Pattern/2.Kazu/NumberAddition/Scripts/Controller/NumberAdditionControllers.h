#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/SetupDataCreator/NumberAdditionSetupDataCreator.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/Tween/GetParentComponent/GetParentComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberAdditionTest {

// A level's title as its row gives it: "{name}" stands for the counted picture's name, and among the voices
// for the name's voice.
struct Title {
    std::string m_text;
    std::vector<std::string> m_voices;
    static Title Of(const ComprehensionTestWorkPatternSetupData& setupData);
    void Show(IComprehensionTestWorkScene& scene, const SpriteMaster& picture) const;
};

// What every level of the family keeps of its question for the answer.
class Controller : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<SetupData1>& Question() const { return m_record; }

protected:
    const SetupData1& Draw(const Platform::Ref<SetupDataCreator1>& creator, const ComprehensionTestWorkPatternSetupData& setupData, const char* level);
    std::optional<SetupData1> m_record;
    // The templates and holders of the levels drawn in tens and ones.
    Platform::Ref<SetSpriteComponent> m_tenSpriteTransformSource;
    Platform::Ref<SetSpriteComponent> m_oneSpriteTransformSource;
    Platform::Ref<GetParentComponent> m_firstTenSpriteTransformParent;
    Platform::Ref<GetParentComponent> m_firstOneSpriteTransformParent;
    Platform::Ref<GetParentComponent> m_secondSpriteButtonParent;
    int m_tenSpriteColumn = 5;
    int m_oneSpriteColumn = 10;
    float m_tenSpriteLayoutSpacing = 0;
    float m_oneSpriteLayoutSpacing = 0;
};

// The two addends, each with its pictures: on panels, one picture per counting unit, or (the row's "pictures"
// "tensAndOnes", the up-to-hundred levels) as texts, the first over tens and ones pictures and the second over
// ones; the answer on number buttons or, where the template has one, the keypad.
class NumberAdditionPanelController final : public Controller {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Task<> ShowPanelsAsync(const SetupData1& record);
    Platform::Task<> ShowTensAndOnesAsync(const SetupData1& record);
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);
    Platform::Task<> KeypadAnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int number);

    Platform::Ref<SetSpriteComponent> m_spriteTransformSource;
    // The panel plate; its GetParentComponent marks where its pictures go.
    Platform::Ref<Platform::SpriteRenderer> m_panelSource;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<SetupDataCreator1> m_setupDataCreator;
    float m_panelLayoutSpacing = 8.5f;
    int m_spriteColumn = 5;
    float m_spriteLayoutSpacing = 1.44f;
    // The numbers over the tens and ones.
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    // Every picture of the question: they hop or shake with the answer.
    std::vector<const Platform::Component*> m_pictures;

public:
    PLATFORM_FIELDS(NumberAdditionPanelController, m_spriteTransformSource, m_panelSource, m_choiceButtonSource, m_numberKeypad, m_setupDataCreator,
                    m_panelLayoutSpacing, m_spriteColumn, m_spriteLayoutSpacing, m_leftNumberText, m_rightNumberText, m_tenSpriteTransformSource,
                    m_oneSpriteTransformSource, m_firstTenSpriteTransformParent, m_firstOneSpriteTransformParent, m_secondSpriteButtonParent,
                    m_tenSpriteColumn, m_oneSpriteColumn, m_tenSpriteLayoutSpacing, m_oneSpriteLayoutSpacing)
};

// The formula with a question mark in place of the result. The answer is given on number buttons in a row or
// (m_isVertical) a column, written by hand where the template has the write core, or typed on the keypad
// with its digit boxes at the result. Its numbers may have picture groups (one per counting unit, or per one
// with m_isPicturePerOne), the minuend's take-away grid (m_isTakeAway), or tens and ones instead; the
// decomposition (m_isDecomposition) reads "a は b と ？" with the minuend's pictures hidden.
class NumberAdditionFormulaController final : public Controller {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<Platform::TextMesh> m_numberTextSource;
    Platform::Ref<Platform::TextMesh> m_symbolTextSource;
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<SetSpriteComponent> m_spriteTransformSource;
    Platform::Ref<GetParentComponent> m_spriteParentSource;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<ResultNumber> m_resultNumber;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<CircleTextController> m_circleTextController;
    Platform::Ref<SetupDataCreator1> m_setupDataCreator;
    float m_alignLayoutSpacing = 0.25f;
    int m_spriteColumn = 3;
    float m_spriteLayoutSpacing = 1.44f;
    // The buttons stack upwards from the bottom instead of standing in a row.
    bool m_isVertical = false;
    // A right answer empties the question mark's text instead of hiding its node.
    bool m_isEmptyQuestionText = false;
    // One picture per unit of each number, whatever the counting unit.
    bool m_isPicturePerOne = false;
    // The minuend's pictures in one grid, the last ones (those taken away) tinted.
    bool m_isTakeAway = false;
    Platform::Color m_spriteColor = {1, 1, 1, 1};
    // Tens and ones: each holder gets the pictures of its number (first, second or result) and stands under
    // it; a take-away level lays the minuend's tens and ones out at the templates instead.
    Platform::Ref<GetParentComponent> m_resultTenSpriteTransformParent;
    Platform::Ref<GetParentComponent> m_resultOneSpriteTransformParent;
    // Its row's title: "{word}" is the minuend, read by its number voice.
    bool m_isDecomposition = false;

    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);
    Platform::Task<> KeypadAnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int number);
    Platform::TextMesh* m_resultText = nullptr;

public:
    PLATFORM_FIELDS(NumberAdditionFormulaController, m_numberTextSource, m_symbolTextSource, m_questionText, m_spriteTransformSource, m_spriteParentSource,
                    m_choiceButtonSource, m_resultNumber, m_numberKeypad, m_coreController, m_circleTextController, m_setupDataCreator,
                    m_alignLayoutSpacing, m_spriteColumn, m_spriteLayoutSpacing, m_isVertical, m_isEmptyQuestionText, m_isPicturePerOne, m_isTakeAway,
                    m_spriteColor, m_tenSpriteTransformSource, m_oneSpriteTransformSource,
                    m_firstTenSpriteTransformParent, m_firstOneSpriteTransformParent, m_secondSpriteButtonParent, m_resultTenSpriteTransformParent,
                    m_resultOneSpriteTransformParent, m_tenSpriteColumn, m_oneSpriteColumn, m_tenSpriteLayoutSpacing, m_oneSpriteLayoutSpacing,
                    m_isDecomposition)
};

// The forced results of a keypad level, stored as its answers are: the number minus one (the right one,
// and a wrong choice).
ComprehensionTestWorkPatternSetupReturnData KeypadForcedResults(const ComprehensionTestWorkPatternStatus& status, const SetupData1& question);

}  // namespace MyProject::NumberAdditionTest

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

// A title as the template carries it: "{name}" stands for the counted picture's name, and among the voices
// for the name's voice.
struct Title {
    std::string m_text;
    std::vector<std::string> m_voices;
    void Show(IComprehensionTestWorkScene& scene, const SpriteMaster& picture) const;
    PLATFORM_RECORD(Title, m_text, m_voices)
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

// The two addends on panels, each with one picture per counting unit (11: number buttons, 16: the keypad).
class NumberAdditionPanelController : public Controller {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

protected:
    Platform::Ref<SetSpriteComponent> m_spriteTransformSource;
    // The panel plate; its GetParentComponent marks where its pictures go.
    Platform::Ref<Platform::SpriteRenderer> m_panelSource;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<SetupDataCreator1> m_setupDataCreator;
    float m_panelLayoutSpacing = 8.5f;
    int m_spriteColumn = 5;
    float m_spriteLayoutSpacing = 1.44f;
    Title m_title;

protected:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);
    Platform::Task<> KeypadAnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int number);
    // Every picture of the question: they hop or shake with the answer.
    std::vector<const Platform::Component*> m_pictures;
};

// The two addends as texts, the first in tens and ones pictures, the second in ones (11: number buttons,
// 16: the keypad). The level row must ask for the up-to-hundred pictures.
class NumberAdditionUpToHundredController : public NumberAdditionPanelController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

protected:
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
};

class NumberAdditionUpToHundredController11 final : public NumberAdditionUpToHundredController {
public:
    PLATFORM_FIELDS(NumberAdditionUpToHundredController11, m_leftNumberText, m_rightNumberText, m_tenSpriteTransformSource, m_oneSpriteTransformSource,
                    m_firstTenSpriteTransformParent, m_firstOneSpriteTransformParent, m_secondSpriteButtonParent, m_choiceButtonSource, m_setupDataCreator,
                    m_tenSpriteColumn, m_oneSpriteColumn, m_tenSpriteLayoutSpacing, m_oneSpriteLayoutSpacing, m_title)
};

class NumberAdditionUpToHundredController16 final : public NumberAdditionUpToHundredController {
public:
    PLATFORM_FIELDS(NumberAdditionUpToHundredController16, m_leftNumberText, m_rightNumberText, m_tenSpriteTransformSource, m_oneSpriteTransformSource,
                    m_firstTenSpriteTransformParent, m_firstOneSpriteTransformParent, m_secondSpriteButtonParent, m_numberKeypad, m_setupDataCreator,
                    m_tenSpriteColumn, m_oneSpriteColumn, m_tenSpriteLayoutSpacing, m_oneSpriteLayoutSpacing, m_title)
};

class NumberAdditionController11 final : public NumberAdditionPanelController {
public:
    PLATFORM_FIELDS(NumberAdditionController11, m_spriteTransformSource, m_panelSource, m_choiceButtonSource, m_setupDataCreator, m_panelLayoutSpacing,
                    m_spriteColumn, m_spriteLayoutSpacing, m_title)
};

class NumberAdditionController16 final : public NumberAdditionPanelController {
public:
    NumberAdditionController16() {
        m_spriteColumn = 2;
        m_spriteLayoutSpacing = 0.96f;
    }
    PLATFORM_FIELDS(NumberAdditionController16, m_spriteTransformSource, m_panelSource, m_numberKeypad, m_setupDataCreator, m_panelLayoutSpacing,
                    m_spriteColumn, m_spriteLayoutSpacing, m_title)
};

// The formula with a question mark in place of the result (12: picture groups and a column of buttons,
// 13: a row of buttons, 14: picture groups and the sum written by hand, 15: the sum written by hand, 17: the
// keypad with its digit boxes at the result). Its numbers may be drawn in tens and ones instead, and the
// decomposition reads "a は b と ？" with the minuend's pictures hidden.
class NumberAdditionFormulaController : public Controller {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

protected:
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
    Title m_additionTitle;
    Title m_subtractionTitle;
    // Tens and ones: each holder gets the pictures of its number (first, second or result) and stands under
    // it; a take-away level lays the minuend's tens and ones out at the templates instead.
    Platform::Ref<GetParentComponent> m_resultTenSpriteTransformParent;
    Platform::Ref<GetParentComponent> m_resultOneSpriteTransformParent;
    bool m_isDecomposition = false;
    // "{word}" is the minuend, read by its number voice.
    ChoiceQuestionFlow::Title m_decompositionTitle;

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);
    Platform::Task<> KeypadAnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int number);
    Platform::TextMesh* m_resultText = nullptr;
};

class NumberAdditionController12 final : public NumberAdditionFormulaController {
public:
    NumberAdditionController12() {
        m_isVertical = true;
        m_isEmptyQuestionText = true;
    }
    PLATFORM_FIELDS(NumberAdditionController12, m_numberTextSource, m_symbolTextSource, m_questionText, m_spriteTransformSource, m_spriteParentSource,
                    m_choiceButtonSource, m_setupDataCreator, m_alignLayoutSpacing, m_spriteColumn, m_spriteLayoutSpacing, m_additionTitle, m_subtractionTitle)
};

class NumberAdditionController13 final : public NumberAdditionFormulaController {
public:
    PLATFORM_FIELDS(NumberAdditionController13, m_numberTextSource, m_symbolTextSource, m_questionText, m_choiceButtonSource, m_setupDataCreator,
                    m_alignLayoutSpacing, m_additionTitle, m_subtractionTitle)
};

class NumberAdditionController14 final : public NumberAdditionFormulaController {
public:
    NumberAdditionController14() {
        m_spriteColumn = 2;
        m_spriteLayoutSpacing = 0.96f;
        m_isPicturePerOne = true;
    }
    PLATFORM_FIELDS(NumberAdditionController14, m_coreController, m_numberTextSource, m_symbolTextSource, m_questionText, m_spriteTransformSource,
                    m_spriteParentSource, m_circleTextController, m_setupDataCreator, m_alignLayoutSpacing, m_spriteColumn, m_spriteLayoutSpacing,
                    m_additionTitle, m_subtractionTitle)
};

class NumberAdditionController15 final : public NumberAdditionFormulaController {
public:
    PLATFORM_FIELDS(NumberAdditionController15, m_coreController, m_numberTextSource, m_symbolTextSource, m_questionText, m_circleTextController,
                    m_setupDataCreator, m_alignLayoutSpacing, m_additionTitle, m_subtractionTitle)
};

// The subtraction formulas over the take-away grid (12: a row of buttons, 14: written by hand, 16: the keypad).
class NumberSubtractController12 final : public NumberAdditionFormulaController {
public:
    NumberSubtractController12() {
        m_isTakeAway = true;
        m_isEmptyQuestionText = true;
    }
    PLATFORM_FIELDS(NumberSubtractController12, m_numberTextSource, m_symbolTextSource, m_questionText, m_spriteTransformSource, m_choiceButtonSource,
                    m_setupDataCreator, m_alignLayoutSpacing, m_spriteColumn, m_spriteLayoutSpacing, m_spriteColor, m_additionTitle, m_subtractionTitle)
};

class NumberSubtractController14 final : public NumberAdditionFormulaController {
public:
    NumberSubtractController14() {
        m_isTakeAway = true;
        m_spriteColumn = 2;
        m_spriteLayoutSpacing = 0.96f;
    }
    PLATFORM_FIELDS(NumberSubtractController14, m_coreController, m_numberTextSource, m_symbolTextSource, m_questionText, m_spriteTransformSource,
                    m_circleTextController, m_setupDataCreator, m_alignLayoutSpacing, m_spriteColumn, m_spriteLayoutSpacing, m_spriteColor, m_additionTitle,
                    m_subtractionTitle)
};

class NumberSubtractController16 final : public NumberAdditionFormulaController {
public:
    NumberSubtractController16() {
        m_isTakeAway = true;
        m_spriteColumn = 2;
        m_spriteLayoutSpacing = 0.96f;
    }
    PLATFORM_FIELDS(NumberSubtractController16, m_numberTextSource, m_symbolTextSource, m_questionText, m_spriteTransformSource, m_resultNumber, m_numberKeypad,
                    m_setupDataCreator, m_alignLayoutSpacing, m_spriteColumn, m_spriteLayoutSpacing, m_spriteColor, m_additionTitle, m_subtractionTitle)
};

// "a は b と ？": the subtrahend's and the difference's pictures, buttons stacked from the bottom.
class NumberSubtractController11 final : public NumberAdditionFormulaController {
public:
    NumberSubtractController11() {
        m_isVertical = true;
        m_isEmptyQuestionText = true;
        m_isDecomposition = true;
    }
    PLATFORM_FIELDS(NumberSubtractController11, m_numberTextSource, m_symbolTextSource, m_questionText, m_spriteTransformSource, m_spriteParentSource,
                    m_choiceButtonSource, m_setupDataCreator, m_alignLayoutSpacing, m_spriteColumn, m_spriteLayoutSpacing, m_decompositionTitle)
};

// The formula over tens and ones: the first number's tens and ones and the second's ones under them, a column
// of buttons.
class NumberAdditionUpToHundredController12 final : public NumberAdditionFormulaController {
public:
    NumberAdditionUpToHundredController12() {
        m_isVertical = true;
        m_isEmptyQuestionText = true;
    }
    PLATFORM_FIELDS(NumberAdditionUpToHundredController12, m_numberTextSource, m_symbolTextSource, m_questionText, m_tenSpriteTransformSource,
                    m_oneSpriteTransformSource, m_firstTenSpriteTransformParent, m_firstOneSpriteTransformParent, m_secondSpriteButtonParent,
                    m_choiceButtonSource, m_setupDataCreator, m_alignLayoutSpacing, m_tenSpriteColumn, m_oneSpriteColumn, m_tenSpriteLayoutSpacing,
                    m_oneSpriteLayoutSpacing, m_additionTitle, m_subtractionTitle)
};

// "a は b と ？" in tens and ones: the subtrahend's ones, the difference's tens and ones under the question mark.
class NumberSubtractUpToHundredController11 final : public NumberAdditionFormulaController {
public:
    NumberSubtractUpToHundredController11() {
        m_isVertical = true;
        m_isEmptyQuestionText = true;
        m_isDecomposition = true;
    }
    PLATFORM_FIELDS(NumberSubtractUpToHundredController11, m_numberTextSource, m_symbolTextSource, m_questionText, m_tenSpriteTransformSource,
                    m_oneSpriteTransformSource, m_secondSpriteButtonParent, m_resultTenSpriteTransformParent, m_resultOneSpriteTransformParent,
                    m_choiceButtonSource, m_setupDataCreator, m_alignLayoutSpacing, m_tenSpriteColumn, m_oneSpriteColumn, m_tenSpriteLayoutSpacing,
                    m_oneSpriteLayoutSpacing, m_decompositionTitle)
};

// The subtraction formula over the minuend's tens and ones, the ones taken away tinted (12: a row of buttons,
// 16: the keypad).
class NumberSubtractUpToHundredController12 final : public NumberAdditionFormulaController {
public:
    NumberSubtractUpToHundredController12() {
        m_isTakeAway = true;
        m_isEmptyQuestionText = true;
        m_tenSpriteColumn = 3;
        m_tenSpriteLayoutSpacing = 1.44f;
        m_oneSpriteColumn = 3;
        m_oneSpriteLayoutSpacing = 1.44f;
    }
    PLATFORM_FIELDS(NumberSubtractUpToHundredController12, m_numberTextSource, m_symbolTextSource, m_questionText, m_tenSpriteTransformSource,
                    m_oneSpriteTransformSource, m_choiceButtonSource, m_setupDataCreator, m_alignLayoutSpacing, m_tenSpriteColumn, m_tenSpriteLayoutSpacing,
                    m_oneSpriteColumn, m_oneSpriteLayoutSpacing, m_spriteColor, m_additionTitle, m_subtractionTitle)
};

class NumberSubtractUpToHundredController16 final : public NumberAdditionFormulaController {
public:
    NumberSubtractUpToHundredController16() {
        m_isTakeAway = true;
        m_tenSpriteColumn = 3;
        m_tenSpriteLayoutSpacing = 1.44f;
        m_oneSpriteColumn = 3;
        m_oneSpriteLayoutSpacing = 1.44f;
    }
    PLATFORM_FIELDS(NumberSubtractUpToHundredController16, m_numberTextSource, m_symbolTextSource, m_questionText, m_tenSpriteTransformSource,
                    m_oneSpriteTransformSource, m_resultNumber, m_numberKeypad, m_setupDataCreator, m_alignLayoutSpacing, m_tenSpriteColumn,
                    m_tenSpriteLayoutSpacing, m_oneSpriteColumn, m_oneSpriteLayoutSpacing, m_spriteColor, m_additionTitle, m_subtractionTitle)
};

class NumberAdditionController17 final : public NumberAdditionFormulaController {
public:
    PLATFORM_FIELDS(NumberAdditionController17, m_numberTextSource, m_symbolTextSource, m_questionText, m_resultNumber, m_numberKeypad, m_setupDataCreator,
                    m_alignLayoutSpacing, m_additionTitle, m_subtractionTitle)
};

// The forced results of a keypad level, stored as its answers are: the number minus one (the right one,
// and a wrong choice).
ComprehensionTestWorkPatternSetupReturnData KeypadForcedResults(const ComprehensionTestWorkPatternStatus& status, const SetupData1& question);

}  // namespace MyProject::NumberAdditionTest

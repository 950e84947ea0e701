/*
 * Declares a screen component whose fields are scene references and look settings. What belongs to
 * a running task sits in a Context that each SetupAsync call creates anew and shares with
 * OnPlayCorrectAsync, so nothing has to be reset here between tasks.
 */
#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::NumberGrid::NumberGrid3 {

// The grid table with one cell showing "?", whose number is written by hand. The canvas
// judges the writing and reports the answer, so this screen counts no miss.
class NumberGrid3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Defined in the source file; shared_ptr accepts the incomplete type, so its members can
    // change without touching this header.
    struct Context;
    // Takes the pointer by value, so the coroutine keeps the Context alive across its waits.
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<Context> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::SpriteRenderer> m_squareSource;
    Platform::Ref<Platform::TextMesh> m_signText;
    Platform::Ref<Platform::TextMesh> m_equalText;
    Platform::Ref<ClickableCharacterText> m_numberTextSource;
    float m_numberTextLayoutSpacing = 1.9375f;
    // The four colours go to GridTable::Build by position: plus, horizontal, vertical, answer.
    // Swapping two there would recolour the table without a compile error.
    Platform::Color m_plusSquareColor{1, 1, 1, 1};
    Platform::Color m_horizontalSquareColor{1, 1, 1, 1};
    Platform::Color m_verticalSquareColor{1, 1, 1, 1};
    Platform::Color m_answerSquareColor{1, 1, 1, 1};
    PLATFORM_FIELDS(NumberGrid3Controller, m_drawCharacterComponent, m_squareSource, m_signText, m_equalText, m_numberTextSource,
                    m_numberTextLayoutSpacing, m_plusSquareColor, m_horizontalSquareColor, m_verticalSquareColor, m_answerSquareColor)
};

}  // namespace MyProject::NumberGrid::NumberGrid3

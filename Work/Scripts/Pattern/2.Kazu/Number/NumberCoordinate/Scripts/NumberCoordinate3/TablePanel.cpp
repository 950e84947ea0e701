/*
 * Builds one small table, puts the treasure on its cell and plays the feedback for a tap. Setup
 * has to run first, because it finds the column and row labels that both feedback methods use.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate3/TablePanel.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberCoordinate::NumberCoordinate3 {

// Other works have table panels of their own.
PLATFORM_REGISTER_COMPONENT(TablePanel, NumberCoordinateTablePanel);

void TablePanel::Setup(const TableSize& size, const TableIndex& layoutIndex, CoordinateType type, bool isPlaySe) {
    const BuiltTable table = NumberCoordinateTable::Build(
        size, type, {m_offsetTransform.Get(), m_borderSpriteRendererSource.Get(), m_characterTextSource.Get(), m_layoutSpacing, m_offsets, m_scales},
        isPlaySe);
    // The built table is local to Setup; only these two label pointers are kept for the feedback.
    m_horizontalCharacterText = table.ColumnText(layoutIndex);
    m_verticalCharacterText = table.RowText(layoutIndex);
    const glm::vec2 q = table.CellPosition(layoutIndex);
    Platform::Node* treasure = m_treasureSpriteRenderer->transform();
    // Only x and y follow the cell; z keeps the value it had, so the treasure's depth does not
    // change.
    treasure->SetLocalPosition({q.x, q.y, treasure->LocalPosition().z});
    m_highlightSpriteRenderers->Setup(size, m_layoutSpacing, q);
}

// A wrong tap reaches only the treasure's own tween. The labels, the highlight and the checkmark
// stay untouched, since showing them would mark this cell as the answer.
void TablePanel::PlayCorrectIncorrect(bool isCorrect) {
    if (isCorrect) {
        MyProject_Text_TextExtensionMethods::MarkAsRed(std::vector<Platform::TextBase*>{m_horizontalCharacterText, m_verticalCharacterText});
        m_highlightSpriteRenderers->PlayCorrect();
        m_tweenCheckmark->Play();
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_treasureSpriteRenderer.Get(), isCorrect);
}

Platform::Task<> TablePanel::PlayCorrectAsync(IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames) {
    // The row label is passed before the column label, matching the order of the voice names;
    // swapping them would pair each voice with the other label.
    co_await NumberCoordinateUtils::PlayCorrectAsync(this, workVoicePlayer, m_verticalCharacterText, m_horizontalCharacterText, std::move(voiceFileNames));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_treasureSpriteRenderer.Get());
}

}  // namespace MyProject::NumberCoordinate::NumberCoordinate3

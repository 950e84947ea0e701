/*
 * Runs the question in which the child taps a named cell in an empty table. SetupAsync works in a
 * fixed order: Begin prepares the screen state, Build makes the table, and only then can the
 * buttons, the reading, the highlight and the hidden treasure be placed from them. A tap reaches
 * AnswerAsync as a cell number, which is turned back into a table position and judged by the
 * shared table code. A right tap reveals the treasure and finishes the task; any other leaves the
 * screen ready for the next tap.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate4/NumberCoordinate4Controller.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"

namespace MyProject::NumberCoordinate::NumberCoordinate4 {

PLATFORM_REGISTER_COMPONENT(NumberCoordinate4Controller, NumberCoordinate4Controller);

// Adds nothing to Screen; the derived type fills in the header's forward declaration and can be
// passed straight to the shared NumberCoordinateTable functions.
struct NumberCoordinate4Controller::Context : NumberCoordinateTable::Screen {};

Platform::Task<> NumberCoordinate4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberCoordinate1Master& row = NumberCoordinateTable::TaskRow(setupData, false);
    auto context = std::make_shared<Context>();
    const TableSize size = row.TableSize();
    NumberCoordinateTable::Begin(*context, this, setupData, size);

    context->table = NumberCoordinateTable::Build(size, row.GetCoordinateType(),
                                                  {m_offsetTransform.Get(), m_borderSpriteRendererSource.Get(), m_characterTextSource.Get(), m_layoutSpacing,
                                                   m_offsets, m_scales});
    // One button per cell, in the order of layout.cells. The button's index is therefore the cell
    // number that AnswerAsync receives, and reordering either list would make taps name other
    // cells.
    const std::vector<ButtonEvent*> cells = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_answerButtonSource.Get(), context->table.layout.cells);
    for (size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        cells[i]->SetOnClick([this, context, index] { AnswerAsync(context, index).Forget(); });
    }
    // The reading is taken from the built table and the target, so both must be set by now.
    context->reading = NumberCoordinateTable::ReadingOf(setupData, context->table, context->target);
    const glm::vec2 cell = context->table.CellPosition(context->target);
    m_highlightSpriteRenderers->Setup(size, m_layoutSpacing, cell);

    // Hidden until the right cell is tapped.
    Platform::Node* treasure = m_treasureParent.Get();
    treasure->SetLocalPosition({cell.x, cell.y, treasure->LocalPosition().z});
    // Zero width and height hide the treasure while its node stays in place, ready for the pop-up
    // tween; z keeps its scale.
    treasure->SetLocalScale({0.0f, 0.0f, treasure->LocalScale().z});
    if (auto* picture = treasure->GetComponentInChildren<Platform::SpriteRenderer>(true)) picture->SetSprite(m_spriteSetting.GetSprite());

    setupData.SetRowTitle("ask", context->reading.values);
    co_return;
}

Platform::Task<> NumberCoordinate4Controller::AnswerAsync(std::shared_ptr<Context> context, int cellIndex) {
    auto block = TapBlocker::Block("NumberCoordinate4.Answer");
    // The column count splits the running number into column and row: with 4 columns, cell 6 is
    // column 2 of row 1, both counted from 0.
    const TableIndex tapped(cellIndex, context->table.size.Column());
    // When the judge returns false the answer ends here, with the treasure still hidden and the
    // tap guard released.
    if (!NumberCoordinateTable::JudgeTappedCell(*context, tapped, nullptr)) co_return;
    m_highlightSpriteRenderers->PlayCorrect();
    // The tween sits on the parent node that setup shrank to zero, so playing it is what makes the
    // treasure visible.
    const Platform::Component* treasure = m_treasureParent->GetComponent<TweenScaleOneShot0To1>();
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(treasure);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(treasure);
    MyProject_Text_TextExtensionMethods::MarkAsRed(std::vector<Platform::TextBase*>{context->ColumnText(), context->RowText()});
    // The coroutine waits for the finish, so the tap guard and the context stay held until it is
    // over.
    co_await NumberCoordinateTable::FinishRightAsync(this, *context, treasure);
}

}  // namespace MyProject::NumberCoordinate::NumberCoordinate4

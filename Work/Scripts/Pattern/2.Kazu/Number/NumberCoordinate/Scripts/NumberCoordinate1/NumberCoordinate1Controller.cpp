/*
 * Runs a task in which a treasure is shown in a cell and the answer is picked from text buttons.
 * SetupAsync draws the target and the choices, builds the table, places the treasure and wires the
 * buttons; each tap then enters AnswerAsync. Both work on one shared Context, which the button
 * callback keeps alive after setup ends. A right tap runs through to the shared closing sequence,
 * while a wrong one only reports a miss.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate1/NumberCoordinate1Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"

namespace MyProject::NumberCoordinate::NumberCoordinate1 {

PLATFORM_REGISTER_COMPONENT(NumberCoordinate1Controller, NumberCoordinate1Controller);

// Extends Screen so that the shared table functions can fill and read it directly. The position of
// a choice in the list is also the index of its button, and rightIndex refers to that same order.
struct NumberCoordinate1Controller::Context : NumberCoordinateTable::Screen {
    std::vector<TableIndex> choices;
    int rightIndex = 0;
};

Platform::Task<> NumberCoordinate1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The flag is true because this screen reads ChoiceCount below.
    const WorkNumberCoordinate1Master& row = NumberCoordinateTable::TaskRow(setupData, true);
    auto context = std::make_shared<Context>();
    const TableSize size = row.TableSize();
    NumberCoordinateTable::Begin(*context, this, setupData, size);
    const TableIndex target = context->target;
    context->choices = NumberCoordinateTable::RowAndColumnChoices(size, target, row.ChoiceCount());
    // The choices come in random order, so the target has to be looked up: if it stands third,
    // rightIndex becomes 2. This relies on RowAndColumnChoices putting the target among them.
    for (size_t i = 0; i < context->choices.size(); ++i)
        if (context->choices[i] == target) context->rightIndex = static_cast<int>(i);

    // Has to come before CellPosition, ReadingOf and the button texts, which all read the built
    // table's positions or labels.
    context->table = NumberCoordinateTable::Build(size, row.GetCoordinateType(),
                                                  {m_offsetTransform.Get(), m_borderSpriteRendererSource.Get(), m_characterTextSource.Get(), m_layoutSpacing,
                                                   m_offsets, m_scales});
    const glm::vec2 cell = context->table.CellPosition(target);
    Platform::Node* treasure = m_treasureSpriteRenderer->transform();
    // Only x and y come from the cell; the treasure keeps its own z.
    treasure->SetLocalPosition({cell.x, cell.y, treasure->LocalPosition().z});
    m_treasureSpriteRenderer->SetSprite(m_spriteSetting.GetSprite());
    m_highlightSpriteRenderers->Setup(size, m_layoutSpacing, cell);
    context->reading = NumberCoordinateTable::ReadingOf(setupData, context->table, target);

    const int n = static_cast<int>(context->choices.size());
    const std::vector<ClickableCharacterText*> buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_textButtonSource.Get(), LayoutPositionCalculator::GetPositionsLeftBottom(n, 1, m_textButtonLayoutSpacing));
    std::vector<std::string> texts;
    // Texts are made in choice order, so button i names choice i. Y picks the row label and X the
    // column label: a cell with X 2 and Y 0 in a HIRAGANA_NUMBER table reads あ, then 3.
    for (const TableIndex& choice : context->choices)
        texts.push_back(NumberCoordinateUtils::GetPositionText(context->table.vertical.at(static_cast<size_t>(choice.Y())),
                                                               context->table.horizontal.at(static_cast<size_t>(choice.X()))));
    // The column grows upward from the template and is listed top first: the first choice stands at the top.
    ISetupWithButtonExtensionMethods::Setup(buttons, texts, [this, context](int index, ClickableCharacterText* button) {
        return AnswerAsync(context, index, button);
    });

    // The title gets no values, since the position it would name is the answer; the second screen
    // passes the reading's values instead.
    setupData.SetRowTitle(NumberCoordinateUtils::TitleCase(row.GetCoordinateType()), {});
    // Nothing above is awaited, so this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

Platform::Task<> NumberCoordinate1Controller::AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* button) {
    // Held as a local of the coroutine, so it lasts through the whole closing sequence after a
    // right answer, but ends at once on a miss, when another button may be tapped.
    auto block = TapBlocker::Block("NumberCoordinate1.Answer");
    const bool isCorrect = index == context->rightIndex;
    // The stop comes before the verdict sound, so a voice still playing does not talk over it.
    context->voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_treasureSpriteRenderer.Get());
    m_highlightSpriteRenderers->PlayCorrect();
    // The labels are those of the target cell, so the red marks agree with the highlighted column
    // and row.
    MyProject_Text_TextExtensionMethods::MarkAsRed(std::vector<Platform::TextBase*>{context->ColumnText(), context->RowText()});
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    co_await NumberCoordinateTable::FinishRightAsync(this, *context, m_treasureSpriteRenderer.Get());
}

}  // namespace MyProject::NumberCoordinate::NumberCoordinate1

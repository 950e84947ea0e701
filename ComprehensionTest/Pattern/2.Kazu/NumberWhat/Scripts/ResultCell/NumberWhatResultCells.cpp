/*
 * Fills two result cells that show an answered question as a row of pictures with a cursor and a
 * worded place. Each SetupAsync unpacks and checks the result, then translates it into pictures
 * from left to right, a cursor index and a text. FillAsync does the rest for both without knowing
 * which cell it serves: it clones the pictures, waits for the sprites, binds the tap that opens
 * the dialog and places the cursor. OrderText, which words the place, also serves the dialog.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/ResultCell/NumberWhatResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/ResultDialog/NumberWhatResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/SetupData/NumberWhatSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberWhat {

PLATFORM_REGISTER_COMPONENT(ResultCell1, NumberWhatResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, NumberWhatResultCell2);

// Replaces the first of each mark and colours the inserted values red; a mark the format lacks is
// passed over. With side "left" and number 3, "{number} from {side}" becomes "3 from left" with
// both values red.
std::string OrderText(const std::string& format, const std::string& side, int number) {
    std::string text = format;
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{side}", side}, {"{number}", std::to_string(number)}})
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), ColorTagExtensionMethods::MarkAsRed(value));
    return text;
}

namespace {

// What a cell shows: the row left to right, the picture under the cursor and the order text.
struct Shown {
    SetupData1 question;
    std::vector<const CommonSpriteMaster*> pictures;
    // Counts from 0 at the left end of pictures, whichever side the level counts from.
    int cursorIndex = 0;
    std::string order;
};

// Pointers borrowed from the cell, which has to outlive the sprite load because FillAsync uses
// them again after it. Cursor and order text may be null and are then skipped; a null picture
// template throws.
struct Parts {
    Platform::Component* cell;
    const WorkRow* levelRow;
    Platform::RectTransform* cursor;
    Platform::UI::Image* source;
    Platform::Text* orderText;
    const Platform::AssetRef<Platform::TemplateAsset>* dialog;
    float spacing;
    std::vector<Platform::UI::Image*>* pictures;
};

// The place from the level's side, in the level row's words.
std::string AnsweredPlace(const WorkRow& levelRow, const ComprehensionTestNumberWhat1Master& row, int number) {
    return OrderText(levelRow.Title("order").text, levelRow.Title(row.IsRight() ? "rightSide" : "leftSide").text, number);
}

// Null is refused before the cast, and a missing level row before a caller dereferences it. The
// choice index goes out unchecked because the two cells allow different ranges.
std::pair<SetupData1, int> Read(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    if (!data->SetupData().m_master) throw Platform::NullReferenceException("NumberWhat result without its level row");
    return {data->SetupData(), data->ChoiceIndex()};
}

// The arguments come by value, as they have to last across the wait. resultData is dereferenced
// without a check here, since both callers pass it through Read first.
Platform::Task<> FillAsync(Parts parts, ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent, Shown shown) {
    if (!parts.source) throw Platform::NullReferenceException("NumberWhat result cell has no picture template");
    *parts.pictures = CloneExtensionMethods::Clone(parts.source, static_cast<int>(shown.pictures.size()), parts.spacing);
    // Looked up before the load, so a cursor index outside the row throws at once.
    const Platform::UI::Image* cursorPicture = parts.pictures->at(static_cast<size_t>(shown.cursorIndex));
    const std::vector<const ILoadableSprite*> loadable(shown.pictures.begin(), shown.pictures.end());
    const auto loadSprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadable, parts.cell);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loadSprites;
    // The tap can come long after this coroutine has ended, so the lambda keeps its own copy of
    // the picture list and the index; the level row is only pointed to.
    auto open = [levelRow = parts.levelRow, row = shown.question.m_master, cursor = shown.cursorIndex, pictures = shown.pictures](ResultDialog1& dialog) {
        dialog.Open(*levelRow, *row, cursor, pictures);
    };
    BindResultDialogTap<ResultDialog1>(parts.cell, *parts.dialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(parts.cell, *resultData);
    // The local x is copied, so cursor and picture line up only if their parents coincide
    // horizontally.
    if (parts.cursor) Sorvel::NodeExtensionMethods::SetLocalPositionX(parts.cursor->GetNode(), cursorPicture->GetNode()->LocalPosition().x);
    SetSpriteComponentExtensionMethods::SetSprite2(std::vector<const Platform::Component*>(parts.pictures->begin(), parts.pictures->end()), sprites);
    if (parts.orderText) parts.orderText->SetText(shown.order);
}

}  // namespace

// This question kind already keeps its pictures from left to right, with m_commonSpriteIndex
// counting the same way, so both go over unchanged. The choice is an index into the offered
// numbers, not a place: numbers {2, 4, 3} with choice 1 name place 4.
Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    auto [question, chosen] = Read(resultData);
    // The written level reports -1 for writing that was none of the numbers: the cell then names no position.
    if (chosen < -1 || chosen >= static_cast<int>(question.m_choiceNumbers.size())) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    Shown shown{question, question.m_commonSpriteMasters, question.m_commonSpriteIndex,
                chosen < 0 ? std::string()
                           : AnsweredPlace(LevelRow(), *question.m_master, question.m_choiceNumbers[static_cast<size_t>(chosen)])};
    const auto fill = FillAsync({this, &LevelRow(), m_choiceCursor.Get(), m_imageTransformSource.Get(), m_orderText.Get(), &m_resultDialog, m_layoutSpacing, &m_pictures},
                                resultData, resultDialogParent, std::move(shown));
    co_await fill;
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    auto [question, chosen] = Read(resultData);
    // Unlike in ResultCell1, -1 is refused: the answer here is a tapped picture, so it has an
    // index.
    if (chosen < 0 || chosen >= static_cast<int>(question.m_choiceNumbers.size())) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    const ComprehensionTestNumberWhat1Master& row = *question.m_master;
    // The question keeps its pictures in counting order; the cell shows them left to right.
    std::vector<const CommonSpriteMaster*> pictures = question.m_commonSpriteMasters;
    // Only the local copy is turned round; the question itself stays in counting order.
    Sorvel::EnumerableExtensionMethods::ReverseIf(pictures, row.IsRight());
    const int number = question.m_choiceNumbers[static_cast<size_t>(chosen)];
    // Turns a place counted from 1 into an index from the left. Of five pictures, place 2 is index
    // 5 - 2 = 3 counted from the right and 2 - 1 = 1 counted from the left.
    const int cursor = row.IsRight() ? static_cast<int>(pictures.size()) - number : number - 1;
    // The list is moved away here, so the cursor, which needs its size, has to be worked out
    // before.
    Shown shown{question, std::move(pictures), cursor, AnsweredPlace(LevelRow(), row, question.m_correctNumber)};
    const auto fill = FillAsync({this, &LevelRow(), m_choiceCursor.Get(), m_imageTransformSource.Get(), m_orderText.Get(), &m_resultDialog, m_layoutSpacing, &m_pictures},
                                resultData, resultDialogParent, std::move(shown));
    co_await fill;
}

}  // namespace MyProject::NumberWhat

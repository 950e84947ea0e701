/*
 * Fills one result cell from a finished clock question. ResultCell::SetupAsync turns its
 * serialized number into a Kind and hands over to FillAsync, which has Pick choose face, clock and
 * label before any picture is loaded, so a bad index fails first. The loaded sprites then serve
 * both the cell itself and the dialog that a tap opens.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/ResultCell/NumberClockResultCells.h"
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/ResultDialog/NumberClockResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/SetupData/NumberClockSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::NumberClock {

PLATFORM_REGISTER_COMPONENT(ResultCell, NumberClockResultCell);

namespace {

using Sprites = std::vector<std::shared_ptr<Platform::Sprite>>;

// Which face, which clock and which label a cell shows, from the chosen index c.
struct Shown {
    size_t face = 0;
    ClockPtr clock;
    ClockPtr label;
};

enum class Kind { tapped, shown, button };

// The face index follows the clock that is drawn, as face i belongs to choice i. With correct
// index 0 and chosen index 2, tapped draws clock 2 on face 2 under the time of clock 0, shown
// draws clock 0 on face 0 under the time of clock 2, and button draws clock 2 on face 2 under pair
// 2.
Shown Pick(Kind kind, const SetupData1& question, int choiceIndex) {
    // The sign is tested before the cast, since -1 as size_t would become a huge index.
    if (choiceIndex < 0 || static_cast<size_t>(choiceIndex) >= question.m_choiceClockMasters.size())
        throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    const auto c = static_cast<size_t>(choiceIndex);
    const auto correct = static_cast<size_t>(question.m_correctIndex);
    switch (kind) {
        case Kind::tapped: return {c, question.m_choiceClockMasters[c], question.m_correctClockMaster};
        case Kind::shown: return {correct, question.m_correctClockMaster, question.m_choiceClockMasters[c]};
        case Kind::button: return {c, question.m_choiceClockMasters[c], question.m_pairClockMasters.at(c)};
    }
    throw Platform::ArgumentOutOfRangeException("kind");
}

Platform::Task<> FillAsync(Platform::Component* cell, Kind kind, Platform::Text* nameText, ClockSpriteRendererBase* clockFace,
                           const Platform::AssetRef<Platform::TemplateAsset>& resultDialog, ComprehensionTestResultPtr resultData,
                           Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 question = data->SetupData();
    const Shown shown = Pick(kind, question, data->ChoiceIndex());
    // The cell and its parts may go away while the sprites load. A lost cell cancels the rest; a
    // lost or unset text or face is just left out.
    Platform::Ref<Platform::Component> alive(cell);
    Platform::Ref<Platform::Text> name(nameText);
    Platform::Ref<ClockSpriteRendererBase> face(clockFace);
    Sprites sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(question.m_clockSpriteMasters), cell);
    if (!alive) throw Platform::OperationCanceledException();
    // Captured by value, because a tap comes long after this coroutine and its locals have ended.
    auto open = [sprites, question](ResultDialog1& dialog) { dialog.Open(sprites, question.m_choiceClockMasters); };
    BindResultDialogTap<ResultDialog1>(cell, resultDialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    if (face) face->Setup(sprites.at(shown.face), *shown.clock);
    if (name) name->SetText(shown.label->Text());
}

}  // namespace

Platform::Task<> ResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (m_kind < 1 || m_kind > 3) throw Platform::ArgumentOutOfRangeException("m_kind");
    const Kind kind = m_kind == 1 ? Kind::tapped : m_kind == 2 ? Kind::shown : Kind::button;
    co_await FillAsync(this, kind, m_nameText.Get(), m_clockSpriteRenderer.Get(), m_resultDialog, std::move(resultData), resultDialogParent);
}

}  // namespace MyProject::NumberClock

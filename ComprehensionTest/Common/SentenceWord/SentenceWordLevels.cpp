/*
 * Turns pattern rows into the questions of the sentence-word screens and into what their result
 * cells and dialog show. A row's source composes its sentence for a given form around whatever
 * stands in the gap: the word, a red choice or a ○. The creator methods build a question from its
 * record; after the answer, a ShownOf overload reads that record back and picks the rows and the
 * sentence for the cell. The cell loads the pictures of those rows once and hands them to the
 * dialog when it is tapped.
 */
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"
#include <exception>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Common/ResultDialog/PictureWordsResultDialog.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::SentenceWord {

PLATFORM_REGISTER_COMPONENT(ResultCell1, SentenceWordResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell4, SentenceWordResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, SentenceWordResultCell5);
PLATFORM_REGISTER_COMPONENT(ResultDialog1, SentenceWordResultDialog1);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

std::string Red(const std::string& text) { return ColorTagExtensionMethods::MarkAsRed(text); }

// A row without a source cannot compose any sentence, so this stops with the pattern's id instead
// of dereferencing null.
const Source& SourceOf(const Row& row) {
    if (!row.m_source) throw Platform::InvalidOperationException("SentenceWord: pattern " + std::to_string(row.m_patternId) + " has no source");
    return *row.m_source;
}

std::string Sentence(const Row& row, Form form, const std::string& word) { return SourceOf(row).sentence(row, form, word); }

// An empty result stands for no such choice, and the callers test for it. With two choices, 0 and
// 1 give a word, while -1 and 2 give "".
std::string ChoiceAt(const std::vector<std::string>& choices, int index) {
    if (index < 0 || index >= static_cast<int>(choices.size())) return "";
    return choices[static_cast<size_t>(index)];
}

}  // namespace

// --- 1: the framed word (the sentence tests' blank screen) ----------------------------------------------

SentenceBlank::Drawn SetupDataCreator::DrawBlank(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create1(setupData);
    const Row& row = *record.m_patternMaster;
    const Source& source = SourceOf(row);
    SentenceBlank::Drawn drawn = SentenceBlank::DrawnOf(setupData, record, record.m_choiceWords);
    drawn.picture = &row;
    drawn.background = &row;
    // The row and the frame are laid out for the word they must hold.
    drawn.laidOutWith = source.frameForLongestChoice ? Sorvel::StringExtensionMethods::MaxByLength(record.m_choiceWords) : row.m_word;
    // The labels are composed with the layout word, not always the answer: if the right word has
    // two characters and the longest choice four, a source with frameForLongestChoice gets labels
    // for the four.
    drawn.parts = source.labels(row, drawn.laidOutWith);
    drawn.blank = source.wordLabel;
    // The word at the question's index fills the gap.
    for (size_t i = 0; i < record.m_choiceWords.size(); ++i) drawn.fills.push_back(static_cast<int>(i) == record.m_correctIndex);
    // The answer stays the row's own word, even where a longer choice set the layout.
    drawn.answer = row.m_word;
    drawn.voice = row.VoiceFileName();
    return drawn;
}

// --- 5: a character of the word written by hand ----------------------------------------------------------

int CircleIndex(const Row& row, int hideIndex) {
    // The characters the family's written sentence puts before the word (a line break counts as one),
    // found by composing it around a mark no row holds.
    const std::string before = Sentence(row, Form::Write, "\x01");
    // find gives a byte offset, so the text before the mark is counted in characters before the
    // zero-based hideIndex is added. With three characters ahead of the word and hideIndex 1, the
    // ○ is at index 4.
    return CharacterCount(before.substr(0, before.find('\x01'))) + hideIndex;
}

std::string WrittenSentence(const Row& row, int hideIndex, const std::string& character) {
    // Uses the same form as CircleIndex, so the index found there matches this sentence. For a
    // word ABC with hideIndex 1, the character X gives AXC in the word's place.
    return Sentence(row, Form::Write, Sorvel::StringExtensionMethods::ReplaceAt(row.m_word, hideIndex, character));
}

WriteWord::Question SetupDataCreator::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create5(setupData);
    const RowPtr row = record.m_patternMaster;
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {row.get()};
    // pictures holds only a raw pointer, so the question also keeps the row itself.
    question.keep = row;
    question.circleIndex = CircleIndex(*row, hideIndex);
    // The row and the index are captured by value, because the function is called after these
    // locals are gone.
    question.written = [row, hideIndex](const std::string& character) { return WrittenSentence(*row, hideIndex, character); };
    return question;
}

// --- the dialog ------------------------------------------------------------------------------------------

void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<RowPtr> rows) {
    // Sprites and rows are paired by index below without a bounds check, so their counts must
    // agree first.
    if (sprites.size() != rows.size()) throw Platform::ArgumentException("one picture per row");
    std::vector<PictureWordsDialogEntry> entries;
    // Always the right sentence, whatever was answered.
    for (size_t i = 0; i < rows.size(); ++i)
        entries.push_back({sprites[i], Sentence(*rows[i], Form::Dialog, Red(rows[i]->m_word)), rows[i]->VoiceFileName(), rows[i]->HasBackground()});
    const PictureWordsDialogParts parts{m_resultDialogComponent.Get(), m_workVoicePlayer.Get(), m_spriteImageSource.Get(), m_nameTextSource.Get(), m_layoutSpacing};
    // The run is not awaited: Open can return while the dialog is still going, so the entries are
    // moved into the call.
    PictureWordsResultDialog::RunAsync(parts, std::move(entries), m_shown).Forget();
}

// --- the cells -------------------------------------------------------------------------------------------

Shown ShownOf(const ComprehensionTestResultPtr& data, const SetupData1*) {
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(data);
    const SetupData1& q = result->SetupData();
    // An index outside the choices names no word: the gap stays open, as a writing read as neither does.
    const std::string chosen = ChoiceAt(q.m_choiceWords, result->ChoiceIndex());
    // There is one row, so the shown index is 0. The chosen word is put in red even when it was
    // wrong; the right sentence is left to the dialog.
    return {{q.m_patternMaster}, 0, Sentence(*q.m_patternMaster, Form::Cell, chosen.empty() ? SentenceLevel5Utils::AquaCircle() : Red(chosen))};
}

Shown ShownOf(const ComprehensionTestResultPtr& data, const SetupData4*) {
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData4>>(data);
    const SetupData4& q = result->SetupData();
    const int tapped = result->ChoiceIndex();
    // The tapped index is used on both lists, so they must be equally long. Unlike the other two
    // kinds, this one has no gap to leave open, so an index outside the rows throws.
    if (tapped < 0 || tapped >= static_cast<int>(q.m_patternMasters.size()) || q.m_choiceSentences.size() != q.m_patternMasters.size())
        throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    // All the rows go along for the dialog, while the cell shows the tapped one: with index 2, the
    // third picture and the third sentence.
    return {q.m_patternMasters, static_cast<size_t>(tapped), q.m_choiceSentences[static_cast<size_t>(tapped)]};
}

Shown ShownOf(const ComprehensionTestResultPtr& data, const SetupData5*) {
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData5>>(data);
    const SetupData5& q = result->SetupData();
    const std::string written = ChoiceAt(q.m_choiceCharacters, result->ChoiceIndex());
    // A writing that was neither character leaves the ○.
    const std::string mark = written.empty() ? SentenceLevel5Utils::AquaCircle() : Red(written);
    const Row& row = *q.m_patternMaster;
    // Only the hidden character is replaced, so for a three-character word with m_hideIndex 1 the
    // first and last stay unmarked and the middle one is red or a ○.
    return {{q.m_patternMaster}, 0, Sentence(row, Form::CellWrite, Sorvel::StringExtensionMethods::ReplaceAt(row.m_word, q.m_hideIndex, mark))};
}

// Fills one cell: the answer is read first, then the pictures of its rows are loaded, and only
// then are the tap, the common items, the picture and the sentence set.
template <class Record>
Platform::Task<> ResultCell<Record>::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    if (!data) throw Platform::ArgumentNullException("data");
    // The typed null pointer is never read; it only selects the ShownOf overload for this cell's
    // record.
    Shown shown = ShownOf(data, static_cast<const Record*>(nullptr));
    Platform::Ref<ResultCell> alive(this);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(shown.rows), this);
    // The load may outlast the cell, so this is tested before this or its fields are used again.
    if (!alive) throw Platform::OperationCanceledException();
    std::vector<RowPtr> rows = shown.rows;
    // The lambda holds its own copies of the sprites and rows, since a tap comes after this
    // coroutine's locals are gone. Both lists must keep the same order, as the dialog pairs them
    // by index.
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, [sprites, rows](ResultDialog1& dialog) { dialog.Open(sprites, rows); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
    // The picture and the text are each optional: a cell without one skips it. at() throws if the
    // shown index has no sprite.
    if (auto* image = m_spriteImage.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites.at(shown.shown));
    if (auto* name = m_nameText.Get()) name->SetText(shown.sentence);
}

// SetupAsync is a template member defined in this source file, so it is instantiated here for each
// record in use. A further record kind needs its own ShownOf overload and a line here.
template class ResultCell<SetupData1>;
template class ResultCell<SetupData4>;
template class ResultCell<SetupData5>;

}  // namespace MyProject::SentenceWord

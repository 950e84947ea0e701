/*
 * Rebuilds an answered question for the results list. SetupAsync casts the stored result back to
 * the setup record its question was made from, builds the sentence as the answer left it, and
 * hands the table rows and that sentence to the shared PictureSentenceCell::SetupAsync, with
 * ResultDialog1 as the dialog to open. The cells differ in the record type they expect and in how
 * the answer gets into the sentence.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/ResultCell/SentenceAdjectiveResultCells.h"
#include <utility>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/PictureSentenceCell.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/ResultDialog/SentenceAdjectiveResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupData/SentenceAdjectiveSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::SentenceAdjective {

PLATFORM_REGISTER_COMPONENT(ResultCell1, SentenceAdjectiveResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell4, SentenceAdjectiveResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, SentenceAdjectiveResultCell5);

namespace {

using PictureSentenceCell::Cast;
using PictureSentenceCell::Chosen;
using PictureSentenceCell::Shown;
using Rows = std::vector<const WorkSentenceAdjective3PatternMaster*>;

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const size_t chosen = Chosen(*data, record.m_choiceAdjectives.size());
    // The sentence is rebuilt from the row's words, since this record keeps only the two
    // adjectives. Red marks the adjective that was chosen, whether it was right or wrong.
    const WorkSentenceAdjective3PatternMaster& row = *record.m_patternMaster;
    Rows rows{&row};
    // Named before the await: a temporary argument of a coroutine call is not kept alive by this compiler.
    Shown shown{0, TwoLineSentence(WordsWith(row, ColorTagExtensionMethods::MarkAsRed(record.m_choiceAdjectives[chosen])))};
    co_await PictureSentenceCell::SetupAsync<ResultDialog1>(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

Platform::Task<> ResultCell4::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData4>(resultData);
    const SetupData4& record = data->SetupData();
    const size_t chosen = Chosen(*data, record.m_choiceSentences.size());
    // The rows and m_choiceSentences run in the same order, so the one chosen index fits both. The
    // sentence already carries its red mark from SetupDataCreator4::Create and must not be marked
    // again.
    Rows rows = record.m_patternMasters;
    // Named before the await: a temporary argument of a coroutine call is not kept alive by this compiler.
    Shown shown{chosen, record.m_choiceSentences[chosen]};
    co_await PictureSentenceCell::SetupAsync<ResultDialog1>(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    // The index is read as it stands and range-checked below, because having no matching choice is
    // a valid result here. With two kana, 0 or 1 gives that kana in red, while -1 or 2 gives the
    // circle.
    const int index = data->ChoiceIndex();
    // Writing that matched neither kana keeps the ○.
    const std::string answered = index >= 0 && index < static_cast<int>(record.m_choiceCharacters.size())
                                     ? ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(index)])
                                     : SentenceLevel5Utils::AquaCircle();
    const WorkSentenceAdjective3PatternMaster& row = *record.m_patternMaster;
    Rows rows{&row};
    // m_hideIndex counts characters in the plain two-line sentence, so the words go in without
    // colour tags. A tag placed before that point would shift the index. The tagged kana then
    // replaces a single character.
    Shown shown{0, Sorvel::StringExtensionMethods::ReplaceAt(TwoLineSentence(row.Words()), record.m_hideIndex, answered)};
    co_await PictureSentenceCell::SetupAsync<ResultDialog1>(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

}  // namespace MyProject::SentenceAdjective

/*
 * Fills the result list's cells, each with one picture and one two-line sentence taken from a
 * finished question. Each SetupAsync casts the result to its level's setup data, picks a picture
 * index and a sentence, and hands both to the shared PictureSentenceCell along with the question's
 * rows for ResultDialog1. The cells differ in which of the two comes from the answer and which
 * from the question.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/ResultCell/SentenceBasicResultCells.h"
#include <utility>
#include "ComprehensionTest/Common/ResultCell/PictureSentenceCell.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/ResultDialog/SentenceBasicResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupData/SentenceBasicSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SentenceBasic {

PLATFORM_REGISTER_COMPONENT(ResultCell1, SentenceBasicResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, SentenceBasicResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell5, SentenceBasicResultCell5);

namespace {

using PictureSentenceCell::Cast;
using PictureSentenceCell::Chosen;
using PictureSentenceCell::Shown;
using Rows = std::vector<const WorkVerbPatternMaster*>;

}  // namespace

// With choices A, B, C, A asked and C tapped, the cell shows picture C with the sentence of A.
// After a right answer both come from the same row.
Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    // Named before the await: a temporary argument of a coroutine call is not kept alive by this compiler.
    Shown shown{Chosen(*data, record.m_choicePatternMasters.size()), TwoLines(*record.m_correctPatternMaster)};
    // A copy, because the record is const and belongs to the result; the move below empties only
    // this local.
    Rows rows = record.m_choicePatternMasters;
    co_await PictureSentenceCell::SetupAsync<ResultDialog1>(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

// The reverse of ResultCell1 on the same record type: with A asked and C tapped, it shows picture
// A with the sentence of C.
Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const size_t chosen = Chosen(*data, record.m_choicePatternMasters.size());
    // The subscript is unchecked, so it relies on the chosen index being below the count passed to
    // Chosen.
    Shown shown{static_cast<size_t>(record.m_correctIndex), TwoLines(*record.m_choicePatternMasters[chosen])};
    Rows rows = record.m_choicePatternMasters;
    co_await PictureSentenceCell::SetupAsync<ResultDialog1>(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    const size_t chosen = Chosen(*data, record.m_choiceSentences.size());
    // The sentence comes from the record, not from the chosen row: a wrong card stood with another
    // verb's sentence, which the row of its picture does not hold.
    Shown shown{chosen, record.m_choiceSentences[chosen]};
    Rows rows = record.m_patternMasters;
    co_await PictureSentenceCell::SetupAsync<ResultDialog1>(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

}  // namespace MyProject::SentenceBasic

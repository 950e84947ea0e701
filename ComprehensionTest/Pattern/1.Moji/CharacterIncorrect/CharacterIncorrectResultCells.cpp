/*
 * Fills the three kinds of result cell for the questions about a mirrored kana. Each SetupAsync
 * specialisation casts the result to its own record type, copies the record, marks one character
 * of the name red and awaits the shared CharacterFillResultCell code with the cell's references.
 * Only after that does it turn a kana in the name text. The cells differ in which character goes
 * red, in whether the turn depends on the answer, and in whether one picture or several are passed
 * on.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectResultCells.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/System/TweenExtensions/TweenTextAnimatorExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CharacterIncorrect {

PLATFORM_REGISTER_COMPONENT(ResultCell1, CharacterIncorrectResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, CharacterIncorrectResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell3, CharacterIncorrectResultCell3);

namespace {

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    // A missing result is reported here under its parameter name, before the cast is tried.
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// A partly correct answer counts as correct, so cells 2 and 3 leave the name unturned for it as
// well.
bool IsCorrect(const IComprehensionTestWorkPatternResultData& data) {
    return data.AnswerResultType() == ComprehensionTestAnswerResultType::CORRECT || data.AnswerResultType() == ComprehensionTestAnswerResultType::PARTIALLY_CORRECT;
}

// The character stays turned after the animator is gone.
void MirrorIf(Platform::Text* text, int index, bool condition) {
    // The null test is made here, so the callers pass name.Get() without testing it first.
    if (!text || !condition) return;
    const CharTweenAnimator animator(text);
    TweenTextAnimatorExtensionMethods::SetCharRotationY(animator, index, -kMirroredAngle);
}

}  // namespace

}  // namespace MyProject::CharacterIncorrect

namespace MyProject {

using namespace CharacterIncorrect;

// Red and mirrored are separate marks in this cell: red follows the child's choice, the turn
// follows m_hideIndex. With m_hideIndex 2 and choice 0, character 0 is red and character 2 is
// mirrored; with choice 2 both fall on the same character.
template <>
Platform::Task<> CharacterIncorrect::ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1 record = data->SetupData();
    const std::string shown = ColorTagExtensionMethods::MarkAsRedAt(record.m_commonSpriteMaster->GetName(record.m_isKatakana), data->ChoiceIndex());
    Platform::Ref<Platform::Text> name = m_nameText;
    CharacterFillResultCellFields fields{m_nameText, m_spriteImage, m_resultDialog};
    co_await CharacterFillResultCell::SetupOneAsync(this, fields, resultData, resultDialogParent, shown,
                                                    *record.m_commonSpriteMaster, record.m_hideIndex, record.m_isKatakana);
    MirrorIf(name.Get(), record.m_hideIndex, true);
}

// The choice here is one of two writings, not a character, so the red mark uses m_hideIndex. With
// m_hideIndex 3, a wrong answer shows character 3 red and mirrored, a right one shows it red only.
template <>
Platform::Task<> CharacterIncorrect::ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData2>(resultData);
    const SetupData2 record = data->SetupData();
    const bool isCorrect = IsCorrect(*data);
    const std::string shown = ColorTagExtensionMethods::MarkAsRedAt(record.m_commonSpriteMaster->GetName(record.m_isKatakana), record.m_hideIndex);
    Platform::Ref<Platform::Text> name = m_nameText;
    CharacterFillResultCellFields fields{m_nameText, m_spriteImage, m_resultDialog};
    co_await CharacterFillResultCell::SetupOneAsync(this, fields, resultData, resultDialogParent, shown,
                                                    *record.m_commonSpriteMaster, record.m_hideIndex, record.m_isKatakana);
    MirrorIf(name.Get(), record.m_hideIndex, !isCorrect);
}

template <>
Platform::Task<> CharacterIncorrect::ResultCell3::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData3>(resultData);
    // The copy lives in the coroutine frame, so the vectors handed on below last until the awaited
    // setup has finished.
    const SetupData3 record = data->SetupData();
    const bool isCorrect = IsCorrect(*data);
    // A negative choice becomes a very large unsigned number, so the single comparison below
    // refuses both -1 and, with two pictures, 2.
    const size_t chosen = static_cast<size_t>(data->ChoiceIndex());
    if (chosen >= record.m_choiceCommonSpriteMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    const CommonSpriteMaster& picture = *record.m_choiceCommonSpriteMasters[chosen];
    // The two lists run in parallel: with hide indexes 2 and 0, choosing picture 1 marks character
    // 0 of that picture's name.
    const int hideIndex = record.m_hideIndexes.at(chosen);
    const std::string shown = ColorTagExtensionMethods::MarkAsRedAt(picture.GetName(record.m_isKatakana), hideIndex);
    Platform::Ref<Platform::Text> name = m_nameText;
    CharacterFillResultCellFields fields{m_nameText, m_spriteImage, m_resultDialog};
    co_await CharacterFillResultCell::SetupManyAsync(this, fields, resultData, resultDialogParent, shown, picture,
                                                     record.m_choiceCommonSpriteMasters, record.m_hideIndexes, record.m_isKatakana);
    MirrorIf(name.Get(), hideIndex, !isCorrect);
}

}  // namespace MyProject

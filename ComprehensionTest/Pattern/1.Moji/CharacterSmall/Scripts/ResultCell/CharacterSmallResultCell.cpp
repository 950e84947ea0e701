/*
 * Turns a stored small-kana result into the view that the kana result cell shows. View tries the
 * record types of the five levels in turn and builds the name with the answered character in red,
 * along with the pictures and hidden positions. It is registered with KanaCellViews during static
 * initialization, and NameText goes through it too, so both give the same text for a result.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/ResultCell/CharacterSmallResultCell.h"
#include <memory>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/SetupData/CharacterSmallSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::CharacterSmall {

namespace {

namespace Tag = ColorTagExtensionMethods;

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> As(const ComprehensionTestResultPtr& result) {
    // Gives null when the result holds another record type or is itself null, which makes View go
    // on to its next test.
    return std::dynamic_pointer_cast<const ChoiceIndexResultData<T>>(result);
}

// A negative index turns into a huge one, so the at() calls it feeds throw instead of reading
// outside the list.
size_t At(int index) { return static_cast<size_t>(index); }

std::optional<KanaCellView> View(const ComprehensionTestResultPtr& resultData) {
    if (auto result = As<SetupData1>(resultData)) {
        const SetupData1& r = result->SetupData();
        // The buttons were the name's characters, so the tapped index is itself the position to
        // mark.
        return KanaCellView{Tag::MarkAsRedAt(r.m_commonSpriteMaster->GetName(r.m_isKatakana), result->ChoiceIndex()), r.m_commonSpriteMaster,
                            {r.m_commonSpriteMaster}, {r.m_correctIndex}, r.m_isKatakana};
    }
    if (auto result = As<SetupData2>(resultData)) {
        const SetupData2& r = result->SetupData();
        // The answer picks one of the written names, and the mark goes where the names differ, not
        // at the index of the choice.
        return KanaCellView{Tag::MarkAsRedAt(r.m_choiceNames.at(At(result->ChoiceIndex())), r.m_hideIndex), r.m_commonSpriteMaster, {r.m_commonSpriteMaster},
                            {r.m_hideIndex}, r.m_isKatakana};
    }
    if (auto result = As<SetupData3>(resultData)) {
        const SetupData3& r = result->SetupData();
        // The lists run in parallel: the tapped index selects the picture, its written name and
        // its marked position together.
        const size_t k = At(result->ChoiceIndex());
        return KanaCellView{Tag::MarkAsRedAt(r.m_pairNames.at(k), r.m_hideIndexes.at(k)), r.m_choiceCommonSpriteMasters.at(k), r.m_choiceCommonSpriteMasters,
                            r.m_hideIndexes, r.m_isKatakana};
    }
    if (auto result = As<SetupData4>(resultData)) {
        const SetupData4& r = result->SetupData();
        // Puts the chosen kana where the ○ stood. With しゃしん, hidden index 1 and や chosen, the cell
        // reads しやしん with や in red.
        return KanaCellView{Sorvel::StringExtensionMethods::ReplaceAt(r.m_commonSpriteMaster->GetName(r.m_isKatakana), r.m_hideIndex,
                                                                      Tag::MarkAsRed(r.m_choiceCharacters.at(At(result->ChoiceIndex())))),
                            r.m_commonSpriteMaster, {r.m_commonSpriteMaster}, {r.m_hideIndex}, r.m_isKatakana};
    }
    if (auto result = As<SetupData5>(resultData)) {
        const SetupData5& r = result->SetupData();
        const size_t k = At(result->ChoiceIndex());
        // Here the child chose a picture for the asked kana, so that kana is written into the
        // tapped name. If ゃ was asked and やさい with hidden index 0 was tapped, the cell reads ゃさい
        // with ゃ in red.
        return KanaCellView{Sorvel::StringExtensionMethods::ReplaceAt(r.m_choiceCommonSpriteMasters.at(k)->GetName(r.m_isKatakana), r.m_hideIndexes.at(k),
                                                                      Tag::MarkAsRed(r.AskedCharacter())),
                            r.m_choiceCommonSpriteMasters.at(k), r.m_choiceCommonSpriteMasters, r.m_hideIndexes, r.m_isKatakana};
    }
    // Not an error at this point: the result may belong to another pattern, and the caller decides
    // what that means.
    return std::nullopt;
}

// Exists only for the side effect of its initializer, which registers View; nothing reads the
// value.
[[maybe_unused]] const bool kRead = KanaCellViews::Add(&View);

}  // namespace

// Unlike View, treats a result of another kind, or a null one, as a caller's mistake and throws.
std::string NameText(const ComprehensionTestResultPtr& resultData) {
    std::optional<KanaCellView> view = View(resultData);
    if (!view) throw Platform::InvalidOperationException("not a small-kana result");
    return view->name;
}

}  // namespace MyProject::CharacterSmall

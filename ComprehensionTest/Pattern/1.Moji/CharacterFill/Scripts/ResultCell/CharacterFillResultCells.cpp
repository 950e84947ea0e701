// How a kana fill result shows in the kana cell: the name as the child answered it, the answered kana in red
// (levels 1, 3 and 5: the one picture; 2 and 4: the tapped one of two). The record of the result says which
// level it is of; level 5's results are level 3's record. The reader adds itself to the kana cell at load.
#include <memory>
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupData/CharacterFillSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::CharacterFill {

namespace {

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> As(const ComprehensionTestResultPtr& data) {
    return std::dynamic_pointer_cast<const ChoiceIndexResultData<T>>(data);
}

size_t At(int index) { return static_cast<size_t>(index); }

std::optional<KanaCellView> View(const ComprehensionTestResultPtr& data) {
    namespace Tag = ColorTagExtensionMethods;
    if (auto result = As<SetupData1>(data)) {
        const SetupData1& q = result->SetupData();
        return KanaCellView{Tag::MarkAsRedAt(q.ChoiceNames().at(At(result->ChoiceIndex())), q.HideIndex()), &q.Picture(), {&q.Picture()}, {q.HideIndex()},
                            q.IsKatakana()};
    }
    if (auto result = As<SetupData2>(data)) {
        const SetupData2& q = result->SetupData();
        const size_t k = At(result->ChoiceIndex());
        return KanaCellView{Tag::MarkAsRedAt(q.PairNames().at(k), q.HideIndexes().at(k)), q.Pictures().at(k), q.Pictures(), q.HideIndexes(), q.IsKatakana()};
    }
    if (auto result = As<SetupData3>(data)) {
        const SetupData3& q = result->SetupData();
        return KanaCellView{Sorvel::StringExtensionMethods::ReplaceAt(q.Picture().GetName(q.IsKatakana()), q.HideIndex(),
                                                                      Tag::MarkAsRed(q.ChoiceCharacters().at(At(result->ChoiceIndex())))),
                            &q.Picture(), {&q.Picture()}, {q.HideIndex()}, q.IsKatakana()};
    }
    if (auto result = As<SetupData4>(data)) {
        const SetupData4& q = result->SetupData();
        const size_t k = At(result->ChoiceIndex());
        return KanaCellView{Sorvel::StringExtensionMethods::ReplaceAt(q.Pictures().at(k)->GetName(q.IsKatakana()), q.HideIndexes().at(k),
                                                                      Tag::MarkAsRed(q.AskedCharacter())),
                            q.Pictures().at(k), q.Pictures(), q.HideIndexes(), q.IsKatakana()};
    }
    return std::nullopt;
}

[[maybe_unused]] const bool kRead = KanaCellViews::Add(&View);

}  // namespace

}  // namespace MyProject::CharacterFill

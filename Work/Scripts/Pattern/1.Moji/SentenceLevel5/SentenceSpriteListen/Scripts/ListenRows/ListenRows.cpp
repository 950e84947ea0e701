/*
 * Decides whether a table row can give a listening task and makes the draws that need more than
 * picking a value. The fault functions return the first problem found as text, or an empty string,
 * and the callers turn that text into an exception. DrawMoneyChoices and the counting setup lean
 * on these checks and do not repeat them. The checks use the same lookups as the tasks, such as
 * CountedPictures, so both see the same data.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListenRows.h"

#include <algorithm>
#include <numeric>
#include <set>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/MojiType/MojiTypeVoice.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenRows/ListeningRowClasses.h"

namespace MyProject::ListenRows {

namespace {

bool IsMoney(int value) {
    const auto& all = MoneyMasterTable::All();
    return std::any_of(all.begin(), all.end(), [value](const MoneyMaster& money) { return money.Value() == value; });
}

int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

// The name in what starts the sentence, so one check serves the right set and the wrong ones. The
// coin test comes before the voice test, so an unknown value is reported as such and not as an
// unreadable sum.
std::string SetFault(const std::vector<int>& values, const std::string& what) {
    if (values.empty()) return what + " is empty";
    for (int value : values)
        if (!IsMoney(value)) return what + " holds " + std::to_string(value) + ", which is no coin or note";
    if (MoneyCoinVoicePlayer::GetVoiceFileNames(values).empty()) return what + " adds up to " + std::to_string(Sum(values)) + ", which no voice reads";
    return {};
}

}  // namespace

std::string MoneyFault(const WorkMoneyCoinListen1PatternMaster& row) {
    if (std::string why = SetFault(row.CorrectValues(), "the right set"); !why.empty()) return why;
    const auto wrongs = row.IncorrectValuesArray();
    if (wrongs.empty()) return "no wrong set";
    for (const auto& wrong : wrongs) {
        const std::vector<int> values(wrong.begin(), wrong.end());
        if (std::string why = SetFault(values, "a wrong set"); !why.empty()) return why;
        // Two choices read alike would leave the child nothing to tell them apart by.
        if (Sum(values) == row.CorrectValue()) return "a wrong set adds up to the right amount " + std::to_string(row.CorrectValue());
    }
    return {};
}

MoneyChoices DrawMoneyChoices(const WorkMoneyCoinListen1PatternMaster& row) {
    const std::vector<std::vector<int>> wrongs = row.IncorrectValuesArray();
    // Refers into the local list above, which therefore has to stay alive until the set is copied
    // below. The draw expects at least one wrong set, which MoneyFault requires.
    const std::vector<int>& wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(wrongs);
    // The right set is set 0 before the shuffle; where it lands is the right index.
    std::vector<int> order{0, 1};
    Sorvel::EnumerableExtensionMethods::Shuffle(order);
    const std::vector<std::vector<int>> sets{row.CorrectValues(), wrong};
    // With order {1, 0} the wrong set comes first and the right set second, so the index is 1;
    // with {0, 1} it is 0.
    return {{sets[static_cast<size_t>(order[0])], sets[static_cast<size_t>(order[1])]}, order[0] == 0 ? 0 : 1};
}

std::string CharacterVoice(const WorkCharacterListen1PatternMaster& row, const std::string& character) {
    try {
        // A missing voice can show up as an empty optional or as an InvalidOperationException;
        // both end as an empty string, so callers have one thing to test. Other exceptions pass
        // through.
        return MojiTypeExtensionMethods::GetVoiceFileName(row.MojiType(), character,
                                                          [](const std::string& c) { return VoiceUtils::GetVoiceFileName(c).value_or(std::string()); });
    } catch (const Platform::InvalidOperationException&) {
        return {};
    }
}

std::string CharacterFault(const WorkCharacterListen1PatternMaster& row) {
    const int script = static_cast<int>(row.MojiType());
    if (script < 1 || script > 3) return "script " + std::to_string(script) + " is not hiragana, katakana or kanji";
    if (row.Character().empty()) return "no asked character";
    bool hasWrong = false;
    for (const std::string& c : row.IncorrectCharacters()) {
        // The asked character may stand among the wrong ones and is passed over, not reported. A
        // list holding nothing else still fails below, because hasWrong stays false.
        if (c == row.Character()) continue;
        hasWrong = true;
        if (CharacterVoice(row, c).empty()) return "the wrong character " + c + " has no voice";
    }
    if (!hasWrong) return "no wrong character besides " + row.Character();
    if (CharacterVoice(row, row.Character()).empty()) return "the asked character " + row.Character() + " has no voice";
    return {};
}

std::vector<const HowToCountSpriteMaster*> CountedPictures(HowToCountType counter) {
    std::vector<const HowToCountSpriteMaster*> out;
    for (const HowToCountSpriteMaster& picture : HowToCountSpriteMasterTable::All()) {
        const auto& types = picture.HowToCountTypes();
        // Points at the table's own rows, so callers can keep the pointers without copying. The
        // list is empty when no picture fits the counter.
        if (picture.IsSmallWidth() && std::find(types.begin(), types.end(), counter) != types.end()) out.push_back(&picture);
    }
    return out;
}

std::string HowToCountFault(const WorkHowToCountListen1Master& row) {
    // The set drops duplicates and sorts: {3, 3, 5} becomes {3, 5} and passes, while {4, 4}
    // becomes {4} and is refused. Its last element is the largest count, used below for the number
    // of persons.
    const std::set<int> counts(row.Counts().begin(), row.Counts().end());
    if (counts.size() < 2) return "fewer than two different counts";
    for (int count : counts) {
        if (count < 1) return "the count " + std::to_string(count) + " shows nothing";
        // A count without a number row would leave the task without a text and a voice to use, so
        // it is refused here and the setup can use the lookup's result directly.
        if (!HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), row.HowToCountType(), count))
            return "the count " + std::to_string(count) + " has no number row of its counter";
    }
    const size_t pictures = CountedPictures(row.HowToCountType()).size();
    // People are drawn as different persons, one picture each; other things repeat one picture.
    const size_t needed = row.HowToCountType() == HowToCountType::NIN ? static_cast<size_t>(*counts.rbegin()) : 1;
    // For people with counts {2, 5} five pictures are needed, whichever counts are drawn later;
    // for another counter one is enough.
    if (pictures < needed)
        return "its counter has " + std::to_string(pictures) + " small-width pictures, " + std::to_string(needed) + " needed";
    return {};
}

}  // namespace MyProject::ListenRows

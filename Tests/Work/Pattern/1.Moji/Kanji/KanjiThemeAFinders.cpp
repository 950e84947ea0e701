#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiThemeAFinders.h"

#include <set>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemePictureController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeSpellController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeWordsController.h"

namespace MyProject::KanjiThemeAFinders {

namespace {

using namespace Kanji::KanjiTheme;

template <class Core>
WorkPlayerSupport::Moves Lines(const Core& core, bool isRight, bool (*matches)(const std::string& left, const std::string& right)) {
    WorkPlayerSupport::Moves lines;
    for (const auto& left : core.m_leftPanels) {
        for (const auto& right : core.m_rightPanels)
            if (matches(left->Text(), right->Text()) == isRight) lines.push_back({left->DragConnectDot()->GetNode(), right->DragConnectDot()->GetNode()});
        if (!isRight && !lines.empty()) break;
    }
    if (!isRight && lines.size() > 1) lines.resize(1);
    return lines;
}

bool WordAndReading(const std::string& word, const std::string& reading) {
    const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(word);
    return row && row->HiraganaWord() == reading;
}
bool SameWord(const std::string& a, const std::string& b) { return a == b; }

WorkPlayerSupport::Moves ConnectLines(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<KanjiThemeWordsController>() : nullptr;
    if (!work) return {};
    if (work->m_core3Controller->GetNode()->ActiveSelf()) return Lines(*work->m_core3Controller, isRight, &WordAndReading);
    return Lines(*work->m_core5Controller, isRight, &SameWord);
}

std::vector<Platform::Node*> Letters(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<KanjiThemeSpellController>() : nullptr;
    if (!work) return {};
    const auto& core = *work->m_coreController;
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(core.m_kanjiButton->Text()->text());
    if (!word) return {};
    const std::vector<std::string> reading = Sorvel::StringExtensionMethods::SplitByOneCharacter(word->HiraganaWord());
    const std::vector<std::string>& letters = core.Hiraganas();
    std::vector<Platform::Node*> taps;
    std::set<size_t> used;
    for (size_t next = static_cast<size_t>(core.CurrentIndex()); next < reading.size(); ++next) {
        for (size_t i = 0; i < letters.size(); ++i) {
            if ((letters[i] == reading[next]) != isRight || used.count(i)) continue;
            used.insert(i);
            taps.push_back(core.CharacterButtons()[i]->GetNode());
            break;
        }
        if (!isRight) break;
    }
    return taps;
}

Platform::Node* Picture(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<KanjiThemePictureController>() : nullptr;
    if (!work) return nullptr;
    const auto& core = *work->m_coreController;
    const std::string kanji = core.m_kanjiButton->Text()->text();
    for (size_t i = 0; i < core.KanjiWordMasters().size(); ++i)
        if ((core.KanjiWordMasters()[i]->KanjiWord() == kanji) == isRight) return core.SpriteButtons()[i]->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder ConnectWords() { return WorkPlayerSupport::LineFinder(ConnectLines); }

WorkPlayerSupport::AnswerFinder SpellReading() { return WorkPlayerSupport::TapsFinder(Letters); }

WorkPlayerSupport::AnswerFinder PictureOfKanji() {
    return {[](Platform::Node* task) { return Picture(task, true); }, [](Platform::Node* task) { return Picture(task, false); }};
}

}  // namespace MyProject::KanjiThemeAFinders

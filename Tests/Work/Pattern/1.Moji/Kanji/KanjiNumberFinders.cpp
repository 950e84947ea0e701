#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiNumberFinders.h"

#include <functional>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiNumberChangeUtils.h"

namespace MyProject::KanjiNumberWorks {

namespace {

using Kanji::KanjiCore::KanjiNumberChangeUtils::KanjiWordToNumber;
using Kanji::KanjiCore::KanjiNumberChangeUtils::NumberToKanjiWord;

std::string Question(Platform::Node* task) {
    Platform::Node* question = task->Find("Question");
    return question ? question->GetComponent<Platform::TextMesh>()->text() : std::string();
}

// The first button whose text is (or, for wrong, is not) the right one for the question.
WorkPlayerSupport::AnswerFinder ButtonFinder(std::function<std::string(const std::string& question)> right) {
    auto find = [right](Platform::Node* task, bool isRight) -> Platform::Node* {
        const std::string answer = right(Question(task));
        for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>())
            if (button->GetNode()->ActiveInHierarchy() && (button->Text()->text() == answer) == isRight) return button->GetNode();
        return nullptr;
    };
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

// A kanji the canvas takes as wrong for asked: the first the work's table sets beside it.
std::string WrongKanji(const std::string& asked) {
    const WorkRow* row = WorkRows::FindShipped("kanji_number_change_3_1");
    if (!row) return {};
    const auto table = WorkKanjiCrosswordIncorrectPatternMaster::LoadTableObject(row->TablePath("incorrects"));
    for (const WorkKanjiCrosswordIncorrectPatternMaster& incorrect : *table)
        if (incorrect.Kanji() == asked && !incorrect.IncorrectKanjis().empty()) return incorrect.IncorrectKanjis().front();
    return {};
}

}  // namespace

WorkPlayerSupport::AnswerFinder WriteHiddenKanji() {
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::string asked = DrawCharacterWorks::AskedCharacter(task);
        return DrawCharacterWorks::Write(player, task, isRight ? asked : WrongKanji(asked));
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder NumberToKanji() {
    return ButtonFinder([](const std::string& digits) { return digits.empty() ? std::string() : NumberToKanjiWord(std::stoi(digits)); });
}

WorkPlayerSupport::AnswerFinder KanjiToNumber() {
    return ButtonFinder([](const std::string& word) { return word.empty() ? std::string() : std::to_string(KanjiWordToNumber(word)); });
}

}  // namespace MyProject::KanjiNumberWorks

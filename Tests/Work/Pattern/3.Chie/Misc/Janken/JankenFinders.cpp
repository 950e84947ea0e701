/*
 * Answers the rock-paper-scissors works from what is on the screen. Labelled collects the buttons
 * with their words, a work-specific function decides which word is asked for, and Pick returns a
 * button whose word is that one, or is not. Most works share this path through Finder; the
 * touch-every-hand work builds a list of taps instead. Everything is read when the finder is
 * called, so hands and title must already be shown.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/Janken/JankenFinders.h"

#include <regex>
#include <utility>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::JankenFinders {

namespace {

using Labels = std::vector<std::pair<Platform::Node*, std::string>>;

Platform::Node* Pick(const Labels& labels, const std::string& asked, bool isRight) {
    // An empty word means the screen could not be read. Without this check a wrong answer would
    // still be found, as every label differs from an empty one.
    if (asked.empty()) return nullptr;
    for (const auto& [node, label] : labels)
        if ((label == asked) == isRight) return node;
    return nullptr;
}

// Right and wrong share the same two functions and differ only in the flag passed to Pick. Both
// functions run again at each call, so nothing stale is kept from an earlier screen.
WorkPlayerSupport::AnswerFinder Finder(std::function<Labels(Platform::Node*)> choices, std::function<std::string(Platform::Node*)> asked) {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [choices, asked](Platform::Node* task) { return Pick(choices(task), asked(task), true); };
    finder.wrong = [choices, asked](Platform::Node* task) { return Pick(choices(task), asked(task), false); };
    return finder;
}

Labels Hands(Platform::Node* task) { return Labelled(task->Find("Hands")); }



}  // namespace

Labels Labelled(Platform::Node* under) {
    Labels out;
    if (!under) return out;
    for (ButtonEvent* button : under->GetComponentsInChildren<ButtonEvent>(false)) {
        Platform::Node* node = button->GetNode();
        if (!node->ActiveInHierarchy()) continue;
        const Platform::TextBase* text = node->GetComponentInChildren<Platform::TextBase>();
        // Buttons without a text, or with an empty one, are left out, so callers can rely on every
        // label having been read from a filled text.
        if (text && !text->text().empty()) out.emplace_back(node, WorkPlayerSupport::ShownText(text->text()));
    }
    return out;
}

// Equal hands and unknown names give false in both directions, so a false result alone does not
// mean that `b` wins.
bool Beats(const std::string& a, const std::string& b) {
    return (a == "ぐー" && b == "ちょき") || (a == "ちょき" && b == "ぱー") || (a == "ぱー" && b == "ぐー");
}

WorkPlayerSupport::AnswerFinder TouchEveryLabelled(std::string under) {
    auto finder = WorkPlayerSupport::TapsFinder([under](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> taps;
        for (const auto& [node, label] : Labelled(task->Find(under))) taps.push_back(node);
        // The wrong variant touches just the first button, which leaves the task unfinished.
        if (!right && !taps.empty()) taps.resize(1);
        return taps;
    });
    // Every touch is right: one hand touched is no miss, the task waits for the others.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder NamedHand(Title title) {
    return Finder(Hands, [title](Platform::Node*) { return WorkPlayerSupport::ShownText(WorkPlayerSupport::EmphasisedText(title())); });
}

WorkPlayerSupport::AnswerFinder WinnerOrLoser(Title title) {
    return Finder(Hands, [title](Platform::Node* task) {
        const Labels hands = Hands(task);
        // The rule below needs exactly two hands; otherwise the empty word makes Pick return no
        // button.
        if (hands.size() != 2) return std::string();
        const bool firstWins = Beats(hands[0].second, hands[1].second);
        // With ぐー and ぱー the first does not win. Asked for かつ, false == true fails and the second,
        // ぱー, is returned; asked for the loser, false == false holds and the first, ぐー, is. Any
        // word other than かつ counts as asking for the loser.
        return firstWins == (WorkPlayerSupport::EmphasisedText(title()) == "かつ") ? hands[0].second : hands[1].second;
    });
}

WorkPlayerSupport::AnswerFinder AgainstOpponent(Title title) {
    return Finder(Hands, [title](Platform::Node* task) {
        const Labels opponent = Labelled(task->Find("Opponent"));
        if (opponent.empty()) return std::string();
        const std::string name = opponent.front().second;
        const std::string text = title();
        // The title can emphasise the opponent's name as well, so the asked result is searched for
        // as a tagged word of its own. In a draw the right hand is the opponent's own.
        if (text.find("<style=em>あいこ</style>") != std::string::npos) return name;
        const bool asksWinner = text.find("<style=em>かつ</style>") != std::string::npos;
        // Against ぐー, asking for the winner finds ぱー, as it beats ぐー; asking for the loser finds
        // ちょき, which ぐー beats.
        for (const auto& [node, label] : Hands(task))
            if (asksWinner ? Beats(label, name) : Beats(name, label)) return label;
        return std::string();
    });
}

WorkPlayerSupport::AnswerFinder ResultWord() {
    return Finder([](Platform::Node* task) { return Labelled(task->Find("Words")); },
                  [](Platform::Node* task) {
                      // The result is told from the first hand's side: ぐー then ぱー gives まける, the
                      // same two swapped give かつ.
                      const Labels pair = Labelled(task->Find("Pair"));
                      if (pair.size() != 2) return std::string();
                      const std::string& first = pair[0].second;
                      const std::string& second = pair[1].second;
                      return first == second ? std::string("あいこ") : Beats(first, second) ? std::string("かつ") : std::string("まける");
                  });
}

}  // namespace MyProject::JankenFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// NamedHand, WinnerOrLoser and AgainstOpponent each have an overload taking a title and one taking
// none. The casts choose the one without, which reads the title from the header.
const AnswerRegistration registrations[]{
    {"Janken1Controller", {static_cast<WorkPlayerSupport::AnswerFinder (*)()>(&JankenFinders::TouchEveryHand), WorkResult::AllCorrect}},
    {"Janken2Controller", {static_cast<WorkPlayerSupport::AnswerFinder (*)()>(&JankenFinders::NamedHand)}},
    {"Janken3Controller", {static_cast<WorkPlayerSupport::AnswerFinder (*)()>(&JankenFinders::WinnerOrLoser)}},
    {"Janken4Controller", {static_cast<WorkPlayerSupport::AnswerFinder (*)()>(&JankenFinders::AgainstOpponent)}},
    {"Janken5Controller", {&JankenFinders::ResultWord}},
};
}  // namespace
}  // namespace MyProject

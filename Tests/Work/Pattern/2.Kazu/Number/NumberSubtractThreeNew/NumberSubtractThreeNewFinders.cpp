/*
 * Reads a three-term subtraction off the screen, works out its result and hands that to the shared
 * keypad, button or line finder. Where each term has its own node, the three numbers are read
 * separately and subtracted; on the line screen the whole formula is one text, which is parsed
 * instead. The table at the end ties each finder to a controller by class name, as a plain string
 * that the compiler does not check.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtractThreeNew/NumberSubtractThreeNewFinders.h"
#include <sstream>
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSubtractThreeNewFinders {

using WorkPlayerSupport::NumberShownAt;

namespace {
int Difference(Platform::Node* task, const std::string& prefix, const char* first, const char* second, const char* third) {
    return NumberShownAt(task, prefix + first) - NumberShownAt(task, prefix + second) - NumberShownAt(task, prefix + third);
}
int FormulaResult(Platform::Node* task) { return Difference(task, "Formula/", "First", "Second", "Third"); }
int SentenceResult(Platform::Node* task) { return Difference(task, "Sentence/", "FirstNumber", "SecondNumber", "ThirdNumber"); }

std::string PanelText(Platform::Node* panel) { return panel->Find("Body/Text")->GetComponent<Platform::TextBase>()->text(); }

// "8 - 3 - 2" as its result.
int PanelResult(Platform::Node* panel) {
    std::istringstream in(PanelText(panel));
    int result = 0;
    char minus = 0;
    in >> result;
    // Each pass takes one sign and one number, and the loop ends when the text runs out: "8 - 3 -
    // 2" goes 8, 5, 3. The sign itself is not looked at, so every term after the first is
    // subtracted.
    for (int term = 0; in >> minus >> term;) result -= term;
    return result;
}
}  // namespace

WorkPlayerSupport::AnswerFinder FormulaOnKeypad() { return WorkPlayerSupport::NumberKeypadFinder(FormulaResult); }

WorkPlayerSupport::AnswerFinder FormulaChoice() { return WorkPlayerSupport::NumberButtonFinder(FormulaResult); }

WorkPlayerSupport::AnswerFinder SentenceChoice() { return WorkPlayerSupport::NumberButtonFinder(SentenceResult); }

WorkPlayerSupport::AnswerFinder FormulaToResultLine() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool right) {
        Platform::Node* formula = task->Find("Formula");
        const std::string result = std::to_string(PanelResult(formula));
        WorkPlayerSupport::Moves moves;
        for (const char* name : {"Numbers/Panel1", "Numbers/Panel2"}) {
            Platform::Node* panel = task->Find(name);
            // Comparing the match with `right` serves both cases: with result 3 and panels 3 and
            // 2, a right answer draws the line to 3 and a wrong one to 2.
            if ((PanelText(panel) == result) == right) moves.push_back({formula->Find("Dot"), panel->Find("Dot")});
        }
        return moves;
    });
}

}  // namespace MyProject::NumberSubtractThreeNewFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberSubtractThreeNew1Controller", {&NumberSubtractThreeNewFinders::FormulaOnKeypad}},
    {"NumberSubtractThreeNew2Controller", {&NumberSubtractThreeNewFinders::FormulaChoice}},
    {"NumberSubtractThreeNew4Controller", {&NumberSubtractThreeNewFinders::SentenceChoice}},
    {"NumberSubtractThreeNew5Controller", {&NumberSubtractThreeNewFinders::FormulaToResultLine}},
};
}  // namespace
}  // namespace MyProject

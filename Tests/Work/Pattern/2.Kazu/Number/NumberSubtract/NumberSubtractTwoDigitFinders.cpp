/*
 * Works out which dots to join on two subtraction screens; each finder returns pairs of start and
 * end dots for a right or a deliberately wrong answer. Both ask the left panel's CanConnect about
 * the right panels in order, so the panels' own matching decides what is right. The table at the
 * end ties each finder to the name of its controller class.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractTwoDigitFinders.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSubtractTwoDigitFinders {

WorkPlayerSupport::AnswerFinder FormulaLines() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        for (const char* left : {"Left/Panel1", "Left/Panel2"}) {
            auto* formula = task->Find(left)->GetComponent<Particle3::TextPanel>();
            for (const char* right : {"Right/Panel1", "Right/Panel2"}) {
                auto* difference = task->Find(right)->GetComponent<Particle3::TextPanel>();
                // Comparing with isRight serves both cases: a right answer takes the first panel
                // that connects, a wrong one the first that does not.
                if (formula->CanConnect(difference) != isRight) continue;
                moves.emplace_back(task->Find(std::string(left) + "/Dot"), task->Find(std::string(right) + "/Dot"));
                break;
            }
            // One line is enough for a wrong answer, so the second formula is left alone.
            if (!isRight) break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder AnswerLine() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        auto* formula = task->Find("Left/Panel")->GetComponent<Particle3::TextPanel>();
        for (const char* right : {"Right/Panel1", "Right/Panel2"})
            if (formula->CanConnect(task->Find(right)->GetComponent<Particle3::TextPanel>()) == isRight)
                return WorkPlayerSupport::Moves{{task->Find("Left/Panel/Dot"), task->Find(std::string(right) + "/Dot")}};
        return WorkPlayerSupport::Moves{};
    });
}

}  // namespace MyProject::NumberSubtractTwoDigitFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberSubtractTwoDigitCore16Controller", {&NumberSubtractTwoDigitFinders::FormulaLines}},
    {"NumberSubtractUpToNineteen8Controller", {&NumberSubtractTwoDigitFinders::AnswerLine}},
};
}  // namespace
}  // namespace MyProject

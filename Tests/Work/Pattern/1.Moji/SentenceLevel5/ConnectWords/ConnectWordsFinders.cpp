/*
 * Turns the words and sentences of the connect-words screen into pairs of dots for the line
 * gesture, and registers that finder under the controller's class name.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/ConnectWords/ConnectWordsFinders.h"

#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ConnectWords/ConnectWordsSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ConnectWords/SentenceConnectWordsCore.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ConnectWordsWorks {

namespace {
Platform::Node* Dot(Particle3::EmptyPanel* panel) { return panel->GetNode()->Find("Dot"); }
}  // namespace

WorkPlayerSupport::AnswerFinder SentenceLines() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* work = task ? task->GetComponent<SentenceLevel5::SentenceConnectWordsCore>() : nullptr;
        // No moves are returned while the task lacks this controller or does not hold exactly two
        // words, which the fixed loops below rely on.
        if (!work || work->Words().size() != 2) return moves;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                if ((work->Words()[static_cast<size_t>(j)] == work->Sentences()[static_cast<size_t>(i)].word) != isRight) continue;
                moves.emplace_back(Dot(work->LeftPanel(i)), Dot(work->RightPanel(j)));
                // One line is enough for a miss, while a right answer needs both. With sentences
                // A, B and words B, A, right gives 0 to 1 and 1 to 0; wrong gives only 0 to 0.
                if (!isRight) return moves;
                break;
            }
        return moves;
    });
}

}  // namespace MyProject::ConnectWordsWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SentenceConnectWordsCore", {&ConnectWordsWorks::SentenceLines}},
};
}  // namespace
}  // namespace MyProject

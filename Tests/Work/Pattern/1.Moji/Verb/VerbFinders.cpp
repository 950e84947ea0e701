/*
 * Works out which nodes to tap and which strokes to draw so that the work player answers each verb
 * screen rightly or wrongly. Panels and Lines judge a screen by what it displays: texts and
 * picture paths are looked up in the verb table, and an isRight flag chooses between the matching
 * and the differing node. The handwriting and card finders are borrowed from other works. The
 * table at the end ties each finder to the controller class it serves.
 */
#include "Tests/Work/Pattern/1.Moji/Verb/VerbFinders.h"

#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/Pattern/1.Moji/Compare/CompareWorkFinders.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::VerbWorks {

namespace {
bool IsVerb(const std::string& text) {
    for (const WorkVerbPatternMaster& verb : WorkVerbPatternMasterTable::All())
        if (verb.Text() == text) return true;
    return false;
}

// A missing node, or one without a TextMesh, reads as empty text, so a finder simply finds no
// match there.
std::string TextAt(Platform::Node* task, const std::string& path) {
    Platform::Node* node = task->Find(path);
    const auto* text = node ? node->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? text->text() : std::string();
}
}  // namespace

std::string VerbOfPicture(Platform::Node* picture) {
    const std::string path = WorkPlayerSupport::ShownPicturePath(picture);
    if (path.empty()) return {};
    for (const WorkVerbPatternMaster& verb : WorkVerbPatternMasterTable::All()) {
        // Cuts the extension: "a/run.png" becomes "a/run". Without a dot rfind gives npos, and
        // substr keeps the whole path.
        const std::string stem = verb.SpritePath().substr(0, verb.SpritePath().rfind('.'));
        const size_t at = path.find(stem);
        // The stem must end where the path ends or at a dot, so "run" does not match "runner.png".
        if (at != std::string::npos && (at + stem.size() == path.size() || path[at + stem.size()] == '.')) return verb.Text();
    }
    return {};
}

WorkPlayerSupport::AnswerFinder Handwriting() { return DrawCharacterWorks::Finder(); }

WorkPlayerSupport::AnswerFinder Panels() {
    WorkPlayerSupport::AnswerFinder finder;
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        for (const char* panel : {"Panel1", "Panel2"})
            if (IsVerb(TextAt(task, std::string(panel) + "/Base/Name")) == isRight) return task->Find(std::string(panel) + "/Base/Plate");
        return nullptr;
    };
    finder.right = [pick](Platform::Node* task) { return pick(task, true); };
    finder.wrong = [pick](Platform::Node* task) { return pick(task, false); };
    return finder;
}

WorkPlayerSupport::AnswerFinder Lines() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        for (const char* picture : {"SpritePanel1", "SpritePanel2"}) {
            Platform::Node* panel = task->Find(picture);
            if (!panel || !panel->ActiveSelf()) continue;
            const std::string verb = VerbOfPicture(panel->Find("Holder/Sprite"));
            for (const char* word : {"TextPanel1", "TextPanel2"}) {
                // With isRight false the test flips, and the first word that differs from the
                // picture's verb is taken.
                if ((TextAt(task, std::string(word) + "/Body/Text") == verb) != isRight) continue;
                moves.emplace_back(panel->Find("Dot"), task->Find(std::string(word) + "/Dot"));
                break;
            }
            // One wrong line is enough for a miss, so the second picture is left alone.
            if (!isRight) break;
        }
        return moves;
    });
}

// The slots and cards are those of the opposite-word fill works, answered the same way.
WorkPlayerSupport::AnswerFinder Cards() { return CompareWorks::Cards(); }

}  // namespace MyProject::VerbWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"Verb1Controller", {&VerbWorks::Handwriting, WorkResult::AllCorrect}},
    {"Verb2Controller", {&VerbWorks::Panels}},
    {"Verb3Controller", {&VerbWorks::Lines}},
    {"Verb4Controller", {&VerbWorks::Cards}},
    {"Verb5Controller", {&VerbWorks::Cards}},
};
}  // namespace
}  // namespace MyProject

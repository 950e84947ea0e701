/*
 * Works out the drags that answer the particle card and line works, from what the task shows on
 * screen. For cards it matches card text with the asked particle; for lines it goes from the shown
 * picture's path to a row of the shipped sentences, and from there to the panel with the same
 * text. Both finders hand a list of from-and-to node pairs to the shared gesture helpers, and an
 * empty list means no answer was found.
 */
#include "Tests/Work/Pattern/1.Moji/Particle/ParticleCardLineFinders.h"

#include <string>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardsController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ParticleCardLineWorks {

using WorkPlayerSupport::Moves;

namespace {

// The sentences of the one-character family, as the line works' rows name them.
const MasterTableObject<WorkParticle1PatternMaster>& Sentences() {
    // Static, so the tables are built on the first call and stay alive behind the reference that
    // is returned.
    static WorkRowTables tables(*WorkRows::FindShipped("particle_3_1"));
    return tables.Get<WorkParticle1PatternMaster>("patterns");
}

// The sentence the picture on the panel stands for; empty when no row shows it.
std::string SentenceOfPicture(Particle3::SpritePanel* panel) {
    const std::string path = WorkPlayerSupport::ShownPicturePath(panel->GetNode()->Find("Sprite"));
    if (path.empty()) return {};
    for (const WorkParticle1PatternMaster& row : Sentences()) {
        const std::string& own = row.SpritePath();
        // The extension is cut off, so "a/001.png" is looked for as "a/001" and the shown path may
        // have another extension or none.
        const std::string stem = own.substr(0, own.rfind('.'));
        const size_t at = path.find(stem);
        // The stem must end the path or be followed by a dot; otherwise "a/1" would also match
        // "a/10.png". The sentence is then joined with the line break the panels show, since it is
        // compared as a whole text.
        if (at != std::string::npos && (at + stem.size() == path.size() || path[at + stem.size()] == '.'))
            return row.Text1() + row.Particle() + "\n" + row.Text2();
    }
    return {};
}

std::string ShownText(Particle3::TextPanel* panel) {
    Platform::Node* text = panel->GetNode()->Find("Body/Text");
    return text ? text->GetComponent<Platform::TextMesh>()->text() : std::string();
}

}  // namespace

WorkPlayerSupport::AnswerFinder ParticleCards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* work = task->GetComponent<Particle::ParticleCardsController>();
        // No asked particle or no blank yet means no moves.
        if (!work || work->AskedParticle().empty() || !work->HiddenIcon()) return moves;
        for (DraggableTextCard* card : work->Cards())
            if ((card->CharacterText()->text() == work->AskedParticle()) == isRight) {
                moves.emplace_back(card->GetNode(), work->HiddenIcon()->GetNode());
                break;
            }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder SentenceLines() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        std::vector<Particle3::TextPanel*> sentences;
        for (Particle3::TextPanel* panel : task->GetComponentsInChildren<Particle3::TextPanel>())
            if (panel->GetNode()->ActiveInHierarchy()) sentences.push_back(panel);
        for (Particle3::SpritePanel* picture : task->GetComponentsInChildren<Particle3::SpritePanel>()) {
            if (!picture->GetNode()->ActiveInHierarchy()) continue;
            const std::string sentence = SentenceOfPicture(picture);
            // One unknown picture drops the moves already found, so a half answer is not played.
            if (sentence.empty()) return Moves{};
            for (Particle3::TextPanel* panel : sentences)
                if ((ShownText(panel) == sentence) == isRight) {
                    moves.emplace_back(picture->DragConnectDot()->GetNode(), panel->DragConnectDot()->GetNode());
                    break;
                }
            // One wrong line is enough. A picture with no differing sentence adds no move, and the
            // next picture is tried.
            if (!isRight && !moves.empty()) break;
        }
        return moves;
    });
}

}  // namespace MyProject::ParticleCardLineWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"ParticleCardsController", {&ParticleCardLineWorks::ParticleCards}},
    {"ParticleConnectController", {&ParticleCardLineWorks::SentenceLines}},
};
}  // namespace
}  // namespace MyProject

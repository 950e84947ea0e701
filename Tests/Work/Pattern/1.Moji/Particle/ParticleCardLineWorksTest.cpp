// The particle card, handwriting and line works on their shipped templates, over small tables cut
// from the shipped sentences: what the screen shows, the hint's task, misses and when the task ends.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <glm/geometric.hpp>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardsController.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Connect/ParticleConnectController.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Handwriting/ParticleHandwritingController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Particle::ParticleCardsController;
using Particle::ParticleConnectController;
using Particle::ParticleHandwritingController;
using Sorvel::StringExtensionMethods::SplitByOneCharacter;

// Tasks 1 to 5 asking the one particle, over the shipped sentences that pass the filter.
template <class Pattern>
std::vector<Pattern> ShippedSentences(const char* patternId, const std::function<bool(const Pattern&)>& keep) {
    // The row object supplies the path of the pattern's shipped table, so the tests follow the
    // shipped data and pick sentences by their form, not by a fixed id.
    const TestSupport::ShippedWorkRow row(patternId);
    std::vector<Pattern> out;
    const auto table = Pattern::LoadTableObject(row.Row().TablePath("patterns"));
    for (const Pattern& p : *table)
        if (keep(p)) out.push_back(p);
    // EXPECT records the failure and goes on, so the empty vector is still returned. ASSERT cannot
    // stand here, because it returns void and this function returns a value.
    EXPECT_FALSE(out.empty()) << "no shipped sentence fits the test";
    return out;
}

// The two tables a controller takes through SetTables, kept together so that Open can deduce the
// task and pattern types from one argument.
template <class Task, class Pattern>
struct Tables {
    Particle::Table<Task> tasks;
    Particle::Table<Pattern> patterns;
};

// All five tasks ask the same particle, so the task id a test opens changes the task's place in
// the mission but not its question. Ids outside 1 to 5 have no row here.
Tables<WorkParticle1Master, WorkParticle1PatternMaster> Tables1(const std::string& particle, std::vector<WorkParticle1PatternMaster> sentences) {
    std::vector<WorkParticle1Master> tasks;
    for (int task = 1; task <= 5; ++task) tasks.emplace_back(task, particle);
    return {std::make_shared<const MasterTableObject<WorkParticle1Master>>(std::move(tasks)),
            std::make_shared<const MasterTableObject<WorkParticle1PatternMaster>>(std::move(sentences))};
}

// Same as Tables1, but a task of this family holds a list of particles, here a list of one.
Tables<WorkParticle2Master, WorkParticle2PatternMaster> Tables2(const std::string& particle, std::vector<WorkParticle2PatternMaster> sentences) {
    std::vector<WorkParticle2Master> tasks;
    for (int task = 1; task <= 5; ++task) tasks.emplace_back(task, std::vector<std::string>{particle});
    return {std::make_shared<const MasterTableObject<WorkParticle2Master>>(std::move(tasks)),
            std::make_shared<const MasterTableObject<WorkParticle2PatternMaster>>(std::move(sentences))};
}

// Opens a work on its shipped template with the test's own tables and plays it by dragging. Open
// must come before Drop and Line, which need the placed task.
struct Board : KanaCoreBoard {
    // The task goes before the row whose tables its canvas still reads.
    ~Board() { DestroyScene(); }
    template <class Work, class Task, class Pattern>
    Work* Open(const char* patternId, Tables<Task, Pattern> tables, int taskId) {
        // The row is made anew only when the pattern changes, so one board can open the same
        // pattern for many sentences.
        if (!row || row->Row().Id() != patternId) row = std::make_unique<TestSupport::ShippedWorkRow>(patternId);
        Work* work = Place<Work>(WorkPatternTemplate::PathOf(row->Row()));
        // The tables go in before setup, because setup reads them: the last test sees it refuse a
        // sentence they hold.
        work->SetTables(tables.tasks, tables.patterns);
        Await(work->SetupAsync(row->Attach(SetupData(taskId))));
        return work;
    }
    void Drop(DraggableTextCard* card, Platform::Node* onto) {
        DragTo(At(card->GetNode()), At(onto));
        // Half a second of frames after the release gives the card time to finish its move, since
        // a test compares its position right afterwards.
        engine.Step(DragTest::FramesOf(0.5f));
    }
    void Line(Particle3::IPanel* from, Particle3::IPanel* to) {
        // The interface is cast to PanelBase to reach the dot a line starts or ends at, so both
        // panels must derive from PanelBase.
        auto dot = [](Particle3::IPanel* panel) { return dynamic_cast<Particle3::PanelBase*>(panel)->DragConnectDot()->GetNode(); };
        DragTo(At(dot(from)), At(dot(to)));
        engine.Step(2);
    }

    // Members of Board are destroyed before its base class. Without the DestroyScene call in the
    // destructor, the scene would outlive this row.
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

// With right false this gives the first card that does not show the asked particle. When none
// fits, the test is marked failed and null is returned.
DraggableTextCard* CardOf(ParticleCardsController* work, bool right) {
    for (DraggableTextCard* card : work->Cards())
        if ((card->CharacterText()->text() == work->AskedParticle()) == right) return card;
    ADD_FAILURE() << "no such card";
    return nullptr;
}

TEST(ParticleCards, AThreeCharacterBeginningPutsTheBlankFourthInTheUpperRowAndTheHintOnlyOnTaskOne) {
    // Characters are counted with SplitByOneCharacter and not with size(), because one kana takes
    // several bytes in UTF-8.
    const auto sentences = ShippedSentences<WorkParticle1PatternMaster>(
        "particle_1_1", [](const WorkParticle1PatternMaster& p) { return SplitByOneCharacter(p.Text1()).size() == 3; });
    ASSERT_FALSE(sentences.empty());
    const std::string particle = sentences.front().Particle();
    // Tasks 1 and 2 show the same sentence, so a difference in the tutorial comes from the task id
    // alone.
    for (int taskId : {1, 2}) {
        SCOPED_TRACE(taskId);
        Board board;
        auto* work = board.Open<ParticleCardsController>("particle_1_1", Tables1(particle, {sentences.front()}), taskId);
        Platform::Node* top = work->m_topCharacterIconParent.Get();
        // Three characters and the blank make four children, so the blank has index 3. The ASSERT
        // comes first because GetChild(3) needs the fourth child.
        ASSERT_EQ(top->ChildCount(), 4);
        EXPECT_EQ(work->HiddenIcon()->GetNode(), top->GetChild(3));
        EXPECT_EQ(board.host->title.text, board.row->Title({}).text);
        std::set<std::string> cards;
        // A set is compared, so the order in which the cards are laid out does not matter.
        for (DraggableTextCard* card : work->Cards()) cards.insert(card->CharacterText()->text());
        EXPECT_EQ(cards, (std::set<std::string>{particle, sentences.front().IncorrectParticle()}));
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), taskId == 1);
    }
}

TEST(ParticleCards, AWrongCardIsOneMissAndGoesHomeAndTheRightCardEndsTheTask) {
    const auto sentences = ShippedSentences<WorkParticle1PatternMaster>("particle_1_1", [](const WorkParticle1PatternMaster&) { return true; });
    Board board;
    int misses = 0;
    // Counts misses apart from the host's answers: the wrong card below must raise this count and
    // leave the answers empty.
    TestSupport::MissRecorder recorder{[&] { ++misses; }};
    auto* work = board.Open<ParticleCardsController>("particle_1_1",
                                                            Tables1(sentences.front().Particle(), {sentences.front()}), 2);
    DraggableTextCard* wrong = CardOf(work, false);
    // The home position is read before the drag, as the card has moved by the time it is compared.
    const glm::vec2 home = KanaCoreBoard::At(wrong->GetNode());
    board.Drop(wrong, work->HiddenIcon()->GetNode());
    EXPECT_EQ(misses, 1);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(wrong->GetNode()), home), 1e-3f) << "the wrong card goes back";
    // A wrong card is a miss but no answer, unlike a wrong line, which reports false to the host.
    EXPECT_TRUE(board.host->answers.empty());
    board.Drop(CardOf(work, true), work->HiddenIcon()->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1, 3000));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    EXPECT_EQ(misses, 1);
}

TEST(ParticleCards, TheGridBreaksItsRowsWhereTheSentenceBreaks) {
    const auto broken = ShippedSentences<WorkParticle2PatternMaster>(
        "particle_11_1", [](const WorkParticle2PatternMaster& p) { return p.Text1().find('\n') != std::string::npos; });
    const auto whole = ShippedSentences<WorkParticle2PatternMaster>(
        "particle_11_1", [](const WorkParticle2PatternMaster& p) { return p.Text1().find('\n') == std::string::npos; });
    ASSERT_FALSE(broken.empty());
    ASSERT_FALSE(whole.empty());
    // One sentence with a line break and one without, so both the wrapped and the single-row
    // layout are checked.
    for (const WorkParticle2PatternMaster& sentence : {broken.front(), whole.front()}) {
        SCOPED_TRACE(sentence.Text1());
        Board board;
        auto* work = board.Open<ParticleCardsController>("particle_11_1", Tables2(sentence.Particle(), {sentence}), 2);
        const std::string text = sentence.Text1() + sentence.Particle() + " " + sentence.Text2();
        // The length of the first line sets the row width. Without a break, find gives npos and
        // substr keeps the whole text, so the width is the full length.
        const size_t columns = SplitByOneCharacter(text.substr(0, text.find('\n'))).size();
        std::vector<Platform::Node*> icons;
        Platform::Node* parent = work->HiddenIcon()->GetNode()->Parent();
        // The grid may hold inactive children; those are not part of the sentence and would upset
        // the count and the rows.
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->ActiveSelf()) icons.push_back(parent->GetChild(i));
        const std::vector<std::string> shown = SplitByOneCharacter(text);
        // A particle of several characters is hidden behind one icon. "えきまで あるく" has 8 characters
        // counting the space, and まで gives an extra of 1, so 7 icons are expected.
        const size_t particleExtra = SplitByOneCharacter(sentence.Particle()).size() - 1;
        EXPECT_EQ(icons.size(), shown.size() - static_cast<size_t>(std::count(shown.begin(), shown.end(), "\n")) - particleExtra)
            << "the break is no icon and the particle one";
        // Each icon stands in the row of the first icon of its run of `columns`, and a new run starts lower.
        for (size_t i = 0; i < icons.size(); ++i) {
            // Index of the first icon in the same row: with 5 columns, icon 7 gives 7 - 2 = 5.
            const size_t first = i - i % columns;
            EXPECT_NEAR(icons[i]->LocalPosition().y, icons[first]->LocalPosition().y, 1e-4f) << i;
            // Done once per row after the first, against the last icon of the row above. The check
            // on first also keeps first - 1 from wrapping below zero.
            if (first > 0 && i == first) {
                EXPECT_LT(icons[i]->LocalPosition().y, icons[first - 1]->LocalPosition().y - 0.5f) << i;
            }
        }
        // More icons than one row holds must go together with a break in the text, and a sentence
        // without a break must stay in one row.
        EXPECT_EQ(icons.size() > columns, text.find('\n') != std::string::npos);
    }
}

// The host's work area as a task sees it: the panel of the shipped work scene, about the task's parent
// (x, y its centre).
Platform::Rect ShippedWorkArea() {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources/Scenes/WorkMixScene.scene.json");
    // The last two arguments make a broken file throw and let the file contain comments.
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, true, true);
    auto child = [](const nlohmann::json& node, const std::string& name) {
        // Nodes list their children under "children", while the top of the scene file uses
        // "roots", so one lookup serves both.
        for (const nlohmann::json& c : node.value("children", node.value("roots", nlohmann::json::array())))
            if (c.value("name", "") == name) return c;
        ADD_FAILURE() << "no " << name << " in the work scene";
        // An empty object lets the later lookups fall back to their defaults after the failure has
        // been recorded.
        return nlohmann::json::object();
    };
    const nlohmann::json area = child(child(scene, "WorkMixScene"), "WorkArea");
    const nlohmann::json panel = child(area, "Panel");
    const nlohmann::json parent = child(area, "TaskParent");
    glm::vec2 size{};
    // The area's size is the m_size of the panel's sprite; it stays zero when the panel has no
    // SpriteRenderer.
    for (const nlohmann::json& c : panel.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "SpriteRenderer") size = {c.at("m_size")[0].get<float>(), c.at("m_size")[1].get<float>()};
    // A node without a stored position counts as standing at 0.
    const auto at = [](const nlohmann::json& node, int i) { return node.contains("position") ? node["position"][i].get<float>() : 0.0f; };
    // Subtracting the parent's position gives coordinates about the parent: a panel at y 0.5 under
    // a parent at y -0.25 ends up at 0.75.
    return {at(panel, 0) - at(parent, 0), at(panel, 1) - at(parent, 1), size.x, size.y};
}

// What a node and its children draw, in world units (the box type is only a 2D box here).
TestSupport::ScreenBox WorldBox(Platform::Node* node) {
    TestSupport::ScreenBox box;
    for (Platform::Renderer* renderer : node->GetComponentsInChildren<Platform::Renderer>()) {
        // A disabled renderer draws nothing, so its bounds must not widen the box.
        if (!renderer->Enabled()) continue;
        // Adding the two opposite corners is enough to cover the bounds; glm::vec2 drops their
        // depth.
        box.Add(glm::vec2(renderer->bounds().min()));
        box.Add(glm::vec2(renderer->bounds().max()));
    }
    return box;
}

// Every sentence the grid work's tasks may draw, on the shipped screen in the host's work area: a short
// first line makes rows enough to reach the pictures and the cards at the template's spacing.
TEST(ParticleCards, EveryGridSentenceStandsBetweenItsPicturesAndTheCardsInsideTheWorkArea) {
    const TestSupport::ShippedWorkRow shipped("particle_11_1");
    WorkRowTables tables(shipped.Row());
    // A set, because several tasks may ask the same particle and its sentences need to be tried
    // once.
    std::set<std::string> particles;
    for (const WorkParticle2Master& task : tables.Get<WorkParticle2Master>("tasks"))
        particles.insert(task.Particles().begin(), task.Particles().end());
    // These pointers lead into the rows held by tables, which therefore has to live as long as the
    // loop below.
    std::vector<const WorkParticle2PatternMaster*> sentences;
    for (const std::string& particle : particles)
        for (const WorkParticle2PatternMaster* sentence : Particle::RowsOfParticle(tables.Get<WorkParticle2PatternMaster>("patterns"), particle))
            sentences.push_back(sentence);
    ASSERT_FALSE(sentences.empty());
    const Platform::Rect area = ShippedWorkArea();
    // The area is given by centre and size, the box by its corners: centre 0 and width 10 become
    // -5 and 5.
    const TestSupport::ScreenBox workArea{{area.x - area.width / 2, area.y - area.height / 2}, {area.x + area.width / 2, area.y + area.height / 2}};

    Board board;
    // The host is replaced before the first Open, so that setup already lays out its task in the
    // shipped area.
    board.host = std::make_unique<DrawCharacterTest::Host>(board.camera, area);
    int shrunk = 0;
    for (const WorkParticle2PatternMaster* sentence : sentences) {
        SCOPED_TRACE(sentence->Text1() + sentence->Particle() + " " + sentence->Text2());
        // Each sentence is alone in its table, so the task has no other to draw and the trace
        // above names the one on screen.
        auto* work = board.Open<ParticleCardsController>("particle_11_1", Tables2(sentence->Particle(), {*sentence}), 2);
        std::vector<TestSupport::ScreenBox> pictures;
        for (Platform::SpriteRenderer* picture : board.task->Find("Pictures")->GetComponentsInChildren<Platform::SpriteRenderer>()) {
            pictures.push_back(WorldBox(picture->GetNode()));
            // A picture that draws nothing would have no height and could overlap no icon, and the
            // checks below would then pass without testing anything.
            EXPECT_GT(pictures.back().max.y - pictures.back().min.y, 0.5f) << "a picture that shows";
        }
        EXPECT_EQ(pictures.size(), sentence->SpritePaths().size());
        std::vector<TestSupport::ScreenBox> cards;
        for (DraggableTextCard* card : work->Cards()) cards.push_back(WorldBox(card->GetNode()));
        ASSERT_EQ(cards.size(), 2u);
        Platform::Node* grid = work->HiddenIcon()->GetNode()->Parent();
        // A world scale under 1 means the grid was made smaller to fit; the small margin allows
        // for rounding.
        if (grid->LossyScale().x < 0.999f) ++shrunk;
        for (int i = 0; i < grid->ChildCount(); ++i) {
            Platform::Node* icon = grid->GetChild(i);
            if (!icon->ActiveSelf()) continue;
            const TestSupport::ScreenBox box = WorldBox(icon);
            EXPECT_TRUE(workArea.Holds(box)) << "icon " << i << " " << box << " leaves the work area " << workArea;
            for (const TestSupport::ScreenBox& picture : pictures) EXPECT_FALSE(box.Overlaps(picture)) << "icon " << i << " " << box << " on a picture " << picture;
            for (const TestSupport::ScreenBox& card : cards) EXPECT_FALSE(box.Overlaps(card)) << "icon " << i << " " << box << " on a card " << card;
        }
    }
    EXPECT_GT(shrunk, 0) << "no shipped sentence needs a smaller grid: the test no longer sees the tall grids";
}

struct Panels {
    std::vector<Particle3::IPanel*> pictures;
    std::vector<Particle3::IPanel*> sentences;
};

// Sorts the task's panels by kind: sprite panels are the pictures, text panels the sentences. The
// pointers belong to the scene and are valid while the board keeps that task.
Panels PanelsOf(Platform::Node* task) {
    Panels panels;
    for (auto* p : task->GetComponentsInChildren<Particle3::SpritePanel>()) panels.pictures.push_back(p);
    for (auto* p : task->GetComponentsInChildren<Particle3::TextPanel>()) panels.sentences.push_back(p);
    return panels;
}

TEST(ParticleLines, TheFirstRightLineDoesNotEndTheTaskAndTheSecondDoes) {
    const auto sentences = ShippedSentences<WorkParticle1PatternMaster>("particle_3_1", [](const WorkParticle1PatternMaster&) { return true; });
    const std::string particle = sentences.front().Particle();
    // The task asks one particle, so both sentences must share it to appear together.
    std::vector<WorkParticle1PatternMaster> same;
    for (const auto& s : sentences)
        if (s.Particle() == particle) same.push_back(s);
    ASSERT_GE(same.size(), 2u);
    // Leaves exactly two sentences, so the task shows two pairs. The ASSERT above makes begin() +
    // 2 a valid position.
    same.erase(same.begin() + 2, same.end());
    bool sideBySide = false;
    bool crossed = false;
    // The order of the panels is drawn at setup, so the task is opened until both orders were
    // seen. If they are equally likely, twelve tries miss one of them about once in 2048 runs.
    for (int attempt = 0; attempt < 12 && !(sideBySide && crossed); ++attempt) {
        Board board;
        board.Open<ParticleConnectController>("particle_3_1", Tables1(particle, same), 2);
        const Panels panels = PanelsOf(board.task);
        ASSERT_EQ(panels.pictures.size(), 2u);
        ASSERT_EQ(panels.sentences.size(), 2u);
        (panels.pictures[0]->Text() == panels.sentences[0]->Text() ? sideBySide : crossed) = true;
        // The first attempt also draws the lines; the later ones only look at the order.
        if (attempt > 0) continue;
        for (size_t i = 0; i < 2; ++i) {
            // With two sentences on screen, a picture that cannot connect to the first belongs to
            // the second.
            Particle3::IPanel* match = panels.pictures[i]->CanConnect(panels.sentences[0]) ? panels.sentences[0] : panels.sentences[1];
            board.Line(panels.pictures[i], match);
            if (i == 0) {
                // The board must be free again before the second line is drawn, and by then an
                // answer given too early would have shown.
                ASSERT_TRUE(board.UntilFree());
                EXPECT_TRUE(board.host->answers.empty()) << "one line of two";
            }
        }
        // Two right lines give one answer, as the host is told when the whole task is done.
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    }
    EXPECT_TRUE(sideBySide && crossed) << "the two orders are drawn apart";
}

TEST(ParticleLines, ALineToTheWrongSentenceIsAMissAndOnlyTheRightSentenceHasAVoice) {
    const auto sentences = ShippedSentences<WorkParticle1PatternMaster>("particle_4_1", [](const WorkParticle1PatternMaster&) { return true; });
    for (int taskId : {1, 2}) {
        // The table holds one sentence, so the screen has its picture, the sentence itself and the
        // same sentence with the wrong particle.
        Board board;
        board.Open<ParticleConnectController>("particle_4_1", Tables1(sentences.front().Particle(), {sentences.front()}), taskId);
        const Panels panels = PanelsOf(board.task);
        ASSERT_EQ(panels.pictures.size(), 1u);
        ASSERT_EQ(panels.sentences.size(), 2u);
        Particle3::IPanel* right = panels.pictures[0]->CanConnect(panels.sentences[0]) ? panels.sentences[0] : panels.sentences[1];
        Particle3::IPanel* wrong = right == panels.sentences[0] ? panels.sentences[1] : panels.sentences[0];
        EXPECT_EQ(right->VoiceFileName(), sentences.front().VoiceFileName());
        // The empty voice name marks the wrong sentence.
        EXPECT_TRUE(wrong->VoiceFileName().empty());
        EXPECT_NE(wrong->Text().find(sentences.front().IncorrectParticle()), std::string::npos);
        auto* work = board.task->GetComponent<ParticleConnectController>();
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), taskId == 1);
        // Task 1 is opened for its panels and its tutorial; the lines are drawn on task 2, where
        // no tutorial plays.
        if (taskId == 1) continue;
        board.Line(panels.pictures[0], wrong);
        ASSERT_TRUE(board.UntilFree());
        // A wrong line is reported at once as false, and the task stays open for another try.
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
        board.Line(panels.pictures[0], right);
        // The host keeps its answers, so the count waited for includes the earlier false one.
        ASSERT_TRUE(board.UntilAnswers(2));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
}

// Also reads nodes that are switched off, such as the full sentence, which stays hidden while the
// task is asked.
std::string Shown(Platform::Node* task, const char* path) { return task->Find(path)->GetComponent<Platform::TextMesh>()->text(); }

TEST(ParticleWriting, TheParticleAfterTwoCharactersIsTheThirdAndTheFullSentenceKeepsItsBreak) {
    const auto ones = ShippedSentences<WorkParticle1PatternMaster>(
        "particle_5_1", [](const WorkParticle1PatternMaster& p) { return SplitByOneCharacter(p.Text1()).size() == 2; });
    ASSERT_FALSE(ones.empty());
    {
        Board board;
        board.Open<ParticleHandwritingController>("particle_5_1", Tables1(ones.front().Particle(), {ones.front()}), 2);
        const std::string sentence = ones.front().Text1() + ones.front().Particle() + "\n" + ones.front().Text2();
        EXPECT_EQ(Shown(board.task, "Name/CorrectName"), sentence);
        // The full sentence would give the answer away, so it must be filled in but not yet
        // visible.
        EXPECT_FALSE(board.task->Find("Name/CorrectName")->ActiveSelf());
        // The two characters, then the circle in its colour tag where the particle stood, then the rest.
        const std::string blanked = Shown(board.task, "Name/DefaultName");
        // rfind with position 0 tests whether the text starts this way. The "<" opens the colour
        // tag, so the circle comes straight after the two characters.
        EXPECT_EQ(blanked.rfind(ones.front().Text1() + "<", 0), 0u) << blanked;
        EXPECT_NE(blanked.find("○"), std::string::npos);
        // The tail is Text2 with the one byte of the line break before it. Sizes count bytes on
        // both sides, so kana of several bytes do not shift the cut.
        EXPECT_EQ(blanked.substr(blanked.size() - ones.front().Text2().size() - 1), "\n" + ones.front().Text2());
        const std::vector<std::string> samples = SplitByOneCharacter(Shown(board.task, "Samples/Text"));
        EXPECT_EQ(std::set<std::string>(samples.begin(), samples.end()), (std::set<std::string>{ones.front().Particle(), ones.front().IncorrectParticle()}));
    }
}

TEST(ParticleWriting, EitherCharacterOfALongerParticleMayBeHiddenAndItIsAChoice) {
    const auto longer = ShippedSentences<WorkParticle2PatternMaster>(
        "particle_15_1", [](const WorkParticle2PatternMaster& p) { return SplitByOneCharacter(p.Particle()).size() == 2; });
    ASSERT_FALSE(longer.empty());
    const WorkParticle2PatternMaster& row = longer.front();
    const std::vector<std::string> particle = SplitByOneCharacter(row.Particle());
    std::set<std::string> hidden;
    // Which character is hidden is drawn at setup, so the task is opened until both were seen.
    // With even odds, sixteen tries would miss one about once in 32768 runs.
    for (int attempt = 0; attempt < 16 && hidden.size() < 2; ++attempt) {
        Board board;
        board.Open<ParticleHandwritingController>("particle_15_1", Tables2(row.Particle(), {row}), 2);
        const std::string blanked = Shown(board.task, "Name/DefaultName");
        // If the first character of the particle still follows Text1, the second one is hidden,
        // giving index 1; otherwise the first is hidden.
        const size_t at = blanked.find(row.Text1() + particle[0]) == 0 ? 1 : 0;
        hidden.insert(particle[at]);
        const std::vector<std::string> samples = SplitByOneCharacter(Shown(board.task, "Samples/Text"));
        ASSERT_EQ(samples.size(), 2u);
        // Exactly once among the two samples, so the hidden character is offered and the other
        // choice differs from it.
        EXPECT_TRUE(std::count(samples.begin(), samples.end(), particle[at]) == 1) << "the hidden character is a choice";
    }
    EXPECT_EQ(hidden.size(), 2u) << "either character of the particle may be hidden";
}

// The wrong choice of a longer particle is one kana that is neither the particle nor the hidden kana;
// a sentence that has none for a kana it may hide is refused naming it.
TEST(ParticleWriting, TheWrongKanaIsNeitherTheParticleNorTheHiddenKanaAndASentenceWithoutOneIsRefused) {
    const char* const picture = "Sprites/particle_2/001.png";
    const char* const voice = "particle_2/001_particle_2.ogg";
    // The sentence stays the same in all cases and the list of wrong particles alone varies, so
    // the outcome depends on that list.
    auto sentence = [&](std::vector<std::string> wrongs) {
        return WorkParticle2PatternMaster("えき", "まで", "あるく", "", "えき", "あるく", std::move(wrongs), false, picture, "", voice);
    };
    {
        // Hidden ま leaves が; hidden で leaves ま and が. まで itself and から are never offered.
        const WorkParticle2PatternMaster row = sentence({"まで", "から", "ま", "が"});
        // Maps the hidden kana to the wrong kana that may stand beside it.
        const std::map<std::string, std::set<std::string>> allowed{{"ま", {"が"}}, {"で", {"ま", "が"}}};
        std::set<std::string> hidden;
        std::set<std::string> offered;
        // Both the hidden kana and the wrong one are drawn. If the draws are even, で with ま comes
        // up in a quarter of the tries, and forty tries miss it about once in 100000 runs.
        for (int attempt = 0; attempt < 40; ++attempt) {
            Board board;
            board.Open<ParticleHandwritingController>("particle_15_1", Tables2(row.Particle(), {row}), 2);
            const std::string blanked = Shown(board.task, "Name/DefaultName");
            // The text still starting with えきま means ま is shown, so で is the hidden one.
            const std::string kana = blanked.find("えきま") == 0 ? "で" : "ま";
            hidden.insert(kana);
            const std::vector<std::string> samples = SplitByOneCharacter(Shown(board.task, "Samples/Text"));
            ASSERT_EQ(samples.size(), 2u);
            ASSERT_EQ(std::count(samples.begin(), samples.end(), kana), 1) << blanked;
            // The two checks above guarantee that one sample is the hidden kana, so the other is
            // the wrong choice.
            const std::string& wrong = samples[0] == kana ? samples[1] : samples[0];
            EXPECT_TRUE(allowed.at(kana).contains(wrong)) << kana << " against " << wrong;
            offered.insert(kana + wrong);
        }
        EXPECT_EQ(hidden.size(), 2u);
        EXPECT_TRUE(offered.contains("でま")) << "any allowed kana may be drawn";
    }
    // The wrong particles given, and the kana that has no wrong choice left when it is hidden.
    struct Case { std::vector<std::string> wrongs; const char* hidden; };
    // With no list, or with words of two characters, nothing is left for ま, the first kana
    // checked. With ま and から, hiding で would leave ま but hiding ま leaves nothing. With で alone,
    // hiding ま would work and hiding で fails.
    for (const Case& c : {Case{{}, "ま"}, Case{{"まで", "から"}, "ま"}, Case{{"ま", "から"}, "ま"}, Case{{"で"}, "で"}}) {
        SCOPED_TRACE(c.hidden);
        const WorkParticle2PatternMaster row = sentence(c.wrongs);
        Board board;
        // The steps of Open are written out here, because the setup task itself is needed to read
        // its failure.
        board.row = std::make_unique<TestSupport::ShippedWorkRow>("particle_15_1");
        auto* work = board.Place<ParticleHandwritingController>(WorkPatternTemplate::PathOf(board.row->Row()));
        const auto tables = Tables2(row.Particle(), {row});
        work->SetTables(tables.tasks, tables.patterns);
        Platform::Task<> setup = work->SetupAsync(board.row->Attach(board.SetupData(2)));
        ASSERT_TRUE(board.Finish(setup));
        try {
            // Finish only runs the setup to its end; GetResult then throws the exception that the
            // setup ended with.
            setup.GetResult();
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            // The whole message is compared, so a change of its wording must be made here too. It
            // names task 1 although task 2 is opened, as the five tasks share the sentence and the
            // first one is reported.
            EXPECT_STREQ(e.what(), (std::string("the given task table: task 1: the sentence \"えきまで あるく\": no wrong particle of one character other than まで and ") +
                                    c.hidden + " to write against it").c_str());
        }
    }
}

}  // namespace
}  // namespace MyProject

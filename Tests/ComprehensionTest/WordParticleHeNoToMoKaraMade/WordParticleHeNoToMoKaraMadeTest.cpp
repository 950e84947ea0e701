/*
 * Checks one family of particle questions from its master tables to its result dialogs. The tests
 * go in the order the data flows: table rows pass the load check, the setup creators turn a row
 * into a question record, a level screen built from its template takes a tap and reports an
 * answer, and a result cell and its dialog are drawn from the recorded answer. Records point at
 * pattern rows instead of copying them, so several checks compare row addresses, and the tables or
 * local rows must outlive the records made from them. Expected values are mostly read from the
 * shipped tables, so a change of data moves the expectation with it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/Controller/WordParticleHeNoToMoKaraMadeControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/ResultCell/WordParticleHeNoToMoKaraMadeResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/ResultDialog/WordParticleHeNoToMoKaraMadeResultDialogs.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/SetupDataCreator/WordParticleHeNoToMoKaraMadeSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/WordParticleHeNoToMoKaraMade/WordParticleHeNoToMoKaraMadeFinder.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using namespace WordParticleHeNoToMoKaraMade;
using R = ComprehensionTestAnswerResultType;
using P = WorkParticle2PatternMaster;
using L = ComprehensionTestLevelChoiceCountMaster;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::CellScreen;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::ReadJson;
using ComprehensionTestSupport::Shipped;


constexpr const char* kLevels = "Master/comprehension_test_word_particle_henoto_level";
constexpr const char* kPatterns = "Master/work_particle_2_pattern";
// The trailing underscore belongs to the prefix: what follows it in an id is the level's own part,
// as in word_particle_henoto_4.
constexpr const char* kFamily = "word_particle_henoto_";

// A text for which no voice file name is found counts as not spoken; the name is only dereferenced
// after that test.
bool TextIsSpoken(const std::string& text) {
    const auto voice = VoiceUtils::GetVoiceFileName(text);
    return voice && IsSpoken(*voice);
}

// The fields of a level template's controller.
nlohmann::json TemplateFields(const std::string& templateName) {
    // The component is picked by its type, which equals the template's name. A template without
    // one gives a null json, while a file without a components list makes at() throw.
    const nlohmann::json root = ReadJson(Shipped() / "ComprehensionTest/Controller" / (templateName + ".template.json"));
    for (const auto& component : root.at("components"))
        if (component.value("type", "") == templateName) return component;
    return {};
}

// The pointers refer to the master table's own entries, so callers neither own nor free them.
// Table order is kept, which makes front() the first level of the family.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(kFamily, 0) == 0) out.push_back(&level);
    return out;
}

// Lets a test name the screen it wants instead of a level id. The first match in table order wins,
// and nullptr means that no level of the family uses the template.
const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    for (const ComprehensionTestMaster* level : FamilyLevels())
        if (level->TemplateName() == templateName) return level;
    return nullptr;
}

// A one-line row of the particle with its wrong particles.
P Row(const std::string& particle, std::vector<std::string> wrong, const std::string& word2 = "いえ", const std::string& word3 = "いく") {
    // The two words are passed twice because the row keeps them for two forms of its sentence. The
    // wide picture flag comes last and is left at its default, so these rows count as narrow; a
    // test that needs a wide row builds P itself. With the default words and から the row reads いえから
    // いく.
    return P(word2, particle, word3, "", word2, word3, std::move(wrong), false, "Sprites/particle_2/001.png", "", "particle_2/001_particle_2.ogg");
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(WordParticleHeNoToMoKaraMadeRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    Board board;
    Tables tables;
    // A throw while loading is the very failure looked for. It is an assert because the rest of
    // the test reads the tables.
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns));
    const auto levels = FamilyLevels();
    // Without this, a prefix that matches nothing would leave the loop empty and the test would
    // pass without checking a level.
    ASSERT_FALSE(levels.empty());
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        // Stays null when the level table has no row for this catalogue entry. The assert below
        // must come before the first use of row.
        const L* row = nullptr;
        for (const L& r : tables.levels->All())
            if (r.ComprehensionTestId() == level->ComprehensionTestId()) row = &r;
        ASSERT_NE(row, nullptr) << "a level of the family without a level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // The choice screens take their titles from the level row; the write core sets its own.
        const WorkRow* levelRow = WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId());
        ASSERT_NE(levelRow, nullptr) << "a level of the family that is no level row";
        // Compares two truths, so it fails both ways: when a choice level lacks its title and when
        // the written level, the one on Controller5, has one.
        EXPECT_EQ(levelRow->HasTitle(), level->TemplateName() != "WordParticleHeNoToMoKaraMadeController5");
        EXPECT_FALSE(TemplateFields(level->TemplateName()).contains("m_title")) << "a title left in the template";
        // Every particle the family is named for is asked, each with sentences of its own.
        const std::set<std::string> asked(row->PatternIdsString().begin(), row->PatternIdsString().end());
        EXPECT_EQ(asked, (std::set<std::string>{"へ", "の", "と", "も", "から", "まで"}));
        // No sentence twice in one test: the level's particles carry more rows than it asks.
        size_t rows = 0;
        for (const std::string& particle : row->PatternIdsString())
            for (const P& p : tables.patterns->All()) rows += p.Particle() == particle ? 1 : 0;
        // Rows are summed over the level's particles. Six particles with two rows each would give
        // 12, enough for a level of up to 12 questions.
        EXPECT_GE(static_cast<int>(rows), level->QuestionCount());
        // What the answers speak: the particles tapped, the sentences, every character of a sentence with a wrong particle.
        for (const std::string& particle : row->PatternIdsString())
            for (const P& p : tables.patterns->All()) {
                // The pattern table also holds rows of particles this family does not ask, such as
                // で and を, and those are passed over.
                if (p.Particle() != particle) continue;
                SCOPED_TRACE(p.GetSentence2(p.Particle()));
                EXPECT_TRUE(TextIsSpoken(p.Particle()));
                EXPECT_TRUE(IsSpoken(p.VoiceFileName())) << p.VoiceFileName();
                for (const std::string& wrong : p.IncorrectParticles()) {
                    EXPECT_TRUE(TextIsSpoken(wrong)) << wrong;
                    // A sentence with a wrong particle is checked character by character, not as
                    // one recording, so each character needs a voice. The space between words is
                    // skipped because it is not read.
                    for (const std::string& c : Sorvel::StringExtensionMethods::SplitByOneCharacter(p.GetSentence2(wrong)))
                        if (c != " ") {
                            EXPECT_TRUE(TextIsSpoken(c)) << c;
                        }
                    // The written level offers only the first character of a wrong particle: for
                    // まで the voice needed is that of ま.
                    const std::string first = Sorvel::StringExtensionMethods::SplitByOneCharacter(wrong).front();
                    EXPECT_TRUE(TextIsSpoken(first)) << first << " read as a written candidate";
                }
            }
    }
}

TEST(WordParticleHeNoToMoKaraMadeRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    // A real id of the family, so that a case using it gets past the catalogue check and is
    // refused for the fault it was made for.
    const std::string level = FamilyLevels().front()->ComprehensionTestId();
    // One broken input and what the refusal must say. The message has to begin with table, the
    // word row and the row field, while fault may stand anywhere after it; the row field may be
    // only the start of the row's name, as 1 is for 1 (いえから いく).
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<P> patterns;
        std::string table, row, fault;
    };
    // Two narrow rows of から, the fewest the check accepts for a listed particle. The cases below
    // change one thing at a time against this pair.
    const std::vector<P> good{Row("から", {"が", "の"}), Row("から", {"を", "の"}, "き", "おりる")};
    const Case cases[] = {
        {"no choice", {L(level, 0, {"から"})}, good, "levels", level, "is no choice"},
        {"a level the catalogue lacks", {L("word_particle_henoto_9", 2, {"から"})}, good, "levels", "word_particle_henoto_9", "no catalogue row"},
        {"no particle", {L(level, 2, {})}, good, "levels", level, "no particle is listed"},
        {"a particle without rows", {L(level, 2, {"の"})}, good, "levels", level, "particle の has fewer than two rows"},
        {"one narrow row for the two cards", {L(level, 2, {"から"})},
         {Row("から", {"が"}), P("き", "から", "おりる", "", "き", "おりる", {"が"}, false, "a.png", "", "v.ogg", true)}, "levels", level,
         "fewer than two rows of narrow pictures"},
        {"its own particle listed as wrong", {L(level, 2, {"から"})}, {Row("から", {"が", "から"}), good[1]}, "patterns", "1 (いえから いく)",
         "its own particle から is listed as wrong"},
        {"no wrong particle", {L(level, 2, {"から"})}, {Row("から", {}), good[1]}, "patterns", "1", "no wrong particle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The two names are passed in only for the messages, so the test can tell from the
            // first word which table was blamed.
            Validate(LevelTable(c.levels), "levels", PatternTable(c.patterns), "patterns");
            // Reached only when Validate returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind from position 0 can match only at the start, so this is a test for a prefix.
            // For the unknown level the message must begin with levels row word_particle_henoto_9.
            EXPECT_EQ(message.rfind(c.table + " row " + c.row, 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // Shows that the refusals above come from the fault put in and not from the shared rows. Three
    // choices are just covered by the first row: から with が and の.
    EXPECT_NO_THROW(Validate(LevelTable({L(level, 3, {"から"})}), "levels", PatternTable(good), "patterns")) << "the unbroken fixture passes";
    // Fewer usable wrong particles than asked give fewer choices, never a refusal; one choice is the particle alone.
    for (const auto& [what, levels, patterns] : {std::tuple{"one choice", std::vector<L>{L(level, 1, {"から"})}, good},
                                                 std::tuple{"one wrong particle for three choices", std::vector<L>{L(level, 3, {"から"})}, std::vector<P>{Row("から", {"が"}), good[1]}},
                                                 std::tuple{"two wrong particles of one first character", std::vector<L>{L(level, 3, {"から"})},
                                                            std::vector<P>{Row("から", {"まで", "ま"}), good[1]}}}) {
        // In the last case まで and ま both begin with ま, so they give a single written candidate
        // although three choices are asked, and the row is still accepted.
        EXPECT_NO_THROW(Validate(LevelTable(levels), "levels", PatternTable(patterns), "patterns")) << what;
    }
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(WordParticleHeNoToMoKaraMadeCreators, EachPickerBuildsItsQuestionFromOneRowOfTheAskedParticle) {
    Board board;
    const Tables tables = LoadTables(kLevels, kPatterns);
    // The creators are components, so they need a node to live on; one node carries all three.
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* four = node->AddComponent<SetupDataCreator4>();
    auto* five = node->AddComponent<SetupDataCreator5>();
    const std::string level1 = LevelWithTemplate("WordParticleHeNoToMoKaraMadeController1")->ComprehensionTestId();
    const std::string level5 = LevelWithTemplate("WordParticleHeNoToMoKaraMadeController5")->ComprehensionTestId();
    // The counts and the particle list are read from the level rows, so the expectations below
    // follow the table when it is edited.
    int choiceCount1 = 0, choiceCount5 = 0;
    std::vector<std::string> particles;
    for (const L& r : tables.levels->All()) {
        if (r.ComprehensionTestId() == level1) {
            choiceCount1 = r.ChoiceCount();
            particles = r.PatternIdsString();
        }
        if (r.ComprehensionTestId() == level5) choiceCount5 = r.ChoiceCount();
    }
    std::set<std::string> asked;
    // k % 5 + 1 runs through question numbers 1 to 5, eight times over. The many rounds also give
    // every listed particle the chance to turn up, which the check after the loop relies on.
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        const SetupData1 a = one->Create(board.Question(level1, k % 5 + 1));
        const std::string& particle = a.m_patternMaster->Particle();
        asked.insert(particle);
        // Must hold before the choices are looked into. The set comparison two lines on finds
        // repeats: a repeated choice would make the set smaller than the list.
        ASSERT_EQ(static_cast<int>(a.m_choiceCharacters.size()), choiceCount1);
        EXPECT_EQ(a.m_choiceCharacters.at(static_cast<size_t>(a.m_correctIndex)), particle);
        EXPECT_EQ(std::set<std::string>(a.m_choiceCharacters.begin(), a.m_choiceCharacters.end()).size(), a.m_choiceCharacters.size());
        for (const std::string& choice : a.m_choiceCharacters)
            if (choice != particle) {
                const auto& wrong = a.m_patternMaster->IncorrectParticles();
                EXPECT_NE(std::find(wrong.begin(), wrong.end(), choice), wrong.end()) << choice << " is not a wrong particle of the row";
            }

        // This creator is asked with the first level's id as well. Its choices are the characters
        // of a sentence, so their number depends on the row and is not compared with the level's
        // choice count.
        const SetupData4 d = four->Create(board.Question(level1, k % 5 + 1));
        const P& row = *d.m_patternMaster;
        EXPECT_EQ(d.m_correctIndex, row.HideIndex2());
        std::string sentence;
        for (const std::string& c : d.m_choiceCharacters) sentence += c;
        std::string put;
        // Cuts the put-in particle back out of the character list. For いえまで いく in a row of から, the
        // particle starts at index 2 and WrongCount is 2, so characters 2 and 3 give まで.
        for (int i = d.m_correctIndex; i < d.m_correctIndex + d.WrongCount(); ++i) put += d.m_choiceCharacters.at(static_cast<size_t>(i));
        // Joining the characters must give the row's sentence with that particle in it, spaces
        // included. A dropped space would shift the indexes after it and show up here.
        EXPECT_EQ(sentence, row.GetSentence2(put));
        EXPECT_NE(put, row.Particle()) << "the put-in particle is a wrong one";

        const SetupData5 e = five->Create(board.Question(level5, k % 5 + 1));
        // Only one character is written, so a row of から asks for か, and the choices are single
        // characters too.
        const std::string first = Sorvel::StringExtensionMethods::SplitByOneCharacter(e.m_patternMaster->Particle()).front();
        EXPECT_EQ(e.m_correctCharacter, first);
        EXPECT_EQ(e.m_choiceCharacters.at(static_cast<size_t>(e.m_correctIndex)), first);
        EXPECT_EQ(static_cast<int>(e.m_choiceCharacters.size()), choiceCount5);
        EXPECT_EQ(std::set<std::string>(e.m_choiceCharacters.begin(), e.m_choiceCharacters.end()).size(), e.m_choiceCharacters.size());
        // HideIndex belongs to the written and card sentences, HideIndex2 to the spaced sentence
        // of the wrong character level. They are not interchangeable.
        EXPECT_EQ(e.m_hideIndex, e.m_patternMaster->HideIndex());
    }
    EXPECT_EQ(asked, std::set<std::string>(particles.begin(), particles.end())) << "every listed particle is asked";
}

TEST(WordParticleHeNoToMoKaraMadeCreators, TheTwoCardsAreTwoNarrowRowsOfOneParticleOnlyTheRightOneWithItsOwnParticle) {
    Board board;
    const std::string level = LevelWithTemplate("WordParticleHeNoToMoKaraMadeController3")->ComprehensionTestId();
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* three = node->AddComponent<SetupDataCreator3>();
    // Collects where the right card stood, so that the end of the test can demand both places.
    // Thirty rounds make a one-sided run very unlikely when the side is drawn evenly.
    std::set<int> sides;
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(k);
        const SetupData3 c = three->Create(board.Question(level, k % 5 + 1));
        ASSERT_EQ(c.m_choicePatternMasters.size(), 2u);
        const P& first = *c.m_choicePatternMasters[0];
        const P& second = *c.m_choicePatternMasters[1];
        // Compares addresses, not contents: the two cards must come from different rows of the
        // table even if their texts were alike.
        EXPECT_NE(&first, &second);
        EXPECT_EQ(first.Particle(), second.Particle());
        EXPECT_FALSE(first.IsWideSprite() || second.IsWideSprite());
        EXPECT_EQ(c.m_correctPatternMaster, c.m_choicePatternMasters.at(static_cast<size_t>(c.m_correctIndex)));
        for (size_t i = 0; i < 2; ++i) {
            const P& row = *c.m_choicePatternMasters[i];
            // Exactly one of the two cards has this set, and the checks below compare with it in
            // both directions: the right card must show its own particle and the other must not.
            const bool right = static_cast<int>(i) == c.m_correctIndex;
            bool shownWrong = false;
            // The creator does not say which wrong particle it put in, so the card's name is
            // compared with the sentence of each wrong particle of its row. One match is enough.
            for (const std::string& wrong : row.IncorrectParticles())
                shownWrong = shownWrong || c.m_pairNames[i] == row.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(wrong));
            EXPECT_EQ(c.m_pairNames[i] == row.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(row.Particle())), right);
            EXPECT_EQ(shownWrong, !right) << c.m_pairNames[i];
            EXPECT_EQ(c.m_hideIndexes[i], row.HideIndex());
            EXPECT_EQ(c.m_hideCounts[i], row.HideCount());
        }
        sides.insert(c.m_correctIndex);
    }
    EXPECT_EQ(sides, (std::set<int>{0, 1})) << "the right card stands first or second";
}

TEST(WordParticleHeNoToMoKaraMadeCreators, AReviewRebuildsTheVeryQuestionAndOneTestAsksEachRowOnce) {
    Board board;
    const std::string level = LevelWithTemplate("WordParticleHeNoToMoKaraMadeController1")->ComprehensionTestId();
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* four = node->AddComponent<SetupDataCreator4>();
    std::set<const P*> rows;
    // insert reports false in second when the row's address is already in the set, which is how a
    // row asked twice in questions 1 to 5 is found.
    for (int task = 1; task <= 5; ++task) EXPECT_TRUE(rows.insert(one->Create(board.Question(level, task)).m_patternMaster).second) << "a row twice";
    const SetupData1 a = one->Create(board.Question(level, 1));
    const auto status = ComprehensionTestWorkPatternStatus(level, WorkType::MOJI, 1, false);
    // The earlier record goes in as the review, and the creator has to take the question from it
    // instead of drawing one. The stored verdict and tapped index play no part in the comparison;
    // row, choices and right index do.
    const SetupData1 again = one->Create(board.Question(level, 1, ChoiceIndexResultDataCreator::Create(status, false, a, 0)));
    EXPECT_EQ(again.m_patternMaster, a.m_patternMaster);
    EXPECT_EQ(again.m_choiceCharacters, a.m_choiceCharacters);
    EXPECT_EQ(again.m_correctIndex, a.m_correctIndex);
    const SetupData4 d = four->Create(board.Question(level, 2));
    const auto reviewD = ChoiceIndexResultDataCreator::Create(status, true, d, d.m_correctIndex);
    const SetupData4 dAgain = four->Create(board.Question(level, 2, reviewD));
    EXPECT_EQ(dAgain.m_choiceCharacters, d.m_choiceCharacters);
    EXPECT_EQ(dAgain.m_patternMaster, d.m_patternMaster);
    // The record holds SetupData4 while this creator works with SetupData1. It has to throw, since
    // quietly drawing a new question would show the child something that was never asked.
    EXPECT_THROW(one->Create(board.Question(level, 2, reviewD)), std::exception) << "another level's record is refused";
}

TEST(WordParticleHeNoToMoKaraMadeCreators, ALongPutInParticleIsWrongAtEachOfItsCharactersAndTheWrittenCandidatesAreDistinct) {
    const P row = Row("へ", {"まで", "が"}, "いえ", "いく");
    // Gives い, え, ま, で, a space, い, く. The put-in particle is longer than the row's own へ, so the
    // span of wrong characters must follow what was put in.
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.GetSentence2("まで"));
    // The record keeps the row's address, so row has to live as long as d does.
    const SetupData4 d(row.HideIndex2(), characters, &row);
    EXPECT_EQ(d.WrongCount(), 2);
    std::string wrong;
    for (int i = 0; i < static_cast<int>(characters.size()); ++i)
        if (d.IsWrongCharacter(i)) wrong += characters[static_cast<size_t>(i)];
    EXPECT_EQ(wrong, "まで") << "both characters of まで, nothing else";
    const SetupData4 one(row.HideIndex2(), Sorvel::StringExtensionMethods::SplitByOneCharacter(row.GetSentence2("が")), &row);
    EXPECT_EQ(one.WrongCount(), 1);
    // With が put in, only index 2 is wrong; index 3 is already the space after it.
    EXPECT_FALSE(one.IsWrongCharacter(row.HideIndex2() + 1));

    struct Case {
        std::string particle;
        std::vector<std::string> wrong, pool;
    };
    // The pool keeps the order of the list, takes each first character once and leaves out the one
    // that is right. So まで, ま, の give ま, の, while か is dropped for から because it would be a second
    // right answer.
    for (const Case& c : {Case{"から", {"が", "の"}, {"が", "の"}}, Case{"から", {"まで", "ま", "の"}, {"ま", "の"}}, Case{"から", {"か", "が"}, {"が"}},
                          Case{"と", {"を", "で", "を"}, {"を", "で"}}}) {
        SCOPED_TRACE(c.particle);
        EXPECT_EQ(WrongFirstCharacters(Row(c.particle, c.wrong)), c.pool);
    }
}

// --- level screens ----------------------------------------------------------------------------------------

const P& ShippedRow(const std::string& particle, bool twoPictures) {
    // Static, so the tables are loaded once and the returned reference stays valid after the call.
    // Records in the tests keep the addresses of these rows.
    static const Tables tables = LoadTables(kLevels, kPatterns);
    for (const P& row : tables.patterns->All())
        if (row.Particle() == particle && (row.SpritePaths().size() == 2) == twoPictures) return row;
    // A reference cannot be null, so a missing row ends the test with an exception that names the
    // particle.
    throw std::runtime_error("no row of " + particle);
}

// A shipped row of the family's particles whose picture brings its own background.
const P& ShippedRowWithBackground() {
    static const Tables tables = LoadTables(kLevels, kPatterns);
    // で and を are wrong answers in this family and not among its asked particles, so their rows
    // would not stand for a question it can ask.
    for (const P& row : tables.patterns->All())
        if (row.HasBackground() && row.Particle() != "で" && row.Particle() != "を") return row;
    throw std::runtime_error("no row with its own background");
}

// A level screen brought up from its template and made ready to be tapped. A constructor cannot
// use the ASSERT macros, so each failed step just returns and leaves ready false; a test must
// assert ready before touching root or forced. Passing a review fixes the question, otherwise the
// creator draws one.
struct Screen {
    explicit Screen(const std::string& templateName, ComprehensionTestResultPtr review = nullptr) : level(LevelWithTemplate(templateName)) {
        if (!level) return;
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
        if (!asset) return;
        root = Platform::Instantiate(asset->Get());
        // The cast goes to the interface shared by the level controllers, so one helper serves the
        // choice screens and the written one.
        auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
        if (!controller) return;
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(board.Question(level->ComprehensionTestId(), 1, std::move(review))));
        // The setup finishes only while the engine runs. The limit turns a setup that never
        // completes into a screen that is not ready, instead of a test that hangs.
        if (!board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) return;
        forced = setup.GetResult();
        ready = true;
    }
    ~Screen() {
        // The destructor body runs before the members are destroyed, so the nodes are gone while
        // the board and its engine still exist.
        if (root) Platform::DestroyImmediate(root);
    }
    // Declared before level and root, and therefore built first and destroyed last, whatever the
    // order in the constructor's initialiser.
    Board board;
    const ComprehensionTestMaster* level;
    Platform::Node* root = nullptr;
    ComprehensionTestWorkPatternSetupReturnData forced;
    bool ready = false;
};

TEST(WordParticleHeNoToMoKaraMadeLevels, OnlyTheRightChoiceIsRightTheTitleIsTheRowsAndASecondTapDoesNothing) {
    // Four templates with a right and a wrong tap each make eight runs, each on a screen of its
    // own. The written level is not among them because it has no choice to tap.
    for (const char* templateName : {"WordParticleHeNoToMoKaraMadeController1", "WordParticleHeNoToMoKaraMadeController2", "WordParticleHeNoToMoKaraMadeController3",
                                     "WordParticleHeNoToMoKaraMadeController4"}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(templateName) + (right ? " right" : " wrong"));
            Screen screen(templateName);
            ASSERT_TRUE(screen.ready);
            const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(screen.level->ComprehensionTestId());
            EXPECT_EQ(screen.board.host.titleText, title.text);
            EXPECT_EQ(screen.board.host.titleVoices, title.voices);
            Platform::Node* target = WordParticleHeNoToMoKaraMadeFinders::Choice(screen.root, right);
            Platform::Node* other = WordParticleHeNoToMoKaraMadeFinders::Choice(screen.root, !right);
            ASSERT_NE(target, nullptr);
            ASSERT_NE(other, nullptr);
            // Not every one of these templates has the ○. Where the lookup gives null, the checks
            // on ○ and particle are skipped, and particle is not used.
            Platform::Node* circle = screen.root->Find("Sentence/Bottom/Circle");
            Platform::Node* particle = screen.root->Find("Sentence/Bottom/Particle");
            if (circle) {
                EXPECT_TRUE(circle->ActiveSelf());
                EXPECT_EQ(particle->LocalScale().x, 0.0f) << "the particle waits hidden under the ○";
            }
            target->GetComponent<ButtonEvent>()->Click();
            // Tapping must be blocked as soon as the first click returns, before the engine takes
            // another step, since the second click follows at once.
            EXPECT_TRUE(TapBlocker::IsBlock());
            other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            ASSERT_TRUE(screen.board.engine.RunUntil([&] { return !screen.board.host.answers.empty(); }, 200'000));
            // Runs on after the first answer, so that a second answer caused by the other button
            // would have time to arrive before they are counted.
            screen.board.engine.Step(120);
            ASSERT_EQ(screen.board.host.answers.size(), 1u);
            EXPECT_EQ(screen.board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
            EXPECT_FALSE(TapBlocker::IsBlock());
            // The setup hands back the answer that counts as right; its index serves as a second
            // source besides the verdict the host received.
            const int forcedRight = std::dynamic_pointer_cast<const IChoiceIndexResultData>(screen.forced.ForceCorrectData())->ChoiceIndex();
            // In the wrong character level more than one tap can be right: with まで put in, both ま
            // and で are. A right tap may therefore have another index than the forced answer.
            if (std::string(templateName) != "WordParticleHeNoToMoKaraMadeController4") {
                EXPECT_EQ(screen.board.host.answers[0].result->ChoiceIndex() == forcedRight, right);
            }
            if (circle) {
                EXPECT_EQ(circle->ActiveSelf(), !right) << "a right answer takes the ○ away";
                // The particle starts at scale 0, so half size is enough to tell that it has
                // popped in without waiting for an exact end value.
                EXPECT_EQ(particle->LocalScale().x > 0.5f, right) << "a right answer pops the particle in";
            }
        }
    }
}

TEST(WordParticleHeNoToMoKaraMadeLevels, TheWrongCharacterLevelShowsNoButtonForASpaceAndKeepsItsPlace) {
    Screen screen("WordParticleHeNoToMoKaraMadeController4");
    ASSERT_TRUE(screen.ready);
    auto* controller = screen.root->GetComponent<WordParticleHeNoToMoKaraMadeController4>();
    // The list has an entry per character of the sentence, and a space has a null one. Null
    // entries must be expected by whoever walks through the choices.
    const ShownQuestion shown = controller->Shown();
    int spaces = 0;
    for (Platform::Node* choice : shown.choices) spaces += choice ? 0 : 1;
    // A drawn sentence has one space or more between its words (これは ぼくの くつ has two).
    EXPECT_GE(spaces, 1) << "a space between the words is no button";
    std::vector<float> xs;
    Platform::Node* choices = screen.root->Find("Choices");
    // The first child counts only when it is active; later children count in either state.
    for (int i = 0; i < choices->ChildCount(); ++i)
        if (choices->GetChild(i) != choices->GetChild(0) || choices->GetChild(i)->ActiveSelf()) xs.push_back(choices->GetChild(i)->LocalPosition().x);
    // Positions must grow strictly from child to child, so two characters on one spot or out of
    // order fail.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i - 1], xs[i]) << "the characters stand in one row, the space's place kept";
}

// The written level on the shared written screen: a picture renderer per picture of the row, the sentence with
// the ○ on the particle's first character, and the family's record for the write core and its result.
TEST(WordParticleHeNoToMoKaraMadeLevels, TheWrittenLevelShowsEachPictureOfItsRowAndTheCircleOnTheParticlesFirstCharacter) {
    const ComprehensionTestWorkPatternStatus status("word_particle_henoto_5", WorkType::MOJI, 1, false);
    struct Case {
        const char* particle;
        bool twoPictures;
        const char* first;
    };
    // One row has a single picture and the other has two, and both particles have two characters,
    // so the first character really differs from the whole particle.
    for (const Case& c : {Case{"から", false, "か"}, Case{"まで", true, "ま"}}) {
        SCOPED_TRACE(c.particle);
        const P& row = ShippedRow(c.particle, c.twoPictures);
        // The choices are が and the right character, with the right index at 1. m_correctCharacter
        // must then come out as か or ま, taken from the list by that index.
        const SetupData5 asked(1, {"が", c.first}, &row, row.HideIndex());
        // The question is handed in as a review because a free draw could not be held to a chosen
        // row.
        Screen screen("WordParticleHeNoToMoKaraMadeController5", ChoiceIndexResultDataCreator::Create(status, false, asked, 0));
        ASSERT_TRUE(screen.ready);
        const auto* controller = screen.root->GetComponent<WriteWordController>();
        ASSERT_NE(controller, nullptr);
        // The controller is shared between families and gives out the record by type. A null here
        // means that it holds no record of this family's kind.
        const SetupData5* record = controller->Record<SetupData5>();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_patternMaster, &row) << "the review's row is asked again";
        EXPECT_EQ(record->m_correctCharacter, c.first);
        EXPECT_NE(dynamic_cast<const ChoiceIndexResultData<SetupData5>*>(screen.forced.ForceCorrectData().get()), nullptr) << "the result keeps the record";

        const std::string shown = screen.root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>()->text();
        EXPECT_EQ(shown, row.GetSentence3(SentenceLevel5Utils::AquaCircle()));
        const WriteWord::Question& drawn = *controller->Question();
        // X stands in for the written character. It is a single character found nowhere else in
        // the sentence, so splitting shows exactly where the writing lands.
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(drawn.written("X"));
        // The cast turns a negative index into a very large number, so this bound catches both
        // ends before the list is read.
        ASSERT_LT(static_cast<size_t>(drawn.circleIndex), characters.size());
        EXPECT_EQ(characters[static_cast<size_t>(drawn.circleIndex)], "X") << "the ○'s place is where the written character goes";
        // Once the character is written, the ○ must be gone from the sentence and not stand beside
        // it.
        EXPECT_EQ(drawn.written(c.first).find(SentenceLevel5Utils::AquaCircle()), std::string::npos);

        Platform::Node* pictures = screen.root->Find("Core/Pictures");
        std::vector<float> xs;
        for (int i = 0; i < pictures->ChildCount(); ++i) {
            Platform::Node* picture = pictures->GetChild(i);
            // The screen may hold more renderers than the row has pictures, so only active ones
            // with a sprite are counted.
            if (picture->ActiveSelf() && picture->GetComponent<Platform::SpriteRenderer>()->sprite()) xs.push_back(picture->LocalPosition().x);
        }
        ASSERT_EQ(xs.size(), row.SpritePaths().size()) << "one shown picture per picture of the row";
        if (xs.size() == 2) {
            EXPECT_NE(xs[0], xs[1]) << "the pictures stand side by side";
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------


TEST(WordParticleHeNoToMoKaraMadeResultCells, TheCellShowsTheAnswerAsTheChildGaveItAndItsDialogTheRightSentence) {
    Board board;
    const ComprehensionTestWorkPatternStatus status("word_particle_henoto_1", WorkType::MOJI, 2, false);
    const P& kara = ShippedRow("から", false);
    const P& made = ShippedRow("まで", true);
    const P& backed = ShippedRowWithBackground();
    // The sentence of the から row as the wrong character level shows it, with の put in. It is both
    // the choice list of that case and the source of its expected text.
    const std::vector<std::string> karaCharacters = Sorvel::StringExtensionMethods::SplitByOneCharacter(kara.GetSentence2("の"));
    struct Case {
        const char* what;
        const char* cell;
        ComprehensionTestResultPtr result;
        std::string sentence;
        int pictures;
        const P* row;
    };
    // Marks the one tapped character. The cell puts each word on its own line, so the spaces
    // become line breaks, one for one; the bytes of Japanese characters in UTF-8 never equal a
    // space, so going byte by byte is fine.
    std::string level4 = ColorTagExtensionMethods::MarkAsRedAt(kara.GetSentence2("の"), kara.HideIndex2());
    for (char& c : level4)
        if (c == ' ') c = '\n';
    // The last argument of each record is the tapped index. In the first case the right choice is
    // at 0 and 1 was tapped, so の must stand in red; in the written case か is red and ら follows
    // uncoloured, because only か was written.
    const Case cases[] = {
        {"level 1 wrong: the chosen particle red in the sentence", "WordParticleHeNoToMoKaraMadeResultCell1",
         ChoiceIndexResultDataCreator::Create(status, false, SetupData1(&made, 0, {"まで", "の"}), 1), made.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed("の")),
         2, &made},
        {"level 1 right, one picture", "WordParticleHeNoToMoKaraMadeResultCell1",
         ChoiceIndexResultDataCreator::Create(status, true, SetupData1(&kara, 1, {"の", "から"}), 1),
         kara.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed("から")), 1, &kara},
        {"level 1 right, a picture with its own background", "WordParticleHeNoToMoKaraMadeResultCell1",
         ChoiceIndexResultDataCreator::Create(status, true, SetupData1(&backed, 0, {backed.Particle(), "を"}), 0),
         backed.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(backed.Particle())), static_cast<int>(backed.SpritePaths().size()), &backed},
        {"level 4: a line per word, the tapped character red", "WordParticleHeNoToMoKaraMadeResultCell4",
         ChoiceIndexResultDataCreator::Create(status, true, SetupData4(kara.HideIndex2(), karaCharacters, &kara), kara.HideIndex2()), level4, 1, &kara},
        {"level 5: か written red, ら after it", "WordParticleHeNoToMoKaraMadeResultCell5",
         ChoiceIndexResultDataCreator::Create(status, true, SetupData5(0, {"か", "が"}, &kara, kara.HideIndex()), 0),
         kara.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed("か") + "ら"), 1, &kara},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.sentence);
        EXPECT_NE(cell->Find("Pictures/Picture1")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
        EXPECT_EQ(cell->Find("Pictures/Picture2")->ActiveSelf(), c.pictures == 2) << "an image without a picture is hidden";
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // The second round shows that a closed dialog can be opened again. It needs the first one
        // to be gone, or the count of one would no longer mean a fresh dialog.
        for (int tap = 1; tap <= 2; ++tap) {
            screen.screen.Step(10);
            screen.screen.Tap(cell->Find("Button"));
            screen.screen.Settle();
            ASSERT_EQ(parent->ChildCount(), 1) << "each tap opens one fresh dialog";
            auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->NameTexts().size(), 1u) << "one row, one card";
            // The dialog shows the sentence from the row and not the child's answer, so the
            // expected text is the same kind for a wrong answer as for a right one.
            EXPECT_EQ(dialog->NameTexts()[0]->text(), c.row->MultilineSentenceMarkAsRed()) << "the dialog shows the right sentence";
            EXPECT_EQ(static_cast<int>(dialog->CardPictures().at(0).size()), c.pictures);
            for (const Platform::UI::Image* frame : dialog->CardPictures().at(0))
                EXPECT_EQ(frame->color().a, c.row->HasBackground() ? 0.0f : 1.0f) << "a frame hides behind a picture with its own background";
            screen.screen.Tap(parent->GetChild(0)->Find("Window/CloseButton"));
            screen.screen.Settle();
            EXPECT_EQ(parent->ChildCount(), 0) << "the closed dialog is gone";
        }
    }
}

TEST(WordParticleHeNoToMoKaraMadeResultCells, TheCardCellShowsTheChosenCardAndItsDialogBothCardsWithTheirRightSentences) {
    Board board;
    const ComprehensionTestWorkPatternStatus status("word_particle_henoto_3", WorkType::MOJI, 1, false);
    const P& two = ShippedRow("まで", true);
    const P& one = ShippedRow("まで", false);
    const std::string wrongName = two.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed("の"));
    // The right card is at index 1 and carries まで; card 0 shows the wrong の. The parallel lists
    // for names, hide indexes and hide counts must keep the order of the rows.
    const SetupData3 record(1, {&two, &one}, {wrongName, one.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed("まで"))},
                            {two.HideIndex(), one.HideIndex()}, {two.HideCount(), one.HideCount()});
    CellScreen screen;
    // Card 0 is the tapped one, so the cell must take both its name and its pictures from there
    // and not from the right card at 1.
    Platform::Node* cell = screen.Cell("WordParticleHeNoToMoKaraMadeResultCell3", ChoiceIndexResultDataCreator::Create(status, false, record, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), wrongName) << "the wrong card as it stood";
    EXPECT_TRUE(cell->Find("Pictures/Picture2")->ActiveSelf()) << "the chosen card's two pictures";
    screen.screen.Step(10);
    screen.screen.Tap(cell->Find("Button"));
    screen.screen.Settle();
    Platform::Node* parent = screen.screen.dialogParent->GetNode();
    ASSERT_EQ(parent->ChildCount(), 1);
    auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->NameTexts().size(), 2u);
    // Both cards are expected in the record's order, and the first now reads with its own まで
    // although it stood with の in the question.
    EXPECT_EQ(dialog->NameTexts()[0]->text(), two.MultilineSentenceMarkAsRed());
    EXPECT_EQ(dialog->NameTexts()[1]->text(), one.MultilineSentenceMarkAsRed());
    // Asserted before the lists are indexed. The sizes 2 and 1 that follow also show that the
    // cards did not swap their pictures.
    ASSERT_EQ(dialog->CardPictures().size(), 2u);
    EXPECT_EQ(dialog->CardPictures()[0].size(), 2u);
    EXPECT_EQ(dialog->CardPictures()[1].size(), 1u);
    for (const auto& pictures : dialog->CardPictures())
        for (Platform::UI::Image* picture : pictures) EXPECT_NE(picture->sprite(), nullptr);
    // A card's plate hides behind pictures with their own background.
    EXPECT_EQ(dialog->Cards()[0]->color().a, two.HasBackground() ? 0.0f : 1.0f);
    EXPECT_EQ(dialog->Cards()[1]->color().a, one.HasBackground() ? 0.0f : 1.0f);
}

}  // namespace
}  // namespace MyProject

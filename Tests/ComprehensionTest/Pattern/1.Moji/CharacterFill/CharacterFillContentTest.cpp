// The shipped kana fill levels: every level and pattern row passes the load checks, and nothing a level
// shows is silent (the pictures' names, the kana and their look-alikes, the titles).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMastersExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupDataCreator/CharacterFillSetupDataCreators.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Core/Template.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject {
namespace {

using namespace CharacterFill;

// The levels of the catalogue whose question template has a kana fill controller at its root, with the
// tables its drawer names and the patterns a question draws.
struct ShippedLevel {
    // Key the master table gives the level. The tests pass it on to the load check and into the
    // work status.
    std::string id;
    std::string controller;
    // Table names read off the drawer of the level's own template, so the checks run on what that
    // template really refers to.
    Tables tables;
    // How many patterns one question draws: 1, or 2 for the controllers that set two pictures side
    // by side.
    int perQuestion = 1;
    // Borrowed from the master table, not owned. It is set for each level that ShippedLevels
    // returns, so the tests use it without a null check.
    const ComprehensionTestMaster* row = nullptr;
};

// Instantiates each matching template just long enough to read its drawer's table names. The
// unnamed engine is not used in the body; it makes the caller have one standing while nodes are
// created and destroyed.
std::vector<ShippedLevel> ShippedLevels(Platform::Engine&) {
    std::vector<ShippedLevel> out;
    for (const ComprehensionTestMaster& row : ComprehensionTestMasterTable::All()) {
        // The prefix takes in all the numbered controllers at once, so a level on a further
        // CharacterFillController would be listed too and the count of five in the first test
        // would notice it.
        if (!row.TemplateName().starts_with("CharacterFillController")) continue;
        auto shape = Platform::Resources::Templates()->GetTemplate(row.TemplatePath());
        EXPECT_NE(shape, nullptr) << row.TemplatePath();
        // EXPECT_NE records the failure but lets the loop run on, so a missing template has to be
        // skipped before it is dereferenced.
        if (!shape) continue;
        Platform::Node* root = Platform::Instantiate(*shape);
        ShippedLevel level;
        level.id = row.ComprehensionTestId();
        level.controller = row.TemplateName();
        level.row = &row;
        const auto* drawer = root->GetComponentInChildren<SetupDataCreatorBase>(true);
        EXPECT_NE(drawer, nullptr) << row.TemplatePath();
        // Read before root is destroyed below, because the drawer belongs to that node tree.
        // Without a drawer the tables stay at their defaults and the failure is already recorded.
        if (drawer) level.tables = drawer->GetTables();
        // Controllers 2 and 4 ask for one of two pictures, each from a pattern of its own; the
        // others work from a single pattern.
        level.perQuestion = row.TemplateName() == "CharacterFillController2" || row.TemplateName() == "CharacterFillController4" ? 2 : 1;
        Platform::DestroyImmediate(root);
        out.push_back(level);
    }
    return out;
}

// A voice counts as spoken when the voice text table knows it. The empty name is ruled out first
// because callers turn a kana without a voice file into an empty string.
bool IsSpoken(const std::string& voice) { return !voice.empty() && VoiceTextTable::Find(voice).has_value(); }

TEST(CharacterFillContent, EveryShippedLevelAndPatternLoadsAndNothingItShowsIsSilent) {
    Platform::Engine engine;
    const std::vector<ShippedLevel> levels = ShippedLevels(engine);
    std::set<std::string> controllers;
    for (const ShippedLevel& level : levels) controllers.insert(level.controller);
    // Several levels may use the same controller, so the names are gathered in a set and five
    // distinct ones are expected.
    EXPECT_EQ(controllers.size(), 5u) << "the levels of every kana fill screen ship";

    std::set<std::string> patternTables;
    for (const ShippedLevel& level : levels) {
        SCOPED_TRACE(level.id);
        EXPECT_GE(level.row->QuestionCount(), 2);
        Level loaded;
        // The assignment stands inside the macro so that loaded is filled for the checks below. A
        // refusal ends the test here, since there would be no patterns left to look at.
        ASSERT_NO_THROW(loaded = CheckedLevel(level.tables, level.id, level.perQuestion));
        if (level.controller == "CharacterFillController5") {
            EXPECT_NO_THROW(CheckHandwriting(loaded, level.tables.patternTable));
        }
        // No picture comes twice in a level: its patterns never share one, and a level has patterns for
        // every question's draws.
        std::set<int> ids(loaded.row->PatternIds().begin(), loaded.row->PatternIds().end());
        // The set drops ids listed twice, so only distinct patterns count. With 2 patterns a
        // question and 5 questions, a level needs at least 10 of them.
        EXPECT_GE(static_cast<int>(ids.size()), level.perQuestion * level.row->QuestionCount());
        std::set<std::string> names;
        size_t count = 0;
        for (const auto* pattern : loaded.patterns) {
            for (const std::string& name : pattern->CommonSpriteNames()) names.insert(name);
            count += pattern->CommonSpriteNames().size();
        }
        // The set keeps a name once while count adds up each mention: patterns with 2 and 1 names,
        // one of them shared, give 2 against 3 and fail.
        EXPECT_EQ(names.size(), count) << "a picture in two patterns of the level";
        // Levels may share a pattern table; the set has each one walked once in the loop over
        // whole tables.
        patternTables.insert(level.tables.patternTable);

        // Null for a level without a look-alike table. Then only the asked kana itself is checked
        // for a voice.
        const auto similars = level.tables.Similars();
        for (const auto* pattern : loaded.patterns) {
            SCOPED_TRACE(pattern->PatternId());
            std::vector<std::string> kana{pattern->CorrectCharacter()};
            if (similars)
                if (const auto* row = ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(similars->All(), pattern->CorrectCharacter()))
                    kana.insert(kana.end(), row->SimilarCharacters().begin(), row->SimilarCharacters().end());
            // The asked kana and its look-alikes are what the buttons show, so each of them needs
            // a voice and not just the right one.
            for (const std::string& k : kana) EXPECT_TRUE(IsSpoken(VoiceUtils::GetVoiceFileName(k).value_or(""))) << "kana " << k;
            // The picture is dereferenced unchecked because CheckedLevel has already refused a
            // name that is no picture of the catalogue.
            for (const std::string& name : pattern->CommonSpriteNames()) EXPECT_TRUE(IsSpoken(PictureOfName(name)->VoiceFileName())) << name;
        }
    }
    // Every pattern row of the tables, those no level names too.
    for (const std::string& table : patternTables) {
        const auto rows = ComprehensionTestCharacterFill1PatternMaster::LoadTableObject(table);
        for (const auto& pattern : rows->All()) {
            SCOPED_TRACE(pattern.PatternId());
            EXPECT_NO_THROW(CheckPattern(pattern, table, {}, false));
        }
    }

    // The titles the screens set, from the shared work texts: each read by its voice.
    for (const char* key : {"character_fill.name_title", "character_fill.caption_title", "character_fill.hiragana_title", "character_fill.katakana_title"}) {
        const WorkText& title = WorkTexts::Shipped(key);
        EXPECT_TRUE(IsSpoken(title.voice)) << key;
        // The voice spells the circle out as まる while the title shows ○, so the shown text is
        // brought to the spoken form before the two are compared.
        EXPECT_EQ(TestSupport::HeardVoice(title.voice), MasterText::ReplaceAll(TestSupport::ShownAsHeard(title.text), "○", "まる")) << key;
    }
    // The host only records the title and its voices, so the title code can be run without
    // building a screen.
    CharacterFillTests::Host host;
    WriteFillControllerCore1::SetDefaultTitleText(ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus("character_fill_5", WorkType::MOJI, 1, false), &host, nullptr),
                                                  {"ぬ", "め"});
    // An empty list would let the loop below pass without checking a single voice.
    ASSERT_FALSE(host.titleVoices.empty()) << "the handwriting level's title";
    for (const std::string& voice : host.titleVoices) EXPECT_TRUE(IsSpoken(voice)) << voice;
    // Level 4's title, its row's: the asked kana in its gap and its own voice between the title's two; a kana
    // without a voice is refused rather than left unspoken.
    CharacterFillTests::Host titled;
    // ShowAskedTitle takes its wording from the level's row, so the setup data needs that row
    // attached first.
    const ComprehensionTestWorkPatternSetupData four = ComprehensionTestSupport::WithShippedRow(
        ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus("character_fill_4", WorkType::MOJI, 1, false), &titled, nullptr));
    CharacterFillCore::ShowAskedTitle(four, "ぬ");
    const WorkRowTitle& given = ComprehensionTestSupport::ShippedLevelTitle("character_fill_4");
    // The row's text holds the mark {word}; the screen must show the kana there in its emphasised
    // form.
    EXPECT_EQ(titled.titleText, ComprehensionTestSupport::FillTitleMark(given.text, "{word}", StringExtensionMethods::Em("ぬ")));
    // Has to stop the test on failure, as the lines below read places 0, 1 and 2.
    ASSERT_EQ(titled.titleVoices.size(), 3u);
    EXPECT_EQ(titled.titleVoices[1], VoiceUtils::GetVoiceFileName("ぬ").value_or("")) << "the kana's own voice between the title's two";
    for (const std::string& voice : titled.titleVoices) EXPECT_TRUE(IsSpoken(voice)) << voice;
    // Voices 0 and 2 are the sentence around the gap. Their texts joined round ぬ must give the
    // whole spoken question, which shows that the parts stand in the right order.
    EXPECT_EQ(VoiceTextTable::Find(titled.titleVoices[0]).value_or("") + "ぬ" + VoiceTextTable::Find(titled.titleVoices[2]).value_or(""),
              "まるにぬが  はいるのは  どちら  かな");
    // The long vowel mark serves as the kana without a voice.
    EXPECT_THROW(CharacterFillCore::ShowAskedTitle(four, "ー"), Platform::InvalidOperationException);
}

// The level select previews a level's first question on a host without camera or voices: every shipped
// level builds it there.
TEST(CharacterFillContent, EveryShippedLevelBuildsItsQuestionInThePreview) {
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    ASSERT_TRUE(ComprehensionTestSupport::StartQuestionBundles(engine, owner));
    const std::vector<ShippedLevel> levels = ShippedLevels(engine);
    // With no levels the loop would not run and the test would pass on nothing.
    ASSERT_FALSE(levels.empty());
    for (const ShippedLevel& level : levels) {
        SCOPED_TRACE(level.id);
        CharacterFillTests::Host host;
        // Set before SetupAsync, so the controller meets a preview host from the start of its
        // setup.
        host.isPreview = true;
        Platform::Node* root = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate(level.row->TemplatePath()));
        // Takes the root's first component, so the controller has to stand first in the template.
        // The cast gives null if something else does.
        auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->Components().front().get());
        ASSERT_NE(controller, nullptr);
        // The level host hands the question its row.
        auto setup = controller->SetupAsync(ComprehensionTestSupport::WithShippedRow(
            ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(level.id, WorkType::MOJI, 1, false), &host, nullptr)));
        // Setup is a task that moves on only while the engine runs. The limit turns a setup that
        // hangs into a failure instead of an endless loop.
        ASSERT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        // GetResult passes on an exception thrown during setup, which completion alone would not
        // show.
        EXPECT_NO_THROW(setup.GetResult());
        EXPECT_FALSE(host.titleText.empty()) << "the title is set";
        // The question was given the address of host, which ends with this pass of the loop, so
        // the node tree goes first.
        Platform::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace MyProject

/*
 * Checks the wrong-character levels from their data up to the played screen. The first tests load
 * the shipped tables and feed broken ones to the validators; the next draw questions from the
 * three creators and rebuild them from review records. After that the level templates are
 * instantiated against Host, a recording scene, and their result cells against a dialog screen.
 * The last test plays the written level through the real test and result scenes. Board ties the
 * middle layers together: it owns the engine, the host and the row tables that a question's setup
 * data points to, so it has to outlive whatever was set up from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/ResultDialog/CharacterFillResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectController5.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectResultCells.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectSetupData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/ComprehensionTest/CharacterIncorrect/CharacterIncorrectFinder.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkScene.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using namespace CharacterIncorrect;
using R = ComprehensionTestAnswerResultType;

constexpr const char* kLevels = "Master/comprehension_test_character_incorrect_level";
constexpr const char* kPatterns = "Master/comprehension_test_character_incorrect_1_pattern";
// A prefix rather than a full id: FamilyLevels keeps the catalogue levels whose id starts with it,
// so character_incorrect_1 and character_incorrect_5 both belong to the family and a further level
// with the prefix joins the row checks by itself.
constexpr const char* kFamily = "character_incorrect_";

fs::path Shipped() { return DialogTest::RepoRoot() / "Resources"; }

// Leading // lines are cut off before parsing because the JSON parser rejects comments by default:
// "// x\n{}" becomes "{}". The prefix test looks at position 0 alone, so a // inside the data, as
// in a string value, stays as it is. A file that can't be opened leaves the body empty, and the
// parse then throws.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    // Generated files open with a line comment naming their writer.
    while (body.rfind("//", 0) == 0) body = body.substr(body.find('\n') + 1);
    return nlohmann::json::parse(body);
}

// The voice table is read and parsed once, on the first call, and the same set serves later calls.
// A name whose text is empty or not a string is left out, so an entry without something to speak
// does not count as spoken.
const std::set<std::string>& SpokenVoices() {
    static const std::set<std::string> voices = [] {
        std::set<std::string> out;
        const nlohmann::json table = ReadJson(Shipped() / "Voice/voice_table.json");
        for (const auto& [name, text] : table.at("voices").items())
            if (text.is_string() && !text.get<std::string>().empty()) out.insert(name);
        return out;
    }();
    return voices;
}
// Spoken: a text for the speech service, or a recording.
bool IsSpoken(std::string voice) {
    // The table is looked up by bare name, so "a.ogg" is reduced to "a" first; other endings are
    // kept. The size test leaves a name that is nothing but the ending untouched, as cutting it
    // would give an empty name.
    if (voice.size() > 4 && voice.ends_with(".ogg")) voice.resize(voice.size() - 4);
    if (SpokenVoices().count(voice)) return true;
    // Second chance for a voice the table lacks: a recording under Audio/Voice in one of three
    // formats. Since a trailing .ogg was cut above, "a.ogg" is tried here as a.ogg, a.mp3 and
    // a.wav, so a recording in another format satisfies it too.
    for (const char* ext : {".ogg", ".mp3", ".wav"})
        if (fs::is_regular_file(Shipped() / "Audio/Voice" / (voice + ext))) return true;
    return false;
}

// A level's row (its title in either script), nullptr when it has none.
const WorkRow* LevelRow(const std::string& levelId) { return WorkRows::Shipped(WorkRows::Set::Levels).Find(levelId); }
// The level must have a row: the pointer from LevelRow is used without a test. The row test
// therefore asserts the row before it asks for a title.
const WorkRowTitle& ScriptTitle(const std::string& levelId, bool isKatakana) { return LevelRow(levelId)->Title(isKatakana ? "katakana" : "hiragana"); }

// Keeps the order of the catalogue, so front() in the tests below is the first level of the family
// there. The row test asserts that the list is not empty; the tests that call front() depend on
// that.
std::vector<const ComprehensionTestMaster*> FamilyLevels() {
    std::vector<const ComprehensionTestMaster*> out;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All())
        if (level.ComprehensionTestId().rfind(kFamily, 0) == 0) out.push_back(&level);
    return out;
}

// Plays the scene's part for a controller under test and writes down what it is told: the answers
// in the order they come and the last title with its voices. Camera and voice player are null, so
// a controller set up on it has to do without both. isPreview is a plain field so that a test can
// switch it before setup.
class Host final : public IComprehensionTestWorkScene {
public:
    bool IsPreview() const override { return isPreview; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    // The callback is left unnamed and is not run; just the type and the result are stored. The
    // result is kept through its choice-index interface, so one of another kind would be stored as
    // null and show up when a test reads its index.
    Platform::Task<> Answer(R type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, std::dynamic_pointer_cast<const IChoiceIndexResultData>(result)});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string&) override { co_return; }
    struct Reported {
        R type;
        std::shared_ptr<const IChoiceIndexResultData> result;
    };
    std::vector<Reported> answers;
    bool isPreview = false;
    std::string titleText;
    std::vector<std::string> titleVoices;
};

// Members are destroyed in reverse order, so the tables and the host go before the engine. Setup
// data made by Question holds raw pointers to the host and the tables, and may not be used after
// the board is gone.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Builds the setup data of one question. A null review asks for a new question; a result
    // record passed here is what the creators rebuild the earlier question from. A level without a
    // row gets setup data with no row set.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::MOJI, task, false), &host, std::move(review));
        // The level's row, as the level host hands it over.
        if (const WorkRow* row = LevelRow(levelId)) {
            // Replaces the tables of the previous call, which are destroyed here. Setup data from
            // an earlier Question still points to those, so a question has to be set up before the
            // next one is asked for; the creator tests do so by passing the result straight to
            // Create.
            tables = std::make_unique<WorkRowTables>(*row);
            setupData.SetRow(row, tables.get());
        }
        return setupData;
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
    std::unique_ptr<WorkRowTables> tables;
};

// Gives the indexes of the turned characters joined into one string, so a single comparison checks
// both which are turned and that no others are: いぬ with its ぬ turned gives "1", characters 0 and 2
// turned give "02", and none gives an empty string. The const_cast is there because the animator
// takes a non-const pointer; this function itself changes nothing on the text.
std::string Turned(const Platform::TextBase* text) {
    std::string out;
    const CharTweenAnimator animator(const_cast<Platform::TextBase*>(text));
    for (int i = 0; i < animator.CharacterCount(); ++i)
        if (std::abs(text->GetCharacterTransform(i).rotation.y) > 90.0f) out += std::to_string(i);
    return out;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(CharacterIncorrectRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    Board board;
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns));
    const auto levels = FamilyLevels();
    // Without this an empty family would let the loop below pass without checking a thing.
    ASSERT_FALSE(levels.empty());
    std::set<std::string> withRows;
    // The level rows are gathered by id first, so that a catalogue level missing from the table is
    // reported by name in the loop, next to its other checks.
    for (const auto& row : *tables.levels) withRows.insert(row.ComprehensionTestId());
    for (const ComprehensionTestMaster* level : levels) {
        SCOPED_TRACE(level->ComprehensionTestId());
        EXPECT_TRUE(withRows.count(level->ComprehensionTestId())) << "a level of the family without a level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        // Fatal, unlike the expectations before it: ScriptTitle uses the row just below and would
        // follow a null pointer.
        ASSERT_NE(LevelRow(level->ComprehensionTestId()), nullptr) << "every level is a row";
        for (const bool isKatakana : {false, true}) {
            const WorkRowTitle& title = ScriptTitle(level->ComprehensionTestId(), isKatakana);
            EXPECT_FALSE(title.text.empty()) << isKatakana;
            ASSERT_EQ(title.voices.size(), 1u);
            EXPECT_TRUE(IsSpoken(title.voices[0])) << title.voices[0];
        }
        // Handwriting patterns matter just to the level that is answered by writing, so the check
        // hangs on the template name. The tapped levels may show kana that have none.
        if (level->TemplateName() == "CharacterIncorrectController5") {
            EXPECT_NO_THROW(ValidateHandwriting(tables, kPatterns, level->ComprehensionTestId())) << "every kana it may show can be read when written";
        }
        // A test asks without repeats: more patterns than questions.
        for (const auto& row : *tables.levels)
            if (row.ComprehensionTestId() == level->ComprehensionTestId()) {
                // Equal numbers pass: five questions need at least five pattern ids. With fewer, a
                // test could not fill its questions without asking a pattern again.
                EXPECT_GE(static_cast<int>(row.PatternIds().size()), level->QuestionCount());
            }
    }
    // What the answers speak: every listed picture's name and every kana of it (a tapped character).
    for (const auto& row : *tables.patterns) {
        SCOPED_TRACE(row.CorrectCharacter());
        for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) {
            const std::string& name = picture.GetName(row.IsKatakana());
            // The row lists names, not picture ids, so the catalogue is searched by the name in
            // the row's own script. A picture whose name is not listed is skipped; two pictures
            // that share a listed name are both checked, as either could be shown.
            if (std::find(row.CommonSpriteNames().begin(), row.CommonSpriteNames().end(), name) == row.CommonSpriteNames().end()) continue;
            EXPECT_TRUE(IsSpoken(picture.VoiceFileName())) << name << ": " << picture.VoiceFileName();
            for (const std::string& character : picture.GetNameCharacters(row.IsKatakana())) {
                // The long-vowel bar names no voice: a tap on it is answered by the sounds alone.
                if (const auto voice = VoiceUtils::GetVoiceFileName(character)) {
                    EXPECT_TRUE(IsSpoken(*voice)) << character << " of " << name;
                }
            }
        }
    }
}

// Each case breaks one thing in a small pair of tables and expects the refusal to say where:
// table, row and fault. The position is compared exactly because whoever edits the tables finds
// the bad row by it.
TEST(CharacterIncorrectRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    const Tables shipped = LoadTables(kLevels, kPatterns);
    // The fixture borrows its kana and names from the first shipped row, which passed LoadTables
    // just above. A case that reuses them is then wrong in the one point it changes.
    const auto& base = shipped.patterns->All().front();
    using P = ComprehensionTestCharacterIncorrect1PatternMaster;
    using L = ComprehensionTestLevelMaster;
    const std::string level = FamilyLevels().front()->ComprehensionTestId();
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<P> patterns;
        std::string table, row, fault;
    };
    // The row gets id 1 to match the level fixture below, which lists the pattern id "1".
    const P good(1, base.CorrectCharacter(), base.CommonSpriteNames());
    const std::vector<L> oneLevel{L(level, {"1"})};
    const Case cases[] = {
        {"an empty pattern list", {L(level, {})}, {good}, "levels", level, "the pattern list is empty"},
        {"a level the catalogue lacks", {L("character_incorrect_9", {"1"})}, {good}, "levels", "character_incorrect_9", "no catalogue row"},
        {"an id that is no number", {L(level, {"1", "x"})}, {good}, "levels", level, "\"x\" is not a pattern id"},
        {"the picker's nothing-left mark", {L(level, {"-1"})}, {good}, "levels", level, "is not a pattern id"},
        {"an id without row", {L(level, {"1", "7"})}, {good}, "levels", level, "pattern id 7 has no row"},
        {"two kana", oneLevel, {P(1, "かさ", {"かさ"})}, "patterns", "1", "is not one kana"},
        {"a kana without look-alike row", oneLevel, {P(1, "ゐ", {"いぬ"})}, "patterns", "1", "has no look-alike row"},
        {"a name the catalogue lacks", oneLevel, {P(1, base.CorrectCharacter(), {base.CommonSpriteNames()[0], "もじもじくん"})}, "patterns", "1",
         "no catalogue picture is named もじもじくん"},
        {"a name without the kana", oneLevel, {P(1, "ぬ", {"ねこ", "いぬ"})}, "patterns", "1", "ねこ does not hold ぬ"},
        // Level 1 hides a kana of a name that repeats none; level 2 shows a name of at most six.
        {"only names with a repeated character for level 1", oneLevel, {P(1, "ま", {"しまうま", "とまと"})}, "patterns", "1",
         "no listed picture names ま without a repeated character"},
        {"only a name too long for level 2", oneLevel, {P(1, "む", {"そふとくりーむ"})}, "patterns", "1",
         "no listed picture has a name of at most 6 characters"},
        {"one picture for the two of level 3", oneLevel, {P(1, "ぬ", {"いぬ"})}, "patterns", "1", "fewer than two pictures"},
        {"a pattern id twice", oneLevel, {good, good}, "patterns", "1", "used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelTable levels(c.levels);
        const PatternTable patterns(c.patterns);
        try {
            // Reaching the line after this call means the broken tables were accepted. An
            // exception of a type other than the one caught leaves the test and fails it as well.
            Validate(levels, "levels", patterns, "patterns");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The message must begin with the position, for example "levels row
            // character_incorrect_9: ", while the fault may stand anywhere after it. Searching
            // from position 0 with rfind makes this a prefix test.
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The counter-check: the level and the pattern that the cases are built from pass when nothing
    // is broken. Without it a fault in the fixture itself could be what gets the cases refused.
    EXPECT_NO_THROW(Validate(LevelTable(oneLevel), "levels", PatternTable({good}), "patterns")) << "the unbroken fixture passes";
}

// The written level reads the writing among the shown name's characters: each needs handwriting patterns.
TEST(CharacterIncorrectRows, TheWrittenLevelRefusesAKanaWithoutHandwritingPatternsNamingItsRow) {
    Board board;
    using P = ComprehensionTestCharacterIncorrect1PatternMaster;
    using L = ComprehensionTestLevelMaster;
    struct Case {
        const char* what;
        std::vector<L> levels;
        std::vector<P> patterns;
        std::string message;  // empty: accepted
    };
    // The level here is called "written", an id outside the family, which works because
    // ValidateHandwriting is called directly and not after Validate. In the second case the level
    // lists patterns 1 and 2, so 〆 in row 2 is refused; in the third the same row belongs to
    // "other" and must not count against "written".
    const Case cases[] = {
        {"kana and names that can be read", {L("written", {"1"})}, {P(1, "ぬ", {"いぬ"})}, ""},
        {"an asked kana without patterns", {L("written", {"1", "2"})}, {P(1, "ぬ", {"いぬ"}), P(2, "〆", {"いぬ"})},
         "patterns row 2: no handwriting pattern of 〆"},
        {"a pattern of another level is not this level's", {L("written", {"1"}), L("other", {"2"})}, {P(1, "ぬ", {"いぬ"}), P(2, "〆", {"いぬ"})}, ""},
        {"no level row", {L("other", {"1"})}, {P(1, "ぬ", {"いぬ"})}, "no level row for written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Tables tables{std::make_shared<const LevelTable>(c.levels), std::make_shared<const PatternTable>(c.patterns)};
        // An empty expected message stands for acceptance. The case ends here, since the block
        // below takes a normal return as a failure.
        if (c.message.empty()) {
            EXPECT_NO_THROW(ValidateHandwriting(tables, "patterns", "written"));
            continue;
        }
        try {
            ValidateHandwriting(tables, "patterns", "written");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(CharacterIncorrectCreators, EachPickerKeepsToItsPicturesAndPlacesTheRightAnswerOnEitherSide) {
    // Draws sixty questions from each of the three creators. The rules of a single question are
    // checked inside the loop; that both sides and both scripts occur can be told just from the
    // sets collected over all rounds, so those are compared at the end.
    Board board;
    const std::string level = FamilyLevels().front()->ComprehensionTestId();
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* two = node->AddComponent<SetupDataCreator2>();
    auto* three = node->AddComponent<SetupDataCreator3>();
    std::set<int> sides2, sides3;
    std::set<bool> scripts;
    // The task number runs through 1 to 5 again and again: k of 0 gives 1, 4 gives 5 and 5 gives
    // 1. The repeats leave room for both sides and both scripts to turn up.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const SetupData1 a = one->Create(board.Question(level, k % 5 + 1));
        const auto& characters = a.m_commonSpriteMaster->GetNameCharacters(a.m_isKatakana);
        EXPECT_EQ(characters, a.m_choiceCharacters);
        // A set drops duplicates, so equal sizes mean that no character occurs twice. On this
        // level the characters themselves are the choices, and a repeated one would give two
        // buttons with the same kana, one right and one wrong.
        EXPECT_TRUE(std::set<std::string>(characters.begin(), characters.end()).size() == characters.size()) << "creator 1 repeats no character";
        // Fatal because the index is cast to size_t next: -1 for "not found" would become a huge
        // number and read far outside the name.
        ASSERT_GE(a.m_hideIndex, 0);
        EXPECT_EQ(characters[static_cast<size_t>(a.m_hideIndex)], a.m_correctCharacter);
        EXPECT_EQ(a.m_correctIndex, a.m_hideIndex) << "the mirrored character is the one to tap";
        scripts.insert(a.m_isKatakana);

        const SetupData2 b = two->Create(board.Question(level, k % 5 + 1));
        const auto& nameB = b.m_commonSpriteMaster->GetNameCharacters(b.m_isKatakana);
        EXPECT_LE(nameB.size(), 6u);
        ASSERT_GE(b.m_hideIndex, 0);
        const std::string kana = nameB[static_cast<size_t>(b.m_hideIndex)];
        // std::find stops at the first match, so the index must be that of the first occurrence:
        // for と in とまと it has to be 0, not 2.
        EXPECT_EQ(std::find(nameB.begin(), nameB.end(), kana) - nameB.begin(), b.m_hideIndex) << "a repeated kana is mirrored where it first stands";
        sides2.insert(b.m_correctIndex);

        const SetupData3 c = three->Create(board.Question(level, k % 5 + 1));
        ASSERT_EQ(c.m_choiceCommonSpriteMasters.size(), 2u);
        // Two pictures of one group are not offered together, so the groups are compared and not
        // merely the pictures.
        EXPECT_NE(c.m_choiceCommonSpriteMasters[0]->CommonSpriteGroupId(), c.m_choiceCommonSpriteMasters[1]->CommonSpriteGroupId());
        // The right picture is recorded twice, as a pointer and as a place among the choices. Both
        // must name the same entry, or the judged side and the shown picture would differ.
        EXPECT_EQ(c.m_correctCommonSpriteMaster, c.m_choiceCommonSpriteMasters.at(static_cast<size_t>(c.m_correctIndex)));
        const auto& first = c.m_choiceCommonSpriteMasters[0]->GetNameCharacters(c.m_isKatakana);
        const auto& second = c.m_choiceCommonSpriteMasters[1]->GetNameCharacters(c.m_isKatakana);
        ASSERT_GE(c.m_hideIndexes[0], 0);
        ASSERT_GE(c.m_hideIndexes[1], 0);
        // The place may differ from name to name, so the characters found there are compared, not
        // the indexes. It is the same kana in both, which leaves its being turned as the sole
        // difference in how that kana is written.
        EXPECT_EQ(first[static_cast<size_t>(c.m_hideIndexes[0])], second[static_cast<size_t>(c.m_hideIndexes[1])]) << "both names hold the kana";
        sides3.insert(c.m_correctIndex);
    }
    EXPECT_EQ(sides2, (std::set<int>{0, 1}));
    EXPECT_EQ(sides3, (std::set<int>{0, 1}));
    EXPECT_EQ(scripts, (std::set<bool>{false, true})) << "the level asks hiragana and katakana names";
}

// A review has to show the question as it was asked, although the creators otherwise draw freely.
// The test makes a question, wraps it in a result record, hands that back as the review and
// compares the fields.
TEST(CharacterIncorrectCreators, AReviewRebuildsTheVeryQuestionAndOneTestAsksEachPatternOnce) {
    Board board;
    const std::string level = FamilyLevels().front()->ComprehensionTestId();
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* one = node->AddComponent<SetupDataCreator1>();
    auto* three = node->AddComponent<SetupDataCreator3>();
    std::set<std::pair<std::string, bool>> asked;
    for (int task = 1; task <= 5; ++task) {
        const SetupData1 a = one->Create(board.Question(level, task));
        // insert reports false in second when the pair is already there, which is how a repeat
        // shows. The script is part of the key along with the kana.
        EXPECT_TRUE(asked.insert({a.m_correctCharacter, a.m_isKatakana}).second) << a.m_correctCharacter << " asked twice in one test";
    }
    const SetupData1 a = one->Create(board.Question(level, 1));
    // Recorded as a wrong answer with choice 0, while the second record below is a right one. The
    // rebuilt question must match in either case.
    const auto reviewA = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(level, WorkType::MOJI, 1, false), false, a, 0);
    const SetupData1 again = one->Create(board.Question(level, 1, reviewA));
    EXPECT_EQ(again.m_commonSpriteMaster, a.m_commonSpriteMaster);
    EXPECT_EQ(again.m_hideIndex, a.m_hideIndex);
    EXPECT_EQ(again.m_choiceCharacters, a.m_choiceCharacters);
    const SetupData3 c = three->Create(board.Question(level, 2));
    const auto reviewC = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus(level, WorkType::MOJI, 2, false), true, c, c.m_correctIndex);
    const SetupData3 cAgain = three->Create(board.Question(level, 2, reviewC));
    // The vectors are compared in order, so the two pictures must also come back on the sides
    // where they stood.
    EXPECT_EQ(cAgain.m_choiceCommonSpriteMasters, c.m_choiceCommonSpriteMasters);
    EXPECT_EQ(cAgain.m_correctIndex, c.m_correctIndex) << "the right answer keeps its side";
    EXPECT_EQ(cAgain.m_hideIndexes, c.m_hideIndexes);
    // A review of another level's record is refused, not rebuilt.
    EXPECT_THROW(one->Create(board.Question(level, 2, reviewC)), std::exception);
}

// --- level screens ----------------------------------------------------------------------------------------

const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    // Finds a level by the screen it uses, so the tests need not fix which id has which template.
    // Gives the first match, or nullptr when there is none, which the callers assert against.
    for (const ComprehensionTestMaster* level : FamilyLevels())
        if (level->TemplateName() == templateName) return level;
    return nullptr;
}

// Runs each of four screens twice, tapping a right choice and then a wrong one. The target is
// found from what the screen shows, while the expected index comes from the controller's own
// forced result, so the picture and the judgement are checked against one another.
TEST(CharacterIncorrectLevels, OnlyTheRightlyWrittenChoiceIsRightTheTitleFollowsTheScriptAndASecondTapDoesNothing) {
    for (int number = 1; number <= 4; ++number) {
        const std::string templateName = "CharacterIncorrectController" + std::to_string(number);
        SCOPED_TRACE(templateName);
        const ComprehensionTestMaster* level = LevelWithTemplate(templateName);
        ASSERT_NE(level, nullptr);
        for (const bool right : {true, false}) {
            SCOPED_TRACE(right);
            // A new board for each run, so that the list of answers starts empty and the count of
            // one below belongs to this run.
            Board board;
            auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
            ASSERT_NE(asset, nullptr);
            Platform::Node* root = Platform::Instantiate(asset->Get());
            // The four controllers are separate classes; the cast to their common interface lets
            // one loop drive them.
            auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
            ASSERT_NE(controller, nullptr);
            auto setup = controller->SetupAsync(board.Question(level->ComprehensionTestId(), 1));
            // The setup is a task that needs the engine to run. The limit turns a setup that
            // doesn't finish into a failed assertion instead of an endless wait, and the result is
            // taken once it is complete.
            ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
            const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
            // The script is drawn by the question, so it is read back from the title. If the title
            // is not the katakana one, isKatakana is false and the next line demands the hiragana
            // one; a title that is neither fails there.
            const bool isKatakana = board.host.titleText == ScriptTitle(level->ComprehensionTestId(), true).text;
            EXPECT_EQ(board.host.titleText, ScriptTitle(level->ComprehensionTestId(), isKatakana).text);
            EXPECT_EQ(board.host.titleVoices, ScriptTitle(level->ComprehensionTestId(), isKatakana).voices);
            Platform::Node* target = number == 1 ? CharacterIncorrectFinders::MirroredCharacter(root, right)
                                                 : CharacterIncorrectFinders::RightlyWrittenChoice(root, right);
            Platform::Node* other = number == 1 ? CharacterIncorrectFinders::MirroredCharacter(root, !right)
                                                : CharacterIncorrectFinders::RightlyWrittenChoice(root, !right);
            ASSERT_NE(target, nullptr);
            ASSERT_NE(other, nullptr);
            // On level 1 a whole button is turned about its axis; on the others the button stands
            // straight and a character inside its name is turned. The count covers both forms, and
            // hidden buttons are left out as the player doesn't see them.
            int mirrored = 0;
            Platform::Node* choices = root->Find("Choices");
            ASSERT_NE(choices, nullptr);
            for (int i = 0; i < choices->ChildCount(); ++i) {
                Platform::Node* button = choices->GetChild(i);
                if (!button->ActiveSelf()) continue;
                const bool turned = number == 1 ? std::abs(button->LocalEulerAngles().y) > 90.0f
                                                : !Turned(button->GetComponent<ChoiceButton>()->NameText()).empty();
                mirrored += turned ? 1 : 0;
            }
            EXPECT_EQ(mirrored, 1) << "one choice shows a turned character, the others none";
            const int rightIndex = std::dynamic_pointer_cast<const IChoiceIndexResultData>(forced.ForceCorrectData())->ChoiceIndex();
            Platform::Node* circle = root->Find("Name/Circle");
            if (number == 4) {
                ASSERT_TRUE(circle && circle->ActiveSelf());
            }
            // Both clicks happen before the engine steps again, so the second arrives while the
            // first is still being judged. It goes to the choice of the opposite kind, so if it
            // counted, a second answer would be recorded.
            target->GetComponent<ButtonEvent>()->Click();
            EXPECT_TRUE(TapBlocker::IsBlock());
            other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            // Runs on after the first answer, so that a late second one would have time to arrive
            // before the answers are counted.
            board.engine.Step(120);
            ASSERT_EQ(board.host.answers.size(), 1u);
            EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
            // One line for both runs: a right tap must report the right index, a wrong tap must
            // report some other one.
            EXPECT_EQ(board.host.answers[0].result->ChoiceIndex() == rightIndex, right) << "the tapped index is reported";
            EXPECT_FALSE(TapBlocker::IsBlock());
            if (number == 4) {
                EXPECT_EQ(circle->ActiveSelf(), !right) << "a right answer takes the ○ away";
            }
            Platform::DestroyImmediate(root);
        }
    }
}

// --- result cells and dialog ------------------------------------------------------------------------------

struct CellScreen {
    // The dialog screen is a member and is complete before this body runs, so its engine and
    // dialog parent can be used here. The asset bundles have to be initialised before a cell is
    // made.
    CellScreen() {
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        auto init = AssetBundleManager::InitializeAsync(screen.dialogParent);
        screen.engine->RunUntil([&] { return init.IsCompleted(); }, 100'000);
        init.GetResult();
    }
    // Makes a result cell from its template under the canvas and waits until it is set up. nullptr
    // means that the template is missing or carries none of the three cell types. There are four
    // templates for three types, so the level 4 cell has to carry one of these as well.
    Platform::Node* Cell(const std::string& name, ComprehensionTestResultPtr result) {
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/ResultCell/" + name);
        if (!asset) return nullptr;
        Platform::Node* cell = Platform::Instantiate(asset->Get(), screen.canvas);
        IComprehensionTestResultCell* component = nullptr;
        if (auto* one = cell->GetComponent<ResultCell1>()) component = one;
        else if (auto* two = cell->GetComponent<ResultCell2>()) component = two;
        else if (auto* three = cell->GetComponent<ResultCell3>()) component = three;
        if (!component) return nullptr;
        auto setup = component->SetupAsync(std::move(result), screen.dialogParent->GetNode());
        screen.engine->RunUntil([&] { return setup.IsCompleted(); }, 100'000);
        setup.GetResult();
        return cell;
    }
    DialogTest::DialogScreen screen;
};

// Throws when no picture has the name, so a change in the catalogue shows up by name. Callers keep
// the address of the result inside their setup data.
const CommonSpriteMaster& PictureNamed(const std::string& hiragana) {
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        if (picture.GetName(false) == hiragana) return picture;
    throw std::runtime_error("no picture " + hiragana);
}

TEST(CharacterIncorrectResultCells, TheCellMarksTheCharacterAndMirrorsItAsTheAnswerWasAndItsDialogShowsTheNamesWritten) {
    const ComprehensionTestWorkPatternStatus status("character_incorrect_1", WorkType::MOJI, 2, false);
    struct Case {
        const char* what;
        const char* cell;
        // A function and not a finished record, so that the result is built within its own case,
        // after that case's screen has started.
        std::function<ComprehensionTestResultPtr()> result;
        std::string name;      // the picture the cell shows, in hiragana
        int red;               // the red character
        std::string mirrored;  // the turned characters' indexes
        size_t dialogPictures;
    };
    const CommonSpriteMaster& dog = PictureNamed("いぬ");
    const CommonSpriteMaster& cat = PictureNamed("ねこ");
    // In いぬ the ぬ stands at index 1, so 1 is both the turned character and the right tap. With
    // choice 1 the red and the turned one coincide; with choice 0 the い turns red while the ぬ
    // stays turned.
    const SetupData1 one(&dog, false, 1, "ぬ", dog.GetNameCharacters(false));
    const SetupData2 two{1, &dog, false, 1};
    // ねこ is the right choice at 0 and holds no ぬ, hence its hide index of -1; いぬ has it at 1.
    // Choosing 1 is therefore wrong, and the cell shows いぬ with character 1 red and turned.
    const SetupData3 three(0, {&cat, &dog}, {-1, 1}, false);
    const Case cases[] = {
        {"level 1 right: the mirrored kana red and still turned", "CharacterIncorrectResultCell1",
         [&] { return ChoiceIndexResultDataCreator::Create(status, true, one, 1); }, "いぬ", 1, "1", 1},
        {"level 1 wrong: the tapped kana red, the question's turned", "CharacterIncorrectResultCell1",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, one, 0); }, "いぬ", 0, "1", 1},
        {"level 2 right: red, not turned", "CharacterIncorrectResultCell2", [&] { return ChoiceIndexResultDataCreator::Create(status, true, two, 1); },
         "いぬ", 1, "", 1},
        {"level 2 wrong: red and turned", "CharacterIncorrectResultCell2", [&] { return ChoiceIndexResultDataCreator::Create(status, false, two, 0); },
         "いぬ", 1, "1", 1},
        {"level 4 cell as level 2", "CharacterIncorrectResultCell4", [&] { return ChoiceIndexResultDataCreator::Create(status, false, two, 0); },
         "いぬ", 1, "1", 1},
        {"level 3 wrong: the chosen wrongly written name", "CharacterIncorrectResultCell3",
         [&] { return ChoiceIndexResultDataCreator::Create(status, false, three, 1); }, "いぬ", 1, "1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result());
        ASSERT_NE(cell, nullptr);
        auto* name = cell->Find("Name")->GetComponent<Platform::Text>();
        EXPECT_EQ(name->text(), ColorTagExtensionMethods::MarkAsRedAt(c.name, c.red));
        // The text now holds colour tags, yet the second kana is still expected as "1": the index
        // counts shown characters, not the letters of the tags.
        EXPECT_EQ(Turned(name), c.mirrored);
        EXPECT_NE(cell->Find("Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);

        screen.screen.Step(10);
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        // Exactly one child: the tap opened a dialog, and did not open it twice.
        ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
        auto* dialog = parent->GetChild(0)->GetComponent<CharacterFillResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->NameTexts().size(), c.dialogPictures);
        for (Platform::Text* written : dialog->NameTexts()) EXPECT_EQ(Turned(written), "") << "the dialog writes every name rightly";
    }
}

// --- the written level ------------------------------------------------------------------------------------

// The level select's preview has no camera and no voice player: the question is built all the same, its
// name with the asked kana mirrored, the title of its script, and the forced results at the mirrored place
// and at another character.
TEST(CharacterIncorrectWrittenLevel, TheQuestionIsBuiltInThePreviewWithTheAskedKanaMirrored) {
    const ComprehensionTestMaster* level = LevelWithTemplate("CharacterIncorrectController5");
    ASSERT_NE(level, nullptr);
    Board board;
    // Has to be set before SetupAsync, which reads the host while it builds the question.
    board.host.isPreview = true;
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
    ASSERT_NE(asset, nullptr);
    Platform::Node* root = Platform::Instantiate(asset->Get());
    auto* controller = root->GetComponent<CharacterIncorrectController5>();
    ASSERT_NE(controller, nullptr);
    auto setup = controller->SetupAsync(board.Question(level->ComprehensionTestId(), 1));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    const ComprehensionTestWorkPatternSetupReturnData forced = setup.GetResult();
    // The right result is cast to its full type because the test needs the question record inside
    // it; this level records its question as a SetupData1, as level 1 does. Of the wrong result
    // just the index matters, so its interface is enough.
    const auto right = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(forced.ForceCorrectData());
    const auto wrong = std::dynamic_pointer_cast<const IChoiceIndexResultData>(forced.ForceIncorrectData());
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    const SetupData1& record = right->SetupData();
    const std::vector<Platform::TextMesh*> texts = controller->CharacterTexts();
    // One text object per character of the name, which is what lets index i below stand for the
    // same character in the texts, the record and the reported choice.
    ASSERT_EQ(texts.size(), record.m_commonSpriteMaster->GetNameCharacters(record.m_isKatakana).size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i]->text(), record.m_commonSpriteMaster->GetNameCharacters(record.m_isKatakana)[i]);
        EXPECT_EQ(std::abs(texts[i]->GetNode()->LocalEulerAngles().y) > 90.0f, static_cast<int>(i) == record.m_hideIndex) << i;
    }
    EXPECT_EQ(texts[static_cast<size_t>(record.m_hideIndex)]->text(), record.m_correctCharacter);
    EXPECT_EQ(right->ChoiceIndex(), record.m_hideIndex);
    EXPECT_NE(wrong->ChoiceIndex(), record.m_hideIndex);
    EXPECT_EQ(board.host.titleText, ScriptTitle(level->ComprehensionTestId(), record.m_isKatakana).text);
    EXPECT_EQ(board.host.titleVoices, ScriptTitle(level->ComprehensionTestId(), record.m_isKatakana).voices);
    EXPECT_NE(root->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
    EXPECT_FALSE(controller->IsDecided());
    Platform::DestroyImmediate(root);
}

// Every component of a type in the engine's scenes.
template <class T>
std::vector<T*> FindAll(WorkPlayerSupport::LevelPlayer& player) {
    // Searches afresh on each call, because the scenes change during play and a pointer kept from
    // the test scene would not hold in the result scene.
    std::vector<T*> out;
    for (Platform::Scene* scene : player.Engine().Scenes().AllScenes())
        for (Platform::Node* root : scene->GetRootNodes())
            for (T* found : root->GetComponentsInChildren<T>()) out.push_back(found);
    return out;
}

// Played through the real test and result scenes: the writing is read among the name's characters, decided
// (the recognised one aqua, the check button shown), undone by more writing or an erase, and checked; the
// result names the recognised character, and the level's cell opens the dialog of the picture.
TEST(CharacterIncorrectWrittenLevel, TheWritingIsReadAmongTheNamesCharactersAndTheCheckedOneIsTheAnswer) {
    // Declared before the player, so it is destroyed after it; its device is still needed for the
    // picture at the end.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open("character_incorrect_5")) << player.Failure();
    const int questionCount = player.QuestionCount();
    // Empty while no test scene exists, so the callers can ask at any moment of play without
    // testing for a scene first.
    auto reported = [&]() -> std::vector<ComprehensionTestResultPtr> {
        const std::vector<ComprehensionTestWorkScene*> scenes = FindAll<ComprehensionTestWorkScene>(player);
        return scenes.empty() ? std::vector<ComprehensionTestResultPtr>{} : scenes.front()->ResultDatas();
    };
    auto answered = [&](size_t index) {
        const auto results = reported();
        return index < results.size() && results[index] != nullptr;
    };
    // Its size doubles as the index of the question being played: 0 in the first round and 1 in
    // the second. It may grow only after the checks of a round are done, since those read the
    // reported result at that index.
    std::vector<int> expectedIndexes;
    std::string wrongName;
    // Taken from the wrong round while its record is at hand, and compared with the result cell
    // after the level is finished.
    int wrongIndex = -1, wrongHide = -1;
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Platform::Node* root = player.QuestionRoot();
        ASSERT_NE(root, nullptr);
        auto* controller = root->GetComponentInChildren<CharacterIncorrectController5>();
        ASSERT_NE(controller, nullptr);
        const std::vector<Platform::TextMesh*> texts = controller->CharacterTexts();
        // The remainder brings the angle into -180 to 180 before the comparison: 180 stays 180 and
        // counts as turned, while 350 becomes -10 and does not. A plain comparison would take 350
        // for a turn.
        int turned = -1, turnedCount = 0;
        for (size_t i = 0; i < texts.size(); ++i)
            if (std::abs(std::remainder(texts[i]->GetNode()->LocalEulerAngles().y, 360.0f)) > 90.0f) turned = static_cast<int>(i), ++turnedCount;
        ASSERT_EQ(turnedCount, 1) << "one character of the name is mirrored";
        const std::string kana = CharacterIncorrectFinders::KanaToWrite(root, right);
        // The loop keeps the last match, so this relies on the kana standing in the name once. A
        // kana that isn't in the name, or an empty one, leaves -1 and fails below.
        int written = -1;
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i]->text() == kana) written = static_cast<int>(i);
        ASSERT_GE(written, 0) << kana;
        EXPECT_EQ(written == turned, right);

        auto* surface = root->GetComponentInChildren<PaintCharacterComponent>();
        auto* area = root->GetComponentInChildren<PaintDrawArea>();
        // These are looked up with true so that hidden buttons are found too: the check button is
        // not shown until a writing is decided, and decide and check take turns from then on.
        Platform::Node* decide = root->GetComponentInChildren<PaintDecideButton>(true)->GetNode();
        Platform::Node* check = root->GetComponentInChildren<PaintCheckButton>(true)->GetNode();
        Platform::Node* erase = root->GetComponentInChildren<PaintDeleteButton>(true)->GetNode();
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(area->GetNode()->GetComponent<Platform::SpriteRenderer>(),
                                                                surface->GetPaintManager()->WorkCamera(), kana);
        ASSERT_FALSE(strokes.empty());
        // Draws the strokes, taps decide and waits until the recognition is through. It hands back
        // whether that happened in time, so that the caller can assert it; it is used again after
        // the erase.
        auto write = [&] {
            player.Player().DrawStrokes(strokes);
            Platform::UITestInput::Tap(decide);
            return player.Player().WaitUntil([&] { return controller->IsDecided(); }, 200000, "the writing to be decided");
        };
        // A check before anything is decided is ignored.
        auto early = controller->CheckAsync();
        player.Player().Step(2);
        // The index asked for is that of the current question, still unanswered. The tap blocker
        // must be down as well: an ignored check may not leave the screen locked.
        EXPECT_FALSE(answered(expectedIndexes.size()));
        EXPECT_FALSE(TapBlocker::IsBlock());

        ASSERT_TRUE(write());
        EXPECT_EQ(controller->DrawResultCharacter(), kana);
        EXPECT_TRUE(check->ActiveSelf());
        EXPECT_FALSE(decide->ActiveSelf());
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i]->color() == texts[static_cast<size_t>(written)]->color(), static_cast<int>(i) == written) << "only the recognised one is marked";
        // More writing takes the screen back to deciding; the judgement stays until an erase.
        player.Player().DrawStrokes({strokes.front()});
        player.Player().Step(2);
        // Being decided and the recognised character are two separate states: drawing on resets
        // the first and swaps the buttons back, while the character read before is still there.
        EXPECT_FALSE(controller->IsDecided());
        EXPECT_TRUE(decide->ActiveSelf());
        EXPECT_FALSE(check->ActiveSelf());
        EXPECT_EQ(controller->DrawResultCharacter(), kana);
        Platform::UITestInput::Tap(erase);
        player.Player().Step(2);
        // The erase, unlike further drawing, clears the recognition itself.
        EXPECT_EQ(controller->DrawResultType(), HandwritingRecognitionResultType::NONE);
        EXPECT_FALSE(controller->IsDecided());
        for (Platform::TextMesh* text : texts) EXPECT_EQ(text->color(), texts.front()->color()) << "an erase takes the mark away";
        auto afterErase = controller->CheckAsync();
        player.Player().Step(2);
        EXPECT_FALSE(answered(expectedIndexes.size())) << "a check after an erase is ignored";

        ASSERT_TRUE(write());
        player.Player().Step(2);
        Platform::UITestInput::Tap(check);
        ASSERT_TRUE(player.Player().WaitUntil([&] { return answered(expectedIndexes.size()); }, 200000, "the answer"));
        const auto result = std::dynamic_pointer_cast<const IChoiceIndexResultData>(reported()[expectedIndexes.size()]);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(reported()[expectedIndexes.size()]->AnswerResultType(), right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(result->ChoiceIndex(), written) << "the index of the recognised character in the name";
        // From here the size names the next question, which the wait at the end of the round uses.
        expectedIndexes.push_back(written);
        if (!right) {
            // Index 1 because the wrong answer is given in the second round.
            const auto data = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(reported()[1]);
            ASSERT_NE(data, nullptr);
            wrongName = data->SetupData().m_commonSpriteMaster->GetName(data->SetupData().m_isKatakana);
            wrongIndex = written;
            wrongHide = data->SetupData().m_hideIndex;
        }
        // Waits for another question root, not merely for readiness: the old root could otherwise
        // be taken for the next question and the second round would run on an answered screen.
        ASSERT_TRUE(player.Player().WaitUntil([&] { return player.QuestionRoot() != root && player.IsQuestionReady(static_cast<int>(expectedIndexes.size())); },
                                              200000, "the next question"));
    }
    // The first two questions were written by hand above, so the finder plays from index 2 and
    // answers rightly until the level ends. This also exercises WriteMirrored in a real run.
    const WorkPlayerSupport::AnswerFinder finder = CharacterIncorrectFinders::WriteMirrored();
    for (int k = 2; k < questionCount; ++k) ASSERT_TRUE(player.PlayQuestion(finder, true)) << player.Failure();
    const WorkPlayerSupport::LevelResult result = player.Finish();
    ASSERT_EQ(result.failure, "");

    // The wrong answer's cell: the written character red, the question's kana still turned; a tap opens the
    // dialog of its one picture, written rightly.
    const std::vector<ComprehensionTestResultScene*> scenes = FindAll<ComprehensionTestResultScene>(player);
    ASSERT_EQ(scenes.size(), 1u);
    ASSERT_EQ(static_cast<int>(scenes.front()->Cells().size()), questionCount);
    // Cell 1 belongs to the wrong answer, as the cells follow the order of the questions. The list
    // holds them by their interface, so the cast goes across to the component in order to reach
    // the node.
    Platform::Node* cell = dynamic_cast<Platform::Component*>(scenes.front()->Cells()[1])->GetNode();
    auto* name = cell->Find("Name")->GetComponent<Platform::Text>();
    // Two different characters are expected here: red is the one that was written, turned is the
    // one that was asked for.
    EXPECT_EQ(name->text(), ColorTagExtensionMethods::MarkAsRedAt(wrongName, wrongIndex));
    EXPECT_EQ(Turned(name), std::to_string(wrongHide));
    player.Player().WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the result screen to take taps");
    player.Player().Step(30);
    // No dialog may be open before the tap; otherwise the wait below would be met at once and say
    // nothing about the button.
    EXPECT_TRUE(FindAll<CharacterFillResultDialog1>(player).empty());
    Platform::UITestInput::Tap(cell->Find("Button"));
    ASSERT_TRUE(player.Player().WaitUntil([&] { return !FindAll<CharacterFillResultDialog1>(player).empty(); }, 200000, "the dialog"));
    player.Player().Step(60);
    CharacterFillResultDialog1* dialog = FindAll<CharacterFillResultDialog1>(player).front();
    ASSERT_EQ(dialog->NameTexts().size(), 1u);
    EXPECT_EQ(Turned(dialog->NameTexts()[0]), "") << "the dialog writes the name rightly";
    EXPECT_NE(dialog->NameTexts()[0]->text().find("<color"), std::string::npos) << "with the question's kana red";
    // Saves the last frame as a picture for looking at; nothing is asserted on it.
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "character_incorrect_5_dialog.png").string());
}

}  // namespace
}  // namespace MyProject

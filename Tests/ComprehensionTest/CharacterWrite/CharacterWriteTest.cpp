/*
 * Checks the handwriting question from its data rows up to its result dialog, each group of tests
 * leaning on the layer below. Literal rows go through the row check first, then the shipped tables
 * are read and every question in them is judged, titled and voiced. One question template is then
 * run by a fixture that replaces the real scene with a recording Host: a test sets a question up,
 * draws strokes from the finder, taps done and reads what the Host kept. The last tests play the
 * whole level through a player, then inspect the result cells, the replay and tracing panels, and
 * the pixels on screen.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteLoader.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/Controller/CharacterWriteController1.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultCell/CharacterWriteResultCell1.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultData/CharacterWriteResultData1.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultDialog/CharacterWriteResultDialog1.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"
#include "Tests/ComprehensionTest/CharacterWrite/CharacterWriteFinder.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintTextureManager.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using CharacterWrite::Row;

// The table path is for LoadTable, while the level id below is matched against folders, playable
// levels and level rows; they are different keys and not interchangeable.
constexpr const char* kTable = "Master/comprehension_test_character_write_1";
constexpr const char* kLevel = "character_write_1";

// The level's row: its title, "{word}" standing for the model.
const WorkRow& LevelRow() {
    // Callers receive a reference and have no null to test for, so a missing level has to stop
    // here with its id in the message.
    const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(kLevel);
    if (!row) throw std::runtime_error(std::string("no level row for ") + kLevel);
    return *row;
}
// Leaves "{word}" unreplaced in both text and voices, so each caller can put in the model of the
// question it is checking.
ComprehensionTestSupport::TemplateTitle ModelTitle() { return {LevelRow().Title().text, LevelRow().Title().voices}; }

// The title's voices with the model's own voice for "{word}".
std::vector<std::string> TitleVoicesFor(const ComprehensionTestSupport::TemplateTitle& title, const std::string& modelVoice) {
    // Order and length are kept: voices {a, {word}, b} with model voice m give {a, m, b}, and an
    // entry that is not exactly "{word}" passes through unchanged.
    std::vector<std::string> voices;
    for (const std::string& voice : title.voices) voices.push_back(voice == "{word}" ? modelVoice : voice);
    return voices;
}

TEST(CharacterWriteRows, ARowNoQuestionCanBeAskedFromIsRefusedNamingTableRowAndFault) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        // Null for the sound rows, which have no refusal to name. Otherwise the text starts with
        // the table name "T" passed to the check, then the level id and question number.
        const char* message;
    };
    // Each faulty case breaks one rule. In the last one the two rows differ in character and
    // confusables, so it is the level id together with the question number that makes a duplicate.
    // An empty confusables string is sound, as the digit 6 shows.
    const Case cases[] = {
        {"sound rows, one without confusables", {Row("w", 1, "あ", "おめ", MojiType::HIRAGANA), Row("w", 2, "6", "", MojiType::NUMBER)}, nullptr},
        {"no kind", {Row("w", 1, "あ", "お", MojiType::NONE)}, "T: w question 1: MojiType 0 is not hiragana, katakana, kanji or number"},
        {"a kind past number", {Row("w", 3, "あ", "お", static_cast<MojiType>(5))}, "T: w question 3: MojiType 5 is not hiragana, katakana, kanji or number"},
        {"two characters", {Row("w", 1, "あい", "お", MojiType::HIRAGANA)}, "T: w question 1: the model \"あい\" is not one character"},
        {"no model", {Row("w", 1, "", "お", MojiType::HIRAGANA)}, "T: w question 1: the model \"\" is not one character"},
        {"the model among its confusables", {Row("w", 1, "あ", "おあ", MojiType::HIRAGANA)}, "T: w question 1: the model あ among its confusables"},
        {"a confusable twice", {Row("w", 1, "あ", "おお", MojiType::HIRAGANA)}, "T: w question 1: the confusable お twice"},
        {"a blank confusable", {Row("w", 1, "あ", "お ", MojiType::HIRAGANA)}, "T: w question 1: a blank among its confusables"},
        {"one question twice", {Row("w", 1, "あ", "お", MojiType::HIRAGANA), Row("w", 1, "い", "り", MojiType::HIRAGANA)},
         "T: w question 1: the question stands twice"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message; all cases fail on the same line otherwise.
        SCOPED_TRACE(c.what);
        TestSupport::ExpectRefusal([&] { CharacterWrite::CheckRows(c.rows, "T"); }, c.message);
    }
    // The recogniser's candidates: the confusables in order, the model last.
    EXPECT_EQ(Row("w", 1, "あ", "おめ", MojiType::HIRAGANA).Characters(), (std::vector<std::string>{"お", "め", "あ"}));
    // Without confusables the list still holds the model, so its front is then the model itself. A
    // test that needs a wrong character must pick a row that has confusables.
    EXPECT_EQ(Row("w", 1, "6", "", MojiType::NUMBER).Characters(), (std::vector<std::string>{"6"}));
}

// Reads the whole file through stream iterators. A file that cannot be opened gives an empty
// string and no error here, so the trouble only shows in the parsing or the checks that follow.
std::string ShippedFile(const char* name) {
    std::ifstream file(AssetLoaderTest::RepoDir() / "Resources" / "Master" / name);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Selects levels by the template they use and not by id, so another level built on the same
// controller is covered without a change here.
std::vector<ComprehensionTestMaster> ShippedLevels() {
    const std::string text = ShippedFile("comprehension_test.json");
    std::vector<ComprehensionTestMaster> levels;
    for (const ComprehensionTestMaster& level : ComprehensionTestMaster::ParseTable(text, "comprehension_test"))
        if (level.TemplateName() == "CharacterWriteController1") levels.push_back(level);
    return levels;
}

// Whether the level's characters can be asked: every question has a row, no character comes twice in a
// level, the model's own strokes are right and every confusable's wrong (so a child's slip is caught and
// the level player's answers hold), and model, title and stroke-order picture are there.
TEST(CharacterWriteContent, TheLevelsFolderShowsItsThumbnailAndSpeaksItsName) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    int folders = 0;
    for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMaster::ParseTable(ShippedFile("comprehension_test_folder.json"), "comprehension_test_folder")) {
        const auto& ids = folder.ComprehensionTestIds();
        // Only folders that list the level are checked. Counting them lets the final check catch a
        // level in no folder (0) as well as one in two folders (2).
        if (std::find(ids.begin(), ids.end(), kLevel) == ids.end()) continue;
        ++folders;
        EXPECT_EQ(TestSupport::HeardVoice(folder.VoiceFileName()), TestSupport::ShownAsHeard(folder.FolderName()));
        EXPECT_NE(Platform::Resources::Load<Platform::Sprite>(WorkThumbnailImage::ResourcePathOf(folder.ThumbnailSpriteResourcesPath())), nullptr) << folder.ThumbnailSpriteResourcesPath();
    }
    EXPECT_EQ(folders, 1);
}

TEST(CharacterWriteContent, EveryQuestionIsASoundRowJudgedAsWrittenAndSpoken) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    // The rows found below are pointers into this table, so it is held until the loops are done.
    const auto table = CharacterWrite::LoadTable(kTable);
    const auto levels = ShippedLevels();
    // With no levels the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(levels.empty());
    for (const ComprehensionTestMaster& level : levels) {
        SCOPED_TRACE(level.ComprehensionTestId());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.ResultCellTemplatePath()), nullptr);
        // Both sets start empty for each level, so a character may return in another level, and
        // each level has to show all four kinds by itself.
        std::set<std::string> asked;
        std::set<MojiType> kinds;
        // Question numbers start at 1 and include QuestionCount(). A gap in the table ends the
        // test at once, because every check after it reads the row.
        for (int task = 1; task <= level.QuestionCount(); ++task) {
            const Row* row = IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(
                std::span<const Row>(table->All()), level.ComprehensionTestId(), task);
            ASSERT_NE(row, nullptr) << "question " << task;
            SCOPED_TRACE(row->Character());
            EXPECT_TRUE(asked.insert(row->Character()).second) << "asked twice";
            kinds.insert(row->MojiType());
            // The kanji flag is taken from the row under test, so what is checked is that the
            // character and this flag lead back to the row's own kind.
            EXPECT_EQ(PaintWarningDialog::MojiTypeOf(row->Character(), row->MojiType() == MojiType::KANJI), row->MojiType());
            // The model is the last of these, so one loop covers both verdicts. For あ with
            // confusables おめ, writing お or め must be INCORRECT and writing あ CORRECT; a
            // PARTIALLY_CORRECT verdict fails in either case.
            for (const std::string& c : row->Characters()) {
                const R judged = HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods::ToComprehensionTestAnswerResultTypeStrict(
                    DrawCharacterWorks::JudgeAsWritten(row->Character(), row->Characters(), c));
                EXPECT_EQ(judged, c == row->Character() ? R::CORRECT : R::INCORRECT) << "written: " << c;
            }
            EXPECT_TRUE(StrokeOrderSpriteLoader::FindSpritePath(row->Character()));
            // A kanji is spoken by its row of the kanji voices, which the app hooks into the voice lookup.
            const KanjiVoiceMaster* kanjiVoice = row->MojiType() == MojiType::KANJI ? KanjiVoiceMasterTable::FindByKanji(row->Character()) : nullptr;
            if (row->MojiType() == MojiType::KANJI) {
                ASSERT_NE(kanjiVoice, nullptr) << "no voice of its own";
            }
            // Kana and digits use the general lookup, which may find nothing, hence the optional.
            // It is checked for a value and then for an empty name before the voice is used.
            const auto voice = kanjiVoice ? std::optional<std::string>(kanjiVoice->VoiceFileName()) : VoiceUtils::GetVoiceFileName(row->Character());
            ASSERT_TRUE(voice);
            ASSERT_FALSE(voice->empty()) << "no voice of its own";
            const std::string character = TestSupport::HeardVoice(*voice);
            EXPECT_EQ(character.find("(no voice"), std::string::npos);
            const ComprehensionTestSupport::TemplateTitle title = ModelTitle();
            // Turns the title into what is read aloud: with the model あ, 「{word}」 first becomes
            // 「あ」 and then あ, because the corner brackets are shown but not spoken.
            std::string shown = MasterText::ReplaceAll(title.text, "{word}", row->Character());
            for (const char* bracket : {"「", "」"}) shown = MasterText::ReplaceAll(shown, bracket, "");
            // The model is spoken by its own voice between the two halves.
            std::string heard;
            // The model's slot adds the written character and the other slots add what their voice
            // says, joined in order. The loop's voice hides the optional of the same name above.
            for (const std::string& voice : title.voices) heard += voice == "{word}" ? row->Character() : TestSupport::HeardVoice(voice);
            EXPECT_EQ(heard, TestSupport::ShownAsHeard(shown));
        }
        // The level asks kana of both scripts, kanji and digits.
        EXPECT_EQ(kinds, (std::set<MojiType>{MojiType::HIRAGANA, MojiType::KATAKANA, MojiType::KANJI, MojiType::NUMBER}));
    }
}

// The test scene as the controller sees it: a camera, no voices; answers and prompts kept.
class Host final : public IComprehensionTestWorkScene {
public:
    // The camera is borrowed; the fixture's node tree owns it and the host must not outlive its
    // use.
    explicit Host(Platform::Camera* camera) : m_camera(camera) {}
    bool IsPreview() const override { return isPreview; }
    Platform::Camera* Camera() const override { return m_camera; }
    bool IsOpenDialog() const override { return false; }
    IWorkVoicePlayer* WorkVoicePlayer() const override { return nullptr; }
    using IComprehensionTestWorkScene::Answer;
    // Records the answer and completes at once without running the callback. A result of another
    // type is stored as null, which the tests check for. The using-declaration above keeps the
    // base's other Answer overloads visible, since this override would hide them.
    Platform::Task<> Answer(R type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()>) override {
        answers.push_back({type, std::dynamic_pointer_cast<const CharacterWrite::ResultData1>(result)});
        co_return;
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override {
        titleText = title;
        titleVoices = voices;
    }
    // Completes straight away, as if the child had closed the dialog at once, so the controller
    // carries on without a real dialog.
    Platform::Task<> OpenChildCloseDialogAsync(const std::string& message) override {
        prompts.push_back(message);
        co_return;
    }
    std::vector<std::pair<R, std::shared_ptr<const CharacterWrite::ResultData1>>> answers;
    std::vector<std::string> prompts;
    bool isPreview = false;
    std::string titleText;
    std::vector<std::string> titleVoices;

private:
    Platform::Camera* m_camera;
};

// The shipped question template on the engine, its patterns from their packed bundle as in the app.
class CharacterWriteController1Test : public HandwritingTest::BundleFixture {
protected:
    // The order matters: the bundle is packed and the search root added before the template is
    // loaded, the camera exists before the host takes it, and the engine steps once with the new
    // nodes before any question is set up.
    void SetUp() override {
        Pack({{"handwriting_recognition", AssetLoaderTest::RepoDir() / "Resources" / "Bundles" / "handwriting_recognition" / "TextAsset", "TextAsset"}});
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Node* eye = Platform::Node::Create("Camera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.4f);
        host = std::make_unique<Host>(camera);
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/CharacterWriteController1");
        ASSERT_NE(asset, nullptr);
        root = Platform::Instantiate(asset->Get());
        controller = root->GetComponent<CharacterWriteController1>();
        engine.Step();
    }
    // Tests also call this by hand between cases, so a new SetUp must be able to follow it. The
    // template's nodes go first, then the base fixture they were built on.
    void TearDown() override {
        Platform::DestroyImmediate(root);
        BundleFixture::TearDown();
    }
    // The question as the level host hands it over: with the level's row.
    ComprehensionTestWorkPatternSetupData Question(int task) {
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus(kLevel, WorkType::MOJI, task, false), host.get(), nullptr);
        // Passes addresses, not copies, so the row and the tables must outlive the setup. That is
        // why the tables are a member and not a local of this helper.
        setupData.SetRow(&LevelRow(), &tables);
        return setupData;
    }
    ComprehensionTestWorkPatternSetupReturnData SetUpQuestion(int task) {
        auto setup = controller->SetupAsync(Question(task));
        // The result is read only after the task has been driven to its end. A setup that failed
        // throws from GetResult, so a test expecting a failure has to hold the task itself.
        EXPECT_TRUE(Finish(setup));
        return setup.GetResult();
    }
    std::vector<std::vector<glm::vec2>> Strokes(const std::string& character) { return CharacterWriteFinder::Strokes(root, character); }
    void Draw(const std::vector<std::vector<glm::vec2>>& strokes) { WorkPlayerSupport::DrawStrokes(engine, strokes); }
    // Taps done and waits for the answer or the prompt.
    void Done() {
        // The counts are taken before the tap, so the wait ends on a new answer or prompt even
        // when older ones are stored. If neither comes, the caller's checks on the sizes report
        // it.
        const size_t answers = host->answers.size(), prompts = host->prompts.size();
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(root->Find("Canvas/Complete")->GetComponent<ButtonEvent>()->Click());
        engine.RunUntil([&] { return host->answers.size() > answers || host->prompts.size() > prompts; }, 200'000);
        engine.Step(5);
    }

    Platform::Camera* camera = nullptr;
    std::unique_ptr<Host> host;
    // Built together with the fixture object, so a missing level row throws before SetUp runs.
    WorkRowTables tables{LevelRow()};
    // Rebuilt by each SetUp along with the controller below, which sits inside this tree. Pointers
    // and rows taken from either are stale after TearDown.
    Platform::Node* root = nullptr;
    CharacterWriteController1* controller = nullptr;
};

TEST_F(CharacterWriteController1Test, TheModelIsShownAndAskedForAndTheForcedResultsCarryNoDrawing) {
    const auto forced = SetUpQuestion(1);
    ASSERT_NE(controller->Row(), nullptr);
    const std::string model = controller->Row()->Character();
    EXPECT_EQ(root->Find("Model/Text")->GetComponent<Platform::TextMesh>()->text(), model);
    // The template's title, the model emphasised in it and read by its own voice.
    const ComprehensionTestSupport::TemplateTitle title = ModelTitle();
    // With the model あ, "{word}" in the title becomes "<style=em>あ</style>". The voices on the
    // next line fill the same slot with the model's own voice.
    EXPECT_EQ(host->titleText, MasterText::ReplaceAll(title.text, "{word}", "<style=em>" + model + "</style>"));
    EXPECT_EQ(host->titleVoices, TitleVoicesFor(title, *VoiceUtils::GetVoiceFileName(model)));
    EXPECT_EQ(title.voices.size(), 3u) << "a voice before the model and one after";
    // Patterns of the model and of its confusables only.
    std::set<std::string> loaded;
    for (const auto& pattern : controller->Patterns()) loaded.insert(pattern.Master().Character());
    EXPECT_EQ(loaded, std::set<std::string>(controller->Row()->Characters().begin(), controller->Row()->Characters().end()));
    // Each forced result must carry its own type and the model's character, with no pixels and no
    // samples. No partially correct result is offered, and setting the question up must not itself
    // count as an answer.
    for (R type : {R::CORRECT, R::INCORRECT}) {
        const auto result = std::dynamic_pointer_cast<const CharacterWrite::ResultData1>(forced.Get(type));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->AnswerResultType(), type);
        EXPECT_EQ(result->Character(), model);
        EXPECT_TRUE(result->TextureBytes().empty());
        EXPECT_TRUE(result->Records().empty());
    }
    EXPECT_EQ(forced.ForcePartiallyCorrectData(), nullptr);
    EXPECT_TRUE(host->answers.empty());
}

TEST_F(CharacterWriteController1Test, APreviewShowsTheQuestionButTakesNoWriting) {
    // Set before the setup, so the controller sees a preview from its first look at the host.
    host->isPreview = true;
    SetUpQuestion(2);
    ASSERT_NE(controller->Row(), nullptr);
    Draw(Strokes(controller->Row()->Character()));
    EXPECT_TRUE(controller->GetPaintManager()->Records().empty());
    EXPECT_FALSE(controller->GetPaintManager()->IsDraw());
}

TEST_F(CharacterWriteController1Test, AQuestionWithoutARowFailsItsSetup) {
    // No row exists for 99, so the setup has to finish and hold its exception until GetResult.
    // SetUpQuestion would read the result itself and throw outside the check.
    auto setup = controller->SetupAsync(Question(99));
    ASSERT_TRUE(Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::InvalidOperationException);
}

// Each stroke drawn from its end back to its start.
std::vector<std::vector<glm::vec2>> Backwards(std::vector<std::vector<glm::vec2>> strokes) {
    // Reverses the points within each stroke and leaves the order of the strokes alone: {{a, b,
    // c}, {d, e}} becomes {{c, b, a}, {e, d}}. The shape stays the same and only the direction is
    // wrong. Works on its own copy, so the caller's strokes are untouched.
    for (auto& stroke : strokes) std::reverse(stroke.begin(), stroke.end());
    return strokes;
}

TEST_F(CharacterWriteController1Test, TheDrawingIsJudgedStrictlyAndReportedWithItsPixelsAndSamples) {
    struct Case {
        const char* what;
        int task;
        bool confusable, backwards;
        R expected;
    };
    const Case cases[] = {
        {"the model", 1, false, false, R::CORRECT},
        {"a confusable", 2, true, false, R::INCORRECT},
        {"the model's strokes backwards", 3, false, true, R::PARTIALLY_CORRECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp before the first case. Tearing down and setting up
        // again gives each case a new host with no stored answers, which the exact count of one
        // below depends on.
        TearDown();
        SetUp();
        SetUpQuestion(c.task);
        const Row& row = *controller->Row();
        // The front of the list is the first confusable. It differs from the model only if the row
        // has confusables, so question 2 must keep at least one.
        auto strokes = Strokes(c.confusable ? row.Characters().front() : row.Character());
        ASSERT_FALSE(strokes.empty());
        if (c.backwards) strokes = Backwards(strokes);
        Draw(strokes);
        Done();
        ASSERT_EQ(host->answers.size(), 1u);
        EXPECT_TRUE(host->prompts.empty());
        EXPECT_EQ(host->answers[0].first, c.expected);
        const auto& result = host->answers[0].second;
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->AnswerResultType(), c.expected);
        EXPECT_EQ(result->Character(), row.Character());
        EXPECT_EQ(result->TaskNumber(), c.task);
        EXPECT_EQ(result->Records(), controller->GetPaintManager()->Records());
        // A stroke leaves many samples that share one touch index, so the number of distinct
        // indices is the number of strokes the canvas received.
        std::set<uint64_t> touches;
        for (const PaintRecord& record : result->Records()) touches.insert(record.TouchIndex());
        EXPECT_EQ(touches.size(), strokes.size());
        ASSERT_EQ(result->TextureBytes().size(), 512u * 512u * 4u);
        size_t inked = 0;
        // Looks at the fourth byte of each four-byte pixel, at offsets 3, 7, 11 and so on. The
        // buffer holds 512 × 512 = 262,144 pixels, and more than 1000 must have been drawn on.
        for (size_t i = 3; i < result->TextureBytes().size(); i += 4) inked += result->TextureBytes()[i] > 0;
        EXPECT_GT(inked, 1000u) << "the drawing's pixels";
    }
}

TEST_F(CharacterWriteController1Test, AShortDrawingPromptsAndKeepsTheStrokesForTheNextTap) {
    SetUpQuestion(1);
    const Row& row = *controller->Row();
    auto strokes = Strokes(row.Character());
    ASSERT_FALSE(strokes.empty());
    // A dab of a few pixels beside the model's strokes.
    const glm::vec2 at = strokes.front().front() + glm::vec2(0.0f, -30.0f);
    // Three points spanning 12 in x, starting 30 away in y from the model's first point. It must
    // stay short enough for done to prompt and not judge.
    Draw({{at, at + glm::vec2(6.0f, 0.0f), at + glm::vec2(12.0f, 0.0f)}});
    const size_t dab = controller->GetPaintManager()->Records().size();
    // Makes sure the dab reached the canvas, so that the prompt is for a short drawing and not for
    // an untouched sheet.
    ASSERT_GT(dab, 0u);
    Done();
    EXPECT_TRUE(host->answers.empty());
    ASSERT_EQ(host->prompts.size(), 1u);
    EXPECT_EQ(host->prompts[0], PaintWarningDialog::Message(row.MojiType()));
    EXPECT_EQ(controller->GetPaintManager()->Records().size(), dab) << "the drawing stays";
    Draw(strokes);
    Done();
    ASSERT_EQ(host->answers.size(), 1u);
    // Still the single prompt from the first tap: the second tap answered and did not ask again.
    EXPECT_EQ(host->prompts.size(), 1u);
    std::set<uint64_t> touches;
    for (const PaintRecord& record : host->answers[0].second->Records()) touches.insert(record.TouchIndex());
    // The dab was never cleared, so a model of three strokes gives four touches.
    EXPECT_EQ(touches.size(), strokes.size() + 1) << "every stroke judged, the dab too";
}

// The level played through the test and result scenes with question 2 wrong.
struct PlayedLevel {
    PlayedLevel() : player(TestWork::AllContents()) {
        WorkPlayerSupport::AnswerFinder finder;
        // Takes the finder from the playable levels' own entry for this level; entries without one
        // are passed over.
        for (const PlayableLevel& level : PlayableLevels())
            if (level.levelId == kLevel && level.finder) finder = level.finder();
        if (!player.Open(kLevel)) return;
        // The row is copied and the strokes counted before PlayQuestion, while this question is
        // still the current one. The index starts at 0, so k == 1 is question 2: there the strokes
        // of the wrong character are counted and the player is told to answer wrongly.
        for (int k = 0; k < player.QuestionCount(); ++k) {
            const Row& row = *player.QuestionRoot()->GetComponent<CharacterWriteController1>()->Row();
            rows.push_back(row);
            strokes.push_back(CharacterWriteFinder::Strokes(player.QuestionRoot(), k == 1 ? CharacterWriteFinder::WrongCharacter(row) : row.Character()).size());
            if (!player.PlayQuestion(finder, k != 1)) return;
        }
        result = player.Finish();
    }
    // Taps cell k; its dialog once the stroke-order picture is in and the replay has started.
    CharacterWrite::ResultDialog1* OpenDialog(size_t k) {
        Platform::Node* cell = result.cellNodes.at(k);
        Platform::UITestInput::Tap(cell);
        player.Player().Step(1);
        // Searches from the cell's root, so it does not matter where the dialog is attached.
        // Closed dialogs stay in the tree, so the last one found is taken as the one just opened.
        auto dialogs = cell->Root()->GetComponentsInChildren<CharacterWrite::ResultDialog1>();
        if (dialogs.empty()) return nullptr;
        CharacterWrite::ResultDialog1* dialog = dialogs.back();
        // The picture arrives some steps after the dialog, so the wait is on the sprite itself and
        // not on a fixed number of steps.
        player.Engine().RunUntil([&] { return dialog->StrokeOrderImage()->sprite() != nullptr; }, 200'000);
        return dialog;
    }
    void Press(ButtonEvent* button) {
        ASSERT_TRUE(button->Click());
        // One step, so that the effect of the click is in place when the caller looks. Checks for
        // a restarted replay rely on no more time passing than this.
        player.Player().Step(1);
    }
    // Declared first and therefore destroyed last: the result below holds nodes that live in this
    // player's scene.
    WorkPlayerSupport::LevelPlayer player;
    std::vector<Row> rows;
    // The number of strokes per question, at the same index as its row, to compare with what the
    // replay holds.
    std::vector<size_t> strokes;
    WorkPlayerSupport::LevelResult result;
};

// The number of points drawn so far on a line; 0 means the replay has not reached it. A line that
// does not exist throws.
size_t Shown(const std::vector<Platform::UILineRenderer*>& lines, size_t i) { return lines.at(i)->points().size(); }

TEST(CharacterWriteResultCell1, ACellShowsModelAndDrawingAndItsDialogReplaysTheStrokesInOrder) {
    PlayedLevel level;
    ASSERT_EQ(level.result.failure, "");
    ASSERT_EQ(level.result.cellNodes.size(), level.rows.size());
    for (size_t k = 0; k < level.rows.size(); ++k) {
        SCOPED_TRACE(k);
        auto* cell = level.result.cellNodes[k]->GetComponent<CharacterWrite::ResultCell1>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->CharacterText()->text(), level.rows[k].Character());
        ASSERT_NE(cell->Texture(), nullptr);
        EXPECT_TRUE(cell->CharacterImage()->Enabled());
        // Compares pointers: the image must show the cell's own texture and not merely one that
        // looks the same. The cast brings both sides to the same base type.
        EXPECT_EQ(cell->CharacterImage()->texture(), static_cast<Platform::Texture*>(cell->Texture().get()));
        EXPECT_EQ(level.result.cellResults[k], k == 1 ? R::INCORRECT : R::CORRECT);
    }
    // Opens the cell of the wrong answer, so the replay must hold the strokes of the character
    // actually drawn and not those of the model.
    CharacterWrite::ResultDialog1* dialog = level.OpenDialog(1);
    ASSERT_NE(dialog, nullptr);
    // Panel() returns the panel now in use, and the cast tells which kind it is: null would mean
    // the dialog opened on another one.
    auto* replay = dynamic_cast<CharacterWrite::ReplayPanel*>(dialog->Panel());
    ASSERT_NE(replay, nullptr) << "the dialog opens on the replay";
    EXPECT_TRUE(replay->GetNode()->ActiveSelf());
    EXPECT_NE(dialog->StrokeOrderImage()->sprite(), nullptr);
    ASSERT_EQ(replay->Strokes().size(), level.strokes[1]);
    // With a single stroke there would be no second line to wait, and the order could not be
    // tested.
    ASSERT_GE(replay->Strokes().size(), 2u);
    ASSERT_EQ(replay->Lines().size(), replay->Strokes().size());
    // The first line is drawn first; the others wait for it.
    ASSERT_TRUE(level.player.Engine().RunUntil([&] { return Shown(replay->Lines(), 0) > 0u; }, 60)) << "the first line is drawn";
    EXPECT_EQ(Shown(replay->Lines(), 1), 0u);
    level.player.Engine().RunUntil([&] { return !replay->IsPlaying(); }, 200'000);
    for (size_t i = 0; i < replay->Strokes().size(); ++i) {
        SCOPED_TRACE(i);
        const auto& samples = replay->Strokes()[i].records;
        ASSERT_EQ(Shown(replay->Lines(), i), samples.size()) << "every sample of the stroke";
        // Samples run from 0 to 1 across the sheet and the panel's origin is its centre, 704 units
        // wide. A sample at 0.5 lands on 0, one at 0.75 on (0.75 − 0.5) × 704 = 176.
        const glm::vec2 first = (samples.front().ScreenPoint() - glm::vec2(0.5f)) * 704.0f;
        EXPECT_NEAR(replay->Lines()[i]->points().front().x, first.x, 0.01f);
        EXPECT_NEAR(replay->Lines()[i]->points().front().y, first.y, 0.01f);
        EXPECT_EQ(samples.front().RecordType(), PaintRecordType::STARTED);
        EXPECT_EQ(samples.back().RecordType(), PaintRecordType::ENDED);
    }
    // Retry starts over from the first stroke.
    level.Press(dialog->RetryButton());
    // Retry must neither lose lines nor add a second set: there is still one for each stroke.
    ASSERT_EQ(replay->Lines().size(), replay->Strokes().size());
    // This line was full before the press, so zero points show that it was emptied and is waiting
    // its turn again.
    EXPECT_EQ(Shown(replay->Lines(), replay->Lines().size() - 1), 0u);
    // Change shows the tracing field; changing back replays from the start.
    level.Press(dialog->ChangeButton());
    level.player.Player().Step(10);
    EXPECT_TRUE(dialog->IsTrace());
    auto* trace = dynamic_cast<CharacterWrite::TracePanel*>(dialog->Panel());
    ASSERT_NE(trace, nullptr);
    EXPECT_TRUE(trace->GetNode()->ActiveSelf());
    // The panels are swapped by switching nodes on and off. The replay is hidden and not
    // destroyed, so its pointer can be used again after changing back.
    EXPECT_FALSE(replay->GetNode()->ActiveSelf());
    EXPECT_NE(trace->Trace(), nullptr);
    level.Press(dialog->ChangeButton());
    EXPECT_TRUE(replay->GetNode()->ActiveSelf());
    EXPECT_EQ(Shown(replay->Lines(), replay->Lines().size() - 1), 0u);
    level.player.Engine().RunUntil([&] { return !replay->IsPlaying(); }, 200'000);
    EXPECT_EQ(Shown(replay->Lines(), replay->Lines().size() - 1), replay->Strokes().back().records.size());
    // Back closes it; the closed dialog stays, hidden.
    AndroidBackKey::IsPressedVirtual() = true;
    // Runs the key handling by hand so that the virtual press set above is noticed. The dialog
    // then closes over some steps, hence the wait.
    AndroidBackKey::Update();
    level.player.Engine().RunUntil([&] { return !dialog->GetNode()->ActiveSelf(); }, 200'000);
    EXPECT_FALSE(dialog->GetNode()->ActiveSelf());
    EXPECT_FALSE(replay->GetNode()->ActiveSelf());
}

// What a panel shows on screen: pixels of the replay's ink, the tracing's grey guide and its orange ink.
struct PanelPixels {
    int replay = 0;
    int guide = 0;
    int ink = 0;
};

PanelPixels CountInPanel(Platform::Window& window, Platform::Node* panel) {
    // Reads the frame as last drawn, so the engine must have stepped since the change that is to
    // be counted.
    const Platform::Image frame = window.Device().ReadBackBuffer();
    const Platform::Rect area = Platform::RectTransformUtility::ScreenRect(panel->GetComponent<Platform::RectTransform>(), nullptr);
    // A match needs red, green and blue each within the tolerance; alpha is ignored.
    auto near = [](Platform::Color32 c, int r, int g, int b, int tolerance) {
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
    };
    PanelPixels counted;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            // A panel may reach past the edge of the frame, where there is no pixel to read. In a
            // frame 1920 wide, x = 1919 is the last one counted.
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
            const Platform::Color32 c = frame.GetPixel(x, y);
            // Each match adds 1. The three colour ranges do not overlap, so a pixel counts for one
            // of them at most: red runs from 32 to 80 for the replay, while the guide needs green
            // from 212 and the ink has green up to 170.
            counted.replay += near(c, 56, 46, 69, 24);
            counted.guide += near(c, 220, 220, 220, 8);
            counted.ink += near(c, 240, 140, 30, 30);
        }
    return counted;
}

// Looked at on screen, not in the state: the replay's strokes stand in their panel, the tracing field in
// its own, and a finger drawn along the first stroke where the panel shows it traces it.
TEST(CharacterWriteResultDialog1, TheReplayAndTheTracingShowInTheirPanelsAndAFingerThereTraces) {
    // Created before the level so that there is a window to draw into when the player starts, and
    // declared first so that it outlives the player.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    PlayedLevel level;
    ASSERT_EQ(level.result.failure, "");
    CharacterWrite::ResultDialog1* dialog = level.OpenDialog(0);
    ASSERT_NE(dialog, nullptr);
    auto* replay = dynamic_cast<CharacterWrite::ReplayPanel*>(dialog->Panel());
    ASSERT_NE(replay, nullptr);
    // Counting starts only after the replay has ended, when all strokes stand in the panel.
    level.player.Engine().RunUntil([&] { return !replay->IsPlaying(); }, 200'000);
    level.player.Player().Step(30);
    // The pictures are for looking at; the checks count pixels from the frame and never read these
    // files.
    auto shoot = [&](const std::string& name) {
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    };
    shoot("character_write_1_replay.png");
    EXPECT_GT(CountInPanel(*window, replay->GetNode()).replay, 2000) << "the child's strokes drawn in the replay panel";

    level.Press(dialog->ChangeButton());
    auto* trace = dynamic_cast<CharacterWrite::TracePanel*>(dialog->Panel());
    ASSERT_NE(trace, nullptr);
    SplineGroup::SplineGroupTracer* tracer = nullptr;
    level.player.Engine().RunUntil(
        [&] {
            // The tracing field comes up in stages, so the wait goes on until the tracer has its
            // strokes and taps are no longer blocked; a finger pressed earlier could be lost. The
            // lambda leaves the tracer it found in the outer variable.
            tracer = trace->Trace() ? trace->Trace()->GetNode()->GetComponentInChildren<SplineGroup::SplineGroupTracer>() : nullptr;
            return tracer && tracer->GetSplineGroup() && !TapBlocker::IsBlock();
        },
        200'000);
    ASSERT_NE(tracer, nullptr);
    level.player.Player().Step(30);
    // Counted before the finger touches the panel, so that ink found later can be put down to the
    // tracing.
    const PanelPixels untraced = CountInPanel(*window, trace->GetNode());
    shoot("character_write_1_trace.png");
    EXPECT_GT(untraced.guide, 2000) << "the character's guide drawn in the trace panel";
    EXPECT_LT(untraced.ink, 50) << "nothing traced yet";

    // The screen point of a stroke point, found from where the picture stands and what the stage's camera sees.
    const Platform::Rect view = Platform::RectTransformUtility::ScreenRect(trace->View()->GetNode()->GetComponent<Platform::RectTransform>(), nullptr);
    Platform::Node* frame = tracer->GetNode();
    auto onScreen = [&](const glm::vec3& point) {
        // Goes from the tracer's local space to the world, then to the stage camera's 0 to 1 view,
        // then into the picture's place on screen. With the picture at x = 400 and 600 wide, a
        // view position of 0.5 gives 400 + 0.5 × 600 = 700.
        const glm::vec3 seen = trace->StageCamera()->WorldToViewportPoint(frame->TransformPoint(point));
        return glm::vec2(view.x + seen.x * view.width, view.y + seen.y * view.height);
    };
    // A copy, so the points stay put while the tracer works on its own strokes.
    const std::vector<glm::vec3> stroke = tracer->GetSplineGroup()->PointsList().front();
    ASSERT_GE(stroke.size(), 2u);
    Platform::UITestInput::Press(onScreen(stroke.front()));
    level.player.Engine().Step();
    // The engine steps after every move so that each point is seen as a finger position. Several
    // moves before one step could leave only the last of them.
    for (const glm::vec3& p : stroke) {
        Platform::UITestInput::MoveTo(onScreen(p));
        level.player.Engine().Step();
    }
    Platform::UITestInput::Release(onScreen(stroke.back()));
    level.player.Engine().Step(2);
    // Positions count from 0, so for a stroke of 10 points the tracer must have reached at least
    // 9. A larger value passes too.
    EXPECT_GE(tracer->CurrentPosition(), static_cast<int>(stroke.size()) - 1) << "the first stroke traced through the panel";
    level.player.Player().Step(5);
    shoot("character_write_1_traced.png");
    // Less than 50 pixels of this colour stood here before the finger moved, so more than 500 must
    // come from the traced stroke.
    EXPECT_GT(CountInPanel(*window, trace->GetNode()).ink, 500) << "the traced stroke drawn in the panel";
}

// The level played up to its first kanji, right on every question before it: the model shows the kanji,
// the recogniser's patterns of it and its look-alikes are loaded, and the screen is shot to be looked at.
TEST(CharacterWriteLevel, TheLevelReachesAKanjiAndShowsItAsTheModel) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::AnswerFinder finder;
    for (const PlayableLevel& level : PlayableLevels())
        if (level.levelId == kLevel && level.finder) finder = level.finder();
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(kLevel)) << player.Failure();
    for (int k = 0; k < player.QuestionCount(); ++k) {
        player.Player().Step(90);
        // Fetched again on each pass, because playing a question moves the player on to another
        // question root.
        auto* controller = player.QuestionRoot()->GetComponent<CharacterWriteController1>();
        ASSERT_NE(controller->Row(), nullptr);
        const Row& row = *controller->Row();
        // Other kinds are answered rightly just to move on; the checks below are for the first
        // kanji only.
        if (row.MojiType() != MojiType::KANJI) {
            ASSERT_TRUE(player.PlayQuestion(finder, true)) << player.Failure();
            continue;
        }
        // Taken before the checks, so the picture is there to look at even when one of them fails.
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "character_write_1_kanji_question.png").string());
        EXPECT_EQ(player.QuestionRoot()->Find("Model/Text")->GetComponent<Platform::TextMesh>()->text(), row.Character());
        std::set<std::string> loaded;
        for (const auto& pattern : controller->Patterns()) loaded.insert(pattern.Master().Character());
        EXPECT_EQ(loaded, std::set<std::string>(row.Characters().begin(), row.Characters().end()));
        // Reaching the first kanji ends the test. Falling out of the loop instead means that no
        // question was a kanji, which counts as a failure below.
        return;
    }
    ADD_FAILURE() << "no kanji question";
}

// A forced result (no pixels, no samples) and the tracing's voiced-kana flag, on the shipped templates.
TEST(CharacterWriteResultCell1, AResultWithoutADrawingShowsNoPictureAndReplaysNothing) {
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());  // the engine and the shipped resources
    ASSERT_TRUE(player.Open(kLevel)) << player.Failure();
    // The cell is attached to the root of the question being played, which gives it a live scene;
    // the dialog it opens is looked for under the same node.
    Platform::Node* parent = player.QuestionRoot()->Root();
    const auto cellAsset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/ResultCell/CharacterWriteResultCell1");
    ASSERT_NE(cellAsset, nullptr);
    const ComprehensionTestWorkPatternStatus status(kLevel, WorkType::MOJI, 1, false);
    auto* cell = Platform::Instantiate(cellAsset->Get(), parent)->GetComponent<CharacterWrite::ResultCell1>();
    auto setup = cell->SetupAsync(std::make_shared<const CharacterWrite::ResultData1>(status, R::CORRECT, "が", std::vector<uint8_t>{}, std::vector<PaintRecord>{}),
                                  parent);
    player.Player().Step(1);
    // Reading the result raises a setup failure here, before the checks on the cell could mislead.
    setup.GetResult();
    EXPECT_EQ(cell->Texture(), nullptr);
    EXPECT_FALSE(cell->CharacterImage()->Enabled());
    EXPECT_EQ(cell->CharacterText()->text(), "が");
    ASSERT_TRUE(cell->GetNode()->GetComponent<ButtonEvent>()->Click());
    player.Player().Step(30);
    auto* dialog = parent->GetComponentInChildren<CharacterWrite::ResultDialog1>();
    ASSERT_NE(dialog, nullptr);
    auto* replay = dynamic_cast<CharacterWrite::ReplayPanel*>(dialog->Panel());
    ASSERT_NE(replay, nullptr);
    // No samples means no strokes and so no lines, and the replay must count as finished and not
    // wait for a first stroke.
    EXPECT_TRUE(replay->Lines().empty());
    EXPECT_FALSE(replay->IsPlaying());
    // Covers both marks, が with dakuten and ぱ with handakuten, against a plain kana and a kanji.
    for (auto [character, voiced] : {std::pair{"が", true}, std::pair{"ぱ", true}, std::pair{"か", false}, std::pair{"木", false}}) {
        // A new panel for each character, so a flag set by one cannot carry over. It is not made
        // from a template, so the flag has to come from the result data alone.
        CharacterWrite::TracePanel panel;
        panel.Setup(CharacterWrite::ResultData1(status, R::CORRECT, character, {}, {}));
        EXPECT_EQ(panel.IsDakutenOrHandakuten(), voiced) << character;
    }
}

}  // namespace
}  // namespace MyProject

// The particle tests' result screen, played through the real scenes: the cell of the wrong answer shows
// the sentence with the particle the child took in red, and a tap opens the right sentence under its
// picture. The dialog is written to $MYPROJECT_WORK_SHOTS to be looked at.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/Controller/WordParticleGaHaWoNiDeLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/Controller/WordParticleHaWaOWoEheLevels.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Platform/Core/Log.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Drops every tag so two sentences compare by their characters alone: "いぬ<color=#ff0000>を</color>"
// becomes "いぬを". Line breaks stay, as only text between angle brackets is matched.
std::string Plain(const std::string& text) { return std::regex_replace(text, std::regex("<[^>]*>"), ""); }

// Taps the result cell at a zero-based index and waits for its dialog. Returns nullptr when the
// scene, the cell or the dialog isn't found; cellName is set before the tap, so a caller can tell
// a cell that was never reached from a tap that opened nothing.
template <class Dialog>
const Dialog* OpenCell(WorkPlayerSupport::LevelPlayer& player, size_t index, const char* dialogName, const Platform::Text*& cellName) {
    Platform::Node* sceneNode = Platform::UITestInput::Find("ComprehensionTestResultScene");
    auto* scene = sceneNode ? sceneNode->GetComponent<ComprehensionTestResultScene>() : nullptr;
    if (!scene || scene->Cells().size() <= index) return nullptr;
    auto* cell = dynamic_cast<Platform::Component*>(scene->Cells()[index]);
    if (!cell) return nullptr;
    // The text belongs to the cell's node and is only borrowed, so read it while the result scene
    // is still there.
    cellName = cell->GetNode()->Find("Name")->GetComponent<Platform::Text>();
    // A tap sent while TapBlocker is blocking would be lost, so the block has to lift first.
    player.Player().WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the result screen to take taps");
    player.Player().Step(30);
    Platform::UITestInput::Tap(cell->GetNode()->Find("Button"));
    const Dialog* dialog = nullptr;
    // The lookup runs anew on each poll, and a dialog counts only once it has name texts, because
    // the caller reads them straight away.
    player.Player().WaitUntil(
        [&] {
            Platform::Node* node = Platform::UITestInput::Find(dialogName);
            dialog = node ? node->GetComponent<Dialog>() : nullptr;
            return dialog && !dialog->NameTexts().empty();
        },
        200000, "the result dialog");
    player.Player().Step(45);
    return dialog;
}

// Plays one level with a right answer and then a wrong one, opens the wrong one's cell and checks
// cell and dialog against each other. A failed ASSERT returns from this function only, so the
// caller's loop goes on to the next level.
template <class Row>
void ExpectWrongCellOpensTheRightSentence(const std::string& levelId, const char* dialogName, size_t pictures, Platform::Window& window) {
    SCOPED_TRACE(levelId);
    const PlayableLevel* row = nullptr;
    for (const PlayableLevel& level : PlayableLevels())
        if (level.levelId == levelId) row = &level;
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->finder, nullptr) << row->unanswered;
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    // The second answer is the wrong one, which is why cell 1 is opened below; changing this order
    // means changing that index too.
    const WorkPlayerSupport::LevelResult result = player.Play(levelId, row->finder(), {true, false});
    ASSERT_EQ(result.failure, "");
    const Platform::Text* cellName = nullptr;
    const auto* dialog = OpenCell<ChoiceCharacterQuestions::ResultDialog1>(player, 1, dialogName, cellName);
    // A null name points to the scene or the cell, a null dialog after it to the tap; checking in
    // this order keeps the two failures apart.
    ASSERT_NE(cellName, nullptr);
    ASSERT_NE(dialog, nullptr) << "the tap opens the dialog";
    // Written ahead of the text checks, so the picture is there to look at even when one of them
    // fails. The level id in the name keeps levels from overwriting each other.
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (levelId + "_dialog.png")).string());
    // The cell: a line a word group, the answered kana in red; the dialog: every picture with its right sentence.
    const std::string cell = cellName->text();
    EXPECT_NE(cell.find("<color="), std::string::npos) << cell;
    EXPECT_NE(cell.find('\n'), std::string::npos) << cell;
    // Has to be an ASSERT: the first text is read by index further down.
    ASSERT_EQ(dialog->NameTexts().size(), pictures);
    for (const Platform::Text* text : dialog->NameTexts()) {
        EXPECT_NE(text->text().find("<color="), std::string::npos) << text->text();
        EXPECT_NE(text->text().find('\n'), std::string::npos) << text->text();
    }
    // Only a single picture gives one sentence to set against the cell. Both texts carry colour
    // tags, so they are stripped first; otherwise a difference in markup alone would pass for a
    // different sentence.
    if (pictures == 1) {
        const std::string right = dialog->NameTexts()[0]->text();
        EXPECT_NE(Plain(right), Plain(cell)) << "the cell shows the wrong answer, the dialog the right sentence";
    }
    for (const Platform::UI::Image* image : dialog->SpriteImages())
        EXPECT_NE(image->GetNode()->Find("Sprite")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
    // A tap on the last picture reads every sentence, and every sentence hops, not only the one under it.
    ASSERT_FALSE(dialog->SpriteImages().empty());
    Platform::UITestInput::Tap(dialog->SpriteImages().back()->GetNode());
    // A text counts as hopping while its first character is above its resting place. One text at
    // rest makes the whole check false, so all of them must be off the ground at the same moment;
    // hops played one after another would not pass.
    auto everyTextHops = [&] {
        for (const Platform::Text* text : dialog->NameTexts())
            if (text->GetCharacterTransform(0).offset.y <= 0.0f) return false;
        return true;
    };
    EXPECT_TRUE(player.Engine().RunUntil(everyTextHops, 3000)) << "every sentence hops";
}

// One headless window serves all the levels. It is checked before the log echo is switched off, so
// leaving early there doesn't keep the echo off for later tests.
TEST(WordParticleResult, TheCellOfAWrongAnswerOpensTheRightSentence) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    // The level to play and how many pictures, each with its sentence, its dialog must show.
    struct Case {
        const char* levelId;
        size_t pictures;
    };
    for (const Case c : {Case{"word_particle_ga_ha_wo_ni_de_1", 1}, Case{"word_particle_ga_ha_wo_ni_de_2", 1}, Case{"word_particle_ga_ha_wo_ni_de_3", 2},
                        Case{"word_particle_ga_ha_wo_ni_de_4", 1}, Case{"word_particle_ga_ha_wo_ni_de_5", 1}})
        ExpectWrongCellOpensTheRightSentence<WorkParticle1PatternMaster>(c.levelId, "WordParticleGaHaWoNiDeResultDialog1", c.pictures, *window);
    for (const Case c : {Case{"word_particle_ha_wa_o_wo_ehe_1", 1}, Case{"word_particle_ha_wa_o_wo_ehe_3", 2}, Case{"word_particle_ha_wa_o_wo_ehe_4", 1}, Case{"word_particle_ha_wa_o_wo_ehe_5", 1}})
        ExpectWrongCellOpensTheRightSentence<WorkCorrectHiragana1PatternMaster>(c.levelId, "WordParticleHaWaOWoEheResultDialog1", c.pictures, *window);
    Platform::Log::SetEcho(true);
}


// The cells' sentences from the result records: what the child answered in red, a line a word group.
TEST(WordParticleResult, TheCellShowsTheAnsweredKanaWhereTheChildPutIt) {
    // Must stand before the tables are loaded, since their paths are relative to a master root.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto particles = WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern");
    // Points at the first row inside the loaded table. The expected "いぬ" and "はしる" below rest on
    // that row, so reordering the table changes what these cases should say.
    const ChoiceCharacterQuestions::RowPtr<WorkParticle1PatternMaster> dog(particles, &particles->All().front());
    const auto sounds = WorkCorrectHiragana1PatternMaster::LoadTableObject("Master/work_correct_hiragana_1_pattern");
    // Found by its text, not its place, so the match must be exact, down to the "x" and the two
    // spaces between the word groups.
    const WorkCorrectHiragana1PatternMaster* three = nullptr;
    for (const WorkCorrectHiragana1PatternMaster& row : *sounds)
        if (row.Text() == "xびが  はねる") three = &row;
    ASSERT_NE(three, nullptr);
    const ChoiceCharacterQuestions::RowPtr<WorkCorrectHiragana1PatternMaster> shrimp(sounds, three);
    const ComprehensionTestWorkPatternStatus status("word_particle_test", WorkType::MOJI, 1, false);
    const std::string red = "<color=#ff0000>";
    using R = ComprehensionTestAnswerResultType;
    // The shown text is worked out while the array is being built, so an exception from a cell
    // ends the test before any comparison runs.
    struct Case {
        const char* name;
        std::string shown;
        std::string expected;
    };
    // Answer index 1 picks "を" from these choices, and the cell puts it in red after "いぬ".
    const WordParticleGaHaWoNiDe::SetupData1 level1{0, dog, {"が", "を"}};
    // The space takes an index too: "を" is 2, the space 3, "は" 4 and "し" 5. A tap on 5 therefore
    // reddens "し" while "を" stays plain, and the space comes out as the line break.
    const WordParticleGaHaWoNiDe::SetupData4 level4{2, {"い", "ぬ", "を", " ", "は", "し", "る"}, dog, 1};
    // Index 1 stands for "を"; -1 matches no choice, so the cell shows the character read if there
    // is one, and otherwise the circle.
    const WordParticleGaHaWoNiDe::SetupData5 level5{0, "が", {"が", "を"}, dog, 2};
    // Index 0 is "へ", so the red opens the sentence and "びが" follows it uncoloured.
    const WordParticleHaWaOWoEhe::SetupData4 sound4{0, {"へ", "び", "が", " ", "は", "ね", "る"}, shrimp, 1};
    const Case cases[] = {
        {"the chosen particle, not the tapped button's sentence", ChoiceCharacterQuestions::ResultCell1::NameText(ChoiceIndexResultDataCreator::Create(status, false, level1, 1)),
         "いぬ" + red + "を</color>\nはしる"},
        {"the tapped character, not the wrong particle", ChoiceCharacterQuestions::ResultCell4::NameText(ChoiceIndexResultDataCreator::Create(status, false, level4, 5)),
         "いぬを\nは" + red + "し</color>る"},
        {"a sound-alike sentence, a line a word group", ChoiceCharacterQuestions::ResultCell4::NameText(ChoiceIndexResultDataCreator::Create(status, true, sound4, 0)),
         red + "へ</color>びが\nはねる"},
        {"the written kana", ChoiceCharacterQuestions::ResultCell5::NameText(ChoiceIndexResultDataCreator::Create(status, false, level5, 1)),
         "いぬ" + red + "を</color>\nはしる"},
        {"a writing read as neither kana shows what was read",
         ChoiceCharacterQuestions::ResultCell5::NameText(ChoiceIndexResultDataCreator::Create(status, R::INCORRECT, level5, -1, std::string("ぬ"))),
         "いぬ" + red + "ぬ</color>\nはしる"},
        {"the index, not the character read, names a choice",
         ChoiceCharacterQuestions::ResultCell5::NameText(ChoiceIndexResultDataCreator::Create(status, R::INCORRECT, level5, 1, std::string("を"))),
         "いぬ" + red + "を</color>\nはしる"},
        {"nothing read leaves the circle", ChoiceCharacterQuestions::ResultCell5::NameText(ChoiceIndexResultDataCreator::Create(status, false, level5, -1)),
         "いぬ" + SentenceLevel5Utils::AquaCircle() + "\nはしる"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.name;
    // The level 4 result holds a different setup type from the one the first cell reads; any
    // exception type satisfies this check.
    EXPECT_ANY_THROW(ChoiceCharacterQuestions::ResultCell1::NameText(ChoiceIndexResultDataCreator::Create(status, false, level4, 0)))
        << "a cell refuses another level's result";
}

}  // namespace
}  // namespace MyProject

// The kana fill levels' result screen: a tap on the cell of a wrong answer opens the dialog with every
// picture of the question and its name written right, the hidden kana in red.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Common/ResultDialog/CharacterFillResultDialog1.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillResultTap.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Drops anything in angle brackets: い<color=red>ぬ</color> becomes いぬ, which can be looked up in
// the catalogue.
std::string Plain(const std::string& text) { return std::regex_replace(text, std::regex("<[^>]*>"), ""); }

// A picture has a name and a katakana spelling, and a level may show either one, so both are
// accepted.
bool IsPictureName(const std::string& name) {
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.Name() == name || row.KatakanaName() == name) return true;
    return false;
}

// Plays each level with one right and one wrong answer, then opens the wrong one's dialog from the
// result screen.
TEST(CharacterFillResult, TheCellOfAWrongAnswerOpensTheQuestionsPicturesWithTheirNamesWrittenRight) {
    struct Case {
        const char* levelId;
        // Pictures one question shows, and so the number of names its dialog must list: two in
        // levels 2 and 4, one in the others.
        size_t pictures;
    };
    for (const Case c : {Case{"character_fill_1", 1}, Case{"character_fill_2", 2}, Case{"character_fill_3", 1}, Case{"character_fill_4", 2},
                        Case{"character_fill_5", 1}}) {
        SCOPED_TRACE(c.levelId);
        const PlayableLevel* row = nullptr;
        for (const PlayableLevel& level : PlayableLevels())
            if (level.levelId == c.levelId) row = &level;
        ASSERT_NE(row, nullptr);
        // A level without a finder carries the reason in unanswered, which the failure then
        // prints.
        ASSERT_NE(row->finder, nullptr) << row->unanswered;
        Platform::Log::SetEcho(false);
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        // The list gives the answers in order, right and then wrong. That is why cell 1 is opened
        // below.
        const WorkPlayerSupport::LevelResult result = player.Play(c.levelId, row->finder(), {true, false});
        ASSERT_EQ(result.failure, "");
        // The second cell holds the wrong answer: its name shows what the child took, marked red.
        const CharacterFillResultTap::Opened opened = CharacterFillResultTap::OpenCell(player, 1);
        Platform::Log::SetEcho(true);
        // The cell's name and the dialog are checked apart, so a failure tells a cell that was not
        // found from a tap that opened nothing.
        ASSERT_NE(opened.cellName, nullptr);
        EXPECT_NE(opened.cellName->text().find("<color="), std::string::npos) << opened.cellName->text();
        ASSERT_NE(opened.dialog, nullptr) << "the tap opens the dialog";
        // Checked before the loop, since an empty or short list of names would pass it.
        ASSERT_EQ(opened.dialog->NameTexts().size(), c.pictures);
        for (const Platform::Text* name : opened.dialog->NameTexts()) {
            EXPECT_NE(name->text().find("<color="), std::string::npos) << "the hidden kana in red: " << name->text();
            // The colour tags are taken out first. A name still holding the wrong kana, such as いめ
            // for いぬ, is no picture name and fails.
            EXPECT_TRUE(IsPictureName(Plain(name->text()))) << "written right: " << name->text();
        }
        // Each picture slot of the dialog must have been given its sprite.
        for (const Platform::UI::Image* image : opened.dialog->SpriteImages()) EXPECT_NE(image->sprite(), nullptr);
    }
}

}  // namespace
}  // namespace MyProject

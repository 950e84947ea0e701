// The hidden name work on its shipped template, 1920 x 1080 headless: a held card's label pops up and
// the other's stays hidden, a wrong drop is a miss and pops the label out again, the right drop pops the
// hidden name in from nothing; and the template sizes every shown name the catalogue pairs, in either
// script, to fit the plate.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Thing/OpenThingWork.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenNameMasterTable.h"

namespace MyProject {
namespace {

using WisdomHiddenName1::WisdomHiddenName1Controller;

// Horizontal scale serves as the label's visibility: 0 is hidden, 1 is fully popped up.
float LabelScale(const WisdomHiddenName1Controller& work, size_t card) { return work.m_commonSpriteCards[card]->GetNode()->Find("Sprite/Label")->LocalScale().x; }

// The index of the right card, found once the work is open.
struct OpenWork : ThingFinders::OpenThingWork<WisdomHiddenName1Controller> {
    // Stays 0 when the mission did not open, so tests check work before relying on it.
    size_t right = 0;
    // The base constructor has already run the mission to its first task, so work is either set or
    // null by the time the cards are searched.
    explicit OpenWork(int mission) : OpenThingWork("wisdom_hidden_name_1", mission) {
        if (work)
            for (size_t i = 0; i < work->CardPictures().size(); ++i)
                if (work->CardPictures()[i] == work->Pair().correct) right = i;
    }
};

// Runs one task through hold, wrong drop and right drop in that order. The later checks build on
// the earlier steps: the miss count must reach 1 and then stay there.
TEST(WisdomHiddenNamePlay, AHeldCardsLabelPopsUpAWrongDropPopsItOutAndTheRightOnePopsTheHiddenNameIn) {
    OpenWork open(1);
    ASSERT_NE(open.work, nullptr) << open.player.Failure();
    WisdomHiddenName1Controller& work = *open.work;
    auto& player = open.player;
    // The work deals two cards, so the other index is 1 minus the right one: right 0 gives wrong
    // 1, and right 1 gives wrong 0.
    const size_t wrong = 1 - open.right;
    Platform::Node* answer = work.m_answerText->GetNode();
    EXPECT_EQ(LabelScale(work, 0), 0.0f);
    EXPECT_EQ(LabelScale(work, 1), 0.0f);
    EXPECT_EQ(answer->LocalScale().x, 0.0f) << "the hidden name shows before the answer";

    // Both positions are read before the press, since a held card moves with the pointer.
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(work.m_commonSpriteCards[wrong]->GetNode()->Find("Sprite"));
    const glm::vec2 drop = Platform::UITestInput::ScreenPosition(work.m_dropComponent->GetNode());
    Platform::UITestInput::Press(from);
    // A short move of 40 to the left starts the drag without letting go, so the label can be
    // checked while the card is held.
    Platform::UITestInput::MoveTo(from + glm::vec2(-40.0f, 0.0f), 0, 2);
    player.Step(40);
    EXPECT_NEAR(LabelScale(work, wrong), 1.0f, 0.01f) << "the held card's label";
    EXPECT_EQ(LabelScale(work, open.right), 0.0f) << "the other card's label";
    Platform::UITestInput::MoveTo(drop, 0, 4);
    Platform::UITestInput::Release(drop, 0, 8);
    // Waits for the miss itself, as the drop may take some steps to be judged.
    ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 300, "the miss")) << player.Failure();
    // Leaves time for the label to shrink away, because the next check wants a scale of exactly 0.
    player.Step(60);
    EXPECT_EQ(LabelScale(work, wrong), 0.0f) << "the wrong card's label after its drop";
    EXPECT_EQ(answer->LocalScale().x, 0.0f) << "a wrong drop shows the hidden name";

    Platform::UITestInput::DragTo(work.m_commonSpriteCards[open.right]->GetNode()->Find("Sprite"), work.m_dropComponent->GetNode(), 10);
    // Stops at the first step where the name has any size, so the next line can catch it while it
    // is still growing. A name that appeared at full size would already be at 1 and fail the limit
    // of 0.9.
    ASSERT_TRUE(player.WaitUntil([&] { return answer->LocalScale().x > 0.0f; }, 300, "the hidden name's pop")) << player.Failure();
    EXPECT_LT(answer->LocalScale().x, 0.9f) << "the hidden name came in at once instead of growing";
    ASSERT_TRUE(player.WaitUntil([&] { return answer->LocalScale().x == 1.0f; }, 300, "the hidden name at full size")) << player.Failure();
    EXPECT_EQ(LabelScale(work, open.right), 0.0f) << "the right card's label after the answer";
    // The right drop must not add a miss to the one made earlier.
    EXPECT_EQ(player.MissCount(), 1);
}

// Mission 1 is opened only to get the template's text field and size table; every pair of the
// catalogue is then tried in that field.
TEST(WisdomHiddenNamePlay, EveryPairedShownNameHasASizeAndFitsThePlateInEitherScript) {
    OpenWork open(1);
    ASSERT_NE(open.work, nullptr) << open.player.Failure();
    Platform::TextMesh* name = open.work->m_nameText.Get();
    // The field's own width is the limit each name is measured against.
    const float width = name->rectSize().x;
    for (const auto& pair : WisdomHiddenName1::WisdomHiddenNameMasterTable::All()) {
        // The size is looked up by the number of characters, not bytes, which matters for kana in
        // UTF-8.
        const size_t length = pair.target->NameCharacters().size();
        float size = 0.0f;
        // Asserted rather than expected: without a size for this length there is nothing to
        // measure with.
        ASSERT_NO_THROW(size = open.work->FontSize(length)) << pair.target->Name();
        name->SetFontSize(size);
        // Both scripts are measured at the same font size, because the lookup knows only the
        // length, while the glyphs of the two scripts can differ in width.
        for (const std::string& shown : {pair.target->Name(), Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(pair.target->Name())}) {
            name->SetText(shown);
            EXPECT_LE(name->preferredWidth(), width) << shown << " at " << size;
        }
    }
    // Lengths count from 1 to the number of sizes in the table, so 0 and one past the end must
    // both throw.
    EXPECT_THROW(open.work->FontSize(0), Platform::InvalidOperationException);
    EXPECT_THROW(open.work->FontSize(open.work->m_fontSizes.size() + 1), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject

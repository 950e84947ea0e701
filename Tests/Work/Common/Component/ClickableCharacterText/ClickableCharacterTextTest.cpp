/*
 * Tests text pieces that can be tapped: their text and click, the tap area and checkmark placed by
 * the laid out text, and a font size shared by a group. Pieces are built from one JSON template on
 * a drag board, which brings the engine and the input. Taps and the shared font size take effect
 * only as frames run, so the tests step the engine before they check them.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
namespace {

using DragTest::DragBoard;

constexpr const char* kPiece = R"({"name": "Piece", "components": [
    {"type": "BoxCollider2D", "m_size": [1, 1]}, {"type": "ButtonEvent"},
    {"type": "ClickableCharacterText", "m_button": {"node": "", "component": "ButtonEvent"}, "m_text": {"node": "", "component": "TextMesh"},
     "m_boxCollider2D": {"node": "", "component": "BoxCollider2D"}, "m_tweenCheckmark": {"node": "Checkmark", "component": "TweenCheckmark"}},
    {"type": "TextMesh", "m_fontSize": 8, "m_rectSize": [60, 20], "m_horizontalAlignment": "Center", "m_verticalAlignment": "Middle"}],
  "children": [{"name": "Checkmark", "components": [{"type": "TweenCheckmark"}]}]})";

struct PieceBoard : DragBoard {
    // Places a new piece on the board at the given point. Several pieces can share a board, as the
    // font size test needs.
    ClickableCharacterText* Piece(glm::vec2 at = {0, 0}) {
        Platform::Node* node = Platform::Instantiate(*Platform::Template::Parse(kPiece, "Piece"));
        node->SetLocalPosition({at, 0});
        return node->GetComponent<ClickableCharacterText>();
    }
};

TEST(ClickableCharacterText, ShowsItsTextAndTheLatestSetupOwnsTheTap) {
    PieceBoard b;
    ClickableCharacterText* piece = b.Piece();
    std::vector<std::string> taps;
    piece->Setup(7, [&] { taps.push_back("first"); });
    EXPECT_EQ(piece->Text()->text(), "7");
    b.engine.Step();
    Platform::UITestInput::Tap(piece->GetNode());
    b.engine.Step(2);
    // The same piece is set up again, this time with text and not a number. The new callback must
    // replace the old one; if it were added to it, the second tap would record "first" once more.
    piece->Setup(std::string("か"), [&] { taps.push_back("second"); });
    EXPECT_EQ(piece->Text()->text(), "か");
    Platform::UITestInput::Tap(piece->GetNode());
    b.engine.Step(2);
    EXPECT_EQ(taps, (std::vector<std::string>{"first", "second"}));

    piece->SetCollider2DEnabled(false);
    Platform::UITestInput::Tap(piece->GetNode());
    b.engine.Step(2);
    EXPECT_EQ(taps.size(), 2u) << "a piece that cannot be tapped";
}

TEST(ClickableCharacterText, SizesItsTapAreaAndPlacesItsCheckmarkByTheLaidOutText) {
    PieceBoard b;
    ClickableCharacterText* piece = b.Piece({1, 0});
    piece->SetText("あいう");
    const glm::vec2 preferred = piece->PreferredSize();
    ASSERT_GT(preferred.x, 0.0f);
    piece->UpdateBoxCollider2DSize({0.2f, 0.2f});
    // The margin is added once per axis to the preferred size, so 0.2 makes the area 0.1 wider on
    // each side of a centred box.
    EXPECT_EQ(piece->GetNode()->GetComponent<Platform::BoxCollider2D>()->size(), preferred + glm::vec2(0.2f, 0.2f));
    // The edge is measured in the parent's space: the piece stands at x = 1 and its text is
    // centred, so the left edge is half the text width to the left of 1.
    EXPECT_FLOAT_EQ(piece->LocalEdgeLeft(), 1.0f - preferred.x / 2);

    piece->UpdateTweenCheckmarkLocalPosition({0.1f, -0.1f});
    // This position is relative to the piece, whose centre is the origin, so the signs alone tell
    // that the mark is to the right and below.
    const glm::vec3 at = piece->GetNode()->Find("Checkmark")->LocalPosition();
    EXPECT_GT(at.x, 0.0f) << "to the right of the characters";
    EXPECT_LT(at.y, 0.0f) << "at their bottom";

    piece->SetText("<color=#ff0000>あ</color>");
    piece->RemoveTag();
    EXPECT_EQ(piece->Text()->text(), "あ");
}

TEST(ClickableCharacterText, EveryPieceTakesTheSmallestFontSizeOneFrameLater) {
    PieceBoard b;
    std::vector<ClickableCharacterText*> pieces{b.Piece({-2, 0}), b.Piece({0, 0}), b.Piece({2, 0})};
    // The smallest size is in the middle, so taking the size of the first or the last piece would
    // not pass.
    const float sizes[] = {40, 36, 38};
    for (int i = 0; i < 3; ++i) {
        pieces[i]->SetText("あ");
        pieces[i]->SetFontSize(sizes[i]);
    }
    ClickableCharacterTextExtensionMethods::SetEnableAutoSizing(pieces, true);
    // Each settles at its own maximum, as texts of different lengths would.
    for (int i = 0; i < 3; ++i) pieces[i]->SetFontSizeMax(sizes[i]);
    ClickableCharacterTextExtensionMethods::UpdateMinFontSizeDelay(pieces).Forget();
    EXPECT_TRUE(pieces[0]->Text()->enableAutoSizing()) << "nothing changes before the next frame";
    b.engine.Step(2);
    for (auto* piece : pieces) {
        EXPECT_FLOAT_EQ(piece->FontSize(), 36.0f);
        // Automatic sizing must be off afterwards, or the next layout could fit each text again
        // and undo the common size.
        EXPECT_FALSE(piece->Text()->enableAutoSizing());
    }
    // An empty group has no smallest size, so the call must cope with that before it reads a first
    // element.
    EXPECT_NO_THROW(ClickableCharacterTextExtensionMethods::UpdateMinFontSizeDelay(std::vector<ClickableCharacterText*>{}).Forget())
        << "an empty sentence has nothing to even out";
}

}  // namespace
}  // namespace MyProject

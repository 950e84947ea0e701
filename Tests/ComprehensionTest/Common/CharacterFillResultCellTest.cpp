/*
 * Sets up one result cell from inline JSON, taps it twice and follows each tap into the dialog it
 * opens and out through the back key. The cell is parsed straight from its string, while the
 * dialog template is written to a temporary folder registered as a search root, so that the cell's
 * dialog path can be found. Loading and set-up are asynchronous, so the engine is run until each
 * task completes before its results are read. A second test covers results that carry no kana
 * data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "ComprehensionTest/Common/ResultDialog/CharacterFillResultDialog1.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

// Holds a fixed status and the answer type handed in. It implements only the general result
// interface, so it serves both for the answer mark and as a result without kana data.
class FixedResult final : public IComprehensionTestWorkPatternResultData {
public:
    explicit FixedResult(R type) : m_status("hiragana_1", WorkType::MOJI, 3, false), m_type(type) {}
    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    R AnswerResultType() const override { return m_type; }

private:
    ComprehensionTestWorkPatternStatus m_status;
    R m_type;
};

// The Button's image is almost transparent (alpha 0.01) but takes raycasts over the whole 240 by
// 300 cell. Picture and Mark are later siblings on top of it and turn raycasts off; otherwise they
// would take the tap. m_resultDialog must equal the path the dialog file is written to, without
// .template.json.
constexpr const char* kCell = R"({"name": "Cell", "components": [{"type": "RectTransform", "m_sizeDelta": [240, 300]},
    {"type": "CharacterFillResultCellCore", "m_nameText": {"node": "Name"}, "m_spriteImage": {"node": "Picture", "component": "Image"},
     "m_resultDialog": "ComprehensionTest/ResultDialog/CharacterFillResultDialog1"}],
  "children": [
   {"name": "Button", "components": [{"type": "RectTransform", "m_sizeDelta": [240, 300]}, {"type": "Image", "m_color": [1, 1, 1, 0.01], "m_raycastTarget": true},
      {"type": "ButtonEvent"}]},
   {"name": "Picture", "components": [{"type": "RectTransform", "m_sizeDelta": [160, 160]}, {"type": "Image", "m_raycastTarget": false},
      {"type": "SetSpriteComponent"}]},
   {"name": "Name", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -110], "m_sizeDelta": [240, 60]}, {"type": "Text"}]},
   {"name": "Mark", "components": [{"type": "RectTransform", "m_sizeDelta": [80, 80]}, {"type": "Image", "m_raycastTarget": false},
      {"type": "ComprehensionTestAnswerResultIcon",
      "m_setting": {"m_correctSprite": "ComprehensionTest/AnswerResult/correct", "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}}]}]})";

// Window/Picture and Window/Name start inactive because they are the sources of the shown choices,
// not choices themselves. At 360 from centre to centre, three names of width 340 span 2 * 360 +
// 340 = 1060 of the window's 1200.
constexpr const char* kDialog = R"({"name": "CharacterFillResultDialog1", "components": [
    {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
    {"type": "CharacterFillResultDialog1", "m_resultDialogComponent": {"node": ""}, "m_spriteImageSource": {"node": "Window/Picture", "component": "Image"},
     "m_nameTextSource": {"node": "Window/Name", "component": "Text"}, "m_layoutSpacing": 360},
    {"type": "ResultDialogComponent", "m_dialogAnimation": {"node": ""}, "m_dialogFade": {"node": "Fade"}, "m_closeButton": {"node": "Window/CloseButton"}},
    {"type": "DialogAnimation", "m_window": {"node": "Window", "component": "RectTransform"}, "m_fade": {"node": "Fade", "component": "RectTransform"}}],
  "children": [
    {"name": "Fade", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
       {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": true}, {"type": "ButtonEvent"}, {"type": "DialogFade"}]},
    {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": [1200, 700]}, {"type": "Image", "m_raycastTarget": true}],
     "children": [
      {"name": "Picture", "active": false, "components": [{"type": "RectTransform", "m_sizeDelta": [300, 300]}, {"type": "Image", "m_raycastTarget": true},
         {"type": "SetSpriteComponent"}, {"type": "SetAlphaComponent"}, {"type": "ButtonEvent"}]},
      {"name": "Name", "active": false, "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -220], "m_sizeDelta": [340, 80]}, {"type": "Text"}]},
      {"name": "CloseButton", "components": [{"type": "RectTransform", "m_anchoredPosition": [540, 290], "m_sizeDelta": [110, 110]},
         {"type": "Image", "m_raycastTarget": true}, {"type": "ButtonEvent"}, {"type": "CloseButton"}]}]}]})";

TEST(CharacterFillResultCell, AChoiceCellShowsItsPictureAndEachTapOpensAFreshDialogOfAllTheNames) {
    DialogTest::DialogScreen screen;
    TestSupport::TempFolder folder{"myproject-ctest"};
    const auto dialogPath = folder.Path() / "ComprehensionTest/ResultDialog/CharacterFillResultDialog1.template.json";
    // An ofstream does not create missing folders, so they come first. The unnamed stream closes
    // at the end of its own statement, which puts the template on disk before anything loads it.
    std::filesystem::create_directories(dialogPath.parent_path());
    std::ofstream(dialogPath) << kDialog;
    Platform::Resources::AddSearchRoot(folder.Path().string());
    AssetLoaderHooks::Install();
    AssetBundleSetting::SetIsUseAssetPack(false);
    auto init = AssetBundleManager::InitializeAsync(screen.dialogParent);
    ASSERT_TRUE(screen.engine->RunUntil([&] { return init.IsCompleted(); }, 100'000));

    std::vector<const CommonSpriteMaster*> rows;
    for (size_t i = 0; i < 3; ++i) rows.push_back(&CommonSpriteMasterTable::All()[i]);
    Platform::Node* cell = Platform::Instantiate(*Platform::Template::Parse(kCell, "cell"), screen.canvas);
    auto* core = cell->GetComponent<CharacterFillResultCellCore>();
    // The list {0, -1, 1} gives the position of the hidden kana in each name, with -1 for none:
    // names 0 and 2 are marked, name 1 stays plain. The cell's own marked text is passed
    // separately from rows[1], the choice whose picture it shows.
    auto setup = core->SetupAsync(std::make_shared<FixedResult>(R::INCORRECT), screen.dialogParent->GetNode(), "<color=red>い</color>ぬ", *rows[1], rows,
                                  {0, -1, 1}, false);
    ASSERT_TRUE(screen.engine->RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    setup.GetResult();
    auto* picture = cell->Find("Picture")->GetComponent<Platform::UI::Image>();
    // Ends the test on a missing sprite; the dialog's picture is compared with this one later, and
    // two nulls would count as equal.
    ASSERT_NE(picture->sprite(), nullptr);
    EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), "<color=red>い</color>ぬ") << "the family's marked name, unchanged";
    EXPECT_TRUE(cell->Find("Mark")->GetComponent<Platform::UI::Image>()->Enabled()) << "the answer mark of the result";

    // The second round shows that the first left nothing in the way: a leftover dialog would make
    // the child count 2, a cell that opens only once would make it 0.
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        screen.Step(10);
        screen.Tap(cell->Find("Button"));
        screen.Settle();
        Platform::Node* parent = screen.dialogParent->GetNode();
        ASSERT_EQ(parent->ChildCount(), 1) << "one dialog per tap";
        Platform::Node* node = parent->GetChild(0);
        auto* dialog = node->GetComponent<CharacterFillResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->NameTexts().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const std::string& name = dialog->NameTexts()[i]->text();
            // Both sides are booleans: names 0 and 2 need a colour tag (true == true), name 1 must
            // have none (false == false).
            EXPECT_EQ(name.find("<color") != std::string::npos, i != 1) << "name " << i << " marked at its hidden kana: " << name;
            EXPECT_NE(dialog->SpriteImages()[i]->sprite(), nullptr);
        }
        EXPECT_EQ(dialog->SpriteImages()[1]->sprite(), picture->sprite()) << "the cell shows the named choice, the second";
        // Taken while the dialog still exists, because the Ref tests false once its node is
        // destroyed, whereas the raw pointer could no longer be checked.
        Platform::Ref<Platform::Node> alive(node);
        screen.PressBack();
        screen.Settle();
        screen.Step(2);
        EXPECT_FALSE(alive) << "closing removes the dialog";
        // Zero means the closed dialog left no back key entry behind, so the next round starts
        // from the same state.
        EXPECT_EQ(AndroidBackKey::Count(), 0);
    }
}

// A result no kana family reads (another family's, handed to a kana cell by a wrong template) is refused by
// name, not shown as an empty cell.
TEST(CharacterFillResultCell, AResultNoKanaFamilyReadsIsRefused) {
    // The answer type is CORRECT, so the refusal comes from the kind of result and not from a
    // wrong answer. A null result is told apart by its own exception type.
    EXPECT_THROW(KanaCellViews::Of(std::make_shared<FixedResult>(R::CORRECT)), Platform::InvalidOperationException);
    EXPECT_THROW(KanaCellViews::Of(nullptr), Platform::ArgumentNullException);
}

}  // namespace
}  // namespace MyProject

// The kanji word buttons over a drawer of the test's own: a word whose picture has a background of its own
// shows without its button's plate, the buttons' colours notwithstanding; a template whose drawer draws no
// kanji words is refused.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "ComprehensionTest/Common/KanjiWordChoice/KanjiWordChoiceController.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/SetupData/KanjiReadSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"

namespace MyProject {
namespace {

using HeldVoiceBoard::Board;

// The question is asked for under this level id and set up on the controller of the template below
// it, so the two have to belong together when either is changed.
constexpr const char* LEVEL = "kanji_read_test_2";
constexpr const char* TEMPLATE = "KanjiReadController2";

// The first two shipped words, the first as if its picture had a background of its own.
const std::vector<const KanjiWordMaster*>& Words() {
    // Built on the first call and kept for the process, because the record, the question and the
    // checks hold plain pointers to these words.
    static const std::vector<const KanjiWordMaster*> words = [] {
        const KanjiWordMaster& first = KanjiWordMasterTable::All().at(0);
        // Static as well, since the list stores its address and a local would be gone once the
        // lambda returns. The other fields are copied from the shipped word, so its picture and
        // voice still load.
        static const KanjiWordMaster ownBackground(first.KanjiWord(), first.Ruby1(), first.Ruby2(), first.Ruby3(), first.Ruby4(), first.Ruby5(),
                                                   first.Ruby6(), first.SpriteFileName(), first.VoiceFileName(), true);
        return std::vector<const KanjiWordMaster*>{&ownBackground, &KanjiWordMasterTable::All().at(1)};
    }();
    return words;
}

// A component, so that a template can name it and refer to it, and an ISource, so that the
// controller can ask it for the question.
class OwnBackgroundDrawer final : public Platform::Component, public KanjiWordChoice::ISource {
public:
    KanjiWordChoice::Question CreateKanjiWordChoice(const ComprehensionTestWorkPatternSetupData&) const override {
        std::vector<std::vector<KanjiRubyData>> spellings;
        // One spelling per word in the order of Words(), so index i means the same word in both
        // lists and in the check of the buttons.
        for (const KanjiWordMaster* word : Words()) spellings.push_back(word->KanjiRubyDatas());
        const KanjiRead::SetupData2 record(1, Words(), spellings, {0, 0});
        auto question = ChoiceRecord::Make<KanjiWordChoice::Question>(record, record.m_correctIndex, record.m_choiceKanjiWordMasters);
        question.words = Words();
        question.spellings = spellings;
        question.titleCase = "two";
        return question;
    }
};

// The second name is the one the template JSON uses, both as "type" and as "component" in the
// reference; it differs from the C++ class name.
PLATFORM_REGISTER_COMPONENT(OwnBackgroundDrawer, TestOwnBackgroundKanjiDrawer);

// The level's shipped template with another drawer (its component in place of the family's, and the reference to it), set up on the board.
struct DrawnScreen {
    // Only the parsed copy in memory is edited. A null drawerComponent leaves the shipped second
    // component in place and changes nothing but the reference.
    DrawnScreen(Board& board, const nlohmann::json& drawerComponent, const nlohmann::json& drawerRef) {
        nlohmann::json shipped = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller" / (std::string(TEMPLATE) + ".template.json"));
        shipped.at("components").at(0)["m_setupDataCreator"] = drawerRef;
        if (!drawerComponent.is_null()) shipped.at("components").at(1) = drawerComponent;
        root = Platform::Instantiate(*Platform::Template::Parse(shipped.dump(), TEMPLATE));
        ComprehensionTestWorkPatternSetupData setupData = board.Question(LEVEL, 1);
        const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(LEVEL);
        // The setup data gets only a raw pointer to the tables, so the screen owns them. The
        // destructor destroys the root in its body, before the members go, so the tables outlive
        // the controller.
        tables = std::make_unique<WorkRowTables>(*row);
        setupData.SetRow(row, tables.get());
        auto setup = root->GetComponent<KanjiWordChoiceController>()->SetupAsync(std::move(setupData));
        ready = board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000);
        // GetResult passes on an exception thrown during setup, which is how the refusal reaches
        // the second test.
        if (ready) setup.GetResult();
    }
    ~DrawnScreen() {
        if (root) Platform::DestroyImmediate(root);
    }
    Platform::Node* root = nullptr;
    std::unique_ptr<WorkRowTables> tables;
    bool ready = false;
};

TEST(KanjiWordChoiceScreen, APictureWithItsOwnBackgroundHasNoPlateOnceTheButtonsAreColoured) {
    Board board;
    DrawnScreen setup(board, {{"type", "TestOwnBackgroundKanjiDrawer"}}, {{"node", ""}, {"component", "TestOwnBackgroundKanjiDrawer"}});
    ASSERT_TRUE(setup.ready);
    const std::vector<KanjiRubyChoiceButton*>& buttons = setup.root->GetComponent<KanjiWordChoiceController>()->Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* plate = buttons[i]->GetNode()->GetComponent<Platform::SpriteRenderer>();
        ASSERT_NE(plate, nullptr);
        // Alpha 0 hides the plate and 1 shows it whole. Word 0 has its own background, so button 0
        // must read 0.0 even after setup has coloured it.
        EXPECT_FLOAT_EQ(plate->color().a, Words()[i]->HasBackground() ? 0.0f : 1.0f);
    }
    EXPECT_EQ(board.host.titleText, WorkRows::Shipped(WorkRows::Set::Levels).Find(LEVEL)->Title("two").text);
}

TEST(KanjiWordChoiceScreen, ATemplateWhoseDrawerDrawsNoKanjiWordsIsRefused) {
    Board board;
    try {
        // The button source in place of the drawer.
        DrawnScreen setup(board, nullptr, {{"node", "Choices/Choice"}, {"component", "KanjiRubyChoiceButton"}});
        ADD_FAILURE() << "a question was set up without a drawer";
    } catch (const Platform::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("no drawer of kanji word buttons"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject

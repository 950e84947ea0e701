// What the tests of the families on the picture-choice core share: each level played once right and once
// wrong on its shipped template.
#pragma once
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceControllers.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceResult.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/Text.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceFinder.h"

namespace MyProject::PictureChoiceTesting {

// The shipped row of the level whose template is named so; null when it is none.
inline const WorkRow* LevelRowOf(const std::string& templateName) {
    const ComprehensionTestMaster* level = ComprehensionTestSupport::LevelWithTemplate(templateName);
    return level ? WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()) : nullptr;
}
inline bool IsLevelRow(const std::string& templateName) { return LevelRowOf(templateName) != nullptr; }

inline PictureChoice::ShownQuestion ShownOf(Platform::Node* root) {
    if (const auto* c = root->GetComponent<PictureChoiceController1>()) return c->Shown();
    if (const auto* c = root->GetComponent<PictureChoiceController2>()) return c->Shown();
    if (const auto* c = root->GetComponent<PictureChoiceController5>()) return c->Shown();
    return {};
}

inline int ForcedIndex(const ComprehensionTestResultPtr& result) {
    auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(result);
    return data ? data->ChoiceIndex() : -2;
}

// Per level: the title and voices its row gives ("{word}" filled with the asked item, the two-choice
// title for two), forced results naming the right index right and another wrong, one answer for two taps,
// reported 1.0 s after a right tap and 1.5 s after a wrong one, and the tap block released.
inline void ExpectOneTapAnswersEachLevel(const std::vector<std::string>& templates) {
    for (const std::string& templateName : templates) {
        const WorkRow* row = LevelRowOf(templateName);
        ASSERT_NE(row, nullptr) << templateName << " is no level row";
        const bool byCase = !row->Kind().titleVariants.empty();
        for (const bool right : {true, false}) {
            SCOPED_TRACE(templateName + (right ? " right" : " wrong"));
            ComprehensionTestSupport::LevelScreen screen(templateName);
            ASSERT_TRUE(screen.ready);
            const auto& host = screen.board.host;
            const PictureChoice::ShownQuestion shown = ShownOf(screen.root);
            ASSERT_GE(shown.choices.size(), 2u);
            const bool isTwo = shown.choices.size() == 2;
            const std::vector<std::string>& voices = row->Title(byCase ? (isTwo ? "two" : "many") : "").voices;
            ASSERT_EQ(host.titleVoices.size(), voices.size());
            for (size_t i = 0; i < voices.size(); ++i) {
                if (voices[i] == "{word}") {
                    EXPECT_TRUE(ComprehensionTestSupport::IsSpoken(host.titleVoices[i])) << host.titleVoices[i];
                } else {
                    EXPECT_EQ(host.titleVoices[i], voices[i]);
                }
            }
            EXPECT_EQ(host.titleText.find("{word}"), std::string::npos) << host.titleText;
            if (byCase) {
                EXPECT_NE(host.titleText.find(isTwo ? "どちら" : "どれ"), std::string::npos) << host.titleText;
            }
            EXPECT_EQ(ForcedIndex(screen.forced.ForceCorrectData()), shown.correctIndex);
            EXPECT_NE(ForcedIndex(screen.forced.ForceIncorrectData()), shown.correctIndex);
            Platform::Node* target = PictureChoiceFinders::Choice(screen.root, right);
            Platform::Node* other = PictureChoiceFinders::Choice(screen.root, !right);
            ASSERT_NE(target, nullptr);
            ASSERT_NE(other, nullptr);
            target->GetComponent<ButtonEvent>()->Click();
            const double tapped = Platform::Time::time();
            EXPECT_TRUE(TapBlocker::IsBlock());
            other->GetComponent<ButtonEvent>()->Click();
            ASSERT_TRUE(screen.board.engine.RunUntil([&] { return !host.answers.empty(); }, 200'000));
            EXPECT_GE(Platform::Time::time() - tapped, (right ? 1.0 : 1.5) - 0.02);
            screen.board.engine.Step(120);
            ASSERT_EQ(host.answers.size(), 1u) << "a second tap answered too";
            EXPECT_EQ(host.answers[0].type, right ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT);
            ASSERT_NE(host.answers[0].result, nullptr);
            EXPECT_EQ(host.answers[0].result->ChoiceIndex() == shown.correctIndex, right) << "the result names the tapped choice";
            EXPECT_FALSE(TapBlocker::IsBlock());
        }
    }
}

// A result cell of a level: the result it is given, how many pictures it shows and the name under them.
struct CellCase {
    const char* what;
    const char* cell;
    ComprehensionTestResultPtr result;
    size_t pictures;
    std::string name;
};

// Each cell shows its pictures and name, and every tap opens one fresh dialog of every item of the
// question with its own name (never a caption) and pictures, closed by its close button.
inline void ExpectCellsAndTheirDialog(const std::vector<CellCase>& cases, const std::vector<std::string>& dialogNames,
                                      const std::vector<size_t>& dialogPictures) {
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        ComprehensionTestSupport::CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        const auto* component = cell->GetComponent<PictureChoiceResultCell>();
        ASSERT_EQ(component->SpriteImages().size(), c.pictures);
        for (const auto* image : component->SpriteImages()) EXPECT_NE(image->sprite(), nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.name);
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        for (int tap = 1; tap <= 2; ++tap) {
            screen.screen.Step(10);
            screen.screen.Tap(cell);
            screen.screen.Settle();
            ASSERT_EQ(parent->ChildCount(), 1) << "each tap opens one fresh dialog";
            auto* dialog = parent->GetChild(0)->GetComponent<PictureChoiceResultDialog>();
            ASSERT_NE(dialog, nullptr);
            std::vector<std::string> names;
            for (const Platform::Text* text : dialog->NameTexts()) names.push_back(text->text());
            EXPECT_EQ(names, dialogNames);
            std::vector<size_t> pictures;
            for (const auto& images : dialog->PictureImages()) pictures.push_back(images.size());
            EXPECT_EQ(pictures, dialogPictures);
            screen.screen.Tap(parent->GetChild(0)->Find("Window/CloseButton"));
            screen.screen.Settle();
            EXPECT_EQ(parent->ChildCount(), 0);
        }
    }
}

// A review of a labelled question (one record for every level) rebuilds it: the same choices, labels and
// right index, however often it is replayed.
template <class Creator>
void ExpectReviewRebuildsTheVeryQuestion(const std::string& templateName) {
    ComprehensionTestSupport::Board board;
    const std::string level = ComprehensionTestSupport::LevelWithTemplate(templateName)->ComprehensionTestId();
    auto* creator = Platform::Node::Create("Creator")->AddComponent<Creator>();
    const auto asked = creator->Create1(board.Question(level, 1));
    const ComprehensionTestWorkPatternStatus status(level, WorkType::CHIE, 1, false);
    for (int k = 0; k < 10; ++k) {
        const auto again = creator->Create1(board.Question(level, 1, ChoiceIndexResultDataCreator::Create(status, false, asked, 0)));
        EXPECT_EQ(again.m_choicePatternMasters, asked.m_choicePatternMasters);
        EXPECT_EQ(again.m_pairPatternMasters, asked.m_pairPatternMasters);
        EXPECT_EQ(again.m_correctIndex, asked.m_correctIndex);
    }
}

}  // namespace MyProject::PictureChoiceTesting

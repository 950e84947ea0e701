// The sentence tests' written levels on the shared written screen: the family's creator puts the aqua ○ on
// the character to write and hands the family's own record to the write core (its result cells read it back);
// a template without a written-word source is refused.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupData/SentenceAdjectiveSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/SetupData/SentenceParticleSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {
namespace {

using HeldVoiceBoard::Board;
using HeldVoiceBoard::Screen;

// True only if both the controller's record and the result's data have the type Record; a null
// result gives false. Each instance has the same signature, so the case table can store one
// function pointer per family.
template <class Record>
bool Holds(const WriteWordController& screen, const ComprehensionTestResultPtr& result) {
    return screen.Record<Record>() != nullptr && dynamic_cast<const ChoiceIndexResultData<Record>*>(result.get()) != nullptr;
}

// Compares what is on screen with the question the controller holds, so the test does not depend
// on which row was drawn.
TEST(SentenceWrittenLevels, TheCircleStandsOnTheCharacterToWriteAndTheCoreGetsTheFamilysRecord) {
    struct Case {
        const char* level;
        // The last three levels share one record type, the first two have their own.
        bool (*holdsFamilyRecord)(const WriteWordController&, const ComprehensionTestResultPtr&);
    };
    const Case cases[] = {
        {"SentenceAdjectiveController5", &Holds<SentenceAdjective::SetupData5>},
        {"SentenceParticleController5", &Holds<SentenceParticle::SetupData5>},
        {"SentenceOnomatopoeiaController5", &Holds<SentenceWord::SetupData5>},
        {"SentenceSubjectController5", &Holds<SentenceWord::SetupData5>},
        {"SentenceVerbController5", &Holds<SentenceWord::SetupData5>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Board board;
        Screen screen(board, c.level);
        ASSERT_TRUE(screen.ready);
        const WriteWordController* controller = screen.root->GetComponent<WriteWordController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->Question().has_value());
        // Points into the controller's own question and is valid only as long as the controller
        // keeps that question.
        const WriteWord::Question* drawn = &*controller->Question();
        EXPECT_TRUE(c.holdsFamilyRecord(*controller, screen.forced.ForceCorrectData())) << "the result keeps the family's own record";
        // One right and one wrong candidate; the index must lead to the right one wherever it
        // stands.
        ASSERT_EQ(drawn->m_choiceCharacters.size(), 2u);
        EXPECT_EQ(drawn->m_choiceCharacters.at(static_cast<size_t>(drawn->m_correctIndex)), drawn->m_correctCharacter);

        const std::string shown = screen.root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>()->text();
        EXPECT_EQ(shown, drawn->written(SentenceLevel5Utils::AquaCircle()));
        // The ○'s place, counted in shown characters (a line break is one), is where a written character goes.
        const std::string written = drawn->written("X");
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(written);
        // A negative circleIndex becomes a huge number in the cast, so this check stops it as
        // well, before it is used as an index.
        ASSERT_LT(static_cast<size_t>(drawn->circleIndex), characters.size()) << written;
        EXPECT_EQ(characters[static_cast<size_t>(drawn->circleIndex)], "X") << written;
        // The right character in the ○ leaves no ○ in the sentence.
        EXPECT_EQ(drawn->written(drawn->m_correctCharacter).find(SentenceLevel5Utils::AquaCircle()), std::string::npos);

        EXPECT_NE(screen.root->Find("Core/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr) << "the picture is shown";
        // The title has to name both candidates, the wrong one included.
        for (const std::string& candidate : drawn->m_choiceCharacters) EXPECT_NE(board.host.titleText.find(candidate), std::string::npos) << board.host.titleText;
    }
}

// Replaces the creator with a component that supplies no written word, and expects the setup to
// name that lack instead of showing an empty question.
TEST(SentenceWrittenLevels, ATemplateWithoutAWrittenWordSourceIsRefused) {
    Board board;
    try {
        Screen screen(board, "SentenceParticleController5", {{"m_setupDataCreator", {{"node", "Core"}, {"component", "WriteFillControllerCore1"}}}});
        ADD_FAILURE() << "a question was set up without a sentence";
    } catch (const Platform::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("has no written-word source"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject

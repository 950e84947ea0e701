/*
 * Plays the word close-up frame by frame and checks how far each character has moved, when the
 * task ends and when the sorting groups go. A fixture holds the engine, the tween and plain text
 * characters; the tests start PlayAsync on them, step the engine by counted frames and read
 * positions back as offsets from the start. The task ends once the slides have started, so final
 * positions are read only after further steps. The last test does the same with the card variant
 * of the tween on shipped cards.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Text/Text.h"
#include "Tests/Work/Common/Component/ShippedWidgets.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/CharacterFillCoreTweenCorrect.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/Verb5TweenCorrect.h"

namespace MyProject {
namespace {

struct Word {
    // Declared first, so the engine exists before the tween's initialiser creates its node and is
    // destroyed after the other members.
    Platform::Engine engine;
    Verb5::TweenCorrect* tween = Platform::Node::Create("Word")->AddComponent<Verb5::TweenCorrect>();
    std::vector<Platform::Text*> texts;

    explicit Word(size_t count, float moveEndValue) {
        tween->Setting() = {moveEndValue, 0.5f, 0.25f};
        for (size_t i = 0; i < count; ++i) {
            auto* text = Platform::Node::Create("char")->AddComponent<Platform::Text>();
            // Characters start 2 apart at y 1; the nonzero y lets the test see that the slide
            // leaves it alone.
            text->GetNode()->SetLocalPosition({2.0f * static_cast<float>(i), 1.0f, 0.0f});
            text->GetNode()->AddComponent<Platform::SortingGroup>();
            texts.push_back(text);
        }
    }
    // Offsets from the start x of 2 * i. They are exactly zero while nothing has moved a
    // character, which is why the waiting checks can compare without a tolerance.
    std::vector<float> Moved() const {
        std::vector<float> out;
        for (size_t i = 0; i < texts.size(); ++i) out.push_back(texts[i]->GetNode()->LocalPosition().x - 2.0f * static_cast<float>(i));
        return out;
    }
};

// Character i of n ends (i - (n - 1) / 2) * moveEndValue from its start. With 4 characters and
// -0.2 the first moves -1.5 * -0.2 = 0.3 and the last -0.3. A negative value draws the word
// together, a positive one spreads it, and an odd count keeps its middle character still.
TEST(WordCloseUp, CharactersSlideSymmetricallyAboutTheMiddleAfterTheDelay) {
    struct Case { size_t count; float moveEndValue; std::vector<float> moved; };
    const Case cases[] = {
        {3, -0.2f, {0.2f, 0.0f, -0.2f}},
        {2, 0.4f, {-0.2f, 0.2f}},
        {4, -0.2f, {0.3f, 0.1f, -0.1f, -0.3f}},
    };
    for (const Case& c : cases) {
        Word word(c.count, c.moveEndValue);
        auto task = word.tween->PlayAsync(word.texts);
        word.engine.Step(6);
        EXPECT_EQ(word.Moved(), std::vector<float>(c.count, 0.0f)) << c.count << ": still waiting";
        EXPECT_FALSE(task.IsCompleted());
        // The wait ends somewhere between frame 6 and frame 20; the 40 frames after that let the
        // slides reach their end.
        word.engine.Step(14);
        EXPECT_TRUE(task.IsCompleted()) << c.count << ": done once the slides have started";
        EXPECT_EQ(word.texts[0]->GetNode()->GetComponent<Platform::SortingGroup>(), nullptr) << "each character leaves its own group";
        word.engine.Step(40);
        for (size_t i = 0; i < c.count; ++i) EXPECT_NEAR(word.Moved()[i], c.moved[i], 1e-5f) << c.count << " char " << i;
        EXPECT_EQ(word.texts[0]->GetNode()->LocalPosition().y, 1.0f);
    }
}

TEST(WordCloseUp, DestroyingTheTweenDuringTheWaitLeavesEveryCharacterWhereItIs) {
    Word word(3, -0.2f);
    auto task = word.tween->PlayAsync(word.texts);
    word.engine.Step(3);
    // Destroyed at frame 3, inside the wait. The 60 further frames would be enough for a whole
    // close-up, so any slide that outlived the tween would show in the offsets.
    Platform::Destroy(word.tween->GetNode());
    word.engine.Step(60);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Canceled);
    EXPECT_EQ(word.Moved(), std::vector<float>(3, 0.0f));
    EXPECT_NE(word.texts[0]->GetNode()->GetComponent<Platform::SortingGroup>(), nullptr);
}

// On the shipped text cards the texts slide together while the plates stay; each card leaves its group.
TEST(WordCloseUp, FilledCardsCloseUpTheirTextsAndLeaveTheirPlatesWhereTheyAre) {
    Platform::Engine engine;
    WidgetTest::ShippedWidgets widgets;
    auto* tween = Platform::Node::Create("Word")->AddComponent<CharacterFillCore::TweenCorrect>();
    tween->Setting() = {-0.2f, 0.5f, 0.25f};
    std::vector<DraggableTextCard*> cards;
    for (int i = 0; i < 3; ++i)
        cards.push_back(widgets.Place("Common/Draggable/DraggableTextCard", {2.0f * static_cast<float>(i), 0})->GetComponent<DraggableTextCard>());
    std::vector<float> before;
    // A card's text has its own offset inside the card, so the slide is measured against the
    // recorded x and not against zero.
    for (DraggableTextCard* card : cards) before.push_back(card->CharacterText()->GetNode()->LocalPosition().x);
    auto task = tween->PlayAsync(cards);
    engine.Step(60);
    ASSERT_TRUE(task.IsCompleted());
    const float moved[] = {0.2f, 0.0f, -0.2f};
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_NEAR(cards[i]->CharacterText()->GetNode()->LocalPosition().x - before[i], moved[i], 1e-5f) << i;
        EXPECT_FLOAT_EQ(cards[i]->GetNode()->LocalPosition().x, 2.0f * static_cast<float>(i)) << "the card stays";
        EXPECT_EQ(cards[i]->GetNode()->GetComponent<Platform::SortingGroup>(), nullptr);
    }
}

}  // namespace
}  // namespace MyProject

// A sentence read in pieces: each piece hops for its share of the voice, the call ends with both
// the voice and the hops, and the degenerate lists and teardown end it soundly.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/SentenceLevel5ExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Common/Common/Utils/WordType.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;
using SentenceLevel5ExtensionMethods::PlayCharTweenerJumpAsync;

// A voice that plays for its clip length after it starts, or until stopped; records the calls.
class TimedVoice final : public IWorkVoicePlayer {
public:
    // Before the first named play there is no clip to wait for, so the task is already complete.
    Platform::Task<> Task() override { return m_end ? m_end->GetTask() : Platform::Tasks::CompletedTask(); }
    float Length() const override { return m_length; }
    void Stop() override {
        calls.push_back("stop");
        // The Try form matters: a stopped clip's timer still fires later, and the second
        // completion has to be harmless.
        if (m_end) m_end->TrySetResult();
    }
    // The list form records no call and starts no clip; it only returns the current length.
    Platform::Task<float> PlayAsync(std::vector<std::string>, bool) override { co_return m_length; }
    Platform::Task<float> PlayAsync(std::string name, bool) override {
        // An empty name leaves the running clip, its length and the recorded calls as they are.
        if (name.empty()) co_return m_length;
        calls.push_back("play " + name);
        m_length = clip;
        // Each play gets a new source. The timer of an earlier clip keeps its own one, so it
        // cannot end the clip that follows.
        m_end = std::make_shared<Platform::TaskCompletionSource<>>();
        // A clip of no length ends before PlayAsync returns, without waiting for a frame.
        if (clip <= 0) m_end->TrySetResult();
        else EndAfter(m_end, clip).Forget();
        co_return m_length;
    }
    float clip = 2.0f;
    std::vector<std::string> calls;

private:
    // Takes the shared pointer by value, which keeps the source alive in the coroutine even after
    // m_end has moved on to another clip.
    static Platform::Task<> EndAfter(std::shared_ptr<Platform::TaskCompletionSource<>> end, float seconds) {
        co_await Platform::DelaySeconds(seconds);
        end->TrySetResult();
    }
    float m_length = 0;
    std::shared_ptr<Platform::TaskCompletionSource<>> m_end;
};

class SentenceJumpTest : public TweenTest::FrameClockTest {
protected:
    // Builds one node per value, with a text and the jump component the call needs; an empty value
    // still gets its node.
    std::vector<Platform::Text*> Pieces(const std::vector<std::string>& values) {
        std::vector<Platform::Text*> texts;
        for (const std::string& value : values) {
            Node* node = Node::Create("Piece");
            node->AddComponent<Platform::RectTransform>()->SetSizeDelta({8, 1});
            auto* text = node->AddComponent<Platform::Text>();
            text->SetText(value);
            node->AddComponent<CharTweenerJump>();
            texts.push_back(text);
        }
        return texts;
    }
    // The vertical offset of one character, which is 0 while it rests and positive during its hop.
    static float Y(Platform::Text* text, int i) { return text->GetCharacterTransform(i).offset.y; }

    TimedVoice voice;
};

TEST_F(SentenceJumpTest, EachPieceStartsAfterTheSharesBeforeItAndTheCallEndsWithTheClip) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        float clip;
        std::vector<double> starts;  // of each non-empty piece's first character
        double ends;
    };
    // The first row has 2, 3 and 5 characters, so each of the 10 is worth 0.2 s of the 2 s clip:
    // the pieces start at 0, 2 * 0.2 = 0.4 and 5 * 0.2 = 1.0. In the third row 4 characters share
    // 2 s, so the last piece starts after two of them, at 1.0.
    const std::vector<Case> cases{
        {"two, three and five characters", {"ねこ", "がいる", "おおきいね"}, 2.0f, {0, 0.4, 1.0}, 2.0},
        // Tags count: "<b>が</b>" is 8 units, so the second piece starts at 2/10 of the clip.
        {"markup counts", {"ねこ", "<b>が</b>"}, 2.0f, {0, 0.4}, 2.0},
        {"an empty piece gets no time", {"ねこ", "", "ねる"}, 2.0f, {0, -1, 1.0}, 2.0},
        {"a silent clip starts every piece at once", {"ねこ", "が", "ねる"}, 0.0f, {0, 0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        voice.clip = c.clip;
        std::vector<Platform::Text*> texts = Pieces(c.pieces);
        auto task = PlayCharTweenerJumpAsync(texts, &voice, std::string("s.ogg"));
        double now = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            // A negative start marks an empty piece, which has no character to look at.
            if (c.starts[i] < 0) continue;
            if (c.starts[i] > 0) {
                // now is the time since the call, so each step is a difference. For the start at
                // 0.4 the clock is at 0.1 and moves 0.25 to 0.35, just before the hop, then 0.15
                // to 0.5, well inside it.
                StepSeconds(c.starts[i] - 0.05 - now);
                now = c.starts[i] - 0.05;
                EXPECT_FLOAT_EQ(Y(texts[i], 0), 0) << "piece " << i << " not yet";
            }
            StepSeconds(c.starts[i] + 0.1 - now);
            now = c.starts[i] + 0.1;
            EXPECT_GT(Y(texts[i], 0), 0.1f) << "piece " << i << " hops at " << c.starts[i] << " s";
        }
        if (c.clip == 0) {
            // With no clip to share out, the second character must be up as early as the first.
            EXPECT_GT(Y(texts.back(), 1), 0.1f) << "all characters together";
        } else {
            StepSeconds(c.ends - 0.05 - now);
            EXPECT_FALSE(task.IsCompleted());
            now = c.ends - 0.05;
        }
        StepSeconds(0.1);
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(voice.calls.front(), "stop") << "the player is silenced before the voice starts";
        EXPECT_EQ(voice.calls.at(1), "play s.ogg");
        // The voice is shared by all cases, and the next one expects its own "stop" at the front.
        voice.calls.clear();
        StepSeconds(1.0);
    }
}

TEST_F(SentenceJumpTest, WithoutCharactersNothingHopsAndTheVoiceAloneIsAwaited) {
    // No pieces and only empty pieces both give a total of zero characters, so there is no share
    // to work out.
    for (const std::vector<std::string>& values : {std::vector<std::string>{}, std::vector<std::string>{"", ""}}) {
        SCOPED_TRACE(values.size());
        auto task = PlayCharTweenerJumpAsync(Pieces(values), &voice, std::string("s.ogg"));
        // The clip keeps its default of 2 s: at 1.9 s the call is still waiting, at 2.1 s it has
        // ended.
        StepSeconds(1.9);
        EXPECT_FALSE(task.IsCompleted()) << "the voice still plays";
        StepSeconds(0.2);
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    }
}

TEST_F(SentenceJumpTest, AStoppedVoiceLeavesTheHopsToRunOut) {
    std::vector<Platform::Text*> texts = Pieces({"ねこ", "がいる", "おおきいね"});
    auto task = PlayCharTweenerJumpAsync(texts, &voice, std::string("s.ogg"));
    StepSeconds(0.5);
    // Completes the voice at 0.5 s, so from here on only the hops can hold the call open.
    voice.Stop();
    StepSeconds(1.0);
    EXPECT_FALSE(task.IsCompleted()) << "the last piece still has its share";
    // The last piece starts at 1.0 s and gives each character 0.2 s, so its third one starts at
    // 1.4 s.
    EXPECT_GT(Y(texts[2], 2), 0.1f) << "the third kana of the last piece is up at 1.5 s";
    StepSeconds(0.6);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(SentenceJumpTest, TeardownCancelsAndAPieceWithoutAJumpFailsBeforeTheVoice) {
    std::vector<Platform::Text*> texts = Pieces({"ねこ", "がいる", "おおきいね"});
    auto task = PlayCharTweenerJumpAsync(texts, &voice, std::string("s.ogg"));
    StepSeconds(0.2);
    // Destroying a single piece is enough to cancel the whole call, though the other pieces still
    // exist.
    Platform::Destroy(texts[0]->GetNode());
    StepSeconds(0.1);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);

    // Drops the calls of the cancelled run, so the emptiness check below speaks for the broken one
    // alone.
    voice.calls.clear();
    std::vector<Platform::Text*> bare = Pieces({"ねこ"});
    // This piece has a text but no jump. The fault must come before the first voice call, so not
    // even "stop" may be recorded.
    bare.push_back(Node::Create("Bare")->AddComponent<Platform::Text>());
    auto broken = PlayCharTweenerJumpAsync(bare, &voice, std::string("s.ogg"));
    StepSeconds(0.1);
    EXPECT_EQ(broken.Status(), TaskStatus::Faulted);
    EXPECT_TRUE(voice.calls.empty()) << "nothing plays for a broken template";
}

TEST(SentenceLevel5Utils, TheCircleIsOneAquaCharacterAndWordTypesParseByName) {
    const std::string& circle = SentenceLevel5Utils::AquaCircle();
    // Compares addresses: each call has to return the same string object, not an equal copy.
    EXPECT_EQ(&circle, &SentenceLevel5Utils::AquaCircle());
    // Equal first and last positions mean that there is no second circle in the string.
    EXPECT_EQ(circle.find("○"), circle.rfind("○"));
    EXPECT_GT(circle.find("○"), 0u);
    EXPECT_LT(circle.find("○") + std::string("○").size(), circle.size()) << "between the tags";

    using Sorvel::StringParseExtensionMethods::ToEnum;
    EXPECT_EQ(ToEnum<WordType>("NONE"), WordType::NONE);
    EXPECT_EQ(ToEnum<WordType>("ADJECTIVE"), WordType::ADJECTIVE);
    EXPECT_EQ(ToEnum<WordType>("VERB"), WordType::VERB);
    // A name outside the enumeration throws instead of falling back to a default; the type of the
    // exception is left open.
    EXPECT_ANY_THROW(ToEnum<WordType>("NOUN"));
}

}  // namespace
}  // namespace MyProject

#include "Base/Scripts/System/Validation/PlayerNameValidator.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/System/Validation/ValidationUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {
namespace {

TEST(ValidationUtils, AllowsKanaSpacesAndMarksOnly) {
    EXPECT_EQ(ValidationUtils::AllowedCharacterCount(), 173);
    struct Case { const char* name; bool ok; };
    for (const Case& c : {Case{"", true}, Case{"たろう", true}, Case{"タロウ", true}, Case{"たろう　ちゃん", true},
                          Case{"ゆー", true}, Case{"ゔぁ ヴァ", true}, Case{"ゝゞヽヾ・゛゜", true}, Case{"一郎", false},
                          Case{"一", true}, Case{"taro", false}, Case{"たろう2", false}, Case{"たろう２", false},
                          Case{"ゐ", false}, Case{"ゑ", false}, Case{"ゎ", false}, Case{"ヮ", false}, Case{"ヰ", false},
                          Case{"ヱ", false}, Case{"ヵ", false}, Case{"ゕ", false}, Case{"山", false}, Case{"\xff", false}}) {
        EXPECT_EQ(ValidationUtils::IsValidatePlayerName(c.name), c.ok) << c.name;
    }
    EXPECT_THROW(ValidationUtils::IsValidatePlayerName(nullptr), Platform::ArgumentNullException);
}

TEST(ValidationUtils, PasswordNeedsAtLeastSixUtf16Units) {
    struct Case { Sorvel::NullableText password; bool valid; };
    for (const Case& c : {Case{nullptr, false}, Case{std::optional<std::string>(), false}, Case{"", false}, Case{"abcde", false},
                          Case{"abcdef", true}, Case{"あいうえお", false}, Case{"あいうえおか", true}, Case{"!!!!!!", true},
                          // Beyond the basic plane a character is two units: three emoji make six.
                          Case{"😀😀", false}, Case{"😀😀😀", true}, Case{"ab😀c", false}, Case{"ab😀cd", true}}) {
        EXPECT_EQ(ValidationUtils::IsValidatePassword(c.password), c.valid) << (c.password.IsNull() ? "(none)" : std::string(c.password.View()));
    }
}

// Stands in for the common close dialog: records each opening and stays open until closed.
class PlayerNameValidatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerNameValidator::OpenCloseDialogAsync = [this](const Sorvel::TextId& text, Platform::Component* parent) {
            events.push_back("open:" + text.Key());
            openedUnder = parent;
            return dialog.GetTask();
        };
    }
    void TearDown() override { PlayerNameValidator::OpenCloseDialogAsync = nullptr; }

    Platform::Engine engine;
    Platform::TaskCompletionSource<void> dialog;
    std::vector<std::string> events;
    Platform::Component* openedUnder = nullptr;
};

// Any component serves as the dialog parent here.
class Parent final : public Platform::Component {};

TEST_F(PlayerNameValidatorTest, GoodNamePassesAtOnceWithoutDialog) {
    PlayerNameValidator validator;
    auto task = validator.ValidateAsync("たろう", [this] { events.push_back("onOpen"); });
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_TRUE(events.empty());
}

TEST_F(PlayerNameValidatorTest, BadNameShowsTheMessageOnceAndAnswersFalseAfterItCloses) {
    Parent* parent = Platform::Node::Create("DialogParent")->AddComponent<Parent>();
    PlayerNameValidator validator(parent);
    auto task = validator.ValidateAsync("taro", [this] { events.push_back("onOpen"); });
    EXPECT_EQ(events, (std::vector<std::string>{"onOpen", "open:COMMON.PLAYER_NAME_VALIDATION"}));
    EXPECT_EQ(openedUnder, parent);
    engine.Step(3);
    EXPECT_FALSE(task.IsCompleted()) << "no answer while the dialog is open";
    dialog.TrySetResult();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
}

TEST_F(PlayerNameValidatorTest, DialogFailureReachesTheCaller) {
    PlayerNameValidator validator;
    auto task = validator.ValidateAsync("山田");
    dialog.TrySetException(std::make_exception_ptr(Platform::InvalidOperationException("dialog broke")));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject

// The stroke upload on a fake network and a local account: what goes over the wire, and every way it is
// dropped quietly.
#include "Work/Scripts/Common/DrawCharacterComponent/Sender.h"
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Work/Scripts/Common/DrawCharacterComponent/SendData.h"

namespace MyProject {
namespace {

// Reports an answer at once, after 1 ms, so the reachability check finishes without a real ping.
struct Echo final : PingUtils::IEcho {
    bool IsDone() const override { return true; }
    int32_t TimeMilliseconds() const override { return 1; }
};

constexpr const char* kSettings = R"({"strokeData": {"host": "strokes.test", "path": "/send_stroke_data"}})";

// The network, the echo and the request are replaced through static hooks that read this fixture's
// fields when called. A test can therefore change online or failRequest after construction and
// still affect the next upload.
class SenderTest : public ::testing::Test {
protected:
    SenderTest() {
        AppSettings::Load(kSettings);
        PingUtils::OnIsReachable = [this] { return online; };
        PingUtils::OnStartEcho = [](const std::string&, int) -> std::unique_ptr<PingUtils::IEcho> { return std::make_unique<Echo>(); };
        Sender::OnSendRequestAsync = [this](Platform::Net::HttpRequest request) -> Platform::Task<Platform::Net::HttpResponse> {
            // The request is stored before the failure is raised, so a refused request still
            // counts as one that was made.
            requests.push_back(request);
            if (failRequest) throw std::runtime_error("connection refused");
            co_return Platform::Net::HttpResponse{};
        };
    }
    // The settings are global, so they are cleared for the tests that follow.
    ~SenderTest() override { AppSettings::Reset(); }

    void SignIn() { account = layer.SignIn(); }
    // The parent's switch on the signed-in account (signed in first when none is).
    void SetUpload(bool isOn) {
        // An account that is already signed in is kept, so switching twice acts on the same
        // account.
        if (!account) SignIn();
        ASSERT_TRUE(UserDataTest::Done(account->SaveIsSendStrokeData(isOn)));
    }

    // Runs one upload to its end on the frame loop.
    void Upload(const std::string& csv, int taskNumber, bool isDisplayOriginal) {
        auto task = Sender::SendAsync("あ", csv, WorkId("W_DRAW_HIRAGANA"), MissionNumber(2), taskNumber, isDisplayOriginal);
        // The upload advances with the frames. The limit of 600 turns an upload that never ends
        // into a failed check instead of an endless loop.
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) engine.Step();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    // Declared first, so the engine is built before the account layer and destroyed after it.
    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    std::shared_ptr<IUser> account;
    bool online = true;
    bool failRequest = false;
    std::vector<Platform::Net::HttpRequest> requests;
};

TEST_F(SenderTest, OneJudgedAttemptIsOnePostOfTheNineTextsInOrder) {
    SetUpload(true);
    Upload("12,1,0,0.25,0.5\n13,3,0,0.5,0.5", 3, false);
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.url, "https://strokes.test/send_stroke_data");
    EXPECT_EQ(r.headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"}}));
    // The stroke text has a line break in it, which JSON writes as a backslash and an n. A real
    // line break could come only from indented output.
    EXPECT_EQ(r.body.find('\n'), std::string::npos) << "compact, with the line breaks escaped";
    // The ordered type keeps the members as they stand in the text, while plain nlohmann::json
    // would sort them and hide a wrong order.
    const auto body = nlohmann::ordered_json::parse(r.body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) {
        keys.push_back(key);
        // Numbers travel as text too: mission 2 is sent as "2" and task 3 as "3".
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"user_id", "player_id", "device_model", "app_version", "character", "stroke_data", "work",
                                              "mission", "task"}));
    EXPECT_EQ(body["character"], "あ");
    EXPECT_EQ(body["stroke_data"], "12,1,0,0.25,0.5\n13,3,0,0.5,0.5");
    EXPECT_EQ(body["work"], "W_DRAW_HIRAGANA");
    EXPECT_EQ(body["mission"], "2");
    EXPECT_EQ(body["task"], "3");
    EXPECT_EQ(body["user_id"], account->UserId());
    EXPECT_EQ(body["player_id"], "") << "no current child still uploads";
    // Only the shape is checked, one character and then a dash as in "i-1.0.0", so a new version
    // does not break the test.
    EXPECT_EQ(body["app_version"].get<std::string>().substr(1, 1), "-");
}

TEST_F(SenderTest, AnAttemptAfterTheModelWasShownMarksItsTaskAndEmptyStrokesGoAsEmptyText) {
    SetUpload(true);
    Upload("", 4, true);
    ASSERT_EQ(requests.size(), 1u);
    const auto body = nlohmann::json::parse(requests[0].body);
    // The suffix "_b" is all that tells this attempt from one made before the model was shown.
    // Having no strokes is no reason to skip the upload.
    EXPECT_EQ(body["task"], "4_b");
    EXPECT_EQ(body["stroke_data"], "");
}

TEST_F(SenderTest, OfflineMakesNoRequest) {
    SetUpload(true);
    online = false;
    Upload("1,1,0,0.5,0.5", 1, false);
    EXPECT_TRUE(requests.empty());
}

TEST_F(SenderTest, WithoutAUsableServerSettingNothingIsSentEvenWithTheSwitchOn) {
    SetUpload(true);
    // The cases are no section at all, an empty host, no path, a host with a scheme, a host with a
    // slash, and a path without its leading slash. The switch is on and the network is up, so the
    // setting alone stops the upload.
    for (const char* settings : {R"({})", R"({"strokeData": {"host": "", "path": "/send_stroke_data"}})",
                                 R"({"strokeData": {"host": "strokes.test"}})", R"({"strokeData": {"host": "http://strokes.test", "path": "/s"}})",
                                 R"({"strokeData": {"host": "strokes.test/x", "path": "/s"}})",
                                 R"({"strokeData": {"host": "strokes.test", "path": "send"}})"}) {
        Platform::Log::SetEcho(false);
        AppSettings::Load(settings);
        Platform::Log::SetEcho(true);
        EXPECT_EQ(Sender::EndpointUrl(), std::nullopt) << settings;
        Upload("1,1,0,0.5,0.5", 1, false);
        EXPECT_TRUE(requests.empty()) << settings;
    }
}

TEST_F(SenderTest, AFailedRequestEndsQuietly) {
    SetUpload(true);
    failRequest = true;
    // The exception has to stay inside the upload: the task must still complete, with one request
    // made and no second try.
    Upload("1,1,0,0.5,0.5", 1, false);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(SenderTest, OnlyTheParentsSwitchOnTheAccountLetsAnAttemptGo) {
    SignIn();
    // In this order: the first case is an account whose switch was never touched.
    struct Case { const char* what; bool setOn; bool isOn; bool expected; };
    // An untouched switch counts as off. The first case skips SetUpload, since saving even false
    // would make the switch a set one, and clearing the requests gives each case its own count.
    for (const Case& c : {Case{"never set", false, false, false}, Case{"turned on", true, true, true}, Case{"turned off again", true, false, false}}) {
        requests.clear();
        if (c.setOn) SetUpload(c.isOn);
        Upload("1,1,0,0.5,0.5", 1, false);
        EXPECT_EQ(requests.size(), c.expected ? 1u : 0u) << c.what;
    }
}

TEST_F(SenderTest, WithoutASignedInAccountNothingIsSent) {
    // The settings are valid and the network is up, so the missing account is the one thing that
    // holds the upload back.
    Upload("1,1,0,0.5,0.5", 1, false);
    EXPECT_TRUE(requests.empty());
}

TEST(SendData, TheDebugTextIsIndentedJsonOfTheSameMembers) {
    const SendData data("u", "p", "m", "i-1.0.0", "あ", "1,1,0,0.5,0.5", "W", "1", "2_b");
    // Both texts are parsed before they are compared, so spacing does not matter. The separate
    // search for a line break and four spaces covers the indentation.
    const auto compact = nlohmann::json::parse(data.ToJson());
    const auto indented = nlohmann::json::parse(data.ToString());
    EXPECT_EQ(compact, indented);
    EXPECT_NE(data.ToString().find("\n    \"user_id\""), std::string::npos);
}

}  // namespace
}  // namespace MyProject

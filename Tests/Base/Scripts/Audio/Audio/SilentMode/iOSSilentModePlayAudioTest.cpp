/*
 * Checks that the static audio category calls are forwarded to whichever controller is installed,
 * and that a default one that does nothing serves when there is none. The controller is shared
 * static state, so each test installs what it needs first.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/SilentMode/iOSSilentModePlayAudio.h"

using namespace MyProject;

namespace {

// Each setter stores the category and logs it in one assignment expression, so the value and the
// call list cannot disagree. The list is borrowed and must outlive the controller.
class RecordingController final : public ISilentModePlayAudioController {
public:
    explicit RecordingController(std::vector<std::string>* calls) : m_calls(calls) {}
    std::string GetCategory() override { return m_category; }
    void SetCategoryAmbient() override { m_calls->push_back(m_category = "ambient"); }
    void SetCategoryPlayback() override { m_calls->push_back(m_category = "playback"); }

private:
    std::vector<std::string>* m_calls;
    std::string m_category = "solo";
};

}  // namespace

TEST(iOSSilentModePlayAudio, TheDefaultControllerHasNoCategoryAndIgnoresTheSetters) {
    iOSSilentModePlayAudio::SetController(nullptr);
    EXPECT_EQ(iOSSilentModePlayAudio::GetCategory(), "");
    iOSSilentModePlayAudio::SetCategoryPlayback();
    iOSSilentModePlayAudio::SetCategory(true);
    EXPECT_EQ(iOSSilentModePlayAudio::GetCategory(), "");
    iOSSilentModePlayAudio::SetCategoryAmbient();
    EXPECT_EQ(iOSSilentModePlayAudio::GetCategory(), "");
}

// True selects playback and false ambient. The list holds exactly three entries, so reading the
// category adds none.
TEST(iOSSilentModePlayAudio, SetCategoryPicksPlaybackOrAmbientOnTheController) {
    std::vector<std::string> calls;
    iOSSilentModePlayAudio::SetController(std::make_unique<RecordingController>(&calls));
    EXPECT_EQ(iOSSilentModePlayAudio::GetCategory(), "solo");
    iOSSilentModePlayAudio::SetCategory(true);
    EXPECT_EQ(iOSSilentModePlayAudio::GetCategory(), "playback");
    iOSSilentModePlayAudio::SetCategory(false);
    iOSSilentModePlayAudio::SetCategoryPlayback();
    EXPECT_EQ(calls, (std::vector<std::string>{"playback", "ambient", "playback"}));
    // Also drops the recording controller while the list it points to still exists.
    iOSSilentModePlayAudio::SetController(nullptr);
    EXPECT_EQ(iOSSilentModePlayAudio::GetCategory(), "") << "nullptr puts the default back";
}

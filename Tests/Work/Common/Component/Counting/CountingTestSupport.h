#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Core/Node.h"
#include "Platform/Device/TextToSpeech.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Engine.h"

namespace MyProject::CountingTest {

// The engine on its fixed frame clock with the shipped tables, a voice player whose loaded clips tell
// which numbers were spoken, and the frames at which the appear sound was asked for.
class CountingTest : public ::testing::Test {
protected:
    // The audio output is chosen before the engine opens it.
    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    Platform::Engine engine;

    void SetUp() override {
        Platform::Log::SetEcho(false);
        VoiceTextTable::Reload();
        auto* player = AudioTest::InstallVoicePlayer(2);
        voicePlayer = player;
        AudioSeam::FindBySeType = [this](SeType type) -> std::optional<AudioSeam::SeRow> {
            if (type == SeType::FRUIT_APPEAR) appearSoundFrames.push_back(frame);
            return std::nullopt;
        };
    }
    void TearDown() override {
        AudioSeam::ResetLookups();
        VoiceTextTable::Reload();
        Platform::Log::SetEcho(true);
    }

    // One frame at a time, so the frame of each sound is known: a sound asked for during the k-th
    // frame is noted as k, and so is what that frame shows.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            engine.Step();
        }
    }
    // Lets the speech worker render what was asked for, then says whether that number was spoken.
    bool Spoken(int number) {
        for (int i = 0; i < 30; ++i) {
            Platform::TextToSpeech::WaitForSynthesis();
            engine.Step();
        }
        return voicePlayer->IsLoaded(VoicePlayer::GetAudioClipPath(VoiceNumberUtils::GetVoiceFileName(number)));
    }
    // A copy of a shipped template under Resources/Work (path without the extension), loaded as the host
    // loads it, so the templates it names are found too.
    Platform::Node* Instantiate(const std::string& path, Platform::Node* parent = nullptr) {
        if (!searchRootAdded) {
            Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
            searchRootAdded = true;
        }
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>("Work/" + path);
        if (!asset) throw std::runtime_error("no template Work/" + path);
        return Platform::Instantiate(*asset, parent);
    }
    static Platform::TextMesh* MakeText(Platform::Node* node, const std::string& text = "") {
        auto* t = node->AddComponent<Platform::TextMesh>();
        t->SetText(text);
        return t;
    }

    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    bool searchRootAdded = false;
    VoicePlayer* voicePlayer = nullptr;
    int frame = 0;
    std::vector<int> appearSoundFrames;
};

// Frames of one count step on the 60 Hz clock: a wait ends on the first frame at or past it.
inline int FramesOf(double seconds) { return static_cast<int>(seconds * 60.0 + 0.999); }

}  // namespace MyProject::CountingTest

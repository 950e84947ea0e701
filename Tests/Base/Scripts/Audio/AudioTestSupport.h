/*
 * Gives audio tests their fixtures: an output choice and a resource folder that last for a scope,
 * small files to load, and voice players with a pool of sources. The scoped types change
 * process-wide settings in their constructors and set them again in their destructors, so they
 * must outlive the code that relies on them. The node helpers build onto the platform's node tree
 * and hand back raw pointers.
 */
#pragma once
#include <unistd.h>
#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"

namespace AudioTest {

namespace fs = std::filesystem;

struct OutputChoice {
    explicit OutputChoice(Platform::AudioOutput output) { Platform::AudioSystem::SetDefaultOutput(output); }
    // Goes to Auto whatever was set before, so an inner choice that ends also ends the outer one.
    ~OutputChoice() { Platform::AudioSystem::SetDefaultOutput(Platform::AudioOutput::Auto); }
};

// A 16-bit mono WAV of `frames` frames at 48 kHz.
inline void WriteWav(const fs::path& path, int frames) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes a frame: 480 frames give 960 data bytes and a RIFF size of 996, which leaves out
    // the first 8 bytes.
    const uint32_t rate = 48000, bytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(bytes);
    // Each sample is the same non-zero level, so the clip is not silence.
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(8000));
}

inline void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

// A resource folder of its own for the test, put back afterwards.
class TempResources {
public:
    explicit TempResources(const std::string& name)
        : m_oldRoot(Platform::Resources::Root()), m_path(fs::temp_directory_path() / ("myproject-audio-" + name + "-" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
        Platform::Resources::SetRoot(m_path.string());
    }
    ~TempResources() {
        Platform::Resources::SetRoot(m_oldRoot);
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    std::string m_oldRoot;
    fs::path m_path;
};

// A node with a pool of `size` sources.
inline Sorvel::StoppableAudioPlayer* MakePool(Platform::Node* node, int size, std::vector<Platform::AudioSource*>* out = nullptr) {
    auto* pool = node->AddComponent<Sorvel::StoppableAudioPlayer>();
    std::vector<Platform::Ref<Platform::AudioSource>> refs;
    for (int i = 0; i < size; ++i) {
        auto* s = Platform::Node::Create("Source", node)->AddComponent<Platform::AudioSource>();
        refs.emplace_back(s);
        // Appends without clearing, so one vector can gather several pools.
        if (out) out->push_back(s);
    }
    pool->SetAudioSources(std::move(refs));
    return pool;
}

// The app's voice player on a "GlobalInstance" node (under parent when given) with a pool of `size`
// sources, registered as the running instance.
inline MyProject::VoicePlayer* InstallVoicePlayer(int size, std::vector<Platform::AudioSource*>* out = nullptr, Platform::Node* parent = nullptr) {
    Platform::Node* global = Platform::Node::Create("GlobalInstance", parent);
    auto* player = global->AddComponent<MyProject::VoicePlayer>();
    player->SetAudioSource(MakePool(global, size, out));
    MyProject::VoicePlayer::SetInstance(global, player);
    return player;
}

}  // namespace AudioTest

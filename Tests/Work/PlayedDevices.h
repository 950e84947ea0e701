#pragma once
#include <iterator>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject {

// What the playable tables play each row on: as a child at a desktop, with a mouse in a 16:9 window, and
// as on a 4:3 tablet with a finger. Every touch goes through SDL's queue and the app's own event
// translation.
struct PlayedAs {
    const char* name;
    WorkPlayerSupport::WorkPlayer::Device device;
};
inline constexpr PlayedAs kPlayedDevices[] = {
    {"Mouse1280x720", {Platform::PointerDevice::Mouse, 1280, 720}},
    {"Touch1024x768", {Platform::PointerDevice::Touch, 1024, 768}},
};
inline constexpr size_t kPlayedDeviceCount = std::size(kPlayedDevices);

}  // namespace MyProject

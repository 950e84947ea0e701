#pragma once

namespace MyProject::CameraConst {

// Half the visible height, in world units, of a 16:9 screen.
inline constexpr float BASE_CAMERA_SIZE = 5.4f;
inline constexpr float BASE_ASPECT_RATIO = 16.0f / 9.0f;

}  // namespace MyProject::CameraConst

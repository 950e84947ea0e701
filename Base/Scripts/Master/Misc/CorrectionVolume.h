#pragma once

namespace MyProject {

// A fixed volume given per platform; this build plays the Android value.
class CorrectionVolume {
public:
    constexpr CorrectionVolume(float iosValue, float androidValue) : m_value(androidValue) { (void)iosValue; }
    constexpr operator float() const { return m_value; }

private:
    float m_value;
};

}  // namespace MyProject

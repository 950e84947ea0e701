/*
 * Keeps the layout values of a reading as plain serialized members and serves them through
 * IRubySetting, so the markup builders depend on the interface alone. RubySettingAsset adds no
 * state of its own: it inherits the constructors and the accessors, and records the same members
 * under its own type.
 */
#pragma once
#include <string>
#include "Base/Scripts/UI/Ruby/IRubySetting.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A ruby setting held by value (edited in place).
class RubySetting : public IRubySetting {
public:
    RubySetting() = default;
    RubySetting(std::string rubyVoffset, std::string rubySize, float beforeSpaceBase, float afterSpaceBase,
                float beforeCharacterSpacingCorrection, float afterCharacterSpacingCorrection)
        : m_rubyVoffset(std::move(rubyVoffset)),
          m_rubySize(std::move(rubySize)),
          m_beforeSpaceBase(beforeSpaceBase),
          m_afterSpaceBase(afterSpaceBase),
          m_beforeCharacterSpacingCorrection(beforeCharacterSpacingCorrection),
          m_afterCharacterSpacingCorrection(afterCharacterSpacingCorrection) {}

    const std::string& RubyVoffset() const override { return m_rubyVoffset; }
    const std::string& RubySize() const override { return m_rubySize; }
    float BeforeSpaceBase() const override { return m_beforeSpaceBase; }
    float AfterSpaceBase() const override { return m_afterSpaceBase; }
    float BeforeCharacterSpacingCorrection() const override { return m_beforeCharacterSpacingCorrection; }
    float AfterCharacterSpacingCorrection() const override { return m_afterCharacterSpacingCorrection; }

protected:
    // Both strings are pasted into the tags unchanged, so the unit has to be part of the value.
    std::string m_rubyVoffset = "1em";
    std::string m_rubySize = "50%";
    // GetExpandText writes this after a minus sign, so a positive value pulls the reading back
    // over its base character.
    float m_beforeSpaceBase = 0;
    float m_afterSpaceBase = 0;
    // Multiplied by the character spacing, then added to the space before the reading; the after
    // correction is subtracted instead.
    float m_beforeCharacterSpacingCorrection = 0;
    float m_afterCharacterSpacingCorrection = 0;

public:
    PLATFORM_RECORD(RubySetting, m_rubyVoffset, m_rubySize, m_beforeSpaceBase, m_afterSpaceBase, m_beforeCharacterSpacingCorrection,
                    m_afterCharacterSpacingCorrection)
};

// The shared setting a text component names; same fields, tuned per project.
class RubySettingAsset final : public RubySetting {
public:
    using RubySetting::RubySetting;
    PLATFORM_RECORD(RubySettingAsset, m_rubyVoffset, m_rubySize, m_beforeSpaceBase, m_afterSpaceBase, m_beforeCharacterSpacingCorrection,
                    m_afterCharacterSpacingCorrection)
};

}  // namespace MyProject

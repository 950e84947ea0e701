#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MyProject {

// A child's settings. Setters change the copy in memory; the player's SavePreference stores them.
class IPlayerPreference {
public:
    using IntList = std::optional<std::vector<int32_t>>;
    using TextList = std::optional<std::vector<std::string>>;

    virtual ~IPlayerPreference() = default;

    virtual const std::string& Name() const = 0;
    virtual void Name(std::string value) = 0;
    virtual int32_t Title() const = 0;
    virtual void Title(int32_t value) = 0;
    virtual int32_t Avatar() const = 0;
    virtual void Avatar(int32_t value) = 0;
    virtual int32_t Rank() const = 0;
    virtual void Rank(int32_t value) = 0;
    // One continuous play in minutes; 0 means no limit.
    virtual int32_t TimeLimitOnce() const = 0;
    virtual void TimeLimitOnce(int32_t value) = 0;
    virtual int32_t RestTime() const = 0;
    virtual void RestTime(int32_t value) = 0;
    virtual bool IsLeftHanded() const = 0;
    virtual void IsLeftHanded(bool value) = 0;
    virtual int32_t MaxWorkLevel() const = 0;
    virtual void MaxWorkLevel(int32_t value) = 0;
    // The lists may be absent (nothing stored), which is not the same as empty.
    virtual const IntList& CanPlayWorkLevels() const = 0;
    virtual void CanPlayWorkLevels(IntList value) = 0;
    virtual const IntList& CanPlayWorkTypes() const = 0;
    virtual void CanPlayWorkTypes(IntList value) = 0;
    virtual const IntList& CanPlayThemeWorkLevels() const = 0;
    virtual void CanPlayThemeWorkLevels(IntList value) = 0;
    virtual const IntList& CanPlayThemeWorkTypes() const = 0;
    virtual void CanPlayThemeWorkTypes(IntList value) = 0;
    virtual const IntList& WorkBackgroundIds() const = 0;
    virtual void WorkBackgroundIds(IntList value) = 0;
    virtual const IntList& SealIds() const = 0;
    virtual void SealIds(IntList value) = 0;
    virtual const TextList& HideWorkIds() const = 0;
    virtual void HideWorkIds(TextList value) = 0;
    // Work plays allowed per day; 0 means no limit.
    virtual int32_t PlayCountLimit() const = 0;
    virtual void PlayCountLimit(int32_t value) = 0;

    int32_t TimeLimitOnceSeconds() const { return TimeLimitOnce() * 60; }
    int32_t RestTimeSeconds() const { return RestTime() * 60; }
};

}  // namespace MyProject

/*
 * Keeps one preference entity and exposes its settings through getter and setter pairs of the same
 * name. Setters change this copy and nothing else; ToEntity then produces the entity to be
 * written. CloudStorePlayer holds one of these and forwards several of its own getters here, so a
 * new value is visible there immediately.
 */
#pragma once
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerPreferenceEntity.h"
#include "Base/Scripts/UserData/Interface/IPlayerPreference.h"

namespace MyProject {

// A child's settings in memory, copied from its preference document.
class CloudStorePlayerPreference final : public IPlayerPreference {
public:
    // Copies the entity, so the one passed in may be changed or destroyed afterwards without
    // effect here.
    explicit CloudStorePlayerPreference(const PlayerPreferenceEntity& entity) : m_entity(entity) {}

    const std::string& Name() const override { return m_entity.name; }
    void Name(std::string value) override { m_entity.name = std::move(value); }
    int32_t Title() const override { return m_entity.title; }
    // Values are stored as given, here and in the other number setters, with no range check. A
    // caller that needs limits has to apply them before the call.
    void Title(int32_t value) override { m_entity.title = value; }
    int32_t Avatar() const override { return m_entity.avatar; }
    void Avatar(int32_t value) override { m_entity.avatar = value; }
    int32_t Rank() const override { return m_entity.rank; }
    void Rank(int32_t value) override { m_entity.rank = value; }
    int32_t TimeLimitOnce() const override { return m_entity.timeLimitOnce; }
    void TimeLimitOnce(int32_t value) override { m_entity.timeLimitOnce = value; }
    int32_t RestTime() const override { return m_entity.restTime; }
    void RestTime(int32_t value) override { m_entity.restTime = value; }
    bool IsLeftHanded() const override { return m_entity.isLeftHanded; }
    void IsLeftHanded(bool value) override { m_entity.isLeftHanded = value; }
    int32_t MaxWorkLevel() const override { return m_entity.maxWorkLevel; }
    void MaxWorkLevel(int32_t value) override { m_entity.maxWorkLevel = value; }
    const IntList& CanPlayWorkLevels() const override { return m_entity.canPlayWorkLevels; }
    // Replaces the whole list and does not merge. A reference taken earlier from the getter then
    // reads the new contents: one that showed 1 and 2 shows just 3 after a list holding 3 is set.
    // Iterators into the old list must not be used after that.
    void CanPlayWorkLevels(IntList value) override { m_entity.canPlayWorkLevels = std::move(value); }
    const IntList& CanPlayWorkTypes() const override { return m_entity.canPlayWorkTypes; }
    void CanPlayWorkTypes(IntList value) override { m_entity.canPlayWorkTypes = std::move(value); }
    const IntList& CanPlayThemeWorkLevels() const override { return m_entity.canPlayThemeWorkLevels; }
    void CanPlayThemeWorkLevels(IntList value) override { m_entity.canPlayThemeWorkLevels = std::move(value); }
    const IntList& CanPlayThemeWorkTypes() const override { return m_entity.canPlayThemeWorkTypes; }
    void CanPlayThemeWorkTypes(IntList value) override { m_entity.canPlayThemeWorkTypes = std::move(value); }
    const IntList& WorkBackgroundIds() const override { return m_entity.workBackgroundIds; }
    void WorkBackgroundIds(IntList value) override { m_entity.workBackgroundIds = std::move(value); }
    const IntList& SealIds() const override { return m_entity.sealIds; }
    void SealIds(IntList value) override { m_entity.sealIds = std::move(value); }
    const TextList& HideWorkIds() const override { return m_entity.hideWorkIds; }
    void HideWorkIds(TextList value) override { m_entity.hideWorkIds = std::move(value); }
    int32_t PlayCountLimit() const override { return m_entity.playCountLimit; }
    void PlayCountLimit(int32_t value) override { m_entity.playCountLimit = value; }

    // The sixteen settings as they stand, with both times left for the server to stamp.
    PlayerPreferenceEntity ToEntity() const {
        // Works on a copy so that the two server placeholders set below never get into m_entity,
        // which keeps the times it was loaded with.
        PlayerPreferenceEntity e = m_entity;
        e.createdAt = TimeValue::ServerTimestamp();
        e.updatedAt = TimeValue::ServerTimestamp();
        return e;
    }

private:
    PlayerPreferenceEntity m_entity;
};

}  // namespace MyProject

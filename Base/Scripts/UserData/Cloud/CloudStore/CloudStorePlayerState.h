/*
 * Keeps two work ids in memory, filled from the state entity and changed by plain setters that
 * write nothing to the store.
 */
#pragma once
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerStateEntity.h"
#include "Base/Scripts/UserData/Interface/IPlayerState.h"

namespace MyProject {

// The works a child played last, in memory.
class CloudStorePlayerState final : public IPlayerState {
public:
    explicit CloudStorePlayerState(const PlayerStateEntity& entity)
        : m_latestSelectionWorkId(entity.latestSelectionWorkId), m_latestThemeWorkId(entity.latestThemeWorkId) {}

    const std::string& LatestSelectionWorkId() const override { return m_latestSelectionWorkId; }
    void LatestSelectionWorkId(std::string value) override { m_latestSelectionWorkId = std::move(value); }
    const std::string& LatestThemeWorkId() const override { return m_latestThemeWorkId; }
    void LatestThemeWorkId(std::string value) override { m_latestThemeWorkId = std::move(value); }

    // Builds a fresh entity from the current ids, selection work first; both are strings, so a
    // swap would compile. CloudStoreUser uses two empty strings for a child without a state
    // document.
    PlayerStateEntity ToEntity() const { return PlayerStateEntity(m_latestSelectionWorkId, m_latestThemeWorkId); }

private:
    std::string m_latestSelectionWorkId;
    std::string m_latestThemeWorkId;
};

}  // namespace MyProject

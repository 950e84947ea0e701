/*
 * Holds the selectable player settings as small value rows, each with a table type that lists them
 * and finds one by its key. Rows get their values at construction and offer no setters, so a
 * change of setting means picking another row. Text getters return references into the row and
 * stay valid only while that row lives. Lookups return pointers that must be tested for null
 * before use.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace MyProject {

// A daily limit on work plays; 0 is no limit.
class PlayCountLimitMaster final {
public:
    // The unlimited flag is derived from the value, so the two cannot disagree: 0 gives true, 3
    // gives false.
    PlayCountLimitMaster(int value, std::string voiceFileName) : m_value(value), m_isUnlimited(value == 0), m_voiceFileName(std::move(voiceFileName)) {}
    int Value() const { return m_value; }
    bool IsUnlimited() const { return m_isUnlimited; }
    // Not an override of IHasVoiceFileName, so the row cannot be passed where that interface is
    // expected.
    const std::string& VoiceFileName() const { return m_voiceFileName; }

private:
    int m_value;
    bool m_isUnlimited;
    std::string m_voiceFileName;
};

// The rest, in minutes, once the play time is used up.
class PlayerRestTimeMaster final {
public:
    // Unlike the play count limit, 0 has no special meaning in this class.
    PlayerRestTimeMaster(int value, std::string voiceFileName) : m_value(value), m_voiceFileName(std::move(voiceFileName)) {}
    int Value() const { return m_value; }
    const std::string& VoiceFileName() const { return m_voiceFileName; }

private:
    int m_value;
    std::string m_voiceFileName;
};

// The minutes of one continuous play; 0 with IsUnlimited for no limit.
class PlayerTimeLimitOnceMaster final {
public:
    // Here the flag is given by the caller and not derived, so a row built with 0 and false does
    // not count as unlimited. Whoever adds a row must keep both arguments consistent.
    PlayerTimeLimitOnceMaster(int value, bool isUnlimited) : m_value(value), m_isUnlimited(isUnlimited) {}
    int Value() const { return m_value; }
    bool IsUnlimited() const { return m_isUnlimited; }

private:
    int m_value;
    bool m_isUnlimited;
};

// A child's avatar.
class PlayerIconMaster final {
public:
    // Both paths follow from the id: 3 gives "player_icon/3" and "player_icon_title/3". They carry
    // no file extension, and an id needs a picture under each folder. Being explicit, the
    // constructor stops a bare int from turning into an icon row.
    explicit PlayerIconMaster(int playerIconId)
        : m_playerIconId(playerIconId),
          m_spriteResourcesPath("player_icon/" + std::to_string(playerIconId)),
          m_titleSpriteResourcesPath("player_icon_title/" + std::to_string(playerIconId)) {}
    int PlayerIconId() const { return m_playerIconId; }
    const std::string& SpriteResourcesPath() const { return m_spriteResourcesPath; }
    const std::string& TitleSpriteResourcesPath() const { return m_titleSpriteResourcesPath; }

private:
    int m_playerIconId;
    std::string m_spriteResourcesPath;
    std::string m_titleSpriteResourcesPath;
};

// The honorific after a child's name.
class PlayerTitleMaster final {
public:
    // Nothing here stops several rows from being marked as default; that is up to the list of
    // rows.
    PlayerTitleMaster(int titleId, std::string title, std::string displayName, bool isDefault)
        : m_titleId(titleId), m_title(std::move(title)), m_displayName(std::move(displayName)), m_isDefault(isDefault) {}
    int TitleId() const { return m_titleId; }
    const std::string& Title() const { return m_title; }
    const std::string& DisplayName() const { return m_displayName; }
    bool IsDefault() const { return m_isDefault; }

private:
    int m_titleId;
    std::string m_title;
    std::string m_displayName;
    bool m_isDefault;
};

// Fixed choices of the parent area; lookups give nullptr for a value without a row.
struct PlayCountLimitMasterTable final {
    // The deleted constructor keeps the table a mere holder of static functions.
    PlayCountLimitMasterTable() = delete;
    static const std::vector<PlayCountLimitMaster>& All();
    static const PlayCountLimitMaster* FindByValue(int value);
};
struct PlayerRestTimeMasterTable final {
    PlayerRestTimeMasterTable() = delete;
    static const std::vector<PlayerRestTimeMaster>& All();
    static const PlayerRestTimeMaster* FindByValue(int value);
};
struct PlayerTimeLimitOnceMasterTable final {
    PlayerTimeLimitOnceMasterTable() = delete;
    static const std::vector<PlayerTimeLimitOnceMaster>& All();
    // Searches by minutes alone; the unlimited flag is not part of the key.
    static const PlayerTimeLimitOnceMaster* FindByValue(int value);
};
struct PlayerIconMasterTable final {
    PlayerIconMasterTable() = delete;
    static const std::vector<PlayerIconMaster>& All();
    // The key is the same id that the picture paths are built from.
    static const PlayerIconMaster* FindByPlayerIconId(int playerIconId);
};
struct PlayerTitleMasterTable final {
    PlayerTitleMasterTable() = delete;
    static const std::vector<PlayerTitleMaster>& All();
    static const PlayerTitleMaster* FindByTitleId(int titleId);
    // The title a new child gets; nullptr if no row is marked.
    static const PlayerTitleMaster* DefaultMaster();
};

}  // namespace MyProject

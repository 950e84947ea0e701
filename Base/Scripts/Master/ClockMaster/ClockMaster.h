#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"

namespace MyProject {

// A time on the 12-hour dial with its reading and voices; built in code, never stored.
class ClockMaster final : public IHasVoiceFileNames, public IHasText {
public:
    ClockMaster(int hour, int minute, bool isHalfHour, bool isOnlyHour, std::string text, std::string hourVoiceFileName, std::string minuteVoiceFileName);

    static ClockMaster CreateByHour(int hour, std::string text, bool isHalfHour);
    // minute is 0 or a multiple of 5 up to 55: only those have a minute voice.
    static ClockMaster CreateByMinute(int hour, int minute);
    // "clock/{000}_clock.ogg": hour - 1 for whole hours, hour + 11 for half past.
    static std::string GetVoiceFileNameByHour(int hour, bool isHalfHour);
    // minute / 5 + 23; "" for minute 0 and for any minute with no voice of its own.
    static std::string GetVoiceFileNameByMinute(int minute);

    int Hour() const { return m_hour; }
    int Minute() const { return m_minute; }
    bool IsHalfHour() const { return m_isHalfHour; }
    bool IsOnlyHour() const { return m_isOnlyHour; }
    const std::string& Text() const override { return m_text; }
    const std::string& HourVoiceFileName() const { return m_hourVoiceFileName; }
    const std::string& MinuteVoiceFileName() const { return m_minuteVoiceFileName; }
    std::string FullWidthText() const;
    int TotalMinutes() const { return m_hour * 60 + m_minute; }
    // Built on first read and kept.
    const std::vector<std::string>& VoiceFileNames() const override;

private:
    int m_hour;
    int m_minute;
    bool m_isHalfHour;
    bool m_isOnlyHour;
    std::string m_text;
    std::string m_hourVoiceFileName;
    std::string m_minuteVoiceFileName;
    mutable std::optional<std::vector<std::string>> m_voiceFileNames;
};

// The 24 whole and half hours, built when first used.
class ClockMasterTable final {
public:
    ClockMasterTable() = delete;
    static const std::vector<ClockMaster>& All();
    static const ClockMaster* FindByHour(int hour, bool isHalfHour);
    static std::vector<const ClockMaster*> FindAllByHour(std::span<const int> hours, bool isHalfHour);
};

}  // namespace MyProject

#pragma once
#include <string>
#include "Platform/Tasks/Task.h"

namespace MyProject {

class MissionNumber;
class WorkId;

// One judged handwriting attempt as it goes to the stroke-data server: nine texts, in wire order.
class SendData final {
public:
    SendData(std::string user_id, std::string player_id, std::string device_model, std::string app_version, std::string character,
             std::string stroke_data, std::string work, std::string mission, std::string task);

    // Who, on what, which character and where; no current child gives an empty player_id.
    static Platform::Task<SendData> CreateAsync(std::string character, std::string csv, const WorkId& workId, MissionNumber missionNumber,
                                                int taskNumber, bool isDisplayOriginal);
    // "a-", "i-" or "p-" (a development run) before the app's version.
    static std::string AppVersionText();

    // The request body: compact JSON of the nine members in order.
    std::string ToJson() const;
    // Indented JSON, for logs and debug files.
    std::string ToString() const;

    std::string user_id;
    std::string player_id;
    std::string device_model;
    std::string app_version;
    std::string character;
    std::string stroke_data;
    std::string work;
    std::string mission;
    std::string task;
};

}  // namespace MyProject

#pragma once
#include <functional>
#include <optional>
#include <string>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Net/HttpRequest.h"
#include "Platform/Net/HttpResponse.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class MissionNumber;
class PaintManager;
class WorkId;
class WorkMixPatternSetupData;

// Posts the strokes of a judged handwriting attempt to the stroke-data server, fire and forget: nobody
// waits, and without a parent's yes on the account, offline, a missing server setting or any failure
// the attempt is dropped without a word.
class Sender final {
public:
    Sender() = delete;

    static void Send(const std::string& character, const PaintManager& paintManager, const WorkMixPatternSetupData& setupData,
                     bool isDisplayOriginal);
    // The record text is taken at the call.
    static void Send(const std::string& character, const PaintManager& paintManager, const WorkId& workId, MissionNumber missionNumber,
                     int taskNumber, bool isDisplayOriginal);
    static void Send(const std::string& character, std::string csv, const WorkId& workId, MissionNumber missionNumber, int taskNumber,
                     bool isDisplayOriginal);
    // The upload itself; it never fails.
    static Platform::Task<> SendAsync(std::string character, std::string csv, WorkId workId, MissionNumber missionNumber, int taskNumber,
                                      bool isDisplayOriginal);

    // "https://" + host + path from the settings record; nothing while either is missing or malformed.
    static std::optional<std::string> EndpointUrl();

    // Where the request goes: the engine's HTTP client unless replaced (tests).
    static Platform::EngineLocal<std::function<Platform::Task<Platform::Net::HttpResponse>(Platform::Net::HttpRequest)>> OnSendRequestAsync;
};

}  // namespace MyProject

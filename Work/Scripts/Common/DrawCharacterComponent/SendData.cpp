/*
 * Gathers the texts of one upload and writes them as JSON. CreateAsync joins the caller's values
 * with the user, the current child and the device details. ToJson and ToString share one builder,
 * so the compact and the indented form carry the same members in the same order.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/SendData.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Device/SystemInfo.h"

namespace MyProject {

namespace {

nlohmann::ordered_json Json(const SendData& d) {
    nlohmann::ordered_json j;
    j["user_id"] = d.user_id;
    j["player_id"] = d.player_id;
    j["device_model"] = d.device_model;
    j["app_version"] = d.app_version;
    j["character"] = d.character;
    j["stroke_data"] = d.stroke_data;
    j["work"] = d.work;
    j["mission"] = d.mission;
    j["task"] = d.task;
    return j;
}

}  // namespace

// All the parameters are strings, so the compiler cannot catch two swapped arguments; callers must
// keep to this order.
SendData::SendData(std::string user_id_, std::string player_id_, std::string device_model_, std::string app_version_, std::string character_,
                   std::string stroke_data_, std::string work_, std::string mission_, std::string task_)
    : user_id(std::move(user_id_)),
      player_id(std::move(player_id_)),
      device_model(std::move(device_model_)),
      app_version(std::move(app_version_)),
      character(std::move(character_)),
      stroke_data(std::move(stroke_data_)),
      work(std::move(work_)),
      mission(std::move(mission_)),
      task(std::move(task_)) {}

std::string SendData::AppVersionText() {
    // The editor test comes first, so an editor run gives "p" whatever the platform. Version 1.2.0
    // on Android becomes "a-1.2.0".
    const char* letter = AssetLoader::IsEditor.Get() ? "p" : AppIdUtils::IsAndroid() ? "a" : "i";
    return std::string(letter) + "-" + Platform::SystemInfo::AppVersion();
}

Platform::Task<SendData> SendData::CreateAsync(std::string character, std::string csv, const WorkId& workId, MissionNumber missionNumber,
                                               int taskNumber, bool isDisplayOriginal) {
    std::string userId = UserDataManagerWrapper::UserId();
    // workId is a reference, so its text is taken before the first co_await; the caller's object
    // might be gone after a suspension.
    const std::string work = workId.ToString();
    std::string playerId;
    try {
        // A child that cannot be had is sent as none; it does not stop the upload.
        if (auto player = co_await UserDataManagerWrapper::GetCurrentPlayer(true)) playerId = player->PlayerId();
    } catch (const std::exception&) {
        playerId.clear();
    }
    // The suffix marks attempts made with isDisplayOriginal: task 3 is sent as "3_b" with it and
    // as "3" without.
    co_return SendData(std::move(userId), std::move(playerId), Platform::SystemInfo::DeviceModel(), AppVersionText(), std::move(character),
                       std::move(csv), work, std::to_string(missionNumber.Value()),
                       std::to_string(taskNumber) + (isDisplayOriginal ? "_b" : ""));
}

// dump throws when a member is not valid UTF-8; Sender::SendAsync catches that and drops the
// upload.
std::string SendData::ToJson() const { return Json(*this).dump(); }

std::string SendData::ToString() const { return Json(*this).dump(4); }

}  // namespace MyProject

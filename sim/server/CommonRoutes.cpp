// Routes shared by the whole game: feedback, basic info, common configuration, red-packet common info and
// the personalisation switch; and the privacy-policy page the configuration points at.

#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"
#include "sim/server/RouteTable.h"

namespace sim::server {

namespace {

// The limit counts UTF-8 bytes, not characters: a Chinese character usually takes three, so about
// 1333 of them fit.
constexpr size_t kMaxFeedbackBytes = 4000;
constexpr size_t kKeptFeedback = 50;

const char* kPolicyPage =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>隐私政策</title></head>\n"
    "<body><h1>隐私政策</h1>\n"
    "<p>本页面由本地游戏服务器提供，用于开发与测试。</p>\n"
    "<p>我们仅在提供游戏服务所必需的范围内处理您的信息。</p>\n"
    "</body></html>\n";

// All checks run before the state is touched, so a refused report leaves nothing behind.
nlohmann::ordered_json SendFeedbackInfo(RouteContext& ctx) {
    std::string content = ctx.RequireString("content");
    if (content.find_first_not_of(" \t\r\n") == std::string::npos)
        throw RouteError(kBadRequest, "反馈内容不能为空");
    if (content.size() > kMaxFeedbackBytes) throw RouteError(kBadRequest, "反馈内容过长");
    std::string phone;
    // The phone number is optional: when it is missing, an empty string is stored, but a value of
    // another type is refused.
    if (const auto* p = ctx.Find("phone_num")) {
        if (!p->is_string())
            throw RouteError(kBadRequest, Envelope::Message(kBadRequest) + ": phone_num (text)");
        phone = p->get<std::string>();
    }
    // operator[] creates a null for an account without feedback, and the next line turns that, or
    // anything else that is not a list, into an empty array.
    auto& list = ctx.State()["feedback"];
    if (!list.is_array()) list = nlohmann::ordered_json::array();
    nlohmann::ordered_json entry;
    entry["content"] = content;
    entry["phone_num"] = phone;
    entry["time_unix"] = ctx.Now();
    // New entries go to the end, so trimming from the front drops the oldest: the 51st report
    // pushes out the first.
    list.push_back(std::move(entry));
    while (list.size() > kKeptFeedback) list.erase(list.begin());
    ctx.MarkChanged();
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json QueryBasicInfo(RouteContext& ctx) {
    auto& state = ctx.State();
    state["basic_info_reports"] = state.value("basic_info_reports", 0) + 1;
    ctx.MarkChanged();
    int64_t created = state.value("created_at", ctx.Now());
    nlohmann::ordered_json data;
    data["uid"] = ctx.Uid();
    data["register_time"] = created;
    // The account is new for the rest of the server day it was created on, not for 24 hours.
    data["is_new_user"] = ServerDay(created) == ctx.Today();
    return data;
}

nlohmann::ordered_json QueryCommonConfig(RouteContext& ctx) {
    // These three calls are made for their checks alone; their results are not used.
    ctx.RequireObject("source");
    ctx.RequireString("source.app_name");
    ctx.RequireString("source.version");
    std::string key = ctx.RequireString("key");
    int64_t group = ctx.RequireInt("group");
    if (key != "policy" || group != 1) throw RouteError(kUnknownConfig, Envelope::Message(kUnknownConfig));
    nlohmann::ordered_json data;
    data["url"] = ctx.Info().policyUrl;
    data["version"] = ctx.Info().policyVersion;
    return data;
}

nlohmann::ordered_json QueryCommonInfo(RouteContext& ctx) {
    auto& state = ctx.State();
    // The daily refresh has to come before "common_info" is read, or the answer could carry the
    // previous day's values.
    RefreshDaily(state, ctx.Now());
    ctx.MarkChanged();
    // This is a copy, so the uid added below goes into the answer and not into the stored state.
    nlohmann::ordered_json info = state["common_info"];
    info["uid"] = ctx.Uid();
    return info;
}

nlohmann::ordered_json SwitchPersonalStatus(RouteContext& ctx) {
    // The request carries no value: each call turns the switch over.
    auto& state = ctx.State();
    // A missing field counts as open, so the first call on such an account stores and returns
    // false.
    bool open = !state.value("personal_open", true);
    state["personal_open"] = open;
    ctx.MarkChanged();
    nlohmann::ordered_json data;
    data["personal_open"] = open;
    return data;
}

}  // namespace

// BodyKind::None leaves the request body unparsed. The page is registered apart from the routes
// and is served without an account.
void InstallCommonRoutes(RouteTable& table) {
    table.Add({"POST", "/selvarn/center/feedback/commit", BodyKind::JsonObject, SendFeedbackInfo});
    table.Add({"POST", "/zuv/center/account/basic-info/get", BodyKind::JsonObject, QueryBasicInfo});
    table.Add({"POST", "/zuv/common/v1/config", BodyKind::JsonObject, QueryCommonConfig});
    table.Add({"POST", "/zuv/building/common/index", BodyKind::None, QueryCommonInfo});
    table.Add({"POST", "/zuv/building/common/switch", BodyKind::None, SwitchPersonalStatus});
    table.AddPage({"/Jolvo/stackora/privacypolicy.html", "text/html; charset=utf-8",
                   [](const ServerInfo&) { return std::string(kPolicyPage); }});
}

}  // namespace sim::server

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sim::server {

// A refusal of a route: the server answers an error envelope with this code and text.
class RouteError : public std::runtime_error {
public:
    RouteError(int32_t code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int32_t Code() const { return code_; }

private:
    int32_t code_;
};

// What the routes can read of the server (fixed while it runs).
struct ServerInfo {
    std::string baseUrl;    // "http://127.0.0.1:<port>"
    std::string policyUrl;  // the privacy-policy page of the common configuration
    int32_t policyVersion = 4;
};

// One call of a route: the request, the caller's account state and the server's clock. Used under the
// server's state lock, on a server thread.
class RouteContext {
public:
    RouteContext(std::string method, std::string path, const nlohmann::json& body,
                 const std::vector<std::pair<std::string, std::string>>& query, std::string uid,
                 nlohmann::ordered_json& state, int64_t now, const ServerInfo& info);

    const std::string& Method() const { return method_; }
    const std::string& Path() const { return path_; }
    // The request body: a JSON object for routes that take one (form fields as texts), else null.
    const nlohmann::json& Body() const { return body_; }
    std::optional<std::string> Query(std::string_view name) const;

    // Fields of the body by dotted path ("source.app_name"). A missing field or one of another type throws
    // RouteError(kBadRequest) naming it.
    std::string RequireString(std::string_view field) const;
    int64_t RequireInt(std::string_view field) const;
    bool RequireBool(std::string_view field) const;
    const nlohmann::json& RequireObject(std::string_view field) const;
    // The field, or none when it is missing or null.
    const nlohmann::json* Find(std::string_view field) const;

    const std::string& Uid() const { return uid_; }
    // The account's state; call MarkChanged after changing it so that it is persisted.
    nlohmann::ordered_json& State() { return state_; }
    void MarkChanged() { changed_ = true; }
    bool Changed() const { return changed_; }

    int64_t Now() const { return now_; }  // unix seconds
    std::string Today() const;            // the server's day, "yyyy-MM-dd" in China time (UTC+8)
    const ServerInfo& Info() const { return info_; }

private:
    std::string method_;
    std::string path_;
    const nlohmann::json& body_;
    const std::vector<std::pair<std::string, std::string>>& query_;
    std::string uid_;
    nlohmann::ordered_json& state_;
    int64_t now_;
    const ServerInfo& info_;
    bool changed_ = false;
};

// A route answers the data of a success envelope, or throws RouteError.
using RouteHandler = std::function<nlohmann::ordered_json(RouteContext&)>;

enum class BodyKind {
    None,        // the body is ignored
    JsonObject,  // the body must be a JSON object (an empty body is refused too)
    Form,        // form-encoded fields, read as a JSON object of texts
};

struct Route {
    std::string method;  // "GET", "POST", ...
    std::string path;    // whole, from "/"
    BodyKind body = BodyKind::None;
    RouteHandler handler;
};

// A page served as it is, without the auth cookie (the privacy policy).
struct Page {
    std::string path;
    std::string contentType;
    std::function<std::string(const ServerInfo&)> content;
};

class RouteTable {
public:
    void Add(Route route);  // replaces a route of the same method and path
    void AddPage(Page page);
    const Route* Find(std::string_view method, std::string_view path) const;
    bool HasPath(std::string_view path) const;
    const Page* FindPage(std::string_view path) const;
    size_t Size() const { return routes_.size(); }

private:
    std::map<std::pair<std::string, std::string>, Route, std::less<>> routes_;
    std::map<std::string, Page, std::less<>> pages_;
};

// Every route of the game server (Routes.cpp); each feature adds its own Install function there.
void InstallRoutes(RouteTable& table);
// Feedback, basic info, common configuration, red-packet common info, personalisation switch, and the
// privacy-policy page.
void InstallCommonRoutes(RouteTable& table);

}  // namespace sim::server

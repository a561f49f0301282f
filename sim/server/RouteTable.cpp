/*
 * Gives a handler typed access to one request and finds the handler for a method and path.
 * RouteContext::Find walks the body, and the Require methods check what it returns, turning a miss
 * or a wrong type into a RouteError with kBadRequest. The context holds references to the body,
 * query, state and server info, so these must outlive it. RouteTable keeps routes and pages in
 * separate maps, and its lookups return null on no match.
 */
#include "sim/server/RouteTable.h"

#include "sim/server/Envelope.h"
#include "sim/server/PlayerState.h"

namespace sim::server {

namespace {

// Empty parts are kept: "a..b" gives "a", "" and "b", so a doubled dot looks up an empty key
// instead of being skipped.
std::vector<std::string> SplitField(std::string_view field) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = field.find('.', start);
        parts.emplace_back(
            field.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

RouteError Missing(std::string_view field, std::string_view wanted) {
    return RouteError(kBadRequest, Envelope::Message(kBadRequest) + ": " + std::string(field) + " (" +
                                       std::string(wanted) + ")");
}

}  // namespace

RouteContext::RouteContext(std::string method, std::string path, const nlohmann::json& body,
                           const std::vector<std::pair<std::string, std::string>>& query, std::string uid,
                           nlohmann::ordered_json& state, int64_t now, const ServerInfo& info)
    : method_(std::move(method)),
      path_(std::move(path)),
      body_(body),
      query_(query),
      uid_(std::move(uid)),
      state_(state),
      now_(now),
      info_(info) {}

// The first pair of a repeated name wins.
std::optional<std::string> RouteContext::Query(std::string_view name) const {
    for (const auto& [n, v] : query_) {
        if (n == name) return v;
    }
    return std::nullopt;
}

const nlohmann::json* RouteContext::Find(std::string_view field) const {
    const nlohmann::json* node = &body_;
    for (const auto& part : SplitField(field)) {
        // Arrays are not indexed: a path that still has parts left at an array or a plain value
        // ends as missing.
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node->is_null() ? nullptr : node;
}

std::string RouteContext::RequireString(std::string_view field) const {
    const nlohmann::json* v = Find(field);
    if (!v || !v->is_string()) throw Missing(field, "text");
    return v->get<std::string>();
}

int64_t RouteContext::RequireInt(std::string_view field) const {
    const nlohmann::json* v = Find(field);
    // A number parsed as floating point, such as 3.0, is refused, not rounded.
    if (!v || !v->is_number_integer()) throw Missing(field, "integer");
    return v->get<int64_t>();
}

bool RouteContext::RequireBool(std::string_view field) const {
    const nlohmann::json* v = Find(field);
    if (!v || !v->is_boolean()) throw Missing(field, "boolean");
    return v->get<bool>();
}

const nlohmann::json& RouteContext::RequireObject(std::string_view field) const {
    const nlohmann::json* v = Find(field);
    if (!v || !v->is_object()) throw Missing(field, "object");
    return *v;
}

std::string RouteContext::Today() const {
    return ServerDay(now_);
}

void RouteTable::Add(Route route) {
    // The key copies both strings because the route is moved from on the next line.
    auto key = std::make_pair(route.method, route.path);
    routes_.insert_or_assign(std::move(key), std::move(route));
}

void RouteTable::AddPage(Page page) {
    std::string path = page.path;
    pages_.insert_or_assign(std::move(path), std::move(page));
}

const Route* RouteTable::Find(std::string_view method, std::string_view path) const {
    auto it = routes_.find(std::make_pair(std::string(method), std::string(path)));
    return it == routes_.end() ? nullptr : &it->second;
}

// The keys sort by method first, so a path alone needs a scan of the routes. Pages are not
// searched.
bool RouteTable::HasPath(std::string_view path) const {
    for (const auto& [key, route] : routes_) {
        if (key.second == path) return true;
    }
    return false;
}

const Page* RouteTable::FindPage(std::string_view path) const {
    auto it = pages_.find(path);
    return it == pages_.end() ? nullptr : &it->second;
}

}  // namespace sim::server

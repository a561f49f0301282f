/*
 * Builds the status line by calling the registered providers in the order they were added. The
 * list and id counter have no lock, and a provider must not add or remove providers while Line is
 * looping over them.
 */
#include "engine/core/Status.h"

#include <utility>

namespace engine {

namespace {
std::vector<std::pair<int, Status::Provider>>& Providers() {
    static std::vector<std::pair<int, Status::Provider>> providers;
    return providers;
}
int nextId = 1;
}  // namespace

int Status::AddProvider(Provider provider) {
    int id = nextId++;
    Providers().emplace_back(id, std::move(provider));
    return id;
}

void Status::RemoveProvider(int id) {
    std::erase_if(Providers(), [id](auto& p) { return p.first == id; });
}

std::string Status::Line() {
    std::string out;
    for (auto& [id, p] : Providers()) {
        std::string s = p();
        if (s.empty()) continue;
        if (!out.empty()) out += " | ";
        out += s;
    }
    return out;
}

}  // namespace engine

#pragma once

#include "game/net/HttpClientImpl.h"

namespace game {

// The game's HTTP-client transport (used only by ApiService's builder road).
class ApiHttpClientImpl : public Restwire::HttpImpl::HttpClientImpl {};

}  // namespace game

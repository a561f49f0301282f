/*
 * Composes the base class message first, while msg is still intact, then moves msg into the
 * member.
 */
#include "game/net/ApiException.h"

#include "engine/text/Format.h"

namespace game {

ApiException::ApiException(int32_t errorCode, std::string msg)
    : std::runtime_error(engine::Format::Compose("ApiException errorCode = {0}, msg = {1}", errorCode, msg)),
      errorCode(errorCode),
      msg(std::move(msg)) {}

}  // namespace game

#pragma once

// The room's frames on the WebSocket, as the server's framework writes them: the first byte
// is the kind (10 join, 13 room message, ...); a room message carries its type as a msgpack
// string, then a msgpack body. Bodies reach game code as JSON values (binary as byte arrays).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace online {

inline constexpr std::uint8_t kFrameJoin = 10;
inline constexpr std::uint8_t kFrameError = 11;
inline constexpr std::uint8_t kFrameLeave = 12;
inline constexpr std::uint8_t kFrameMessage = 13;

struct ServerFrame {
  std::uint8_t kind = 0;
  std::string type;     // a room message's type
  nlohmann::json body;  // a room message's body (null when it has none); an error's code, message
};

// The client's answer to the join frame.
std::string JoinAcknowledgement();
// A room message of a type, with a JSON body or none.
std::string RoomMessage(std::string_view type, const std::optional<nlohmann::json>& body);
// A frame from the server, or nothing when it does not decode.
std::optional<ServerFrame> ReadServerFrame(std::string_view bytes);

}  // namespace online

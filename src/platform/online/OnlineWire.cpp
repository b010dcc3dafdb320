/*
 * Translates between the room's binary frames and the JSON values game code uses. Outgoing,
 * RoomMessage writes the kind byte, then packs the type and the optional body behind it. Incoming,
 * ReadServerFrame looks at the kind byte, unpacks what follows and passes the objects to ToJson.
 * ToJson throws on what it cannot represent, and ReadServerFrame turns that into an empty result.
 * No state is kept between calls.
 */
#include "platform/online/OnlineWire.h"

#include <msgpack.hpp>

namespace online {

namespace {

// Copies the whole tree, recursing once per nesting level, so the JSON stays valid after the
// object_handle that owns the unpacked memory is gone.
nlohmann::json ToJson(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::NIL:
      return nullptr;
    case msgpack::type::BOOLEAN:
      return o.via.boolean;
    case msgpack::type::POSITIVE_INTEGER:
      return o.via.u64;
    case msgpack::type::NEGATIVE_INTEGER:
      return o.via.i64;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      return o.via.f64;
    case msgpack::type::STR:
      return std::string(o.via.str.ptr, o.via.str.size);
    case msgpack::type::BIN: {
      nlohmann::json bytes = nlohmann::json::array();
      for (std::uint32_t i = 0; i < o.via.bin.size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(o.via.bin.ptr[i]));
      return bytes;
    }
    case msgpack::type::ARRAY: {
      nlohmann::json items = nlohmann::json::array();
      for (std::uint32_t i = 0; i < o.via.array.size; ++i)
        items.push_back(ToJson(o.via.array.ptr[i]));
      return items;
    }
    case msgpack::type::MAP: {
      nlohmann::json fields = nlohmann::json::object();
      for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
        const msgpack::object_kv& kv = o.via.map.ptr[i];
        // JSON object keys are strings, so one integer key, say, rejects the entire message. A
        // repeated key keeps its last value.
        if (kv.key.type != msgpack::type::STR) throw msgpack::type_error();
        fields[std::string(kv.key.via.str.ptr, kv.key.via.str.size)] = ToJson(kv.val);
      }
      return fields;
    }
    default:
      throw msgpack::type_error();
  }
}

void Pack(msgpack::packer<msgpack::sbuffer>& packer, const nlohmann::json& value) {
  if (value.is_null()) {
    packer.pack_nil();
  } else if (value.is_boolean()) {
    packer.pack(value.get<bool>());
  } else if (value.is_number_unsigned()) {
    // Tested before is_number_integer(), which is also true for unsigned values: a number above
    // the signed 64-bit maximum would otherwise go out negative.
    packer.pack(value.get<std::uint64_t>());
  } else if (value.is_number_integer()) {
    packer.pack(value.get<std::int64_t>());
  } else if (value.is_number_float()) {
    packer.pack(value.get<double>());
  } else if (value.is_string()) {
    packer.pack(value.get<std::string>());
  } else if (value.is_array()) {
    // The header announces the count, so exactly that many items must follow.
    packer.pack_array(static_cast<std::uint32_t>(value.size()));
    for (const auto& item : value) Pack(packer, item);
  } else {
    packer.pack_map(static_cast<std::uint32_t>(value.size()));
    for (const auto& [key, item] : value.items()) {
      packer.pack(key);
      Pack(packer, item);
    }
  }
}

}  // namespace

std::string JoinAcknowledgement() {
  return std::string(1, static_cast<char>(kFrameJoin));
}

std::string RoomMessage(std::string_view type, const std::optional<nlohmann::json>& body) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack(std::string(type));
  // No body adds nothing, while a JSON null adds a nil byte; ReadServerFrame gives a null body for
  // both.
  if (body) Pack(packer, *body);
  return std::string(1, static_cast<char>(kFrameMessage)) +
         std::string(buffer.data(), buffer.size());
}

std::optional<ServerFrame> ReadServerFrame(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  ServerFrame frame;
  frame.kind = static_cast<std::uint8_t>(bytes[0]);
  // Other kinds, such as join, come back with only the kind set and their payload unread.
  if (frame.kind != kFrameMessage && frame.kind != kFrameError) return frame;
  try {
    // Starts past the kind byte; each unpack moves offset beyond the object it read, so the order
    // of the calls is the order on the wire.
    std::size_t offset = 1;
    if (frame.kind == kFrameError) {
      // A refusal: its code, then its message.
      const msgpack::object_handle code = msgpack::unpack(bytes.data(), bytes.size(), offset);
      const msgpack::object_handle text = msgpack::unpack(bytes.data(), bytes.size(), offset);
      frame.body = {{"code", ToJson(code.get())}, {"message", ToJson(text.get())}};
      return frame;
    }
    const msgpack::object_handle type = msgpack::unpack(bytes.data(), bytes.size(), offset);
    if (type.get().type != msgpack::type::STR) return std::nullopt;
    frame.type = type.get().as<std::string>();
    // Nothing left after the type means no body.
    if (offset < bytes.size()) {
      const msgpack::object_handle body = msgpack::unpack(bytes.data(), bytes.size(), offset);
      frame.body = ToJson(body.get());
    }
    return frame;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace online

// The room's frames: what the client writes reads back the same, the server's binary state
// arrives as bytes, a refusal keeps its words, and damaged frames are refused, not guessed.

#include <gtest/gtest.h>

#include <msgpack.hpp>

#include "platform/online/OnlineWire.h"

namespace {

using online::ReadServerFrame;

TEST(OnlineWire, RoomMessagesReadBackWithTheirTypeAndBody) {
  const nlohmann::json body = {
      {"token", 2}, {"names", {"Ann", "Ben"}}, {"ok", true}, {"x", nullptr}};
  const auto frame = ReadServerFrame(online::RoomMessage("move", body));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->kind, online::kFrameMessage);
  EXPECT_EQ(frame->type, "move");
  EXPECT_EQ(frame->body, body);
  const auto bare = ReadServerFrame(online::RoomMessage("roll", std::nullopt));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->type, "roll");
  EXPECT_TRUE(bare->body.is_null());
  EXPECT_EQ(online::JoinAcknowledgement(), std::string(1, '\x0a'));
}

TEST(OnlineWire, BinaryStatesAndRefusalsDecode) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack(std::string("event"));
  packer.pack_map(1);
  packer.pack(std::string("state"));
  const char state[] = {1, 0, 2, static_cast<char>(200)};
  packer.pack_bin(sizeof state);
  packer.pack_bin_body(state, sizeof state);
  const auto event = ReadServerFrame("\x0d" + std::string(buffer.data(), buffer.size()));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->body["state"], nlohmann::json({1, 0, 2, 200}));

  msgpack::sbuffer refusal;
  msgpack::packer<msgpack::sbuffer> words(refusal);
  words.pack(4403);
  words.pack(std::string("This room needs its code."));
  const auto error = ReadServerFrame("\x0b" + std::string(refusal.data(), refusal.size()));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->body["message"], "This room needs its code.");
}

TEST(OnlineWire, DamagedFramesAreRefused) {
  const std::string whole =
      online::RoomMessage("event", nlohmann::json{{"n", 3}, {"kind", "roll"}});
  const std::string cases[] = {
      "",                                       // nothing
      "\x0d",                                   // a message without its type
      "\x0d\x05",                               // a type that is not a string
      whole.substr(0, whole.size() - 3),        // cut short
      "\x0d\xa4roll\xc1",                       // a body byte msgpack never uses
      std::string("\x0d\xa1x\x81\x01\x02", 6),  // a map whose key is not a string
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_FALSE(ReadServerFrame(bytes));
  }
}

}  // namespace

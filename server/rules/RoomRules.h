#pragma once

// The rules as the online room uses them: a small C interface over the rules model, compiled to
// WebAssembly for the server and natively for the tests that compare the two. Matches live in a
// table inside the module and are named by a handle (1 and up; 0 is no match). Data passes
// through one fixed buffer of the module (RoomIo): colours in, states and snapshots out.
//
// Public state (kRoomStateBytes, what clients see and the room hashes):
//   0 format version, 1 variant, 2 seat count, 3-6 colour per seat,
//   7-70 per seat and token: place (0 yard, k + 1 on point k), fresh, last cell (int16 LE),
//   71 current seat, 72 pending roll, 73 six streak, 74 extra chance, 75 placed seats (bits),
//   76 place count, 77-80 seats in place order.
// Snapshot (kRoomSnapshotBytes, kept by the server): the public state, then the Easy level's
// memory, per seat and token the risk and the advantage as float32 bits (LE).

#include <cstdint>

inline constexpr int kRoomFormat = 1;
inline constexpr int kRoomStateBytes = 81;
inline constexpr int kRoomSnapshotBytes = kRoomStateBytes + 4 * 4 * 2 * 4;
inline constexpr int kRoomIoBytes = 256;

extern "C" {

// Version of this interface and of its byte formats.
int RoomFormat();
// The module's data buffer (kRoomIoBytes).
std::uint8_t* RoomIo();

// A new match of a variant (0 to 3) with seatCount (2 to 4) distinct colours (1 to 4) read from
// the buffer; 0 for anything else.
int RoomNew(int variant, int seatCount);
void RoomFree(int match);
// The roll of the seat that has the chance: 0 an action follows, 1 the chance passes, 2 a void
// third six; -1 when no roll is due, the match is over or the number is not 1 to 6.
int RoomRoll(int match, int number);
// Bit per token of the current seat that can use the pending roll (0 when none or no roll).
int RoomLegal(int match);
// Uses the pending roll with a token: bits 0-15 the captured tokens (seat * 4 + token), 16-23
// the seats placed by it, bit 24 the token finished; -1 when the move is not legal.
int RoomMove(int match, int token);
// The computer's token for the pending roll, level 0 Easy or 1 Hard; -1 when nothing can move.
int RoomChoose(int match, int level);
// Writes the public state (or the whole snapshot) to the buffer; its length, or -1.
int RoomState(int match);
int RoomSnapshot(int match);
// A match from a snapshot of length bytes in the buffer; 0 when it is not a sound snapshot.
int RoomRestore(int length);
}

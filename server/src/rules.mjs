// The rules model compiled to WebAssembly (server/rules), wrapped for the room: one RulesMatch
// per room, all sharing one module instance.

import { createRequire } from "node:module";

export const STATE_BYTES = 81;
export const SNAPSHOT_BYTES = 209;
export const Outcome = Object.freeze({ CHOOSE: 0, PASS: 1, VOID: 2 });
export const Level = Object.freeze({ EASY: 0, HARD: 1 });

let rulesModule;

// Loads the module once (path: the build's room-rules.cjs).
export async function loadRules(modulePath) {
  if (rulesModule) return rulesModule;
  const factory = createRequire(import.meta.url)(modulePath);
  rulesModule = await factory();
  if (rulesModule._RoomFormat() !== 1) throw new Error("rules module: unknown format");
  return rulesModule;
}

function io() {
  return rulesModule.HEAPU8.subarray(rulesModule._RoomIo(), rulesModule._RoomIo() + 256);
}

// The public state decoded for events and clients.
export function describeState(bytes) {
  const seatCount = bytes[2];
  const tokens = [];
  for (let s = 0; s < seatCount; ++s) {
    const seat = [];
    for (let k = 0; k < 4; ++k) seat.push(bytes[7 + (s * 4 + k) * 4]);
    tokens.push(seat);
  }
  return {
    variant: bytes[1],
    colours: Array.from(bytes.subarray(3, 3 + seatCount)),
    tokens,
    current: bytes[71],
    pending: bytes[72],
    placeCount: bytes[76],
    places: Array.from(bytes.subarray(77, 77 + bytes[76])),
    over: bytes[76] >= seatCount,
  };
}

export class RulesMatch {
  // A new match: variant 0-3, colours in turn order.
  static create(variant, colours) {
    io().set(colours);
    const handle = rulesModule._RoomNew(variant, colours.length);
    if (handle === 0) throw new Error("rules: bad match configuration");
    return new RulesMatch(handle);
  }

  // A match from its snapshot bytes; throws on a damaged snapshot.
  static restore(snapshot) {
    if (snapshot.length !== SNAPSHOT_BYTES) throw new Error("rules: snapshot has the wrong length");
    io().set(snapshot);
    const handle = rulesModule._RoomRestore(snapshot.length);
    if (handle === 0) throw new Error("rules: damaged snapshot");
    return new RulesMatch(handle);
  }

  constructor(handle) {
    this.handle = handle;
  }

  free() {
    if (this.handle !== 0) rulesModule._RoomFree(this.handle);
    this.handle = 0;
  }

  // Outcome, or -1 when no roll is due.
  roll(number) {
    return rulesModule._RoomRoll(this.handle, number);
  }

  legal() {
    return rulesModule._RoomLegal(this.handle);
  }

  // { captured, placed, finished }, or null when the move is not legal.
  move(token) {
    const packed = rulesModule._RoomMove(this.handle, token);
    if (packed < 0) return null;
    return { captured: packed & 0xffff, placed: (packed >> 16) & 0xff, finished: (packed >> 24) === 1 };
  }

  choose(level) {
    return rulesModule._RoomChoose(this.handle, level);
  }

  // The public state bytes (a copy).
  state() {
    const length = rulesModule._RoomState(this.handle);
    return Uint8Array.from(io().subarray(0, length));
  }

  snapshot() {
    const length = rulesModule._RoomSnapshot(this.handle);
    return Uint8Array.from(io().subarray(0, length));
  }
}

// What clients may send, checked before anything reaches the room's rules. Version 1.
//
// Join options: { protocol, name, variant, seats, computer?, quick?, resume? }
//   protocol: PROTOCOL (a client of another version is refused in plain words)
//   variant 0-3, seats 2-4, computer: per seat null, "easy" or "hard" (private rooms only)
//   resume: { seat, key } to take back a seat after a lost connection or a server failover
// Room messages: "roll" (no body), "move" { token: 0-3 }, "back" (a silent player returns).
// Server messages: "welcome", "lobby", "event", "end", "refused".

export const PROTOCOL = 1;
export const MAX_NAME = 24;

export class ProtocolError extends Error {}

function wholeIn(value, min, max) {
  return Number.isInteger(value) && value >= min && value <= max;
}

export function checkProtocol(options) {
  if (options?.protocol !== PROTOCOL) {
    const theirs = Number.isInteger(options?.protocol) ? `version ${options.protocol}` : "no version";
    throw new ProtocolError(
      `This copy of the game speaks online protocol ${theirs}; the server speaks version ${PROTOCOL}. ` +
        "Update the game to play online.",
    );
  }
}

export function playerName(options) {
  const name = typeof options?.name === "string" ? options.name.trim() : "";
  return name.length > 0 ? name.slice(0, MAX_NAME) : "Player";
}

// The match a creating client asks for.
export function matchRequest(options) {
  const variant = options?.variant ?? 0;
  const seats = options?.seats ?? 2;
  if (!wholeIn(variant, 0, 3)) throw new ProtocolError("variant must be 0 to 3");
  if (!wholeIn(seats, 2, 4)) throw new ProtocolError("seats must be 2 to 4");
  const quick = options?.quick === true;
  const computer = options?.computer ?? [];
  if (!Array.isArray(computer) || computer.length > seats) throw new ProtocolError("computer: one entry per seat at most");
  const levels = Array.from({ length: seats }, (_, s) => {
    const level = computer[s] ?? null;
    if (level !== null && level !== "easy" && level !== "hard") throw new ProtocolError("computer: null, easy or hard");
    if (level !== null && (quick || s === 0)) throw new ProtocolError("computer seats: not the creator's, not in quick match");
    return level;
  });
  return { variant, seats, quick, levels };
}

export function resumeRequest(options) {
  const resume = options?.resume;
  if (resume === undefined) return null;
  if (!wholeIn(resume?.seat, 0, 3) || typeof resume?.key !== "string" || resume.key.length > 64) {
    throw new ProtocolError("resume: { seat, key }");
  }
  return { seat: resume.seat, key: resume.key };
}

// A room message as a command, or null when it is malformed.
export function command(type, body) {
  if (type === "roll" || type === "back") return body === undefined || body === null ? { type } : null;
  if (type === "move") return wholeIn(body?.token, 0, 3) && Object.keys(body).length === 1 ? { type, token: body.token } : null;
  return null;
}

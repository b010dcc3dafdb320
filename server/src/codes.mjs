// Private room codes: six characters from an alphabet without look-alikes (no 0/O, 1/I/L),
// drawn from the operating system's random source: 31^6, about 887 million codes.

import { randomInt } from "node:crypto";

export const CODE_ALPHABET = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
export const CODE_LENGTH = 6;

export function newCode() {
  let code = "";
  for (let i = 0; i < CODE_LENGTH; ++i) code += CODE_ALPHABET[randomInt(CODE_ALPHABET.length)];
  return code;
}

// A code as typed: upper-cased, spaces and dashes dropped; null when it cannot be a code.
export function normaliseCode(text) {
  if (typeof text !== "string" || text.length > 16) return null;
  const code = text.toUpperCase().replace(/[\s-]/g, "");
  if (code.length !== CODE_LENGTH) return null;
  return [...code].every((c) => CODE_ALPHABET.includes(c)) ? code : null;
}

// The sealed die: a 32-byte secret, its seal SHA-256(secret), and rolls drawn from the byte
// stream HMAC-SHA256(secret, counter as 8-byte big-endian) for counter 0, 1, 2, ... with the
// forced six after 7 or 8 rolls without one. The secret never leaves the server before the
// match ends; anyone can then regenerate every roll from it and check it against the seal.

import { createHash, createHmac, randomBytes } from "node:crypto";

export function sealOf(secret) {
  return createHash("sha256").update(secret).digest("hex");
}

// The replayable secret of a numbered match (tests, simulations).
export function secretForSeed(seed) {
  return createHash("sha256").update(`ludo-match-seed:${seed}`, "ascii").digest();
}

export class SealedDie {
  // A die on a fresh secret from the operating system, or on a given one.
  constructor(secret = randomBytes(32)) {
    if (!(secret instanceof Uint8Array) || secret.length !== 32) throw new Error("die: the secret is 32 bytes");
    this.secret = Buffer.from(secret);
    this.seal = sealOf(this.secret);
    this.rolls = 0;
    this.counter = 0;
    this.block = Buffer.alloc(0);
    this.at = 0;
    this.dry = 0;
    this.limit = 7 + this.below(2);
  }

  // A die that has already made `count` rolls (a restored room).
  static resume(secret, count) {
    const die = new SealedDie(secret);
    while (die.rolls < count) die.roll();
    return die;
  }

  nextByte() {
    if (this.at === this.block.length) {
      const message = Buffer.alloc(8);
      message.writeBigUInt64BE(BigInt(this.counter++));
      this.block = createHmac("sha256", this.secret).update(message).digest();
      this.at = 0;
    }
    return this.block[this.at++];
  }

  below(n) {
    const limit = 256 - (256 % n);
    for (;;) {
      const b = this.nextByte();
      if (b < limit) return b % n;
    }
  }

  roll() {
    let r = 1 + this.below(6);
    this.dry = r === 6 ? 0 : this.dry + 1;
    if (this.dry === this.limit) {
      r = 6;
      this.dry = 0;
      this.limit = 7 + this.below(2);
    }
    this.rolls += 1;
    return r;
  }
}

// Whether a revealed secret matches the seal and regenerates exactly these rolls.
export function verifyRolls(secretHex, seal, rolls) {
  const secret = Buffer.from(secretHex, "hex");
  if (secret.length !== 32 || sealOf(secret) !== seal) return false;
  const die = new SealedDie(secret);
  return rolls.every((r) => die.roll() === r);
}

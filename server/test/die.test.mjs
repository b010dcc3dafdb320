// The sealed die against the pinned vector of the die rule, the Python reference verifier and
// the game's own die (tests/online/DieRolls.cpp).

import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { SealedDie, secretForSeed, sealOf, verifyRolls } from "../src/die.mjs";

const pinnedSecret = "7b3ef04cdef8b84f0fbb1a9d8196739acc784ca0245845c3fadf131a8f98c19e";
const pinnedSeal = "9c65ea268d086abcc2f1d81691faa7efe55657748882ab374e2aea1f318431b7";
const pinnedRolls = [1, 6, 1, 1, 1, 4, 1, 5, 6, 1, 4, 2, 6, 1, 6, 4, 6, 4, 2, 5];

test("the seed 42 gives the pinned secret, seal and first rolls", () => {
  const secret = secretForSeed(42);
  assert.equal(secret.toString("hex"), pinnedSecret);
  assert.equal(sealOf(secret), pinnedSeal);
  const die = new SealedDie(secret);
  assert.deepEqual(Array.from({ length: 20 }, () => die.roll()), pinnedRolls);
});

const python = String.raw`
import hashlib, hmac, sys
def rolls(secret):
    def stream():
        counter = 0
        while True:
            yield from hmac.new(secret, counter.to_bytes(8, "big"), hashlib.sha256).digest()
            counter += 1
    s = stream()
    def below(n):
        while True:
            b = next(s)
            if b < 256 - 256 % n:
                return b % n
    limit, dry = 7 + below(2), 0
    while True:
        r = 1 + below(6)
        dry = 0 if r == 6 else dry + 1
        if dry == limit:
            r, dry, limit = 6, 0, 7 + below(2)
        yield r
for seed in sys.argv[1:]:
    g = rolls(hashlib.sha256(("ludo-match-seed:" + seed).encode()).digest())
    print("".join(str(next(g)) for _ in range(1000)))
`;

test("1,000 rolls of several secrets match the reference verifier", () => {
  const seeds = ["0", "1", "42", "4294967295"];
  const expected = execFileSync("python3", ["-c", python, ...seeds], { encoding: "utf8" }).trim().split("\n");
  seeds.forEach((seed, i) => {
    const die = new SealedDie(secretForSeed(seed));
    assert.equal(Array.from({ length: 1000 }, () => die.roll()).join(""), expected[i], `seed ${seed}`);
  });
});

test("the game's own die gives the same 1,000 rolls", { skip: !process.env.LUDO_DIE_ROLLS }, () => {
  const seeds = ["0", "1", "42", "4294967295"];
  const expected = execFileSync(process.env.LUDO_DIE_ROLLS, seeds, { encoding: "utf8" }).trim().split("\n");
  seeds.forEach((seed, i) => {
    const die = new SealedDie(secretForSeed(seed));
    assert.equal(Array.from({ length: 1000 }, () => die.roll()).join(""), expected[i], `seed ${seed}`);
  });
});

test("a resumed die continues the stream where it stopped", () => {
  const whole = new SealedDie(secretForSeed(7));
  const first = Array.from({ length: 300 }, () => whole.roll());
  const resumed = SealedDie.resume(secretForSeed(7), 120);
  assert.deepEqual(Array.from({ length: 180 }, () => resumed.roll()), first.slice(120));
});

test("verification refuses a wrong seal, a changed roll and a short secret", () => {
  const die = new SealedDie(secretForSeed(9));
  const rolls = Array.from({ length: 50 }, () => die.roll());
  const secret = secretForSeed(9).toString("hex");
  assert.equal(verifyRolls(secret, die.seal, rolls), true);
  assert.equal(verifyRolls(secret, pinnedSeal, rolls), false);
  const changed = [...rolls];
  changed[17] = (changed[17] % 6) + 1;
  assert.equal(verifyRolls(secret, die.seal, changed), false);
  assert.equal(verifyRolls("abcd", die.seal, rolls), false);
});

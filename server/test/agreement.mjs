// Plays the seeded matches of server/rules/RoomAgreement.cpp through the WebAssembly module and
// prints the same lines, for the test that compares the two builds.
// Usage: node test/agreement.mjs RULES_MODULE MATCHES_PER_VARIANT_AND_SEAT_COUNT

import { loadRules, RulesMatch, SNAPSHOT_BYTES } from "../src/rules.mjs";

const [modulePath, countText = "25"] = process.argv.slice(2);
const perGroup = Number.parseInt(countText, 10);
await loadRules(modulePath);

function rollSource(seed) {
  let x = (Math.imul(seed, 2654435761) + 1) >>> 0;
  return () => {
    x = (x ^ (x << 13)) >>> 0;
    x = (x ^ (x >>> 17)) >>> 0;
    x = (x ^ (x << 5)) >>> 0;
    return 1 + (x % 6);
  };
}

function fold(hash, bytes) {
  for (const b of bytes) hash = Math.imul(hash ^ b, 16777619) >>> 0;
  return hash;
}

const colours = [1, 3, 2, 4];
const lines = [];
for (let variant = 0; variant < 4; ++variant) {
  for (let seats = 2; seats <= 4; ++seats) {
    for (let seed = 1; seed <= perGroup; ++seed) {
      const match = RulesMatch.create(
        variant,
        Array.from({ length: seats }, (_, s) => colours[(s + seed) % 4]),
      );
      const next = rollSource(seed * 7 + variant);
      let hash = 2166136261;
      let made = 0;
      while (made < 3000) {
        const state = match.state();
        hash = fold(hash, state);
        if (state[76] >= seats) break;
        ++made;
        if (match.roll(next()) !== 0) continue;
        const token = match.choose((state[71] + seed) % 2);
        const packed = (() => {
          const r = match.move(token);
          return r === null ? -1 : r.captured | (r.placed << 16) | ((r.finished ? 1 : 0) << 24);
        })();
        hash = fold(hash, [packed & 0xff, (packed >>> 8) & 0xff, (packed >>> 16) & 0xff, (packed >>> 24) & 0xff]);
      }
      const before = match.snapshot();
      const restored = RulesMatch.restore(before);
      const after = restored.snapshot();
      const same = after.length === SNAPSHOT_BYTES && after.every((b, i) => b === before[i]);
      lines.push(`${variant} ${seats} ${seed} ${made} ${hash.toString(16).padStart(8, "0")} ${same ? "restores" : "differs"}`);
      match.free();
      restored.free();
    }
  }
}
process.stdout.write(lines.join("\n") + "\n");

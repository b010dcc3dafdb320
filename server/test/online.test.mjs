// Whole matches through two server processes sharing Redis: a private room joined by code,
// the die verified from the revealed secret, a player on each process, a dropped connection,
// quick match and computer seats, and hostile clients refused while the others play on.
// Usage: node --test test/online.test.mjs (LUDO_RULES_MODULE: the built room-rules.cjs)

import { test } from "node:test";
import assert from "node:assert/strict";
import { Client } from "@colyseus/sdk";
import { clusterForTests } from "./cluster.mjs";
import { Player } from "./player.mjs";
import { verifyRolls } from "../src/die.mjs";

let endpoints;
const running = clusterForTests(
  { LUDO_COMPUTER_DELAY_MS: "2", LUDO_GRACE_MS: "1500", LUDO_ALIVE_MS: "1500", LUDO_MESSAGES_PER_SECOND: "600" },
  (cluster) => (endpoints = cluster.servers.map((s) => s.endpoint)),
);

function withTimeout(promise, ms, what) {
  return Promise.race([promise, new Promise((_, reject) => setTimeout(() => reject(new Error(`${what}: timed out`)), ms))]);
}

// The checks every finished match must pass, for every player that saw it.
function assertVerified(players) {
  for (const p of players) {
    assert.ok(p.result, `${p.name} saw the end (left with ${p.leaves}, rejoining: ${p.rejoinError})`);
    const { contiguous, rolls, indicesInOrder } = p.rolls();
    assert.ok(contiguous, `${p.name}: events numbered without a gap`);
    assert.ok(indicesInOrder, `${p.name}: rolls indexed without a gap`);
    assert.deepEqual(p.conflicts, [], `${p.name}: no event told twice differently`);
    assert.equal(p.result.seal, p.seal, `${p.name}: the seal shown first is the seal at the end`);
    assert.deepEqual(rolls.map((e) => e.number), p.result.rolls, `${p.name}: the rolls seen are the rolls revealed`);
    assert.ok(verifyRolls(p.result.secret, p.seal, p.result.rolls), `${p.name}: the revealed secret gives every roll`);
  }
}

test("two players on two processes play a private room to the end and every roll verifies", async () => {
  const ann = new Player(endpoints, "Ann");
  const ben = new Player(endpoints, "Ben");
  const welcome = await ann.create({ variant: 0, seats: 2 }, 0);
  assert.match(welcome.code, /^[2-9A-HJKMNP-Z]{6}$/);
  assert.equal(welcome.started, false);
  await ben.joinByCode(welcome.code.toLowerCase(), 1);
  assert.equal(ben.roomId, ann.roomId);
  const [a, b] = await withTimeout(Promise.all([ann.ended, ben.ended]), 60000, "match");
  assert.deepEqual(a.places.length, 2);
  assert.deepEqual(a, b);
  assertVerified([ann, ben]);
  await Promise.all([ann.leave(), ben.leave()]);
});

test("a wrong code, an old protocol, a bad request and a restore asked by a client are refused", async () => {
  const response = await fetch(`${endpoints[0]}/code/join`, {
    method: "POST",
    body: JSON.stringify({ code: "ZZZZZZ", options: { protocol: 1 } }),
  });
  assert.equal(response.status, 404);
  assert.match((await response.json()).error, /No room has that code/);
  await assert.rejects(new Client(endpoints[1]).create("ludo", { protocol: 0, seats: 2 }), /Update the game to play online/);
  await assert.rejects(new Client(endpoints[0]).create("ludo", { protocol: 1, seats: 9 }), /seats must be 2 to 4/);
  await assert.rejects(new Client(endpoints[1]).create("ludo", { protocol: 1, restore: "anything" }), /no such room to restore/);
});

test("quick match pairs players by variant and seat count; computer seats play in private rooms", async () => {
  const one = new Player(endpoints, "One");
  const two = new Player(endpoints, "Two");
  await one.quick({ variant: 2, seats: 2 }, 0);
  await two.quick({ variant: 2, seats: 2 }, 1);
  assert.equal(one.roomId, two.roomId);
  const solo = new Player(endpoints, "Solo");
  await solo.create({ variant: 1, seats: 4, computer: [null, "easy", "hard", "easy"] }, 1);
  await withTimeout(Promise.all([one.ended, two.ended, solo.ended]), 90000, "matches");
  assertVerified([one, two, solo]);
  await Promise.all([one.leave(), two.leave(), solo.leave()]);
});

test("a player whose connection drops mid-match comes back to the same seat", async () => {
  const ann = new Player(endpoints, "Ann");
  const ben = new Player(endpoints, "Ben");
  const { code } = await ann.create({ variant: 0, seats: 2 }, 0);
  await ben.joinByCode(code, 1);
  await withTimeout(
    new Promise((resolve) => {
      const poll = setInterval(() => ben.events.size > 20 && (clearInterval(poll), resolve()), 10);
    }),
    20000,
    "play",
  );
  const seat = ben.seat;
  ben.room.connection.close();
  await withTimeout(Promise.all([ann.ended, ben.ended]), 60000, "match after the drop");
  assert.equal(ben.seat, seat);
  assertVerified([ann, ben]);
  await Promise.all([ann.leave(), ben.leave()]);
});

test("hostile clients are refused or closed while the others play on", async () => {
  const ann = new Player(endpoints, "Ann");
  const ben = new Player(endpoints, "Ben");
  // Tries what it must not on every chance before playing it properly.
  const cheat = new Player(endpoints, "Cheat", {
    onChance: (p) => {
      if (p.state[72] === 0) {
        p.room.send("move", { token: 0 });
      } else {
        const legal = p.events.get(Math.max(...p.events.keys())).legal;
        const illegal = [0, 1, 2, 3].find((k) => ((legal >> k) & 1) === 0);
        if (illegal !== undefined) p.room.send("move", { token: illegal });
      }
      return false;
    },
  });
  const rogue = new Player(endpoints, "Rogue");
  const { code } = await ann.create({ variant: 0, seats: 4 }, 0);
  await ben.joinByCode(code, 1);
  await cheat.joinByCode(code, 0);
  await rogue.joinByCode(code, 1);
  rogue.closed = true;
  // Out of turn: whoever has the chance, the cheat rolls and moves another seat's token.
  const waitFor = (check, what) =>
    withTimeout(new Promise((resolve) => { const t = setInterval(() => check() && (clearInterval(t), resolve()), 5); }), 20000, what);
  await waitFor(() => ann.state && ann.state[71] !== cheat.seat, "another seat's chance");
  cheat.room.send("roll");
  cheat.room.send("move", { token: 1 });
  await waitFor(() => cheat.refusals.some((r) => r.reason === "It is not your chance."), "out-of-turn refusal");

  const closes = [];
  const closed = (room) => new Promise((resolve) => room.onLeave((c) => resolve(c)));
  let wait = closed(rogue.room);
  rogue.room.connection.send(new Uint8Array(1024 * 1024).fill(13));
  closes.push(await withTimeout(wait, 5000, "1 MB message"));
  const rejoin = async () => {
    const room = await new Client(endpoints[0]).joinById(rogue.roomId, { protocol: 1, resume: { seat: rogue.seat, key: rogue.seatKey } });
    rogue.room = room;
    return room;
  };
  let room = await rejoin();
  wait = closed(room);
  room.connection.send(Uint8Array.from([0xff, 0x13, 0x37, 0xc1, 0x00, 0x42]));
  closes.push(await withTimeout(wait, 5000, "garbage bytes"));
  room = await rejoin();
  wait = closed(room);
  room.connection.send(Uint8Array.from([13, 0xa3, ...Buffer.from("bad"), 0xc1]));
  closes.push(await withTimeout(wait, 5000, "undecodable message"));
  room = await rejoin();
  wait = closed(room);
  for (let i = 0; i < 1000; ++i) room.send("back");
  closes.push(await withTimeout(wait, 5000, "a thousand messages"));
  assert.equal(closes.length, 4);

  await withTimeout(Promise.all([ann.ended, ben.ended, cheat.ended]), 120000, "match with hostile clients");
  assert.ok(cheat.refusals.some((r) => r.reason === "That token cannot move."), "an illegal move is refused");
  assertVerified([ann, ben, cheat]);
  for (const s of running.cluster.servers) assert.equal(s.child.exitCode, null, "no server process died");
  await Promise.all([ann.leave(), ben.leave(), cheat.leave()]);
});

test("a silent player's seat is played by the computer and handed back when the player answers", async () => {
  let silent = true;
  const ann = new Player(endpoints, "Ann");
  const quiet = new Player(endpoints, "Quiet", { onChance: () => silent });
  const { code } = await ann.create({ variant: 0, seats: 2 }, 0);
  await quiet.joinByCode(code, 1);
  const waitFor = (check, what) =>
    withTimeout(new Promise((resolve) => { const t = setInterval(() => check() && (clearInterval(t), resolve()), 5); }), 20000, what);
  await waitFor(() => ann.seats?.[quiet.seat]?.away === true, "the silent seat marked away");
  await waitFor(() => [...ann.events.values()].filter((e) => e.seat === quiet.seat && e.kind === "roll").length >= 3, "the computer playing it");
  silent = false;
  quiet.room.send("back");
  await waitFor(() => ann.seats?.[quiet.seat]?.away === false, "the seat handed back");
  await withTimeout(Promise.all([ann.ended, quiet.ended]), 60000, "match");
  assertVerified([ann, quiet]);
  await Promise.all([ann.leave(), quiet.leave()]);
});

test("a player who leaves mid-match forfeits the seat and the others play on", async () => {
  const ann = new Player(endpoints, "Ann");
  const ben = new Player(endpoints, "Ben");
  const { code } = await ann.create({ variant: 3, seats: 3, computer: [null, null, "easy"] }, 0);
  await ben.joinByCode(code, 1);
  await withTimeout(
    new Promise((resolve) => { const t = setInterval(() => ann.events.size > 10 && (clearInterval(t), resolve()), 5); }),
    20000,
    "play",
  );
  await ben.leave();
  const end = await withTimeout(ann.ended, 60000, "match after the forfeit");
  assert.ok([...ann.events.values()].some((e) => e.kind === "forfeit" && e.seat === ben.seat));
  assert.equal(end.forfeited[ben.seat], true);
  assertVerified([ann]);
  await ann.leave();
});

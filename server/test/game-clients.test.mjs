// Headless copies of the game (tests/online/OnlineGameClient.cpp: the match scene under the
// room's authority, its seat played by taps) play through two server processes: one creates a
// private room, two join it by code; one of those goes home by the pause panel mid-match and
// its seat is forfeited at once, and the other two verify every roll. Then a client whose
// connection drops mid-match shows that it is reconnecting and plays on in its seat, while the
// other closes the game and forfeits its seat. Last, the process hosting a match is killed and
// both clients take their seats back on the other.
//
// A forfeit is the room's answer to a leave it was told of: a connection that only drops is
// awaited, its seat played by the computer, and never marked forfeited.

import { test } from "node:test";
import assert from "node:assert/strict";
import { clusterForTests } from "./cluster.mjs";
import { printed, spawnClient } from "./clients.mjs";

const running = clusterForTests({
  LUDO_COMPUTER_DELAY_MS: "2",
  LUDO_GRACE_MS: "5000",
  LUDO_ALIVE_MS: "1500",
  LUDO_MESSAGES_PER_SECOND: "600",
});

const game = (args) => spawnClient(process.env.LUDO_GAME_CLIENT, args);

function servers() {
  return running.cluster.servers.map((s) => `127.0.0.1:${s.port}`);
}

test("two game clients and a third joining by code play a match; the third leaves and forfeits; every roll verifies", async () => {
  const host = game([servers().join(","), "create", "0", "3"]);
  const [, code] = await printed(host, /code (\w{6})/);
  const player = game([[...servers()].reverse().join(","), "code", code]);
  const leaver = game([servers().join(","), "code", code, "leave", "8"]);
  const [, seat] = await printed(leaver, /seat (\d)/);
  const [a, b, c] = await Promise.all([host.exited, player.exited, leaver.exited]);
  for (const r of [a, b, c]) assert.equal(r.code, 0, r.stderr.slice(-2000));
  assert.match(c.stdout, /\nleft\n/);
  const rolls = /verified (\d+) rolls/.exec(a.stdout)?.[1];
  assert.ok(Number(rolls) > 0);
  for (const r of [a, b]) {
    assert.match(r.stdout, new RegExp(`verified ${rolls} rolls`));
    assert.match(r.stdout, new RegExp(`forfeited seat ${seat}\n`), "the leaver's seat is forfeited");
  }
});

test("a game client whose connection drops mid-match plays on in its seat; one closing the game forfeits", async () => {
  const host = game([servers().join(","), "create", "0", "2", "close", "20"]);
  const [, code] = await printed(host, /code (\w{6})/);
  const [, hostSeat] = await printed(host, /seat (\d)/);
  const guest = game([[...servers()].reverse().join(","), "code", code, "drop", "6"]);
  const [a, b] = await Promise.all([host.exited, guest.exited]);
  assert.equal(a.code, 0, a.stderr.slice(-2000));
  assert.equal(b.code, 0, b.stderr.slice(-2000));
  assert.match(a.stdout, /\nclosed\n/);
  assert.match(b.stdout, /reconnecting\nrejoined\n/);
  assert.match(b.stdout, new RegExp(`forfeited seat ${hostSeat}\n`), "the closed game's seat is forfeited");
  assert.match(b.stdout, /verified [1-9]\d* rolls/);
});

test("game clients take their seats back when the process hosting their match is killed", async () => {
  const { cluster } = running;
  const host = game([servers().join(","), "create", "0", "2"]);
  const [, roomId] = await printed(host, /room (\S+)/);
  const [, code] = await printed(host, /code (\w{6})/);
  const guest = game([[...servers()].reverse().join(","), "code", code]);
  await printed(guest, /room (\S+)/);
  await new Promise((r) => setTimeout(r, 800));
  const hosting = cluster.servers.find((s) => s.log.includes(`room ${roomId} made`));
  assert.ok(hosting, "the hosting process is known");
  hosting.child.kill("SIGKILL");
  const [a, b] = await Promise.all([host.exited, guest.exited]);
  assert.equal(a.code, 0, a.stderr.slice(-2000));
  assert.equal(b.code, 0, b.stderr.slice(-2000));
  assert.match(a.stdout, /reconnecting\nrejoined\n/);
  assert.match(b.stdout, /reconnecting\nrejoined\n/);
  const rolls = /verified (\d+) rolls/.exec(a.stdout)?.[1];
  assert.ok(Number(rolls) > 0);
  assert.match(b.stdout, new RegExp(`verified ${rolls} rolls`));
});

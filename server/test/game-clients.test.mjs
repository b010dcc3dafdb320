// Headless copies of the game (tests/online/OnlineGameClient.cpp: the match scene under the
// room's authority, its seat played by taps) play through two server processes: one creates a
// private room, two join it by code, and all of them verify every roll; then a client whose
// connection drops mid-match shows that it is reconnecting and plays on in its seat; last, the
// process hosting a match is killed and both clients take their seats back on the other.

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

test("two game clients and a third joining by code play a whole match; every roll verifies", async () => {
  const host = game([servers().join(","), "create", "0", "3"]);
  const [, code] = await printed(host, /code (\w{6})/);
  const guests = [game([[...servers()].reverse().join(","), "code", code]), game([servers().join(","), "code", code])];
  const results = await Promise.all([host.exited, ...guests.map((g) => g.exited)]);
  for (const r of results) assert.equal(r.code, 0, r.stderr.slice(-2000));
  const rolls = /verified (\d+) rolls/.exec(results[0].stdout)?.[1];
  assert.ok(Number(rolls) > 0);
  for (const r of results) assert.match(r.stdout, new RegExp(`verified ${rolls} rolls`));
});

test("a game client whose connection drops mid-match shows it is reconnecting and plays on in its seat", async () => {
  const host = game([servers().join(","), "create", "0", "2"]);
  const [, code] = await printed(host, /code (\w{6})/);
  const guest = game([[...servers()].reverse().join(","), "code", code, "6"]);
  const [a, b] = await Promise.all([host.exited, guest.exited]);
  assert.equal(a.code, 0, a.stderr.slice(-2000));
  assert.equal(b.code, 0, b.stderr.slice(-2000));
  assert.match(b.stdout, /reconnecting\nrejoined\n/);
  const rolls = /verified (\d+) rolls/.exec(a.stdout)?.[1];
  assert.match(b.stdout, new RegExp(`verified ${rolls} rolls`));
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

// Two headless C++ game clients (tests/online/OnlineBot.cpp on the game's online session) play
// a whole match through two server processes: one creates a private room, the other joins it
// by code; both verify every roll against the revealed secret. Then, in a second match, the
// process hosting it is killed and both take their seats back on the other.

import { test } from "node:test";
import assert from "node:assert/strict";
import { clusterForTests } from "./cluster.mjs";
import { printed, spawnClient } from "./clients.mjs";

const running = clusterForTests({
  LUDO_COMPUTER_DELAY_MS: "2",
  LUDO_GRACE_MS: "3000",
  LUDO_ALIVE_MS: "1500",
  LUDO_MESSAGES_PER_SECOND: "600",
});

const bot = (args) => spawnClient(process.env.LUDO_ONLINE_BOT, args);

test("two C++ clients play a whole match through the server and verify every roll", async () => {
  const { cluster } = running;
  const servers = cluster.servers.map((s) => `127.0.0.1:${s.port}`);
  const host = bot([servers.join(","), "create", "0", "2"]);
  const [, code] = await printed(host, /code (\w{6})/);
  const guest = bot([[...servers].reverse().join(","), "code", code]);
  const [a, b] = await Promise.all([host.exited, guest.exited]);
  assert.equal(a.code, 0, a.stderr);
  assert.equal(b.code, 0, b.stderr);
  const rolls = /verified (\d+) rolls/.exec(a.stdout)?.[1];
  assert.ok(Number(rolls) > 0);
  assert.match(b.stdout, new RegExp(`verified ${rolls} rolls`));
});

test("two C++ clients take their seats back when the hosting process is killed mid-match", async () => {
  const { cluster } = running;
  const servers = cluster.servers.map((s) => `127.0.0.1:${s.port}`);
  const host = bot([servers.join(","), "create", "0", "2", "15"]);
  const [, roomId] = await printed(host, /room (\S+)/);
  const [, code] = await printed(host, /code (\w{6})/);
  const guest = bot([[...servers].reverse().join(","), "code", code, "15"]);
  await new Promise((r) => setTimeout(r, 800));
  const hosting = cluster.servers.find((s) => s.log.includes(`room ${roomId} made`));
  assert.ok(hosting, "the hosting process is known");
  hosting.child.kill("SIGKILL");
  const [a, b] = await Promise.all([host.exited, guest.exited]);
  assert.equal(a.code, 0, a.stderr);
  assert.equal(b.code, 0, b.stderr);
  assert.match(a.stdout, /rejoined/);
  assert.match(b.stdout, /rejoined/);
  const rolls = /verified (\d+) rolls/.exec(a.stdout)?.[1];
  assert.match(b.stdout, new RegExp(`verified ${rolls} rolls`));
});

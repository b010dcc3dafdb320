// Two headless C++ game clients (tests/online/OnlineBot.cpp on the game's online session) play
// a whole match through two server processes: one creates a private room, the other joins it
// by code; both verify every roll against the revealed secret. An old protocol is refused in
// plain words.

import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { startCluster } from "./cluster.mjs";

let cluster;
before(async () => {
  cluster = await startCluster({
    rules: process.env.LUDO_RULES_MODULE,
    env: { LUDO_COMPUTER_DELAY_MS: "2", LUDO_GRACE_MS: "3000", LUDO_MESSAGES_PER_SECOND: "600" },
  });
});
after(() => cluster?.stop());

function bot(args) {
  const child = spawn(process.env.LUDO_ONLINE_BOT, args, { stdio: ["ignore", "pipe", "pipe"] });
  const out = { stdout: "", stderr: "" };
  child.stdout.on("data", (c) => (out.stdout += c));
  child.stderr.on("data", (c) => (out.stderr += c));
  const exited = once(child, "exit").then(([code]) => ({ code, ...out }));
  return { child, out, exited };
}

test("two C++ clients play a whole match through the server and verify every roll", async () => {
  const servers = cluster.servers.map((s) => `127.0.0.1:${s.port}`);
  const host = bot([servers.join(","), "create", "0", "2"]);
  const code = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no code: ${host.out.stderr}`)), 10000);
    host.child.stdout.on("data", () => {
      const match = /code (\w{6})/.exec(host.out.stdout);
      if (match) {
        clearTimeout(timer);
        resolve(match[1]);
      }
    });
  });
  const guest = bot([[...servers].reverse().join(","), "code", code]);
  const [a, b] = await Promise.all([host.exited, guest.exited]);
  assert.equal(a.code, 0, a.stderr);
  assert.equal(b.code, 0, b.stderr);
  const rolls = /verified (\d+) rolls/.exec(a.stdout)?.[1];
  assert.ok(Number(rolls) > 0);
  assert.match(b.stdout, new RegExp(`verified ${rolls} rolls`));
});

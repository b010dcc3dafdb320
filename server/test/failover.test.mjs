// The process hosting a match is killed (SIGKILL) mid-match: another process restores the room
// from its stored record, the players join it again, and the match ends with no roll repeated,
// lost or drawn anew, under the seal shown at the start.

import { test } from "node:test";
import assert from "node:assert/strict";
import { Redis } from "ioredis";
import { clusterForTests } from "./cluster.mjs";
import { Player } from "./player.mjs";
import { verifyRolls } from "../src/die.mjs";

const running = clusterForTests({
  LUDO_COMPUTER_DELAY_MS: "20",
  LUDO_GRACE_MS: "3000",
  LUDO_ALIVE_MS: "1500",
  LUDO_MESSAGES_PER_SECOND: "600",
});

test("a match survives the death of the process that hosts it", async () => {
  const { cluster } = running;
  const endpoints = cluster.servers.map((s) => s.endpoint);
  const ann = new Player(endpoints, "Ann");
  const ben = new Player(endpoints, "Ben");
  const { code } = await ann.create({ variant: 0, seats: 3, computer: [null, null, "hard"] }, 0);
  await ben.joinByCode(code, 1);
  const redis = new Redis(cluster.redisUrl);
  try {
    await new Promise((resolve) => {
      const poll = setInterval(() => ann.events.size > 40 && (clearInterval(poll), resolve()), 5);
    });
    const record = JSON.parse(await redis.get(`ludo:record:${ann.roomId}`));
    const stored = JSON.stringify(record);
    assert.ok(!stored.includes(ann.seatKey) && !stored.includes(ben.seatKey), "seat keys are stored as hashes");
    const processIds = await redis.hkeys("roomcount");
    const index = processIds.indexOf(record.processId);
    assert.ok(index >= 0);
    // The hosting server is the one whose process id the record names; find it by asking each.
    const host = cluster.servers.find((s) => s.processId === record.processId) ?? (await hostOf(record.processId));
    const rollsBefore = ann.rolls().rolls.length;
    const eventsBefore = Math.max(...ann.events.keys());
    const killedAt = Date.now();
    host.child.kill("SIGKILL");
    const [a, b] = await Promise.race([
      Promise.all([ann.ended, ben.ended]),
      new Promise((_, reject) => setTimeout(() => reject(new Error("match did not end after the failover")), 60000)),
    ]);
    assert.ok(a && b, "both players saw the end");
    assert.ok(ann.rejoins + ben.rejoins >= 1, "the players joined the restored room");
    assert.ok(ann.rolls().rolls.length > rollsBefore, "the match went on after the failover");
    for (const p of [ann, ben]) {
      const { contiguous, rolls, indicesInOrder } = p.rolls();
      assert.ok(contiguous && indicesInOrder, `${p.name}: nothing lost`);
      assert.deepEqual(p.conflicts, [], `${p.name}: nothing told twice differently`);
      assert.equal(p.sealSeen, p.seal, `${p.name}: the restored room has the same seal`);
      assert.deepEqual(rolls.map((e) => e.number), p.result.rolls, `${p.name}: every roll seen was revealed, once`);
      assert.ok(verifyRolls(p.result.secret, p.seal, p.result.rolls), `${p.name}: every roll verifies`);
    }
    const resumedAt = Math.min(...[...ann.receivedAt].filter(([n]) => n > eventsBefore).map(([, t]) => t));
    process.stderr.write(`failover: first new event ${resumedAt - killedAt} ms after the kill\n`);
  } finally {
    redis.disconnect();
    await Promise.all([ann.leave(), ben.leave()]);
  }
});

// The server whose process id is given: each server logs its process id when it is ready.
async function hostOf(processId) {
  const { cluster } = running;
  const found = cluster.servers.find((s) => s.log.includes(`process ${processId},`));
  assert.ok(found, `no server has process ${processId}`);
  return found;
}

// Failover: every process keeps a heartbeat in Redis and looks, once a second, for stored
// rooms whose hosting process has no heartbeat any more. The first surviving process to claim
// such a room takes the dead process's listings out of the matchmaker and makes the room anew
// here, with the same room id, from its record; its clients then join it again with their
// seat keys.

import { randomBytes } from "node:crypto";
import { matchMaker } from "@colyseus/core";
import { log } from "./log.mjs";

export function startFailover(store, restores, processId, aliveMs) {
  let busy = false;
  const beat = () => store.markAlive(processId).catch((e) => log(`heartbeat failed: ${e.message}`));
  const sweep = async () => {
    if (busy) return;
    busy = true;
    try {
      for (const roomId of await store.roomIds()) {
        if (matchMaker.getLocalRoomById(roomId)) continue;
        const record = await store.load(roomId);
        if (record === null || record.processId === processId || (await store.alive(record.processId))) continue;
        if (!(await store.claim(roomId, processId))) continue;
        await restore(store, restores, record);
      }
    } catch (e) {
      log(`failover sweep: ${e.message}`);
    } finally {
      busy = false;
    }
  };
  beat();
  const beating = setInterval(beat, Math.max(100, Math.floor(aliveMs / 3)));
  const sweeping = setInterval(sweep, Math.max(200, Math.floor(aliveMs / 3)));
  return () => {
    clearInterval(beating);
    clearInterval(sweeping);
  };
}

async function restore(store, restores, record) {
  const started = Date.now();
  if (record.over) {
    await store.remove(record.roomId);
    return;
  }
  await matchMaker.stats.excludeProcess(record.processId);
  await matchMaker.driver.cleanup(record.processId);
  // The room is made from the record under a one-time token that only this process knows, so
  // no client's request can make a room from a record.
  const token = randomBytes(18).toString("base64url");
  restores.set(token, { record, events: await store.events(record.roomId) });
  try {
    await matchMaker.handleCreateRoom("ludo", { restore: token }, undefined, record.roomId);
    log(`room ${record.roomId} taken over from process ${record.processId} in ${Date.now() - started} ms`);
  } catch (e) {
    log(`room ${record.roomId} could not be restored: ${e.message}`);
  } finally {
    restores.delete(token);
  }
}

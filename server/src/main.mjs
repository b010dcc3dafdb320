// The online server: one process of many sharing Redis. Usage:
//   node src/main.mjs --port 2567 --redis redis://127.0.0.1:6379 --rules PATH/room-rules.cjs
//     --record-key HEX64 [--public-address host:port] (see settings.mjs for the rest)

import "./frameworkSettings.mjs";
import { Redis } from "ioredis";
import { Server, matchMaker } from "@colyseus/core";
import { WebSocketTransport } from "@colyseus/ws-transport";
import { RedisPresence } from "@colyseus/redis-presence";
import { RedisDriver } from "@colyseus/redis-driver";
import { readSettings } from "./settings.mjs";
import { loadRules } from "./rules.mjs";
import { RecordStore } from "./records.mjs";
import { LudoRoom } from "./LudoRoom.mjs";
import { startFailover } from "./failover.mjs";
import { codeRoute, mountRoute } from "./codeRoute.mjs";
import { log } from "./log.mjs";

let settings;
try {
  settings = readSettings();
} catch (e) {
  log(`cannot start: ${e.message}`);
  process.exit(2);
}

await loadRules(settings.rules);
const store = new RecordStore(new Redis(settings.redis), settings.recordKey, settings.aliveMs);
const quiet = () => {};
const transport = new WebSocketTransport({ maxPayload: 1024, pingInterval: 2000, pingMaxRetries: 2 });
const server = new Server({
  transport,
  presence: new RedisPresence(settings.redis),
  driver: new RedisDriver(settings.redis),
  publicAddress: settings.publicAddress,
  greet: false,
  logger: { info: quiet, debug: quiet, trace: quiet, warn: log, error: log },
});
await matchMaker.onReady;
LudoRoom.context = { settings, store, restores: new Map(), processId: matchMaker.processId };
server.define("ludo", LudoRoom).filterBy(["variant", "seats", "quick"]);
await server.listen(settings.port, settings.host);
mountRoute(transport.server, "/code/join", codeRoute(store, settings));
startFailover(store, LudoRoom.context.restores, matchMaker.processId, settings.aliveMs);
log(`ready on ${settings.host}:${settings.port} (process ${matchMaker.processId}, public ${settings.publicAddress})`);

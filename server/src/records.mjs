// A room's match record in Redis, written after every applied action, so that another process
// can restore the room when the one hosting it dies. The record holds the configuration, the
// rules snapshot, the seal, the action and roll counts and the seats (seat keys as hashes); the
// die's secret is kept sealed with AES-256-GCM under the processes' shared record key. Events
// go to a list beside it, for clients that rejoin and missed some.

import { createCipheriv, createDecipheriv, createHash, randomBytes } from "node:crypto";

const recordKey = (roomId) => `ludo:record:${roomId}`;
const logKey = (roomId) => `ludo:log:${roomId}`;
const aliveKey = (processId) => `ludo:alive:${processId}`;
const ROOMS = "ludo:rooms";

export function hashKey(key) {
  return createHash("sha256").update(key).digest("hex");
}

export class RecordStore {
  constructor(redis, recordKeyHex, aliveMs) {
    this.redis = redis;
    this.key = Buffer.from(recordKeyHex, "hex");
    this.aliveMs = aliveMs;
  }

  sealSecret(secret) {
    const iv = randomBytes(12);
    const cipher = createCipheriv("aes-256-gcm", this.key, iv);
    const body = Buffer.concat([cipher.update(secret), cipher.final()]);
    return Buffer.concat([iv, cipher.getAuthTag(), body]).toString("base64");
  }

  openSecret(sealed) {
    const bytes = Buffer.from(sealed, "base64");
    const decipher = createDecipheriv("aes-256-gcm", this.key, bytes.subarray(0, 12));
    decipher.setAuthTag(bytes.subarray(12, 28));
    return Buffer.concat([decipher.update(bytes.subarray(28)), decipher.final()]);
  }

  // Stores the record and appends the events of the action, in one transaction.
  async save(record, events = []) {
    const multi = this.redis.multi().set(recordKey(record.roomId), JSON.stringify(record)).sadd(ROOMS, record.roomId);
    if (events.length > 0) multi.rpush(logKey(record.roomId), ...events.map((e) => JSON.stringify(e)));
    const results = await multi.exec();
    const failed = results.find(([error]) => error);
    if (failed) throw failed[0];
  }

  async load(roomId) {
    const text = await this.redis.get(recordKey(roomId));
    return text === null ? null : JSON.parse(text);
  }

  async events(roomId, from = 0) {
    return (await this.redis.lrange(logKey(roomId), from, -1)).map((e) => JSON.parse(e));
  }

  async remove(roomId) {
    await this.redis.multi().del(recordKey(roomId), logKey(roomId)).srem(ROOMS, roomId).exec();
  }

  async roomIds() {
    return await this.redis.smembers(ROOMS);
  }

  async markAlive(processId) {
    await this.redis.set(aliveKey(processId), "1", "PX", this.aliveMs);
  }

  async alive(processId) {
    return (await this.redis.exists(aliveKey(processId))) === 1;
  }

  // Whether this process won the right to restore a room (held for a while, then free again).
  async claim(roomId, processId) {
    return (await this.redis.set(`ludo:claim:${roomId}`, processId, "PX", 15000, "NX")) === "OK";
  }

  // A private room's code, unique among the open ones.
  async reserveCode(code, roomId) {
    return (await this.redis.set(`ludo:code:${code}`, roomId, "NX")) === "OK";
  }

  async roomOfCode(code) {
    return await this.redis.get(`ludo:code:${code}`);
  }

  async releaseCode(code) {
    await this.redis.del(`ludo:code:${code}`);
  }

  // Counts a join-by-code attempt of an address; false once it is over the limit this minute.
  async allowCodeTry(address, perMinute) {
    const key = `ludo:codetries:${address}`;
    const [[, count]] = await this.redis.multi().incr(key).expire(key, 60, "NX").exec();
    return count <= perMinute;
  }
}

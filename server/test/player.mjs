// A test player on the JS SDK: joins a room, plays its seat whenever it has the chance (rolls,
// then moves the first legal token or whatever `choose` says), keeps every event by number
// and comes back to its seat after a lost connection: first by the SDK's reconnection, then,
// when the room's process is gone, by joining the restored room again with its seat key.

import { Client } from "@colyseus/sdk";
import { PROTOCOL } from "../src/protocol.mjs";

export class Player {
  constructor(endpoints, name, { choose = (legal) => 31 - Math.clz32(legal & -legal), onChance } = {}) {
    this.endpoints = endpoints;
    this.name = name;
    this.choose = choose;
    this.onChance = onChance;
    this.events = new Map();
    this.receivedAt = new Map();
    this.refusals = [];
    this.conflicts = [];
    this.rejoins = 0;
    this.leaves = [];
    this.ended = new Promise((resolve) => (this.resolveEnd = resolve));
    this.closed = false;
  }

  client(i = 0) {
    return new Client(this.endpoints[i % this.endpoints.length]);
  }

  async create(options, endpoint = 0) {
    return this.attach(await this.client(endpoint).create("ludo", { protocol: PROTOCOL, name: this.name, ...options }));
  }

  async quick(options, endpoint = 0) {
    return this.attach(await this.client(endpoint).joinOrCreate("ludo", { protocol: PROTOCOL, name: this.name, quick: true, ...options }));
  }

  async joinByCode(code, endpoint = 0) {
    const response = await fetch(`${this.endpoints[endpoint % this.endpoints.length]}/code/join`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ code, options: { protocol: PROTOCOL, name: this.name } }),
    });
    const body = await response.json();
    if (!response.ok) throw new Error(body.error);
    return this.attach(await this.client(endpoint).consumeSeatReservation(body));
  }

  attach(room) {
    this.room = room;
    // A few quick tries of the SDK's reconnection; past them the room's process is taken for
    // dead and the player joins the restored room.
    Object.assign(room.reconnection, { minUptime: 0, maxRetries: 2, minDelay: 100, maxDelay: 200, delay: 100 });
    const welcomed = new Promise((resolve) => (this.resolveWelcome = resolve));
    room.onMessage("welcome", (w) => {
      this.roomId = w.roomId;
      this.seat = w.seat;
      this.seal ??= w.seal;
      this.sealSeen = w.seal;
      this.seatKey = w.seatKey ?? this.seatKey;
      this.code = w.code;
      this.state = w.state;
      for (const e of w.events) this.keep(e);
      this.resolveWelcome(w);
      this.act();
    });
    room.onMessage("lobby", (l) => (this.seats = l.seats));
    room.onMessage("event", (e) => {
      this.keep(e);
      this.state = e.state;
      this.act();
    });
    room.onMessage("refused", (r) => this.refusals.push(r));
    room.onMessage("end", (end) => {
      this.result = end;
      this.resolveEnd(end);
    });
    room.onLeave((code) => {
      this.leaves.push(code);
      if (!this.closed && !this.result) this.rejoin(code);
    });
    return welcomed;
  }

  keep(event) {
    const { state, ...kept } = event;
    const known = this.events.get(kept.n);
    if (known && JSON.stringify(known) !== JSON.stringify(kept)) this.conflicts.push([known, kept]);
    this.events.set(kept.n, kept);
    if (!this.receivedAt.has(kept.n)) this.receivedAt.set(kept.n, Date.now());
  }

  act() {
    if (!this.state || this.result || this.closed) return;
    if (this.state[71] !== this.seat || this.state[76] >= this.state[2]) return;
    if (this.onChance?.(this)) return;
    if (this.state[72] === 0) {
      this.room.send("roll");
    } else {
      const last = this.events.get(Math.max(...this.events.keys()));
      if (last?.kind === "roll" && last.seat === this.seat && last.legal) this.room.send("move", { token: this.choose(last.legal) });
    }
  }

  // The room's process may be gone: join the restored room with the seat key, on any process.
  async rejoin() {
    const deadline = Date.now() + 20000;
    for (let attempt = 0; Date.now() < deadline; ++attempt) {
      try {
        const since = this.events.size === 0 ? 0 : Math.max(...this.events.keys()) + 1;
        const room = await this.client(attempt).joinById(this.roomId, {
          protocol: PROTOCOL,
          resume: { seat: this.seat, key: this.seatKey },
          since,
        });
        this.rejoins += 1;
        await this.attach(room);
        return;
      } catch (e) {
        this.rejoinError = e.message;
        await new Promise((r) => setTimeout(r, 200));
      }
    }
    this.resolveEnd(null);
  }

  // The roll events in order, and whether their numbers are 0, 1, 2, ... without a gap.
  rolls() {
    const numbers = [...this.events.keys()].sort((a, b) => a - b);
    const contiguous = numbers.every((n, i) => n === i);
    const rolls = numbers.map((n) => this.events.get(n)).filter((e) => e.kind === "roll");
    return { contiguous, rolls, indicesInOrder: rolls.every((e, i) => e.roll === i) };
  }

  async leave() {
    this.closed = true;
    await this.room?.leave(true);
  }
}

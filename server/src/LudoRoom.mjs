// One online match. The room is the authority: it rolls the sealed die, applies every command
// through the WebAssembly rules, stores its record after every applied action and then
// broadcasts the action as an event with the new public state and its hash. Clients only ask.

import { createHash, randomBytes } from "node:crypto";
import { CloseCode, Room, ServerError } from "@colyseus/core";
import { Level, Outcome, RulesMatch } from "./rules.mjs";
import { SealedDie } from "./die.mjs";
import { ProtocolError, PROTOCOL, checkProtocol, command, matchRequest, playerName, resumeRequest } from "./protocol.mjs";
import { hashKey } from "./records.mjs";
import { newCode } from "./codes.mjs";
import { log } from "./log.mjs";

// Seat colours in turn order (clockwise): Red, Green, Yellow, Blue.
const COLOURS = { 2: [1, 3], 3: [1, 4, 3], 4: [1, 4, 3, 2] };
const CLOSE_MALFORMED = 4002;
const CLOSE_FLOOD = 4029;
const REFUSED_JOIN = 4403;
const REFUSED_REQUEST = 403;

function stateHash(state) {
  return createHash("sha256").update(state).digest("hex");
}

export class LudoRoom extends Room {
  // Set by the server before any room is made: { settings, store, restores }.
  static context;

  static async onAuth(_token, options) {
    try {
      checkProtocol(options);
    } catch (e) {
      throw new ServerError(REFUSED_REQUEST, e.message);
    }
    return true;
  }

  async onCreate(options) {
    const { settings, store, restores } = LudoRoom.context;
    this.settings = settings;
    this.store = store;
    this.autoDispose = false;
    this.chain = Promise.resolve();
    this.timer = null;
    this.lastOccupied = Date.now();
    const restoring = typeof options.restore === "string" ? restores.get(options.restore) : undefined;
    restores.delete(options.restore);
    if (options.restore !== undefined && restoring === undefined) throw new ServerError(REFUSED_REQUEST, "no such room to restore");
    if (restoring) {
      this.restoreFrom(restoring.record, restoring.events);
    } else {
      let request;
      try {
        request = matchRequest(options);
      } catch (e) {
        throw new ServerError(REFUSED_REQUEST, e.message);
      }
      await this.startFresh(request);
    }
    // Room for a seat's new connection while its old one may still be awaited.
    this.maxClients = 2 * this.seats.filter((s) => s.kind === "person").length;
    await this.setPrivate(!this.config.quick || this.started);
    this.onMessage("*", (client, type, body) => this.onCommand(client, type, body));
    this.clock.setInterval(() => this.checkVacant(), 1000);
    if (restoring) {
      this.lastOccupied = Date.now();
      this.schedule();
    }
  }

  async startFresh(request) {
    this.config = { ...request, colours: COLOURS[request.seats] };
    this.rules = RulesMatch.create(request.variant, this.config.colours);
    this.die = new SealedDie();
    this.rollList = [];
    this.log = [];
    this.actions = 0;
    this.started = false;
    this.over = false;
    this.seats = request.levels.map((level) => ({
      name: level === null ? "" : level === "hard" ? "Computer (Hard)" : "Computer (Easy)",
      kind: level === null ? "person" : "computer",
      level,
      keyHash: null,
      taken: level !== null,
      connected: false,
      away: false,
      forfeited: false,
    }));
    this.code = null;
    if (!request.quick) {
      for (let attempt = 0; this.code === null && attempt < 8; ++attempt) {
        const code = newCode();
        if (await this.store.reserveCode(code, this.roomId)) this.code = code;
      }
      if (this.code === null) throw new ServerError(500, "no free room code");
    }
    await this.saveRecord([]);
    log(`room ${this.roomId} made: variant ${request.variant}, ${request.seats} seats, seal ${this.die.seal}`);
  }

  restoreFrom(record, events) {
    this.config = record.config;
    this.rules = RulesMatch.restore(Buffer.from(record.snapshot, "base64"));
    this.die = SealedDie.resume(this.store.openSecret(record.secret), record.rollList.length);
    if (this.die.seal !== record.seal) throw new ServerError(500, "restored die does not match its seal");
    this.rollList = record.rollList;
    this.log = events;
    this.actions = record.actions;
    this.started = record.started;
    this.over = record.over;
    this.code = record.code;
    this.seats = record.seats.map((s) => ({ ...s, connected: false }));
    log(`room ${this.roomId} restored at action ${this.actions}, roll ${this.rollList.length}`);
  }

  record() {
    return {
      roomId: this.roomId,
      processId: LudoRoom.context.processId,
      config: this.config,
      code: this.code,
      seal: this.die.seal,
      secret: this.store.sealSecret(this.die.secret),
      rollList: this.rollList,
      actions: this.actions,
      started: this.started,
      over: this.over,
      snapshot: Buffer.from(this.rules.snapshot()).toString("base64"),
      seats: this.seats.map(({ connected, ...kept }) => kept),
    };
  }

  async saveRecord(events) {
    try {
      await this.store.save(this.record(), events);
    } catch (e) {
      log(`room ${this.roomId}: the record could not be stored (${e.message}); the match goes on without failover`);
    }
  }

  publicSeats() {
    return this.seats.map((s, i) => ({
      colour: this.config.colours[i],
      name: s.name,
      kind: s.kind,
      level: s.level,
      taken: s.taken,
      connected: s.kind === "computer" || s.connected,
      away: s.away,
      forfeited: s.forfeited,
    }));
  }

  // Runs room work one piece at a time: each action is applied, stored and sent before the next.
  enqueue(work) {
    this.chain = this.chain.then(work).catch((e) => log(`room ${this.roomId}: ${e.stack ?? e}`));
    return this.chain;
  }

  // The room's own state changes: appended to the log, stored, then broadcast.
  async commit(event) {
    const state = this.rules.state();
    const full = { ...event, n: this.actions, hash: stateHash(state) };
    this.actions += 1;
    this.log.push(full);
    await this.saveRecord([full]);
    this.broadcast("event", { ...full, state });
  }

  welcome(client, seat, seatKey, since) {
    const state = this.rules.state();
    client.send("welcome", {
      protocol: PROTOCOL,
      roomId: this.roomId,
      code: this.code,
      seat,
      seatKey,
      seal: this.die.seal,
      config: { variant: this.config.variant, seats: this.config.seats, quick: this.config.quick, colours: this.config.colours },
      seats: this.publicSeats(),
      started: this.started,
      actions: this.actions,
      state,
      hash: stateHash(state),
      events: this.log.slice(Math.max(0, Math.min(since, this.log.length))),
    });
    if (this.over) client.send("end", this.result());
  }

  onJoin(client, options) {
    const resume = resumeRequest(options);
    let seat;
    let seatKey = null;
    if (resume) {
      const s = this.seats[resume.seat];
      if (!s || s.kind !== "person" || s.forfeited || s.keyHash !== hashKey(resume.key)) {
        throw new ServerError(REFUSED_JOIN, "That seat cannot be taken back.");
      }
      if (s.connected) this.clients.find((c) => c.userData?.seat === resume.seat)?.leave(4001);
      seat = resume.seat;
    } else {
      if (this.code !== null && this.seats.some((s) => s.kind === "person" && s.taken) && options.code !== this.code) {
        throw new ServerError(REFUSED_JOIN, "This room needs its code.");
      }
      if (this.started) throw new ServerError(REFUSED_JOIN, "This match has already started.");
      seat = this.seats.findIndex((s) => s.kind === "person" && !s.taken);
      if (seat < 0) throw new ServerError(REFUSED_JOIN, "This room is full.");
      seatKey = randomBytes(18).toString("base64url");
      Object.assign(this.seats[seat], { taken: true, keyHash: hashKey(seatKey), name: playerName(options) });
    }
    Object.assign(this.seats[seat], { connected: true, away: false });
    client.userData = { ...client.userData, seat };
    this.welcome(client, seat, seatKey, resume ? (Number.isInteger(options.since) ? options.since : 0) : 0);
    this.broadcast("lobby", { seats: this.publicSeats() }, { except: client });
    this.enqueue(async () => {
      if (!this.started && this.seats.every((s) => s.taken)) {
        this.started = true;
        await this.setPrivate(true);
        await this.commit({ kind: "start", seats: this.publicSeats() });
      } else {
        await this.saveRecord([]);
      }
      this.schedule();
    });
  }

  // A lost connection is awaited for a while; one this room closed is not (its player can
  // still take the seat back with the seat key).
  onDrop(client, code) {
    const seat = client.userData?.seat;
    if (seat !== undefined) this.seats[seat].connected = false;
    this.broadcast("lobby", { seats: this.publicSeats() });
    if (code !== CLOSE_MALFORMED && code !== CLOSE_FLOOD) this.allowReconnection(client, this.settings.reconnectSeconds);
  }

  onReconnect(client) {
    const seat = client.userData?.seat;
    if (seat === undefined) return;
    Object.assign(this.seats[seat], { connected: true, away: false });
    this.welcome(client, seat, null, 0);
    this.broadcast("lobby", { seats: this.publicSeats() });
    this.enqueue(() => this.schedule());
  }

  // Leaving on purpose forfeits a seat of a started match (before the start it frees it); a
  // connection lost for good leaves the seat to the computer until its player comes back.
  onLeave(client, code) {
    const seat = client.userData?.seat;
    if (seat === undefined) return;
    const s = this.seats[seat];
    if (s.keyHash === null || this.clients.some((c) => c !== client && c.userData?.seat === seat)) return;
    s.connected = false;
    if (code !== CloseCode.CONSENTED) {
      this.broadcast("lobby", { seats: this.publicSeats() });
      return;
    }
    this.enqueue(async () => {
      if (!this.started) {
        Object.assign(s, { taken: false, keyHash: null, name: "" });
        this.broadcast("lobby", { seats: this.publicSeats() });
        await this.saveRecord([]);
      } else if (!this.over && !s.forfeited) {
        s.forfeited = true;
        await this.commit({ kind: "forfeit", seat });
        this.schedule();
      }
    });
  }

  // Every message from a client: checked, then queued. A malformed one closes that client.
  onCommand(client, type, body) {
    const seat = client.userData?.seat;
    const cmd = command(type, body);
    if (cmd === null || seat === undefined) {
      client.leave(CLOSE_MALFORMED);
      return;
    }
    this.enqueue(async () => {
      const s = this.seats[seat];
      if (s.away) {
        s.away = false;
        this.broadcast("lobby", { seats: this.publicSeats() });
      }
      if (cmd.type === "back") {
        this.schedule();
        return;
      }
      const refusal = this.refusal(seat, cmd);
      if (refusal) {
        client.send("refused", { command: cmd.type, reason: refusal });
        return;
      }
      await this.apply(seat, cmd);
      this.schedule();
    });
  }

  refusal(seat, cmd) {
    if (!this.started) return "The match has not started.";
    if (this.over) return "The match is over.";
    if (this.seats[seat].forfeited) return "This seat has left the match.";
    const state = this.rules.state();
    if (state[71] !== seat) return "It is not your chance.";
    if (cmd.type === "roll" && state[72] !== 0) return "Move a token first.";
    if (cmd.type === "move" && state[72] === 0) return "Roll first.";
    if (cmd.type === "move" && ((this.rules.legal() >> cmd.token) & 1) === 0) return "That token cannot move.";
    return null;
  }

  async apply(seat, cmd) {
    if (cmd.type === "roll") {
      const number = this.die.roll();
      this.rollList.push(number);
      const outcome = this.rules.roll(number);
      const legal = outcome === Outcome.CHOOSE ? this.rules.legal() : 0;
      await this.commit({ kind: "roll", seat, number, roll: this.rollList.length - 1, outcome, legal });
    } else {
      const result = this.rules.move(cmd.token);
      await this.commit({ kind: "move", seat, token: cmd.token, ...result });
    }
    if (this.rules.state()[76] >= this.config.seats && !this.over) {
      this.over = true;
      await this.commit({ kind: "end" });
      this.broadcast("end", this.result());
      if (this.code !== null) await this.store.releaseCode(this.code);
    }
  }

  result() {
    const state = this.rules.state();
    return {
      places: Array.from(state.subarray(77, 77 + state[76])),
      forfeited: this.seats.map((s) => s.forfeited),
      seal: this.die.seal,
      secret: this.die.secret.toString("hex"),
      rolls: this.rollList,
    };
  }

  // Whoever has the chance next: the computer after a short pause, or a person within the
  // grace time, after which the computer plays the seat until its player answers again.
  // Node's own timers: the room clock only ticks with the state patches (every 50 ms).
  schedule() {
    clearTimeout(this.timer);
    this.timer = null;
    if (!this.started || this.over || this.disposed) return;
    const seat = this.rules.state()[71];
    const s = this.seats[seat];
    if (s.kind === "computer" || s.away || s.forfeited) {
      this.timer = setTimeout(() => this.enqueue(() => this.playFor(seat)), this.settings.computerDelayMs);
    } else {
      this.timer = setTimeout(() => {
        this.enqueue(() => {
          s.away = true;
          this.broadcast("lobby", { seats: this.publicSeats() });
          this.schedule();
        });
      }, this.settings.graceMs);
    }
  }

  async playFor(seat) {
    const state = this.rules.state();
    if (this.over || state[71] !== seat) return this.schedule();
    const level = this.seats[seat].level === "hard" ? Level.HARD : Level.EASY;
    await this.apply(seat, state[72] === 0 ? { type: "roll" } : { type: "move", token: this.rules.choose(level) });
    this.schedule();
  }

  checkVacant() {
    if (this.clients.length > 0) {
      this.lastOccupied = Date.now();
      return;
    }
    const limit = this.over ? 5000 : this.settings.reconnectSeconds * 1000 + 60000;
    if (Date.now() - this.lastOccupied > limit) {
      this.abandoned = true;
      this.disconnect();
    }
  }

  // A frame that is not a room message, or one that does not decode, closes that client; so
  // does sending more than the cap in a second (counted here on the wall clock: the room's own
  // clock only moves with state patches, which this room does not send).
  _onMessage(client, buffer) {
    const now = Date.now();
    const rate = (client.userData ??= {}).rate ?? { from: now, count: 0 };
    if (now - rate.from >= 1000) Object.assign(rate, { from: now, count: 0 });
    rate.count += 1;
    client.userData.rate = rate;
    if (rate.count > this.settings.messagesPerSecond) {
      client.leave(CLOSE_FLOOD);
      return;
    }
    try {
      if (!buffer || buffer.length === 0 || ![10, 12, 13, 18].includes(buffer[0])) throw new ProtocolError("bad frame");
      super._onMessage(client, buffer);
    } catch {
      client.leave(CLOSE_MALFORMED);
    }
  }

  async onDispose() {
    clearTimeout(this.timer);
    this.disposed = true;
    await this.chain?.catch(() => {});
    if (this.over || this.abandoned) {
      await this.store.remove(this.roomId);
      if (this.code !== null) await this.store.releaseCode(this.code);
    }
    this.rules?.free();
  }
}

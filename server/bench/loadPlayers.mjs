// One client process of the load run (forked by load.mjs): plays the matches the parent hands
// it on the JS SDK, each player thinking THINK_MS before a command, and answers the parent's
// requests with its samples. Arguments: the server endpoints, comma-separated.

import { Player } from "../test/player.mjs";

// The SDK reports its reconnection tries on the console (console.info, standard output): keep
// them off the figures.
console.log = console.info = () => {};

const endpoints = process.argv[2].split(",");
const thinkMs = Number(process.env.THINK_MS ?? 400);
const latencies = [];
const pairs = [];
let watched = new Map();

const think = (p) => {
  // A person's pace: wait, then act; time from the command to the event it caused.
  p.onChance = () => {
    if (p.thinking) return true;
    p.thinking = true;
    setTimeout(() => {
      p.thinking = false;
      p.sentAt = performance.now();
      p.onChance = null;
      p.act();
      think(p);
    }, thinkMs);
    return true;
  };
};

// One match by its number in the whole run (which picks the endpoints): create a private
// room, join it by code, then both players play on. Returns the join time.
async function startMatch(index) {
  const a = new Player(endpoints, "A");
  const b = new Player(endpoints, "B");
  const started = performance.now();
  const { code } = await a.create({ variant: 0, seats: 2 }, index);
  await b.joinByCode(code, index + 1);
  const joinMs = performance.now() - started;
  for (const p of [a, b]) {
    p.room.onMessage("event", (e) => {
      if (e.seat === p.seat && p.sentAt !== undefined) {
        latencies.push(performance.now() - p.sentAt);
        p.sentAt = undefined;
      }
    });
    think(p);
    p.act();
  }
  pairs.push([a, b]);
  return joinMs;
}

// Until every watched match shows an event newer than its last before the kill (or 60 s):
// the time from the kill to that event, per match.
function failoverTimes(killedAt) {
  const times = [];
  return new Promise((resolve) => {
    const poll = setInterval(() => {
      for (const [a, last] of watched) {
        const newer = [...a.receivedAt].filter(([n]) => n > last).map(([, t]) => t);
        if (newer.length > 0) {
          times.push(Math.min(...newer) - killedAt);
          watched.delete(a);
        }
      }
      if (watched.size === 0 || Date.now() - killedAt > 60000) {
        clearInterval(poll);
        resolve(times);
      }
    }, 20);
  });
}

const requests = {
  join: async ({ matches }) => ({ joins: await Promise.all(matches.map(startMatch)) }),
  measure: () => {
    latencies.length = 0;
    return {};
  },
  report: () => ({ latencies, running: pairs.filter(([a]) => !a.result).length }),
  // The rooms of the process about to be killed: remember each running match's last event.
  watch: ({ rooms }) => {
    const hosted = new Set(rooms);
    watched = new Map(pairs.filter(([a]) => !a.result && hosted.has(a.roomId)).map(([a]) => [a, Math.max(...a.events.keys())]));
    return { hosted: watched.size };
  },
  failover: async ({ killedAt }) => ({ times: await failoverTimes(killedAt) }),
};

// The parent is gone: so is the run.
process.on("disconnect", () => process.exit());
process.on("message", async (request) => {
  try {
    process.send({ type: request.type, ...(await requests[request.type](request)) });
  } catch (e) {
    process.send({ type: "error", error: e.stack });
  }
});

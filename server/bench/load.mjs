// Load run (not a test): MATCHES concurrent two-player matches across two server processes on
// this machine (all players share one loopback address, so the code-try limit is raised),
// players on the JS SDK thinking THINK_MS before each command. Prints join time,
// command-to-broadcast time, memory per room, CPU per match, then kills one process and times
// the failover of its rooms. Usage: node bench/load.mjs RULES_MODULE [MATCHES] [SECONDS]

import { readFileSync } from "node:fs";
import { startCluster } from "../test/cluster.mjs";
import { Player } from "../test/player.mjs";

// The SDK reports its reconnection tries on the console: keep them off the figures.
const report = (line) => process.stdout.write(`${line}\n`);
console.log = () => {};

const [rules, matchesText = "1000", secondsText = "30"] = process.argv.slice(2);
const matches = Number(matchesText);
const seconds = Number(secondsText);
const thinkMs = Number(process.env.THINK_MS ?? 400);

const rssKb = (pid) => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]);
const cpuTicks = (pid) => {
  const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
  return Number(fields[11]) + Number(fields[12]);
};
const pct = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
};
const progress = (done, total, what) => process.stderr.write(`\r${what}: ${done}/${total}   `);

const cluster = await startCluster({
  rules,
  env: { LUDO_COMPUTER_DELAY_MS: "400", LUDO_GRACE_MS: "60000", LUDO_ALIVE_MS: "1500", LUDO_MESSAGES_PER_SECOND: "50", LUDO_CODE_TRIES_PER_MINUTE: "100000" },
});
try {
  const endpoints = cluster.servers.map((s) => s.endpoint);
  const pids = cluster.servers.map((s) => s.child.pid);
  const rssBefore = pids.map(rssKb);
  const latencies = [];
  const joins = [];
  const pairs = [];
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
  for (let i = 0; i < matches; i += 50) {
    await Promise.all(
      Array.from({ length: Math.min(50, matches - i) }, async (_, j) => {
        const a = new Player(endpoints, "A");
        const b = new Player(endpoints, "B");
        const started = performance.now();
        const { code } = await a.create({ variant: 0, seats: 2 }, i + j);
        await b.joinByCode(code, i + j + 1);
        joins.push(performance.now() - started);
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
      }),
    );
    progress(Math.min(i + 50, matches), matches, "matches joined");
  }
  process.stderr.write("\n");
  const cpuBefore = pids.map(cpuTicks);
  const measureStart = performance.now();
  latencies.length = 0;
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const elapsed = (performance.now() - measureStart) / 1000;
  const cpu = pids.map((pid, i) => (cpuTicks(pid) - cpuBefore[i]) / 100);
  const rssAfter = pids.map(rssKb);
  const running = pairs.filter(([a]) => !a.result).length;
  report(`matches: ${matches} (${running} still running after ${elapsed.toFixed(0)} s), think time ${thinkMs} ms`);
  report(`join (create + join by code): median ${pct(joins, 50).toFixed(1)} ms, p99 ${pct(joins, 99).toFixed(1)} ms`);
  report(`command to broadcast: ${latencies.length} samples, median ${pct(latencies, 50).toFixed(2)} ms, p99 ${pct(latencies, 99).toFixed(2)} ms`);
  report(`memory per room: ${(((rssAfter[0] + rssAfter[1] - rssBefore[0] - rssBefore[1]) / matches)).toFixed(1)} KB (server RSS ${rssAfter.map((k) => (k / 1024).toFixed(0)).join(" + ")} MB)`);
  report(`CPU per match: ${(((cpu[0] + cpu[1]) / elapsed / matches) * 1000).toFixed(3)} ms per second (${cpu.map((c) => ((c / elapsed) * 100).toFixed(0)).join("% + ")}% of a core)`);

  // Failover: kill the first process; time until each of its matches shows a new event.
  const victim = cluster.servers[0];
  const hosted = pairs.filter(([a]) => !a.result && victim.log.includes(`room ${a.roomId} made`));
  const lastSeen = new Map(hosted.map(([a]) => [a, Math.max(...a.events.keys())]));
  const killedAt = Date.now();
  victim.child.kill("SIGKILL");
  const times = [];
  await new Promise((resolve) => {
    const poll = setInterval(() => {
      for (const [a, last] of lastSeen) {
        const newer = [...a.receivedAt].filter(([n]) => n > last).map(([, t]) => t);
        if (newer.length > 0) {
          times.push(Math.min(...newer) - killedAt);
          lastSeen.delete(a);
        }
      }
      if (lastSeen.size === 0 || Date.now() - killedAt > 60000) {
        clearInterval(poll);
        resolve();
      }
    }, 20);
  });
  report(`failover: ${hosted.length} matches on the killed process, ${times.length} went on; first new event after the kill: median ${pct(times, 50)} ms, max ${Math.max(...times)} ms`);
  for (const [a, b] of pairs) {
    a.closed = b.closed = true;
  }
} catch (e) {
  process.stderr.write(`load run failed: ${e.stack}\n`);
  process.exitCode = 1;
} finally {
  await cluster.stop();
  process.exit();
}

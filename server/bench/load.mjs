// Load run (not a test): MATCHES concurrent two-player matches across two server processes on
// this machine (all players share one loopback address, so the code-try limit is raised),
// players on the JS SDK thinking THINK_MS before each command, spread over CLIENTS client
// processes (loadPlayers.mjs; default 1) so that no single client thread is the bottleneck.
// Prints join time, command-to-broadcast time, memory per room, CPU per match, then kills one
// process and times the failover of its rooms.
// Usage: node bench/load.mjs [--clients CLIENTS] RULES_MODULE [MATCHES] [SECONDS]

import { fork } from "node:child_process";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { startCluster } from "../test/cluster.mjs";

const playersPath = fileURLToPath(new URL("loadPlayers.mjs", import.meta.url));
const report = (line) => process.stdout.write(`${line}\n`);
const usage = "usage: node bench/load.mjs [--clients CLIENTS] RULES_MODULE [MATCHES] [SECONDS]";

function parseArguments(args) {
  const count = (text, what) => {
    if (!/^[1-9][0-9]*$/.test(text ?? "")) throw new Error(`${what} must be a whole number of at least 1, not "${text}"\n${usage}`);
    return Number(text);
  };
  let clients = 1;
  const clientsAt = args.indexOf("--clients");
  if (clientsAt >= 0) clients = count(args.splice(clientsAt, 2)[1], "--clients");
  const [rules, matchesText = "1000", secondsText = "30"] = args;
  if (!rules || rules.startsWith("-")) throw new Error(usage);
  return { rules: resolve(rules), clients, matches: count(matchesText, "MATCHES"), seconds: count(secondsText, "SECONDS") };
}

let options;
try {
  options = parseArguments(process.argv.slice(2));
} catch (e) {
  process.stderr.write(`${e.message}\n`);
  process.exit(2);
}
const { rules, clients, matches, seconds } = options;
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

// One request to a client process and its answer; a process that fails or exits fails the run.
function ask(child, request) {
  return new Promise((resolve, reject) => {
    const onMessage = (answer) => {
      done();
      if (answer.type === "error") reject(new Error(`client process ${child.pid}: ${answer.error}`));
      else resolve(answer);
    };
    const onExit = (code, signal) => {
      done();
      reject(new Error(`client process ${child.pid} exited (${code ?? signal})`));
    };
    const done = () => {
      child.off("message", onMessage);
      child.off("exit", onExit);
    };
    child.on("message", onMessage);
    child.once("exit", onExit);
    child.send(request);
  });
}

const cluster = await startCluster({
  rules,
  env: { LUDO_COMPUTER_DELAY_MS: "400", LUDO_GRACE_MS: "60000", LUDO_ALIVE_MS: "1500", LUDO_MESSAGES_PER_SECOND: "50", LUDO_CODE_TRIES_PER_MINUTE: "100000" },
});
const players = [];
try {
  const endpoints = cluster.servers.map((s) => s.endpoint);
  const pids = cluster.servers.map((s) => s.child.pid);
  for (let k = 0; k < clients; ++k) {
    players.push(fork(playersPath, [endpoints.join(",")], { env: { ...process.env, THINK_MS: String(thinkMs) }, serialization: "advanced" }));
  }
  const askAll = (request) => Promise.all(players.map((child) => ask(child, request)));
  const rssBefore = pids.map(rssKb);

  // Batches of 50 matches at a time over all client processes, dealt out in turn.
  const joins = [];
  for (let i = 0; i < matches; i += 50) {
    const batch = Array.from({ length: Math.min(50, matches - i) }, (_, j) => i + j);
    const answers = await Promise.all(players.map((child, k) => ask(child, { type: "join", matches: batch.filter((_, j) => j % clients === k) })));
    for (const answer of answers) joins.push(...answer.joins);
    progress(Math.min(i + 50, matches), matches, "matches joined");
  }
  process.stderr.write("\n");

  await askAll({ type: "measure" });
  const cpuBefore = pids.map(cpuTicks);
  const measureStart = performance.now();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const elapsed = (performance.now() - measureStart) / 1000;
  const cpu = pids.map((pid, i) => (cpuTicks(pid) - cpuBefore[i]) / 100);
  const rssAfter = pids.map(rssKb);
  const samples = await askAll({ type: "report" });
  const latencies = samples.flatMap((s) => s.latencies);
  const running = samples.reduce((sum, s) => sum + s.running, 0);
  const processes = `${clients} client process${clients === 1 ? "" : "es"}`;
  report(`matches: ${matches} (${running} still running after ${elapsed.toFixed(0)} s), think time ${thinkMs} ms, ${processes}`);
  report(`join (create + join by code): median ${pct(joins, 50).toFixed(1)} ms, p99 ${pct(joins, 99).toFixed(1)} ms`);
  report(`command to broadcast: ${latencies.length} samples, median ${pct(latencies, 50).toFixed(2)} ms, p99 ${pct(latencies, 99).toFixed(2)} ms`);
  report(`memory per room: ${((rssAfter[0] + rssAfter[1] - rssBefore[0] - rssBefore[1]) / matches).toFixed(1)} KB (server RSS ${rssAfter.map((k) => (k / 1024).toFixed(0)).join(" + ")} MB)`);
  report(`CPU per match: ${(((cpu[0] + cpu[1]) / elapsed / matches) * 1000).toFixed(3)} ms per second (${cpu.map((c) => ((c / elapsed) * 100).toFixed(0)).join("% + ")}% of a core)`);

  // Failover: kill the first process; time until each of its matches shows a new event.
  const victim = cluster.servers[0];
  const rooms = [...victim.log.matchAll(/room (\S+) made/g)].map((m) => m[1]);
  const hosted = (await askAll({ type: "watch", rooms })).reduce((sum, w) => sum + w.hosted, 0);
  const killedAt = Date.now();
  victim.child.kill("SIGKILL");
  const times = (await askAll({ type: "failover", killedAt })).flatMap((f) => f.times);
  report(`failover: ${hosted} matches on the killed process, ${times.length} went on; first new event after the kill: median ${pct(times, 50)} ms, max ${Math.max(...times)} ms`);
} catch (e) {
  process.stderr.write(`load run failed: ${e.stack}\n`);
  process.exitCode = 1;
} finally {
  for (const child of players) child.kill("SIGKILL");
  await cluster.stop();
  process.exit();
}

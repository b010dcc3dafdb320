// Starts Redis and server processes on free loopback ports for a test, and always stops them.

import { spawn } from "node:child_process";
import { randomBytes } from "node:crypto";
import { createServer } from "node:net";
import { once } from "node:events";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";

const mainPath = fileURLToPath(new URL("../src/main.mjs", import.meta.url));

async function freePort() {
  const probe = createServer();
  probe.listen(0, "127.0.0.1");
  await once(probe, "listening");
  const { port } = probe.address();
  probe.close();
  await once(probe, "close");
  return port;
}

function waitForLine(child, pattern, what) {
  return new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error(`${what} did not start: ${seen.slice(-500)}`)), 15000);
    const onData = (chunk) => {
      seen += chunk;
      if (pattern.test(seen)) {
        clearTimeout(timer);
        resolve();
      }
    };
    child.stdout?.on("data", onData);
    child.stderr.on("data", onData);
    child.once("exit", (code) => reject(new Error(`${what} exited (${code}): ${seen.slice(-500)}`)));
  });
}

export async function startCluster({ rules, processes = 2, env = {} }) {
  const children = [];
  const redisPort = await freePort();
  const redis = spawn("redis-server", ["--port", String(redisPort), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  children.push(redis);
  await waitForLine(redis, /Ready to accept connections/, "redis-server");
  const recordKey = randomBytes(32).toString("hex");
  const servers = [];
  const startServer = async () => {
    const port = await freePort();
    const child = spawn(process.execPath, [mainPath], {
      stdio: ["ignore", "ignore", "pipe"],
      env: {
        ...process.env,
        LUDO_PORT: String(port),
        LUDO_REDIS: `redis://127.0.0.1:${redisPort}`,
        LUDO_RULES_MODULE: rules,
        LUDO_RECORD_KEY: recordKey,
        ...env,
      },
    });
    children.push(child);
    const server = { port, endpoint: `http://127.0.0.1:${port}`, child, log: "" };
    child.stderr.on("data", (chunk) => {
      server.log += chunk;
      if (process.env.LUDO_TEST_VERBOSE) process.stderr.write(chunk);
    });
    await waitForLine(child, /ready on/, `server on port ${port}`);
    servers.push(server);
    return server;
  };
  for (let i = 0; i < processes; ++i) await startServer();
  return {
    redisUrl: `redis://127.0.0.1:${redisPort}`,
    servers,
    startServer,
    async stop() {
      for (const child of children.reverse()) {
        if (child.exitCode === null && child.signalCode === null) {
          child.kill("SIGKILL");
          await once(child, "exit");
        }
      }
    },
  };
}

// A cluster for one test file: started before its tests with the server settings given (the
// rules module from LUDO_RULES_MODULE), stopped after them. Read `.cluster` inside a test;
// `ready` runs once it has started.
export function clusterForTests(env, ready = () => {}) {
  const holder = { cluster: null };
  before(async () => {
    holder.cluster = await startCluster({ rules: process.env.LUDO_RULES_MODULE, env });
    ready(holder.cluster);
  });
  after(() => holder.cluster?.stop());
  return holder;
}

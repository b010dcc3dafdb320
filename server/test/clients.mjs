// Headless client processes for the tests: their output collected, their exit awaited.

import { spawn } from "node:child_process";
import { once } from "node:events";

export function spawnClient(path, args) {
  const child = spawn(path, args, { stdio: ["ignore", "pipe", "pipe"] });
  const out = { stdout: "", stderr: "" };
  child.stdout.on("data", (c) => (out.stdout += c));
  child.stderr.on("data", (c) => (out.stderr += c));
  const exited = once(child, "exit").then(([code]) => ({ code, ...out }));
  return { child, out, exited };
}

// The matches of a pattern in a client's output, once they have been printed.
export function printed(client, pattern, ms = 10000) {
  return new Promise((resolve, reject) => {
    const look = () => {
      const match = pattern.exec(client.out.stdout);
      if (!match) return false;
      clearTimeout(timer);
      resolve(match);
      return true;
    };
    const timer = setTimeout(() => reject(new Error(`not printed ${pattern}: ${client.out.stderr.slice(-800)}`)), ms);
    if (!look()) client.child.stdout.on("data", look);
  });
}

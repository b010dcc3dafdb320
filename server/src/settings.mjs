// The server's settings, from the command line (--name value) or the environment (LUDO_NAME).
// Every value is checked: a wrong one stops the server with a message saying which.

const definitions = {
  port: { env: "LUDO_PORT", fallback: 2567, min: 1, max: 65535 },
  host: { env: "LUDO_HOST", fallback: "127.0.0.1" },
  publicAddress: { env: "LUDO_PUBLIC_ADDRESS", fallback: "" },
  redis: { env: "LUDO_REDIS", fallback: "redis://127.0.0.1:6379" },
  rules: { env: "LUDO_RULES_MODULE", fallback: "" },
  graceMs: { env: "LUDO_GRACE_MS", fallback: 15000, min: 100, max: 600000 },
  computerDelayMs: { env: "LUDO_COMPUTER_DELAY_MS", fallback: 600, min: 0, max: 10000 },
  reconnectSeconds: { env: "LUDO_RECONNECT_SECONDS", fallback: 30, min: 1, max: 600 },
  aliveMs: { env: "LUDO_ALIVE_MS", fallback: 2000, min: 300, max: 60000 },
  codeTriesPerMinute: { env: "LUDO_CODE_TRIES_PER_MINUTE", fallback: 20, min: 1, max: 100000 },
  // 64 hex characters shared by every server process: seals the die's secret in stored records.
  recordKey: { env: "LUDO_RECORD_KEY", fallback: "" },
  messagesPerSecond: { env: "LUDO_MESSAGES_PER_SECOND", fallback: 20, min: 1, max: 1000 },
};

export function readSettings(argv = process.argv.slice(2), env = process.env) {
  const given = {};
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, "").replace(/-([a-z])/g, (_, c) => c.toUpperCase());
    if (!(name in definitions) || i + 1 >= argv.length) throw new Error(`unknown or incomplete option ${argv[i]}`);
    given[name] = argv[i + 1];
  }
  const settings = {};
  for (const [name, d] of Object.entries(definitions)) {
    const text = given[name] ?? env[d.env];
    if (text === undefined) {
      settings[name] = d.fallback;
    } else if (typeof d.fallback === "number") {
      const value = Number(text);
      if (!Number.isInteger(value) || value < d.min || value > d.max) {
        throw new Error(`${name} must be a whole number from ${d.min} to ${d.max}, not "${text}"`);
      }
      settings[name] = value;
    } else {
      settings[name] = text;
    }
  }
  if (!settings.rules) throw new Error("rules: the path of room-rules.cjs is needed (--rules or LUDO_RULES_MODULE)");
  if (!/^[0-9a-f]{64}$/i.test(settings.recordKey)) {
    throw new Error("recordKey: 64 hex characters shared by every server process are needed (--record-key or LUDO_RECORD_KEY)");
  }
  if (!settings.publicAddress) settings.publicAddress = `${settings.host}:${settings.port}`;
  return settings;
}

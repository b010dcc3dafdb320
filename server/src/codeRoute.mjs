// POST /code/join { code, options }: joins the private room of a code. Attempts are counted per
// address across all processes, so codes cannot be tried in bulk.

import { matchMaker } from "@colyseus/core";
import { normaliseCode } from "./codes.mjs";

const MAX_BODY = 4096;

function reply(res, status, body) {
  const json = JSON.stringify(body);
  res.writeHead(status, { "content-type": "application/json", "content-length": Buffer.byteLength(json) });
  res.end(json);
}

async function readJson(req) {
  let text = "";
  for await (const chunk of req) {
    text += chunk;
    if (text.length > MAX_BODY) throw new Error("too long");
  }
  return JSON.parse(text);
}

export function codeRoute(store, settings) {
  return async (req, res) => {
    try {
      const address = req.socket.remoteAddress ?? "unknown";
      if (!(await store.allowCodeTry(address, settings.codeTriesPerMinute))) {
        return reply(res, 429, { error: "Too many tries with room codes: wait a minute and try again." });
      }
      let body;
      try {
        body = await readJson(req);
      } catch {
        return reply(res, 400, { error: "The request is not valid JSON." });
      }
      const code = normaliseCode(body?.code);
      const roomId = code === null ? null : await store.roomOfCode(code);
      if (roomId === null) return reply(res, 404, { error: "No room has that code." });
      const options = typeof body.options === "object" && body.options !== null ? body.options : {};
      const reservation = await matchMaker.joinById(roomId, { ...options, code }, { token: undefined, headers: new Headers() });
      return reply(res, 200, reservation);
    } catch (e) {
      return reply(res, e.code >= 400 && e.code < 600 ? e.code : 409, { error: e.message });
    }
  };
}

// Puts the route in front of the server's own request handling.
export function mountRoute(httpServer, path, handler) {
  const others = httpServer.listeners("request");
  httpServer.removeAllListeners("request");
  httpServer.on("request", (req, res) => {
    if (req.method === "POST" && req.url.split("?")[0] === path) return handler(req, res);
    for (const listener of others) listener.call(httpServer, req, res);
  });
}

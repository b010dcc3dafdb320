// Settings the server framework reads when it loads, so imported before it. A request to a
// process that does not answer gives up after 500 ms (the framework waits 2 s): a dead
// process's rooms are found and restored sooner. LUDO_IPC_TIMEOUT_MS changes it.
process.env.COLYSEUS_PRESENCE_SHORT_TIMEOUT = process.env.LUDO_IPC_TIMEOUT_MS ?? "500";

// The save folder in the browser, run before the game's module starts (--pre-js). The folder
// is on the page's in-memory file system and kept in IndexedDB through IDBFS: loaded before
// main() runs, written back after each save (the game calls flush when a save makes the folder
// durable). Tabs of the game share it: as each save ends, a tab sends the files it holds to the
// other tabs (BroadcastChannel), which take them in at once, so that their next save reads
// them and keeps their keys, as two programs sharing a folder do on the desktop. (Two saves in
// two tabs within the moment a message takes can still each start from the file before the
// other's; the later one then wins that file.)
Module.ludoSaveFolder = (() => {
  const folder = '/ludo-save';
  const channel =
      typeof BroadcastChannel === 'function' ? new BroadcastChannel('ludo-save-folder') : null;
  let queue = Promise.resolve();
  let flushAsked = false;

  // Locks and temporary files belong to one tab's save in progress; they never travel.
  const shared = (name) => name !== '.' && name !== '..' && !name.endsWith('.lock') &&
      !name.includes('.tmp');

  function files() {
    const found = {};
    for (const name of FS.readdir(folder)) {
      const path = folder + '/' + name;
      if (shared(name) && FS.isFile(FS.stat(path).mode)) found[name] = FS.readFile(path);
    }
    return found;
  }

  function sync(populate) {
    return new Promise((resolve) => FS.syncfs(populate, (error) => {
      if (error) console.error('ludo: the save folder could not be ' +
          (populate ? 'loaded from' : 'written to') + ' browser storage:', error);
      resolve(!error);
    }));
  }

  // One write-back at a time across the tabs.
  function exclusive(task) {
    return navigator.locks ? navigator.locks.request('ludo-save-folder', task) : task();
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  if (channel) {
    channel.onmessage = (event) => {
      for (const [name, bytes] of Object.entries(event.data)) {
        if (!shared(name)) continue;
        const path = folder + '/' + name;
        let current = null;
        try { current = FS.readFile(path); } catch (e) { /* not here yet */ }
        if (current === null || !sameBytes(current, bytes)) FS.writeFile(path, bytes);
      }
    };
  }

  Module.preRun = [].concat(Module.preRun || [], () => {
    ENV.LUDO_DATA_DIR = folder;
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('ludo-save-folder');
    sync(true).then(() => removeRunDependency('ludo-save-folder'));
  });

  return {
    folder,
    // Tells the other tabs at once; writes the folder back after the current frame, so that
    // what the same frame removes after its save goes too.
    flush() {
      if (channel) channel.postMessage(files());
      if (flushAsked) return;
      flushAsked = true;
      setTimeout(() => {
        flushAsked = false;
        queue = queue.then(() => exclusive(async () => {
          await sync(false);
        }));
      }, 0);
    },
    // Resolves once every write-back asked for so far is done (for the page and its tests).
    flushed() {
      return new Promise((resolve) => setTimeout(resolve, 0)).then(() => queue);
    },
  };
})();

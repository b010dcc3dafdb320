// The save folder in the browser, run before the game's module starts (--pre-js). The folder
// is on the page's in-memory file system and kept in IndexedDB (IDBFS's database and record
// format): loaded whole before main() runs, then kept in step by save rounds.
//
// Tabs of the game share the folder as programs share one on the desktop. The game's file
// layer lends its save lock only inside a round, and asks for one when a save is refused (the
// save is made in the round). A round holds the Web Lock 'ludo-save-folder', which the tabs
// take in turn; takes in the files the other tabs stored since (those stored newer than this
// tab's copy); runs the game's saves (ludo_save_round), which read-merge-write the files as on
// the desktop; then stores what changed in this tab since the last round, and removes from the
// storage only what this tab removed. Locks and temporary files belong to one tab's save in
// progress and never travel.
Module.ludoSaveFolder = (() => {
  const folder = '/ludo-save';
  const kStore = 'FILE_DATA';
  let queue = Promise.resolve();
  let roundAsked = false;
  // What this tab's folder held when it last matched the storage: path -> {node, time}.
  let synced = new Map();

  const shared = (path) => {
    const name = path.slice(path.lastIndexOf('/') + 1);
    return !name.endsWith('.lock') && !name.includes('.tmp');
  };

  // Every folder and shared file under the save folder: path -> {node, time}.
  function localEntries() {
    const found = new Map();
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const node = FS.lookupPath(path).node;
        if (FS.isDir(node.mode)) {
          found.set(path, {node, time: node.timestamp});
          walk(path);
        } else if (FS.isFile(node.mode) && shared(path)) {
          found.set(path, {node, time: node.timestamp});
        }
      }
    };
    walk(folder);
    return found;
  }

  const database = () => new Promise((resolve, reject) =>
      IDBFS.getDB(folder, (error, db) => (error ? reject(error) : resolve(db))));

  const answer = (request) => new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = (event) => {
      event.preventDefault();
      reject(request.error);
    };
  });

  const finished = (transaction) => new Promise((resolve, reject) => {
    transaction.oncomplete = resolve;
    transaction.onerror = transaction.onabort = () => reject(transaction.error);
  });

  // The stored time of every record: path -> milliseconds.
  function storedTimes(store) {
    return new Promise((resolve, reject) => {
      const times = new Map();
      const cursor = store.index('timestamp').openKeyCursor();
      cursor.onerror = () => reject(cursor.error);
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(times);
        times.set(at.primaryKey, at.key.getTime());
        at.continue();
      };
    });
  }

  // Takes in the records stored newer than this tab's copy (new folders, files the other tabs
  // wrote); deletes nothing. The stored times, for the write-back.
  async function takeIn(db) {
    const store = db.transaction(kStore, 'readonly').objectStore(kStore);
    const times = await storedTimes(store);
    const local = localEntries();
    const newer = [...times.keys()].filter((path) => path.startsWith(folder + '/') &&
        shared(path) && !(local.has(path) && local.get(path).time >= times.get(path)));
    const records = await Promise.all(newer.map((path) => answer(store.get(path))));
    newer.forEach((path, i) => {
      const record = records[i];
      if (!record) return;
      if (FS.isDir(record.mode)) {
        FS.mkdirTree(path, record.mode);
      } else if (FS.isFile(record.mode)) {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, record.contents);
        FS.utime(path, times.get(path), times.get(path));
      } else {
        return;
      }
      const node = FS.lookupPath(path).node;
      synced.set(path, {node, time: node.timestamp});
    });
    return times;
  }

  // Stores what changed in this tab since the last round, each file stamped later than the
  // record it replaces (so that the other tabs see it as newer), and removes what this tab
  // removed.
  async function writeBack(db, times) {
    const local = localEntries();
    const transaction = db.transaction(kStore, 'readwrite');
    const store = transaction.objectStore(kStore);
    for (const [path, {node, time}] of local) {
      const was = synced.get(path);
      if (was && was.node === node && was.time === time) continue;
      if (FS.isDir(node.mode)) {
        store.put({timestamp: new Date(time), mode: node.mode}, path);
        continue;
      }
      const stamp = Math.max(time, (times.get(path) ?? 0) + 1);
      FS.utime(path, stamp, stamp);
      local.set(path, {node, time: node.timestamp});
      store.put({timestamp: new Date(stamp), mode: node.mode,
        contents: MEMFS.getFileDataAsTypedArray(node).slice()}, path);
    }
    for (const path of synced.keys()) {
      if (!local.has(path)) store.delete(path);
    }
    await finished(transaction);
    synced = local;
  }

  async function round() {
    const db = await database();
    const times = await takeIn(db);
    roundAsked = false;
    _ludo_save_round();
    await writeBack(db, times);
  }

  // One round at a time in this tab, and across the tabs (the Web Lock).
  function exclusive(task) {
    return navigator.locks ? navigator.locks.request('ludo-save-folder', task) : task();
  }

  Module.preRun = [].concat(Module.preRun || [], () => {
    ENV.LUDO_DATA_DIR = folder;
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('ludo-save-folder');
    FS.syncfs(true, (error) => {
      if (error) console.error('ludo: the save folder could not be loaded from browser storage:', error);
      synced = localEntries();
      removeRunDependency('ludo-save-folder');
    });
  });

  return {
    folder,
    // Runs a round once the current frame is over, unless one is already waiting to start.
    askRound() {
      if (roundAsked) return;
      roundAsked = true;
      queue = queue.then(() => exclusive(round))
          .catch((error) => {
            roundAsked = false;
            console.error('ludo: the save folder could not be kept in browser storage:', error);
          });
    },
    // Resolves once every round asked for so far is done (for the page and its tests).
    flushed() {
      return new Promise((resolve) => setTimeout(resolve, 0)).then(() => queue);
    },
  };
})();

// The game's data directory in IndexedDB, in the records Emscripten's IDBFS keeps (one a file,
// under its path, in the database named after the folder), so that progress stored by earlier
// builds of the page still reads. The stored files are read once at start. Afterwards every
// rename or deletion inside the folder (an atomic write ends in a rename) marks that file
// changed; once the frame that changed it is over, the changed files, and only they, are stored
// in one IndexedDB transaction, which the browser commits whole or not at all.
//
// Tabs of the page share the database. A store holds the page's storage lock (Web Locks), so no
// two tabs store at once, and first looks whether another tab has stored one of its files since
// this tab read it. If so, the other tab's file is taken in first: a JSON file of keys (the
// preferences) keeps the other tab's values with this tab's own changes laid over them, and any
// other file (the save) is handed to the game, which merges it with its own (the best of both)
// and writes the result before it is stored. After each store the other tabs are told which
// files changed (a BroadcastChannel); they read those files and tell their game in turn.
mergeInto(LibraryManager.library, {
  $AqStorage__deps: ['$FS', '$IDBFS', '$PATH_FS', 'malloc', 'free'],
  $AqStorage: {
    root: null,
    db: null,
    tab: '',
    stamp: 0,
    seen: {},  // path -> the stored version this tab's file comes from ('' for none)
    base: {},  // path -> that version's bytes, for the merge of keys
    pending: null,  // a Set of paths, made at mount (a library object holds plain values only)
    queued: false,
    quiet: false,
    running: null,
    busy: 0,
    waiting: [],
    channel: null,
    changedCallback: null,
    inside: function(path) {
      const full = PATH_FS.resolve(path);
      return full.startsWith(AqStorage.root + '/');
    },
    version: function(record) {
      return record ? (record.tab || '') + ':' + record.timestamp.getTime() : '';
    },
    request: function(request) {
      return new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    },
    finished: function(transaction) {
      return new Promise((resolve, reject) => {
        transaction.oncomplete = () => resolve();
        transaction.onerror = () => reject(transaction.error);
        transaction.onabort = () => reject(transaction.error);
      });
    },
    readFile: function(path) {
      try {
        return FS.readFile(path);
      } catch (e) {
        return null;  // deleted
      }
    },
    // Writes that are not the game's own: taken in from another tab, not to be stored again.
    writeFile: function(path, bytes) {
      AqStorage.quiet = true;
      try {
        if (bytes) FS.writeFile(path, bytes);
        else if (AqStorage.readFile(path)) FS.unlink(path);
      } finally {
        AqStorage.quiet = false;
      }
    },
    // The other tab's values, with the keys this tab changed since it read the file laid over
    // them; a side that is not a JSON object counts as no change.
    mergeKeys: function(base, local, remote) {
      const parse = (bytes) => {
        try {
          const value = bytes && JSON.parse(new TextDecoder().decode(bytes));
          return value && typeof value === 'object' && !Array.isArray(value) ? value : null;
        } catch (e) {
          return null;
        }
      };
      const before = parse(base) || {}, mine = parse(local), theirs = parse(remote);
      if (!mine) return remote;
      if (!theirs) return local;
      const merged = Object.assign({}, theirs);
      for (const key of new Set([...Object.keys(before), ...Object.keys(mine)])) {
        if (mine[key] === before[key]) continue;
        if (key in mine) merged[key] = mine[key];
        else delete merged[key];
      }
      return new TextEncoder().encode(JSON.stringify(merged, null, 2) + '\n');
    },
    // Puts another tab's stored file in place of this tab's.
    takeIn: function(path, record) {
      const remote = record ? record.contents : null;
      const bytes = path.endsWith('.json') ?
        AqStorage.mergeKeys(AqStorage.base[path], AqStorage.readFile(path), remote) : remote;
      AqStorage.writeFile(path, bytes);
      AqStorage.seen[path] = AqStorage.version(record);
      AqStorage.base[path] = remote;
    },
    // The game reads the files again; it may write them (the best of both) at once.
    tell: function(paths) {
      if (!AqStorage.changedCallback) return;
      for (const path of paths) {
        const size = lengthBytesUTF8(path) + 1;
        const text = _malloc(size);
        if (!text) continue;
        stringToUTF8(path, text, size);
        {{{ makeDynCall('vi', 'AqStorage.changedCallback') }}}(text);
        _free(text);
      }
    },
    // One store or read of the other tabs' files at a time in this tab, and across the tabs
    // one at a time under the lock.
    serial: function(work) {
      AqStorage.busy++;
      const name = 'aqueduct-storage:' + AqStorage.root;
      const locked = () => navigator.locks ? navigator.locks.request(name, work) : work();
      AqStorage.running = AqStorage.running.then(locked).catch((error) => {
        err('Aqueduct: the progress could not be stored in this browser: ' + error);
      }).then(() => {
        AqStorage.busy--;
        if (!AqStorage.busy && !AqStorage.queued) AqStorage.waiting.splice(0).forEach((resolve) => resolve());
      });
    },
    changed: function(path) {
      AqStorage.pending.add(PATH_FS.resolve(path));
      if (AqStorage.queued) return;
      AqStorage.queued = true;
      // After the frame: its writes are complete by then, so what is stored is consistent.
      queueMicrotask(() => {
        AqStorage.queued = false;
        AqStorage.serial(AqStorage.store);
      });
    },
    store: async function() {
      const paths = Array.from(AqStorage.pending);
      if (!AqStorage.db) AqStorage.pending.clear();  // the browser keeps nothing: said at start
      if (!paths.length || !AqStorage.db) return;
      const transaction = AqStorage.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
      const done = AqStorage.finished(transaction);
      const records = await Promise.all(paths.map((path) => AqStorage.request(files.get(path))));
      const theirs = paths.filter((path, i) => AqStorage.version(records[i]) !== (AqStorage.seen[path] || ''));
      theirs.forEach((path) => AqStorage.takeIn(path, records[paths.indexOf(path)]));
      AqStorage.tell(theirs);
      AqStorage.stamp = Math.max(Date.now(), AqStorage.stamp + 1);
      const stored = {};
      const touched = [];
      paths.forEach((path, i) => {
        AqStorage.pending.delete(path);
        const bytes = AqStorage.readFile(path);
        const record = bytes && {timestamp: new Date(AqStorage.stamp), mode: FS.stat(path).mode,
          contents: bytes, tab: AqStorage.tab};
        if (!record && !records[i]) return;  // never stored (a temporary file renamed away)
        if (record) files.put(record, path);
        else files.delete(path);
        stored[path] = record;
        touched.push(path);
      });
      try {
        await done;
      } catch (error) {
        paths.forEach((path) => AqStorage.pending.add(path));  // tried again with the next change
        throw error;
      }
      for (const path of touched) {
        AqStorage.seen[path] = AqStorage.version(stored[path]);
        AqStorage.base[path] = stored[path] ? stored[path].contents : null;
      }
      if (AqStorage.channel && touched.length) AqStorage.channel.postMessage({paths: touched});
    },
    // Another tab stored these files: this tab reads them, but for one of its own changes still
    // to be stored (its store takes the other tab's file in first).
    refresh: async function(paths) {
      const transaction = AqStorage.db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
      const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
      const records = await Promise.all(paths.map((path) => AqStorage.request(files.get(path))));
      const theirs = paths.filter((path, i) => AqStorage.inside(path) && !AqStorage.pending.has(path) &&
        AqStorage.version(records[i]) !== (AqStorage.seen[path] || ''));
      theirs.forEach((path) => AqStorage.takeIn(path, records[paths.indexOf(path)]));
      AqStorage.tell(theirs);
    },
    // Wraps a file-system call so that a change the game makes inside the folder is stored: the
    // paths it touches (a rename both: a file set aside leaves its old name empty).
    watch: function(name, pathsOf) {
      const original = FS[name];
      FS[name] = function() {
        const result = original.apply(this, arguments);
        for (const path of pathsOf(arguments))
          if (!AqStorage.quiet && AqStorage.inside(path)) AqStorage.changed(path);
        return result;
      };
    },
    // The stored files in their folder, directories first.
    populate: function(paths, records) {
      paths.map((path, i) => [path, records[i]]).sort((a, b) => a[0] < b[0] ? -1 : 1).forEach(([path, record]) => {
        if (!AqStorage.inside(path) || !record) return;
        if (FS.isDir(record.mode)) {
          FS.mkdirTree(path);
          return;
        }
        FS.writeFile(path, record.contents);
        AqStorage.seen[path] = AqStorage.version(record);
        AqStorage.base[path] = record.contents;
      });
    },
    listen: function() {
      if (typeof BroadcastChannel !== 'function') return;
      AqStorage.channel = new BroadcastChannel('aqueduct-storage:' + AqStorage.root);
      AqStorage.channel.onmessage = (event) => {
        const paths = event.data && Array.isArray(event.data.paths) ? event.data.paths : [];
        if (paths.length) AqStorage.serial(() => AqStorage.refresh(paths));
      };
    },
    // Resolves once nothing is waiting to be stored (the page's tests wait for it).
    stored: function() {
      if (!AqStorage.busy && !AqStorage.queued) return Promise.resolve();
      return new Promise((resolve) => AqStorage.waiting.push(resolve));
    },
  },

  aq_storage_mount__deps: ['$AqStorage'],
  aq_storage_mount: function(folder, ready, user, changed) {
    const root = PATH_FS.resolve(UTF8ToString(folder));
    AqStorage.root = root;
    AqStorage.tab = Math.random().toString(36).slice(2, 10) + Date.now().toString(36);
    AqStorage.changedCallback = changed;
    AqStorage.pending = new Set();
    AqStorage.running = Promise.resolve();
    FS.mkdirTree(root);
    Module['aqueductStorage'] = {stored: AqStorage.stored, folder: root};
    const start = () => {
      AqStorage.watch('rename', (args) => [args[0], args[1]]);
      AqStorage.watch('unlink', (args) => [args[0]]);
      AqStorage.watch('rmdir', (args) => [args[0]]);
      {{{ makeDynCall('vi', 'ready') }}}(user);
    };
    const failed = (error) => {
      err('Aqueduct: the stored progress could not be read in this browser: ' + error);
      start();
    };
    IDBFS.getDB(root, (error, db) => {
      if (error) return failed(error);
      AqStorage.db = db;
      try {
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
        const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
        const paths = files.getAllKeys();
        const records = files.getAll();
        transaction.oncomplete = () => {
          AqStorage.populate(paths.result, records.result);
          AqStorage.listen();
          start();
        };
        transaction.onerror = () => failed(transaction.error);
      } catch (e) {
        failed(e);
      }
    });
  },
});

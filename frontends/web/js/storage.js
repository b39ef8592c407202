// The game's data directory on IndexedDB (Emscripten's IDBFS). The stored files are read once
// at start; afterwards every rename or deletion inside the folder (an atomic write ends in a
// rename) marks it changed, and once the frame that changed it is over the folder is stored:
// IDBFS writes all changed files in one IndexedDB transaction, which the browser commits whole
// or not at all. A change while a store is under way is stored right after it.
mergeInto(LibraryManager.library, {
  $AqStorage__deps: ['$FS', '$IDBFS', '$PATH_FS'],
  $AqStorage: {
    root: null,
    busy: false,
    again: false,
    queued: false,
    stamp: 0,
    waiting: [],
    inside: function(path) {
      const full = PATH_FS.resolve(path);
      return full === AqStorage.root || full.startsWith(AqStorage.root + '/');
    },
    // IDBFS stores a file when its time stamp differs from the stored one; two writes within
    // one millisecond would share a stamp, so each change gets a later one.
    touch: function(path) {
      AqStorage.stamp = Math.max(Date.now(), AqStorage.stamp + 1);
      try {
        FS.utime(path, AqStorage.stamp, AqStorage.stamp);
      } catch (e) {
        // a deleted file has no time stamp to move
      }
    },
    changed: function(path) {
      AqStorage.touch(path);
      if (AqStorage.queued) return;
      AqStorage.queued = true;
      // After the frame: its writes are complete by then, so what is stored is consistent.
      queueMicrotask(() => {
        AqStorage.queued = false;
        AqStorage.store();
      });
    },
    store: function() {
      if (AqStorage.busy) {
        AqStorage.again = true;
        return;
      }
      AqStorage.busy = true;
      FS.syncfs(false, (error) => {
        AqStorage.busy = false;
        if (error) err('Aqueduct: the progress could not be stored in this browser: ' + error);
        if (AqStorage.again) {
          AqStorage.again = false;
          AqStorage.store();
          return;
        }
        if (!AqStorage.queued) AqStorage.waiting.splice(0).forEach((resolve) => resolve());
      });
    },
    // Wraps a file-system call so that a change inside the folder is stored.
    watch: function(name, pathOf) {
      const original = FS[name];
      FS[name] = function() {
        const result = original.apply(this, arguments);
        const path = pathOf(arguments);
        if (AqStorage.inside(path)) AqStorage.changed(path);
        return result;
      };
    },
    // Resolves once nothing is waiting to be stored (the page's tests wait for it).
    stored: function() {
      if (!AqStorage.busy && !AqStorage.queued) return Promise.resolve();
      return new Promise((resolve) => AqStorage.waiting.push(resolve));
    },
  },

  aq_storage_mount__deps: ['$AqStorage'],
  aq_storage_mount: function(folder, ready, user) {
    const root = PATH_FS.resolve(UTF8ToString(folder));
    AqStorage.root = root;
    FS.mkdirTree(root);
    FS.mount(IDBFS, {}, root);
    Module['aqueductStorage'] = {stored: AqStorage.stored, folder: root};
    FS.syncfs(true, (error) => {
      if (error) err('Aqueduct: the stored progress could not be read in this browser: ' + error);
      AqStorage.watch('rename', (args) => args[1]);
      AqStorage.watch('unlink', (args) => args[0]);
      AqStorage.watch('rmdir', (args) => args[0]);
      {{{ makeDynCall('vi', 'ready') }}}(user);
    });
  },
});

// The browser's persistent storage for PersistentStorage: whether the page's data is kept, and
// the request to keep it, made at most once a page (a browser that asks the player, as Firefox
// does, asks once; one that has granted it is not asked again).
mergeInto(LibraryManager.library, {
  $AqPersist: {
    asked: false,
    storage: function() {
      return navigator.storage && navigator.storage.persisted && navigator.storage.persist ? navigator.storage : null;
    },
    tell: function(answer, user, kept) {
      {{{ makeDynCall('vii', 'answer') }}}(user, kept ? 1 : 0);
    },
  },

  aq_persist_query__deps: ['$AqPersist'],
  aq_persist_query: function(answer, user) {
    const storage = AqPersist.storage();
    if (!storage) return;
    storage.persisted().then((kept) => AqPersist.tell(answer, user, kept), () => {});
  },

  aq_persist_ask__deps: ['$AqPersist'],
  aq_persist_ask: function(answer, user) {
    const storage = AqPersist.storage();
    if (!storage || AqPersist.asked) return;
    AqPersist.asked = true;
    storage.persisted()
      .then((kept) => kept || storage.persist())
      .then((kept) => AqPersist.tell(answer, user, kept),
            (error) => err('Aqueduct: the browser was not asked to keep the progress: ' + error));
  },
});

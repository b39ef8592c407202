// The page's side of the game: its address, language, links, the advertising hook, and the
// moments the page cares about (the first frame, a message that the game cannot run).
mergeInto(LibraryManager.library, {
  $AqPage__deps: ['malloc'],
  $AqPage: {
    text: function(value) {
      const size = lengthBytesUTF8(value) + 1;
      const out = _malloc(size);
      if (out) stringToUTF8(value, out, size);
      return out;
    },
    answer: function(message) {
      const text = AqPage.text(String(message));
      if (!text) return;
      _aq_page_ad_answer(text);
      _free(text);
    },
  },

  aq_page_query__deps: ['$AqPage'],
  aq_page_query: function() {
    return AqPage.text(window.location.search);
  },

  aq_page_language__deps: ['$AqPage'],
  aq_page_language: function() {
    return AqPage.text(navigator.language || 'en-US');
  },

  aq_page_address__deps: ['$AqPage'],
  aq_page_address: function() {
    return AqPage.text(window.location.origin + window.location.pathname);
  },

  // The clipboard takes the text while the click that asked for it still counts as the
  // player's own.
  aq_page_copy: function(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
    return 1;
  },

  aq_page_share: function(text) {
    if (typeof navigator.share !== 'function') return 0;
    navigator.share({text: UTF8ToString(text)}).catch(function() {});
    return 1;
  },

  aq_page_open_url: function(url) {
    return window.open(UTF8ToString(url), '_blank', 'noopener') ? 1 : 0;
  },

  aq_page_ad_command__deps: ['$AqPage', 'free'],
  aq_page_ad_command: function(text) {
    const layer = Module['adLayer'];
    if (layer && typeof layer.receiveCommand === 'function')
      layer.receiveCommand(UTF8ToString(text), AqPage.answer);
  },

  // The page's loader says it in the player's language; a page without it shows the key.
  aq_page_message: function(key) {
    const text = UTF8ToString(key);
    if (Module['aqueductPage']) {
      Module['aqueductPage'].say(text);
      return;
    }
    const message = document.getElementById('message');
    if (message) message.textContent = text;
    document.body.classList.add('stopped');
  },

  aq_page_first_frame: function() {
    Module['firstFrameMs'] = performance.now();
    window.dispatchEvent(new Event('aqueduct-first-frame'));
  },
});

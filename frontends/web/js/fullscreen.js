// The browser's full screen for PageFullScreen: the whole page asked for or left, and the news
// of what the browser did (it entered, left by itself, or refused), taken once a frame.
mergeInto(LibraryManager.library, {
  $AqFullScreen: {
    news: -1,  // -1 nothing new; 0 the page is not in full screen now; 1 it is
    listening: false,
    element: function() {
      return document.fullscreenElement || document.webkitFullscreenElement || null;
    },
    listen: function() {
      if (AqFullScreen.listening) return;
      AqFullScreen.listening = true;
      const changed = () => { AqFullScreen.news = AqFullScreen.element() ? 1 : 0; };
      document.addEventListener('fullscreenchange', changed);
      document.addEventListener('webkitfullscreenchange', changed);
    },
    // The browser said no (no gesture, or no full screen at all, as on a phone's Safari).
    refused: function(error) {
      AqFullScreen.news = AqFullScreen.element() ? 1 : 0;
      console.info('Aqueduct: the browser keeps its full screen to itself: ' + (error || 'not offered'));
    },
  },

  aq_fullscreen_news__deps: ['$AqFullScreen'],
  aq_fullscreen_news: function() {
    AqFullScreen.listen();
    const news = AqFullScreen.news;
    AqFullScreen.news = -1;
    return news;
  },

  aq_fullscreen_set__deps: ['$AqFullScreen'],
  aq_fullscreen_set: function(on) {
    AqFullScreen.listen();
    if (!!on === !!AqFullScreen.element()) return;
    const page = document.documentElement;
    const change = on ? page.requestFullscreen || page.webkitRequestFullscreen
                      : document.exitFullscreen || document.webkitExitFullscreen;
    if (!change) {
      AqFullScreen.refused();
      return;
    }
    try {
      const done = change.call(on ? page : document, on ? {navigationUI: 'hide'} : undefined);
      if (done && done.catch) done.catch(AqFullScreen.refused);
    } catch (error) {
      AqFullScreen.refused(error);
    }
  },
});
